// The window's form description, built into the program.
#include "demo/main_form_description.h"

#include "highlighter/form_properties.h"
#include "resources/main_form.h"

namespace orvik::demo {

// Reads the built-in form text into an object tree on first use and builds highlighters from its
// children. If that reading throws, the static stays unset and the next call tries again. Slot
// lookups go from a slot number to a component name, and from that name to the highlighter.
const TFormObject& MainFormDescription() {
  static const TFormObject Form = ReadFormDescription(MainFormText());
  return Form;
}

std::unique_ptr<TOrvikParser> ReadFormHighlighter(const TFormObject& Object,
                                                  TEvent<const std::string&> OnInformation) {
  auto Parser = std::make_unique<TOrvikParser>(nullptr);
  Parser->SetName(Object.Name);
  // Set before the properties are read, so the handler is in place while the tables load.
  Parser->OnInformation = std::move(OnInformation);
  Parser->BeginLoading();
  ReadParserProperties(*Parser, Object);
  return Parser;
}

std::unique_ptr<TOrvikParser> LoadFormHighlighter(std::string_view Name) {
  const TFormObject* Object = MainFormDescription().FindChild(Name);
  if (!Object) return nullptr;
  std::unique_ptr<TOrvikParser> Parser = ReadFormHighlighter(*Object);
  // Ends the loading state that ReadFormHighlighter began and left open.
  Parser->Loaded();
  return Parser;
}

namespace {
const TFormProperty* SlotProperty(std::int32_t Slot) {
  const TFormObject* Editor = MainFormDescription().FindChild("Orvik1");
  const TFormProperty* Name =
      Editor ? Editor->FindProperty("Parser" + std::to_string(Slot)) : nullptr;
  return Name && Name->Kind == TFormProperty::fpString ? Name : nullptr;
}
} // namespace

std::unique_ptr<TOrvikParser> LoadSlotHighlighter(std::int32_t Slot) {
  const TFormProperty* Name = SlotProperty(Slot);
  return Name ? LoadFormHighlighter(Name->Text) : nullptr;
}

std::int32_t SlotOfHighlighter(std::string_view Name) {
  constexpr std::int32_t Slots = 6;
  for (std::int32_t Slot = 1; Slot <= Slots; ++Slot)
    if (const TFormProperty* Property = SlotProperty(Slot); Property && Property->Text == Name)
      return Slot;
  // Zero can mean "none" because slots start at 1.
  return 0;
}

} // namespace orvik::demo
