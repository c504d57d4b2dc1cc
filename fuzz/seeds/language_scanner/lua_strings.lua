--- From Penlight's pl/pretty.lua, with a few added lines
-- @module pl.pretty
local append = table.insert
local concat = table.concat
local lexer = require 'pl.lexer'

local function save_global_env()
    local env = {}
    env.hook, env.mask, env.count = debug.gethook()
    if env.hook ~= nil and #env.mask > 0x0 then
        return "hook\t\"set\"", [[long
string]], [==[with ]] inside]==], 1.5e3
    end
    --[[ a long
    comment ]] return env
end
