// orvscript compile and form: stored tables of a script, and the form of several highlighters.
#include "highlighter/orvik_parser.h"
#include "platform/form_description.h"
#include "platform/streams.h"
#include "platform/sysutils.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/output_file.h"
#include "tools/orvscript/script_file.h"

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

// One object holding a highlighter component per COMPONENT=SCRIPT argument.
int WriteForm(const CommandArgs& Args) {
  if (Args.size() < 3 || Args[1] != "-o")
    throw UsageError{"expects NAME -o FORM COMPONENT=SCRIPT..."};
  std::vector<std::string> Components;
  std::vector<std::string> Scripts;
  for (std::size_t I = 3; I < Args.size(); ++I) {
    const std::size_t Equals = Args[I].find('=');
    if (Equals == std::string::npos || Equals == 0)
      throw UsageError{"expects COMPONENT=SCRIPT, not '" + Args[I] + "'"};
    Components.push_back(Args[I].substr(0, Equals));
    Scripts.push_back(Args[I].substr(Equals + 1));
  }
  RefuseInputAsOutput(Args[2], Scripts);
  TFormObject Form{Args[0], "TForm", {}, {}};
  for (std::size_t I = 0; I < Scripts.size(); ++I) {
    const std::string& Script = Scripts[I];
    TOrvikParser Parser(nullptr);
    CompileScriptFile(Parser, Script);
    TMemoryStream Tables;
    Parser.StoreTables(Tables);
    TFormObject Component{Components[I], "TOrvikParser", {}, {}};
    TFormProperty ScriptName{"Script", TFormProperty::fpString, ExtractFileName(Script), 0, false,
                             {}};
    TFormProperty Data{"Parser", TFormProperty::fpBinary, "", 0, false, {}};
    Data.Data.assign(Tables.Memory(), Tables.Memory() + Tables.Size());
    Component.Properties = {ScriptName, Data};
    Form.Children.push_back(std::move(Component));
  }
  WriteOutputFile(Args[2], WriteFormDescription(Form));
  return ExitOk;
}

const bool CompileRegistered = RegisterCommand({"compile", "SCRIPT -o TABLES", Compile});
const bool FormRegistered =
    RegisterCommand({"form", "NAME -o FORM COMPONENT=SCRIPT...", WriteForm});

} // namespace

} // namespace orvscript
