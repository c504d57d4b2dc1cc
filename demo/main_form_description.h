// The window's form description, built into the program, and its highlighter components.
#pragma once

#include "highlighter/orvik_parser.h"
#include "runtime/form_description.h"

#include <memory>
#include <string_view>

namespace orvik::demo {

// Read once; raises EFormError when the description is damaged.
const TFormObject& MainFormDescription();
// The highlighter component Object describes, with its properties and tables read and its
// Loaded still to come; OnInformation shows the information box of its tables.
std::unique_ptr<TOrvikParser> ReadFormHighlighter(const TFormObject& Object,
                                                  TEvent<const std::string&> OnInformation = {});
// The form's highlighter of that name, loaded, for use outside the window; null when the form
// has none.
std::unique_ptr<TOrvikParser> LoadFormHighlighter(std::string_view Name);
// The highlighter the form puts in the editor's slot Slot (1 to 6), loaded; null for an empty
// slot.
std::unique_ptr<TOrvikParser> LoadSlotHighlighter(std::int32_t Slot);
// The editor's slot (1 to 6) the form gives the highlighter component Name; 0 for none.
std::int32_t SlotOfHighlighter(std::string_view Name);

} // namespace orvik::demo
