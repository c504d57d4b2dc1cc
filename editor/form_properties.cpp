// Reading TOrvik's stored properties: values by kind, sets and enumerations by their names.
#include "editor/form_properties.h"

#include "editor/orvik.h"
#include "runtime/format.h"
#include "runtime/strings.h"

#include <array>
#include <cmath>

namespace orvik {

namespace {

// Applies a form's stored properties to an editor, one setter call for each property in the order
// they are stored. A TPropertyReader wraps the property at hand, checks its kind and range, and
// raises EFormError naming object and property when the value does not fit. Names the control does
// not know are offered to Others before they count as errors. The font is gathered along the way
// and set once at the end. In this table a name's index is its bit number in TOrvikOptions, so the
// order must not change.
constexpr std::array<std::string_view, 18> OptionNames = {"orvSyntaxHighlight",
                                                          "orvPrintWrap",
                                                          "orvPrintLineNos",
                                                          "orvPrintFilename",
                                                          "orvPrintDate",
                                                          "orvPrintPageNos",
                                                          "orvWordWrap",
                                                          "orvAutoIndent",
                                                          "orvTabToColumn",
                                                          "orvWrapOverride",
                                                          "orvWordSelect",
                                                          "orvShowRMargin",
                                                          "orvShowGutter",
                                                          "orvShowWrapColumn",
                                                          "orvTitleAsFilename",
                                                          "orvProcessDroppedFiles",
                                                          "orvBlockOverwriteCursor",
                                                          "orvShowWrapGlyph"};
// The index is cast straight to TSaveFormat, so the order here must match that enumeration:
// "sfHTML" gives 2.
constexpr std::array<std::string_view, 4> SaveFormatNames = {"sfTEXT", "sfRTF", "sfHTML", "sfUNIX"};
// Font heights are pixels at the resolution forms are written for.
constexpr double FormPixelsPerInch = 96;

// Holds references only, so it must not outlive the object and the property it was made from.
class TPropertyReader {
public:
  TPropertyReader(const TFormObject& Object, const TFormProperty& Property)
      : FObject(Object), FProperty(Property) {}

  // Never returns, which is why Ordinal may end in a call to it without a return of its own.
  [[noreturn]] void Fail(const std::string& What) const {
    throw EFormError(Format("%s.%s: %s", {FObject.Name, FProperty.Name, What}));
  }
  const std::string& Text() const { return Expect(TFormProperty::fpString).Text; }
  std::int32_t Integer() const {
    // The stored integer has 64 bits; it is checked before narrowing, so 2147483648 fails instead
    // of turning negative.
    const std::int64_t Value = Expect(TFormProperty::fpInteger).Integer;
    if (Value < INT32_MIN || Value > INT32_MAX) Fail("value out of range");
    return static_cast<std::int32_t>(Value);
  }
  bool Boolean() const { return Expect(TFormProperty::fpBoolean).Boolean; }

  template <std::size_t N>
  std::size_t Ordinal(const std::array<std::string_view, N>& Names, std::string_view Name) const {
    for (std::size_t I = 0; I < N; ++I)
      if (SameText(Names[I], Name)) return I;
    Fail("unknown value '" + std::string(Name) + "'");
  }

  // "[orvAutoIndent, orvShowGutter]"
  TOrvikOptions Options() const {
    std::string_view Set = Trim(Text());
    // The size is tested first because front and back need a view that is not empty.
    if (Set.size() < 2 || Set.front() != '[' || Set.back() != ']') Fail("a set in [] expected");
    Set = Set.substr(1, Set.size() - 2);
    TOrvikOptions Options = 0;
    // Each round takes the name before the next comma and sets its bit. "[orvAutoIndent,
    // orvShowGutter]" sets bits 7 and 12, that is 128 + 4096 = 4224. "[]" gives 0, and an empty
    // name between two commas fails in Ordinal.
    while (!Trim(Set).empty()) {
      const std::size_t Comma = Set.find(',');
      Options |= TOrvikOptions{1} << Ordinal(OptionNames, Trim(Set.substr(0, Comma)));
      Set = Comma == std::string_view::npos ? std::string_view() : Set.substr(Comma + 1);
    }
    return Options;
  }

private:
  static std::string_view Trim(std::string_view S) {
    while (!S.empty() && S.front() == ' ') S.remove_prefix(1);
    while (!S.empty() && S.back() == ' ') S.remove_suffix(1);
    return S;
  }
  // The typed readers all come through here, so no field of the property is read under the wrong
  // kind.
  const TFormProperty& Expect(TFormProperty::TKind Kind) const {
    if (FProperty.Kind != Kind) Fail("a value of another kind expected");
    return FProperty;
  }

