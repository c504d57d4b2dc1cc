// Types the editor control shares with its callers: options, save formats, change reasons.
#pragma once

#include "platform/graphics.h"
#include "runtime/exceptions.h"

#include <cstdint>
#include <functional>

namespace orvik {

enum TOrvikOption : std::uint8_t {
  orvSyntaxHighlight,
  orvPrintWrap,
  orvPrintLineNos,
  orvPrintFilename,
  orvPrintDate,
  orvPrintPageNos,
  orvWordWrap,
  orvAutoIndent,
  orvTabToColumn,
  orvWrapOverride,
  orvWordSelect,
  orvShowRMargin,
  orvShowGutter,
  orvShowWrapColumn,
  orvTitleAsFilename,
  orvProcessDroppedFiles,
  orvBlockOverwriteCursor,
  orvShowWrapGlyph,
};

// A set of TOrvikOption: bit n holds ordinal n.
using TOrvikOptions = std::uint32_t;

// The option word exchanged with EDM_OPTIONS and the parser tables holds ordinal n in bit n + 4.
constexpr std::uint32_t OptionBit(TOrvikOption Option) {
  return 16u << Option;
}
constexpr std::uint32_t OptionWordOf(TOrvikOptions Options) {
  return Options << 4;
}
constexpr TOrvikOptions OptionsOf(std::uint32_t OptionWord) {
  return (OptionWord >> 4) & 0x3FFFF;
}
constexpr std::uint32_t DefaultOptionWord = 3660784;

enum TSaveFormat : std::uint8_t { sfTEXT, sfRTF, sfHTML, sfUNIX };

// Stream-out format bits.
constexpr std::uint32_t sfbCRLF = 1;
constexpr std::uint32_t sfbRTF = 2;
constexpr std::uint32_t sfbHTML = 4;
constexpr std::uint32_t sfbUNIX = 8;
constexpr std::uint32_t FormatBitsOf(TSaveFormat Format) {
  return 1u << Format;
}

// EDM_STREAMIN: the stream's bytes are taken by count, so NUL bytes are stored as ".".
constexpr std::uint32_t StreamInExplicitLength = 4;

// Change reasons collected in FChangeFlags until Changed reports them.
constexpr std::uint32_t crSelection = 1;
constexpr std::uint32_t crText = 2;
constexpr std::uint32_t crLayout = 4;
constexpr std::uint32_t crParser = 8;
constexpr std::uint32_t crScroll = 16;
constexpr std::uint32_t crInsertMode = 32;
constexpr std::uint32_t crOptions = 64;
constexpr std::uint32_t crTyping = 128;

// The record passed by address with EDM_SELECTION: anchor, then caret.
// Flags of a find request (EDM_FIND, FindText, FindFlags).
constexpr std::uint32_t srFindNow = 8; // search at once from the selection, without a dialog
constexpr std::uint32_t srMatchCase = 16;
constexpr std::uint32_t srRegExpr = 32;
constexpr std::uint32_t srWholeWord = 64;
// Find Next goes on from the text start when nothing follows the selection.
constexpr std::uint32_t srWrapAround = 128;

// What a search tells its user, through OnSearchNotice: nothing was found, or the match was
// found only past the text's end (or start), from the other end.
enum class TSearchNotice { NotFound, Wrapped };

struct TSelRange {
  std::int32_t StartPos = 0;
  std::int32_t EndPos = 0;
};

using TCharTest = std::function<bool(char)>;

} // namespace orvik
