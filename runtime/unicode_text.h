// Characters of UTF-8 text as a user sees them: grapheme clusters (a base with its combining
// marks, an emoji sequence, a flag, a Hangul syllable of jamo, CR LF), each ill-formed byte a
// character of its own, and the display cells a character takes. Offsets are bytes.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvik {

// The end of the character that starts at Pos (< Text.size()).
std::size_t NextCharacterBoundary(std::string_view Text, std::size_t Pos);
// The start of the character that ends at Pos (0 < Pos <= Text.size()), Pos a boundary.
std::size_t PreviousCharacterBoundary(std::string_view Text, std::size_t Pos);
// Whether Pos starts a character (0 and Text.size() do); Pos <= Text.size().
bool IsCharacterBoundary(std::string_view Text, std::size_t Pos);
// The boundary at or before Pos.
std::size_t CharacterStartAt(std::string_view Text, std::size_t Pos);

// The cells of the character in Text[Start, End) (a whole character): its first code point's,
// two with an emoji presentation selector, one for an ill-formed byte.
int CharacterCells(std::string_view Text, std::size_t Start, std::size_t End);

// Whether the unit at Pos is a word character: a Unicode letter, mark, digit or '_'.
bool IsWordCharacterAt(std::string_view Text, std::size_t Pos);

} // namespace orvik
