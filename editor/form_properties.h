// The control's stored properties read from a form description, as streaming sets them.
#pragma once

#include "runtime/form_description.h"

#include <functional>
#include <string_view>

namespace orvik {

class TCustomOrvikParser;
class TOrvik;

// The form's highlighter of that name; null when the form has none.
using TParserByName = std::function<TCustomOrvikParser*(std::string_view Name)>;
// A property that belongs to the form rather than to the control (layout, menus, events):
// true when the form took it.
using TFormPropertyReader = std::function<bool(const TFormProperty& Property)>;

// Sets the properties of Object on Editor in their order, between Editor's BeginLoading and
// Loaded, which the caller runs when every component of the form has been read. Raises
// EFormError for a property neither the control nor Others knows, a value of the wrong
// kind, or a highlighter the form does not hold.
void ReadOrvikProperties(TOrvik& Editor, const TFormObject& Object, const TParserByName& Parsers,
                         const TFormPropertyReader& Others);

} // namespace orvik
