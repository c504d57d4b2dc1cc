// orvscript compile and form: stored tables of a script, and the form of several highlighters.
#include "highlighter/orvik_parser.h"
#include "runtime/form_description.h"
#include "runtime/streams.h"
#include "runtime/strings.h"
#include "runtime/sysutils.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/output_file.h"
#include "tools/orvscript/script_file.h"
#include "tools/orvscript/tables_file.h"

#include <algorithm>

namespace orvscript {

namespace {

using namespace orvik;

int Compile(const CommandArgs& Args) {
  if (Args.size() != 3 || Args[1] != "-o") throw UsageError{"expects SCRIPT -o TABLES"};
  RefuseInputAsOutput(Args[2], {Args[0]});
  TOrvikParser Parser(nullptr);
  CompileScriptFile(Parser, Args[0]);
  TMemoryStream Tables;
  Parser.StoreTables(Tables);
  Tables.SaveToFile(Args[2]);
  return ExitOk;
}

// A form named NAME, or the form BASE describes, with a highlighter component per
// COMPONENT=SCRIPT argument: a component the base holds already takes the compiled tables and
// the script's name and keeps its other properties.
int WriteForm(const CommandArgs& Args) {
  const bool HasBase = !Args.empty() && Args[0] == "--base";
  const std::size_t Output = HasBase ? 2 : 1;
  if (Args.size() < Output + 2 || Args[Output] != "-o")
    throw UsageError{"expects (NAME | --base BASE) -o FORM COMPONENT=SCRIPT..."};
  const std::string& FormFile = Args[Output + 1];
  std::vector<std::string> Components;
  std::vector<std::string> Inputs;
  for (std::size_t I = Output + 2; I < Args.size(); ++I) {
    const std::size_t Equals = Args[I].find('=');
    if (Equals == std::string::npos || Equals == 0)
      throw UsageError{"expects COMPONENT=SCRIPT, not '" + Args[I] + "'"};
    Components.push_back(Args[I].substr(0, Equals));
    Inputs.push_back(Args[I].substr(Equals + 1));
  }
  if (HasBase) Inputs.push_back(Args[1]);
  RefuseInputAsOutput(FormFile, Inputs);
  TFormObject Form = HasBase ? ReadFormFile(Args[1]) : TFormObject{Args[0], "TForm", {}, {}};
  for (std::size_t I = 0; I < Components.size(); ++I) {
    const std::string& Script = Inputs[I];
    TOrvikParser Parser(nullptr);
    CompileScriptFile(Parser, Script);
    TMemoryStream Tables;
    Parser.StoreTables(Tables);
    const std::string& Name = Components[I];
    auto Known = std::find_if(Form.Children.begin(), Form.Children.end(),
                              [&](const TFormObject& Child) { return SameText(Child.Name, Name); });
    TFormObject& Component =
        Known != Form.Children.end()
            ? *Known
            : Form.Children.emplace_back(TFormObject{Name, "TOrvikParser", {}, {}});
    std::erase_if(Component.Properties, [](const TFormProperty& P) {
      return SameText(P.Name, "Script") || SameText(P.Name, "Parser");
    });
    TFormProperty ScriptName{"Script", TFormProperty::fpString, ExtractFileName(Script), 0, false,
                             {}};
    TFormProperty Data{"Parser", TFormProperty::fpBinary, "", 0, false, {}};
    Data.Data.assign(Tables.Memory(), Tables.Memory() + Tables.Size());
    Component.Properties.push_back(std::move(ScriptName));
    Component.Properties.push_back(std::move(Data));
  }
  WriteOutputFile(FormFile, WriteFormDescription(Form));
  return ExitOk;
}

const bool CompileRegistered = RegisterCommand({"compile", "SCRIPT -o TABLES", Compile});
const bool FormRegistered =
    RegisterCommand({"form", "(NAME | --base BASE) -o FORM COMPONENT=SCRIPT...", WriteForm});

} // namespace

} // namespace orvscript
