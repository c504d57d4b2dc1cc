// Which of a language's elements hold prose, whose words are spell-checked: the defaults of
// each language and the saved form of the user's choice.
#pragma once

#include "language/byte_set.h"
#include "language/language_settings.h"
#include "language/style_slot.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// The style slots of Settings' prose elements by default: every element of plain text, the
// text outside tags of HTML, the body of an e-mail, Markdown's text but its code; in other
// languages the comments and strings (the elements so named).
TByteSet DefaultProseSlots(const TLanguageSettings& Settings);
// The token values whose style slot is in Slots.
TByteSet ProseValues(const TByteSet& Slots, const TStyleMap& Map);

// The slot numbers in ascending order, separated by commas: "3,5".
std::string ProseSlotsText(const TByteSet& Slots);
// Reads ProseSlotsText's form; none for anything else.
std::optional<TByteSet> ReadProseSlotsText(std::string_view Text);

} // namespace orvik
