// Reading stored highlighter tables: tables files and the generated form of the demonstration.
#include "tools/orvscript/tables_file.h"

#include "highlighter/orvik_parser.h"
#include "platform/form_description.h"
#include "platform/string_table.h"
#include "platform/sysutils.h"
#include "tools/orvscript/command.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace orvscript {

using namespace orvik;

namespace {

std::string ReadWholeFile(const std::string& FileName) {
  if (!FileExists(FileName)) throw EFOpenError(FmtLoadStr(sCannotOpenForReading, {FileName}));
  std::ifstream In(FileName, std::ios::binary);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// The tables must be exactly what the data holds: another version stops with its message.
void LoadTablesData(TOrvikParser& Parser, const void* Data, std::size_t Size) {
  TMemoryStream Stream;
  Stream.WriteBuffer(Data, static_cast<std::int64_t>(Size));
  Stream.SetPosition(0);
  std::string Information;
  Parser.OnInformation = [&](const std::string& Text) { Information = Text; };
  Parser.LoadTables(Stream);
  Parser.OnInformation = nullptr;
  if (!Information.empty()) throw TOrvikException(Information);
}

} // namespace

const char* BuiltInComponent(const std::string& Language) {
  if (Language == "pascal") return "PascalParser";
  if (Language == "html") return "HTMLParser";
  if (Language == "email") return "eMailParser";
  if (Language == "text") return "TextParser";
  return nullptr;
}

bool IsTablesFile(const std::string& FileName) {
  std::ifstream In(FileName, std::ios::binary);
  char Head[6] = {};
  In.read(Head, sizeof(Head));
  return std::memchr(Head, 0, static_cast<std::size_t>(In.gcount())) != nullptr;
}

void LoadTablesFile(TOrvikParser& Parser, const std::string& FileName) {
  const std::string Data = ReadWholeFile(FileName);
  LoadTablesData(Parser, Data.data(), Data.size());
}

void LoadBuiltInLanguage(TOrvikParser& Parser, const std::string& Language) {
  const char* Component = BuiltInComponent(Language);
  if (!Component)
    throw UsageError{"unknown language '" + Language + "' (pascal, html, email or text)"};
  const TFormObject Form = ReadFormDescription(ReadWholeFile(ORVIK_DEMO_FORM));
  const TFormObject* Object = Form.FindChild(Component);
  const TFormProperty* Tables = Object ? Object->FindProperty("Parser") : nullptr;
  if (!Tables || Tables->Kind != TFormProperty::fpBinary)
    throw EReadError(std::string(ORVIK_DEMO_FORM) + ": no \"Parser\" data of " + Component);
  Parser.SetName(Component);
  LoadTablesData(Parser, Tables->Data.data(), Tables->Data.size());
}

} // namespace orvscript
