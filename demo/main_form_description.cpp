// The window's form description, built into the program.
#include "demo/main_form_description.h"

#include "highlighter/form_properties.h"
#include "resources/main_form.h"

namespace orvik::demo {

// Builds highlighters from the form description, which is parsed on first use and then shared by
// every lookup. A slot number leads to a component name, the name to its object, and the object to
// a new parser owned by the caller. ReadFormHighlighter leaves the parser between BeginLoading and
// Loaded, so its caller must finish the loading.
const TFormObject& MainFormDescription() {
  static const TFormObject Form = ReadFormDescription(MainFormText());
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
  // Slot 3 is looked up as the property "Parser3"; a missing editor, a missing property or a value
  // that is no string gives null.
  const TFormProperty* Name =
      Editor ? Editor->FindProperty("Parser" + std::to_string(Slot)) : nullptr;
  return Name && Name->Kind == TFormProperty::fpString ? LoadFormHighlighter(Name->Text) : nullptr;
}

} // namespace orvik::demo