  const TFormObject& FObject;
  const TFormProperty& FProperty;
};

} // namespace

void ReadOrvikProperties(TOrvik& Editor, const TFormObject& Object, const TParserByName& Parsers,
                         const TFormPropertyReader& Others) {
  // Name and height are separate properties that may come in either order or not at all; starting
  // from the current font keeps whichever part is not stored.
  std::string FontName = Editor.FontName();
  std::int32_t FontSize = Editor.FontSize();
  for (const TFormProperty& Property : Object.Properties) {
    const TPropertyReader Value(Object, Property);
    const std::string& Name = Property.Name;
    if (SameText(Name, "ActiveParser")) {
      Editor.SetActiveParser(Value.Integer());
    } else if (SameText(Name, "def_BackColor")) {
      Editor.Setdef_BackColor(Value.Integer());
    } else if (SameText(Name, "def_TextColor")) {
      Editor.Setdef_TextColor(Value.Integer());
    } else if (SameText(Name, "Font.Name")) {
      FontName = Value.Text();
    } else if (SameText(Name, "Font.Height")) {
      // The sign of the height is dropped and pixels become points: -13 gives 13 * 72 / 96 = 9.75,
      // rounded to 10.
      FontSize = static_cast<std::int32_t>(
          std::lround(std::abs(Value.Integer()) * 72 / FormPixelsPerInch));
    } else if (SameText(Name, "HyperCursor")) {
      const std::int32_t Cursor = Value.Integer();
      if (Cursor < INT16_MIN || Cursor > INT16_MAX) Value.Fail("value out of range");
      Editor.SetHyperCursor(static_cast<TCursor>(Cursor));
    } else if (SameText(Name, "Modified")) {
      Editor.SetModified(Value.Boolean());
    } else if (SameText(Name, "Options")) {
      Editor.SetOptions(Value.Options());
    } else if (Name.size() == 7 && SameText(std::string_view(Name).substr(0, 6), "Parser") &&
               Name[6] >= '1' && Name[6] <= '6') {
      // An empty name clears the slot without asking Parsers; a name that Parsers does not find is
      // an error. The last character of "Parser1" to "Parser6" is the slot number.
      TCustomOrvikParser* Parser = Value.Text().empty() ? nullptr : Parsers(Value.Text());
      if (!Value.Text().empty() && !Parser) Value.Fail("no highlighter '" + Value.Text() + "'");
      Editor.SetParser(Name[6] - '0', Parser);
    } else if (SameText(Name, "ReadOnly")) {
      Editor.SetReadOnly(Value.Boolean());
    } else if (SameText(Name, "RightMargin")) {
      Editor.SetRightMargin(Value.Integer());
    } else if (SameText(Name, "SaveFormat")) {
      Editor.SetSaveFormat(static_cast<TSaveFormat>(Value.Ordinal(SaveFormatNames, Value.Text())));
    } else if (SameText(Name, "SelTextColor")) {
      Editor.SetSelTextColor(Value.Integer());
    } else if (SameText(Name, "SelTextBack")) {
      Editor.SetSelTextBack(Value.Integer());
    } else if (SameText(Name, "TabDefault")) {
      Editor.SetTabDefault(Value.Integer());
    } else if (SameText(Name, "Version")) {
      Editor.SetVersion(Value.Text());
    } else if (SameText(Name, "WordWrap")) {
      Editor.SetWordWrap(Value.Boolean());
    } else if (!Others || !Others(Property)) {
      // Reached when Others is empty or declines the property. Emptiness is tested first, since
      // calling an empty std::function throws.
      Value.Fail("the control has no such property");
    }
  }
  Editor.SetFont(FontName, FontSize);
}

} // namespace orvik
