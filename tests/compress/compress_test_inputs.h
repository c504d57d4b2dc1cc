// Inputs shared by the compressor tests: generated text, runs and incompressible bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvik::testing {

using TBytes = std::vector<std::uint8_t>;

// Pascal-like lines of words drawn by a fixed generator: compressible, not repetitive.
inline TBytes GeneratedText(std::size_t Size, std::uint32_t Seed = 1) {
  static const char* const Words[] = {"begin",  "end;", "procedure", "var",       "integer",
                                      "Result", ":=",   "if",        "then",      "else",
                                      "while",  "do",   "FCount",    "inherited", "Create;",
                                      "(",      ")",    "+",         "1",         "nil",
                                      "//"};
  TBytes Text;
  std::uint32_t State = Seed;
  while (Text.size() < Size) {
    State = State * 1103515245u + 12345u;
    std::uint32_t Pick = (State >> 16) % (sizeof(Words) / sizeof(Words[0]) + 3);
    std::string Word = Pick < sizeof(Words) / sizeof(Words[0]) ? Words[Pick] : "\r\n  ";
    Text.insert(Text.end(), Word.begin(), Word.end());
    Text.push_back(' ');
  }
  Text.resize(Size);
  return Text;
}

// Bytes from a 64-bit generator: nothing to find in them.
inline TBytes RandomBytes(std::size_t Size, std::uint64_t Seed = 7) {
  TBytes Bytes(Size);
  std::uint64_t State = Seed;
  for (auto& B : Bytes) {
    State ^= State << 13;
    State ^= State >> 7;
    State ^= State << 17;
    B = static_cast<std::uint8_t>(State >> 24);
  }
  return Bytes;
}

inline TBytes Repeated(std::size_t Size, std::uint8_t Byte) {
  return TBytes(Size, Byte);
}

// FNV-1a, to compare large outputs with recorded values.
inline std::uint64_t Fingerprint(const TBytes& Bytes) {
  std::uint64_t Hash = 14695981039346656037ull;
  for (std::uint8_t B : Bytes) Hash = (Hash ^ B) * 1099511628211ull;
  return Hash;
}

} // namespace orvik::testing
