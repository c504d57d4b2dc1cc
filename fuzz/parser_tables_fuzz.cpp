// Fuzz target: stored highlighter tables and form descriptions from arbitrary bytes; tables
// that load are then used to highlight a text. A failed load must leave the reset tables.
#include "compress/compressor.h"
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "highlighter/table_compare.h"
#include "runtime/exceptions.h"
#include "runtime/form_description.h"
#include "runtime/streams.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace orvik;

constexpr std::string_view SampleText =
    "program P; { brace } (* star *) // line\r\n"
    "x := 'it''s' + #13#10 + #$0D + $FF00 + 1.5e+3;\r\n"
    "<a href=\"http://o.example/\">&nbsp;&bogus;</a><!-- c -->\r\n"
    "<script language=\"javascript\"> var x = 0x1F; // c --> </script>\r\n"
    "> quoted http://www.example and a@b.example.\r\n"
    ">> older\r\n"
    "\t\x01\x7f\x80\xfe\xff end";

void HighlightWith(TOrvikParser& Parser) {
  TOrvik Editor(nullptr);
  Editor.SetText(SampleText);
  Editor.SetParser(1, &Parser);
  Editor.RescanAll();
  Editor.SetSelection(60, 60);
  Editor.ReplaceSel("(*");
  Editor.RescanAll();
}

void LoadAndUse(TStream& Data) {
  static const TOrvikParser Fresh(nullptr);
  TOrvikParser Parser(nullptr);
  try {
    Parser.LoadTables(Data);
  } catch (const Exception&) {
    if (!SameTables(Parser, Fresh)) std::abort();
    return;
  }
  HighlightWith(Parser);
}

} // namespace

// The first byte chooses: 0 the bytes are "Parser" data; 1 they are a payload, stored with
// the version and compressed first; 2 they are a form description whose tables are loaded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  const std::uint8_t Mode = Data[0] % 3;
  ++Data;
  --Size;
  TMemoryStream Stream;
  if (Mode == 1) {
    TMemoryStream Payload;
    Payload.WriteBuffer(Data, static_cast<std::int64_t>(Size));
    Payload.SetPosition(0);
    const std::int16_t Version = StoredTablesVersion;
    const auto PayloadSize = static_cast<std::int32_t>(Size);
    Stream.WriteBuffer(&Version, sizeof(Version));
    Stream.WriteBuffer(&PayloadSize, sizeof(PayloadSize));
    TCompressor Compressor;
    Compressor.StreamMode = true;
    Compressor.InputStream = &Payload;
    Compressor.OutputStream = &Stream;
    Compressor.Compress();
  } else if (Mode == 2) {
    try {
      const TFormObject Form =
          ReadFormDescription(std::string_view(reinterpret_cast<const char*>(Data), Size));
      if (ReadFormDescription(WriteFormDescription(Form)).Children.size() != Form.Children.size())
        std::abort();
      for (const TFormObject& Child : Form.Children)
        if (const TFormProperty* Tables = Child.FindProperty("Parser");
            Tables && Tables->Kind == TFormProperty::fpBinary) {
          TMemoryStream Property;
          Property.WriteBuffer(Tables->Data.data(), static_cast<std::int64_t>(Tables->Data.size()));
          Property.SetPosition(0);
          LoadAndUse(Property);
        }
    } catch (const EFormError&) {
    }
    return 0;
  } else {
    Stream.WriteBuffer(Data, static_cast<std::int64_t>(Size));
  }
  Stream.SetPosition(0);
  LoadAndUse(Stream);
  return 0;
}
