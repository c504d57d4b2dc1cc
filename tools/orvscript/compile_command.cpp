// orvscript compile and form: stored tables of a script, and the form of several highlighters.
#include "highlighter/orvik_parser.h"
#include "runtime/form_description.h"
#include "runtime/streams.h"
#include "runtime/strings.h"
#include "runtime/sysutils.h"
#include "tools/orvscript/arguments.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/input_text.h"
#include "tools/orvscript/output_file.h"
#include "tools/orvscript/script_file.h"
#include "tools/orvscript/tables_file.h"

#include <algorithm>
#include <iostream>
#include <optional>

namespace orvscript {

namespace {

using namespace orvik;

// Compiles scripts into stored tables, written either alone or inside a form description. Both
// commands check their arguments and the output name first, then compile each script with a parser
// of its own and collect its tables in memory. The output is written as the last step, so an
// exception on the way there leaves it unwritten.
int Compile(const CommandArgs& Args) {
  const TArguments Given(Args, {{"-o", true}});
  if (Given.Rest().size() != 1 || !Given.Has("-o")) throw UsageError{"expects SCRIPT -o TABLES"};
  const std::string& Script = Given.Rest().front();
  const std::string Output = *Given.Value("-o");
  // The check compares files, so it is left out when either side is a standard stream.
  if (!IsStandardStream(Output) && !IsStandardStream(Script)) RefuseInputAsOutput(Output, {Script});
  TOrvikParser Parser(nullptr);
  CompileScriptFile(Parser, Script);
  TMemoryStream Tables;
  Parser.StoreTables(Tables);
  // A view into the memory of Tables, not a copy, so Tables must stay unchanged until the bytes
  // are written.
  const std::string_view Bytes(reinterpret_cast<const char*>(Tables.Memory()),
                               static_cast<std::size_t>(Tables.Size()));
  if (IsStandardStream(Output))
    std::cout.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  else
    WriteOutputFile(Output, Bytes);
  return ExitOk;
}

// A form named NAME, or the form BASE describes, with a highlighter component per
// COMPONENT=SCRIPT argument: a component the base holds already takes the compiled tables and
// the script's name and keeps its other properties.
int WriteForm(const CommandArgs& Args) {
  const TArguments Given(Args, {{"--base", true}, {"-o", true}});
  const std::optional<std::string> Base = Given.Value("--base");
  // Without --base the first argument is the form's name and the pairs start at 1; with it they
  // start at 0. Either way at least one pair is required.
  const std::size_t First = Base ? 0 : 1;
  if (!Given.Has("-o") || Given.Rest().size() < First + 1)
    throw UsageError{"expects (NAME | --base BASE) -o FORM COMPONENT=SCRIPT..."};
  const std::string FormFile = *Given.Value("-o");
  std::vector<std::string> Components;
  std::vector<std::string> Inputs;
  for (std::size_t I = First; I < Given.Rest().size(); ++I) {
    const std::string& A = Given.Rest()[I];
    // Split at the first "=", so a script's path may hold more of them: "Lexer=a=b.txt" gives the
    // component "Lexer" and the script "a=b.txt".
    const std::size_t Equals = A.find('=');
    if (Equals == std::string::npos || Equals == 0)
      throw UsageError{"expects COMPONENT=SCRIPT, not '" + A + "'"};
    Components.push_back(A.substr(0, Equals));
    Inputs.push_back(A.substr(Equals + 1));
  }
  // Added last, and only for the check below: Inputs[I] must stay the script of Components[I].
  if (Base) Inputs.push_back(*Base);
  RefuseInputAsOutput(FormFile, Inputs);
  TFormObject Form = Base ? ReadFormFile(*Base) : TFormObject{Given.Rest()[0], "TForm", {}, {}};
  for (std::size_t I = 0; I < Components.size(); ++I) {
    const std::string& Script = Inputs[I];
    TOrvikParser Parser(nullptr);
    CompileScriptFile(Parser, Script);
    TMemoryStream Tables;
    Parser.StoreTables(Tables);
    const std::string& Name = Components[I];
    // Looked up again for each pair among the form's direct children. A component named twice is
    // therefore found the second time, and the later script replaces the earlier one's tables.
    auto Known = std::find_if(Form.Children.begin(), Form.Children.end(),
                              [&](const TFormObject& Child) { return SameText(Child.Name, Name); });
    TFormObject& Component =
        Known != Form.Children.end()
            ? *Known
            : Form.Children.emplace_back(TFormObject{Name, "TOrvikParser", {}, {}});
    // The old pair goes before the new one is appended, so that the component ends with one Script
    // and one Parser; its other properties keep their order.
    std::erase_if(Component.Properties, [](const TFormProperty& P) {
      return SameText(P.Name, "Script") || SameText(P.Name, "Parser");
    });
    // Only the file name is stored, without the directory the script was read from.
    TFormProperty ScriptName{"Script", TFormProperty::fpString, ExtractFileName(Script), 0, false,
                             {}};
    TFormProperty Data{"Parser", TFormProperty::fpBinary, "", 0, false, {}};
    // Copied, because Tables ends with this round while the form is written after the loop.
    Data.Data.assign(Tables.Memory(), Tables.Memory() + Tables.Size());
    Component.Properties.push_back(std::move(ScriptName));
    Component.Properties.push_back(std::move(Data));
  }
  WriteOutputFile(FormFile, WriteFormDescription(Form));
  return ExitOk;
}

const bool CompileRegistered = RegisterCommand(
    {"compile", "SCRIPT -o TABLES", Compile,
     "Writes the stored tables of SCRIPT (- standard input) to TABLES (- standard output).\n"});
const bool FormRegistered =
    RegisterCommand({"form", "(NAME | --base BASE) -o FORM COMPONENT=SCRIPT...", WriteForm,
                     "Writes a form description with a highlighter component per "
                     "COMPONENT=SCRIPT.\n"});

} // namespace

} // namespace orvscript
