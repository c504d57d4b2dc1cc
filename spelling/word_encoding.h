// The encodings words travel in between a document and a dictionary, and the one conversion.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

enum class TWordEncoding : std::uint8_t { UTF8, Windows1252, Latin1 };

// The encoding a dictionary names ("UTF-8", "ISO8859-1", "cp1252", ...); none for the others.
std::optional<TWordEncoding> WordEncodingNamed(std::string_view Name);

// Word, in From, written in To into Out. False, Out unspecified, when Word is not valid in
// From or holds a character To cannot write.
bool ConvertWord(std::string_view Word, TWordEncoding From, TWordEncoding To, std::string& Out);

} // namespace orvik
