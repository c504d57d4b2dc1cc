// TDemoHighlighters: tables from the demonstration form, chosen by file extension.
#include "demo/demo_highlighters.h"

#include "platform/form_description.h"
#include "platform/streams.h"

#include <QFile>
#include <QFileInfo>

namespace orvik::demo {

namespace {
// Builds four parsers from one form description, read once in the constructor, and picks among
// them by file extension. A form that can't be opened or parsed, a missing component or a property
// that isn't binary still yields a named parser, just without tables, so ForFile has an object to
// return in each case.
std::unique_ptr<TOrvikParser> LoadHighlighter(const TFormObject* Form, const char* Component) {
  auto Parser = std::make_unique<TOrvikParser>(nullptr);
  Parser->SetName(Component);
  const TFormObject* Object = Form ? Form->FindChild(Component) : nullptr;
  const TFormProperty* Tables = Object ? Object->FindProperty("Parser") : nullptr;
  if (!Tables || Tables->Kind != TFormProperty::fpBinary) return Parser;
  TMemoryStream Stream;
  Stream.WriteBuffer(Tables->Data.data(), static_cast<std::int64_t>(Tables->Data.size()));
  // Loading has to start at the first byte, so the position goes back after the write.
  Stream.SetPosition(0);
  try {
    Parser->LoadTables(Stream);
  } catch (const Exception&) {
    // Damaged tables leave the highlighter reset: the file is shown without colours.
  }
  return Parser;
}
} // namespace

TDemoHighlighters::TDemoHighlighters() {
  QFile File(QStringLiteral(ORVIK_DEMO_FORM));
  // Stays empty when the file doesn't open or parsing raises an Exception; Root is then null and
  // LoadHighlighter skips the lookup.
  std::optional<TFormObject> Form;
  if (File.open(QIODevice::ReadOnly)) {
    const QByteArray Text = File.readAll();
    try {
      Form = ReadFormDescription(
          std::string_view(Text.constData(), static_cast<std::size_t>(Text.size())));
    } catch (const Exception&) {
    }
  }
  const TFormObject* Root = Form ? &*Form : nullptr;
  FPascal = LoadHighlighter(Root, "PascalParser");
  FHTML = LoadHighlighter(Root, "HTMLParser");
  FEMail = LoadHighlighter(Root, "eMailParser");
  FText = LoadHighlighter(Root, "TextParser");
}

TOrvikParser& TDemoHighlighters::ForFile(const QString& FileName) {
  // Takes what follows the last dot, in lower case: "Unit1.PAS" gives "pas".
  const QString Extension = QFileInfo(FileName).suffix().toLower();
  for (const char* Pascal : {"pas", "pp", "inc", "dpr", "dpk", "lpr", "dfm"})
    if (Extension == QLatin1String(Pascal)) return *FPascal;
  if (Extension == QLatin1String("htm") || Extension == QLatin1String("html")) return *FHTML;
  if (Extension == QLatin1String("eml")) return *FEMail;
  // Other extensions, and names without one, are shown as plain text.
  return *FText;
}

} // namespace orvik::demo
