// Reading TOrvikParser's stored properties.
#include "highlighter/form_properties.h"

#include "highlighter/orvik_parser.h"
#include "runtime/format.h"
#include "runtime/strings.h"

namespace orvik {

namespace {
// Applies the stored properties of a form object to the parser in the order they are stored,
// matching names without regard to case and passing each value to its setter or to the table
// loader. A helper checks the value's kind first, so that a field belonging to another kind is not
// read. The first error ends the walk by an exception, and nothing here undoes the properties
// already set.
const TFormProperty& Expect(const TFormObject& Object, const TFormProperty& Property,
                            TFormProperty::TKind Kind) {
  if (Property.Kind != Kind)
    throw EFormError(
        Format("%s.%s: a value of another kind expected", {Object.Name, Property.Name}));
  return Property;
}
} // namespace

void ReadParserProperties(TOrvikParser& Parser, const TFormObject& Object) {
  for (const TFormProperty& Property : Object.Properties) {
    const std::string& Name = Property.Name;
    if (SameText(Name, "Parser")) {
      const std::vector<std::uint8_t>& Data =
          Expect(Object, Property, TFormProperty::fpBinary).Data;
      // LoadTables takes a stream, so the bytes are written into one; writing leaves the position
      // at the end, hence the return to 0.
      TMemoryStream Stream;
      Stream.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
      Stream.SetPosition(0);
      Parser.LoadTables(Stream);
    } else if (SameText(Name, "Script")) {
      Parser.SetScript(Expect(Object, Property, TFormProperty::fpString).Text);
    } else if (SameText(Name, "AutoScriptUpdate")) {
      Parser.SetAutoScriptUpdate(Expect(Object, Property, TFormProperty::fpBoolean).Boolean);
    } else if (SameText(Name, "UseRegistry")) {
      Parser.SetUseRegistry(Expect(Object, Property, TFormProperty::fpBoolean).Boolean);
    } else if (SameText(Name, "RegistryKey")) {
      Parser.SetRegistryKey(Expect(Object, Property, TFormProperty::fpString).Text);
    } else if (SameText(Name, "Compile")) {
      Parser.SetCompile(Expect(Object, Property, TFormProperty::fpString).Text);
    } else {
      throw EFormError(Format("%s.%s: the component has no such property", {Object.Name, Name}));
    }
  }
}

} // namespace orvik
