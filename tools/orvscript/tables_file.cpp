// Reading stored highlighter tables: tables files and the demonstration form built into the tool.
#include "tools/orvscript/tables_file.h"

#include "highlighter/orvik_parser.h"
#include "language/file_languages.h"
#include "lexer/script_file.h"
#include "resources/main_form.h"
#include "resources/stored_languages.h"
#include "runtime/file_input.h"
#include "runtime/form_description.h"
#include "runtime/format.h"
#include "runtime/string_table.h"
#include "runtime/sysutils.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/input_text.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace orvscript {

using namespace orvik;

namespace {

// Leaves Data at position 0 on both paths, so that callers can load from it straight away. The
// limit of 2147483648 bytes is handed only to the reading of named files.
void ReadWholeFile(const std::string& FileName, TMemoryStream& Data) {
  constexpr std::int64_t Limit = std::int64_t{1} << 31;
  if (IsStandardStream(FileName)) {
    Data.LoadFromStream(*ReadStandardInput());
    Data.SetPosition(0);
    return;
  }
  RequireReadable(FileName);
  ReadFileToEnd(FileName, Data, Limit,
                Format("File '%s' is too large to be read (2 GiB or more)", {FileName}));
  Data.SetPosition(0);
}

// The tables must be exactly what the data holds: another version stops with its message.
void LoadTablesData(TOrvikParser& Parser, TMemoryStream& Stream) {
  std::string Information;
  // The handler replaces one the caller may have set, and it refers to the local Information, so
  // it is taken off after the load, before that string goes out of scope. A message reported
  // during loading thus becomes an exception.
  Parser.OnInformation = [&](const std::string& Text) { Information = Text; };
  Parser.LoadTables(Stream);
  Parser.OnInformation = nullptr;
  if (!Information.empty()) throw TOrvikException(Information);
}

} // namespace

void LoadScriptOrTablesFile(TOrvikParser& Parser, const std::string& FileName) {
  TMemoryStream Data;
  ReadWholeFile(FileName, Data);
  // Stored tables begin with their version and size, whose high bytes are 0; text has none.
  constexpr std::size_t HeadSize = 6;
  // A file shorter than six bytes is judged by what it has. An empty one gives a Head of 0, skips
  // the search and goes on as a script.
  const auto Head = std::min<std::size_t>(HeadSize, static_cast<std::size_t>(Data.Size()));
  if (Head > 0 && std::memchr(Data.Memory(), 0, Head)) {
    LoadTablesData(Parser, Data);
    return;
  }
  CheckScriptText(FileName, Data);
  // The parser gets the file's name, but the text compiled is the copy already in Data; standard
  // input could not be read a second time.
  Parser.SetScript(FileName);
  Parser.CompileStream(Data);
}

// Unlike LoadScriptOrTablesFile, this does not look at the first bytes: whatever the file holds
// goes to the table loader.
void LoadTablesFile(TOrvikParser& Parser, const std::string& FileName) {
  TMemoryStream Data;
  ReadWholeFile(FileName, Data);
  LoadTablesData(Parser, Data);
}

TFormObject ReadFormFile(const std::string& FileName) {
  TMemoryStream Text;
  ReadWholeFile(FileName, Text);
  // The view points into Text's memory, so Text has to outlive the parsing.
  return ReadFormDescription(std::string_view(reinterpret_cast<const char*>(Text.Memory()),
                                              static_cast<std::size_t>(Text.Size())));
}

// The error for an unknown name lists the names of all known languages, separated by commas.
const TFileLanguage& BuiltInLanguage(const std::string& Name) {
  if (const TFileLanguage* Known = FindFileLanguage(Name)) return *Known;
  std::string Names;
  for (const TFileLanguage& Each : FileLanguages())
    Names += (Names.empty() ? "" : ", ") + std::string(Each.Name);
  throw UsageError{"unknown language '" + Name + "' (" + Names +
                   "; orvscript languages lists them)"};
}

void LoadBuiltInLanguage(TOrvikParser& Parser, const std::string& Language) {
  // Looked up first, so an unknown name raises before the parser is touched. Tables stored for the
  // language are preferred; the form's data is used only when there are none.
  const TFileLanguage& Known = BuiltInLanguage(Language);
  if (const TStoredLanguage* Stored = FindStoredLanguage(Known.Name)) {
    TMemoryStream Data;
    Data.WriteBuffer(Stored->Tables.data(), static_cast<std::int64_t>(Stored->Tables.size()));
    // Writing leaves the position at the end of the data, so it is set back before loading.
    Data.SetPosition(0);
    LoadTablesData(Parser, Data);
    return;
  }
  const std::string Component(Known.Component);
  const std::string_view FormText = MainFormText();
  if (FormText.empty()) throw EReadError("this orvscript was built without its languages");
  const TFormObject Form = ReadFormDescription(FormText);
  const TFormObject* Object = Form.FindChild(Component);
  // A missing component leaves Tables null as a missing property does, so both end in the same
  // error below.
  const TFormProperty* Tables = Object ? Object->FindProperty("Parser") : nullptr;
  if (!Tables || Tables->Kind != TFormProperty::fpBinary)
    throw EReadError("the built-in form has no \"Parser\" data of " + Component);
  Parser.SetName(Component);
  TMemoryStream Data;
  Data.WriteBuffer(Tables->Data.data(), static_cast<std::int64_t>(Tables->Data.size()));
  Data.SetPosition(0);
  LoadTablesData(Parser, Data);
}

} // namespace orvscript
