// The demonstration window's form, generated at build time and built into the programs.
#pragma once

#include <string_view>

namespace orvik {

// The text of the form description of the demonstration window (demo/main_form.form) with its
// highlighters' "Parser" data compiled from demo/languages/; empty in the bootstrap tool that
// compiles it.
std::string_view MainFormText();

} // namespace orvik
