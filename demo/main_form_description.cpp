// The window's form description from the program's resources.
#include "demo/main_form_description.h"

#include "highlighter/form_properties.h"

#include <QFile>

namespace orvik::demo {

const TFormObject& MainFormDescription() {
  static const TFormObject Form = [] {
    QFile File(QStringLiteral(":/main_form.form"));
    if (!File.open(QIODevice::ReadOnly))
      throw EFormError("The window's form description is missing from the program");
    const QByteArray Text = File.readAll();
    return ReadFormDescription(
        std::string_view(Text.constData(), static_cast<std::size_t>(Text.size())));
  }();
  return Form;
}

std::unique_ptr<TOrvikParser> ReadFormHighlighter(const TFormObject& Object,
                                                  TEvent<const std::string&> OnInformation) {
  auto Parser = std::make_unique<TOrvikParser>(nullptr);
  Parser->SetName(Object.Name);
  Parser->OnInformation = std::move(OnInformation);
  Parser->BeginLoading();
  ReadParserProperties(*Parser, Object);
  return Parser;
}

std::unique_ptr<TOrvikParser> LoadFormHighlighter(std::string_view Name) {
  const TFormObject* Object = MainFormDescription().FindChild(Name);
  if (!Object) return nullptr;
  std::unique_ptr<TOrvikParser> Parser = ReadFormHighlighter(*Object);
  Parser->Loaded();
  return Parser;
}

std::unique_ptr<TOrvikParser> LoadSlotHighlighter(std::int32_t Slot) {
  const TFormObject* Editor = MainFormDescription().FindChild("Orvik1");
  const TFormProperty* Name =
      Editor ? Editor->FindProperty("Parser" + std::to_string(Slot)) : nullptr;
  return Name && Name->Kind == TFormProperty::fpString ? LoadFormHighlighter(Name->Text) : nullptr;
}

} // namespace orvik::demo
