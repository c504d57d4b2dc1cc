// regular expressions where an operand may start
const re = /a\/b/gi, half = total / 2 / count;
let s = `Hello ${user.name + 1}, \` $5` + 'it\'s' + "q";
if (!re.test(s)) return this / 2;
/* block
   comment */ var n = 0x1F + 1.5e3 + NaN, ok = true;
console.log(JSON.stringify({ n }), typeof n === 'number');
`unclosed template
