// The tokens format of orvscript highlight: one line per token with its place in the input.
#pragma once

#include "editor/orvik.h"
#include "language/custom_parser.h"

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

namespace orvscript {

// The token values of Node's characters in Scratch, all 0 for a line without styles.
const std::uint8_t* TokenValuesOf(const orvik::TOrvik& Editor, const orvik::TLineNode& Node,
                                  std::vector<std::uint8_t>& Scratch);

// For each run of equal token value, "OFFSET LENGTH STYLE NAME": the run's byte offset into
// Input (the bytes the editor loaded, each stored line break counting the one or two bytes
// of the line end it stands for), its length in those bytes, its style slot and the name the
// language gives that slot among its editable styles (nothing after the slot when it gives
// none; the name may hold blanks).
void WriteTokens(const orvik::TOrvik& Editor, const orvik::TCustomOrvikParser& Parser,
                 std::string_view Input, std::ostream& Out);

} // namespace orvscript
