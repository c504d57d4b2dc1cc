// TEdStream: a read-only stream that walks a line list's nodes character by character.
#pragma once

#include "runtime/byte_words.h"
#include "runtime/streams.h"
#include "text/line_list.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace orvik {

// Owns nothing. A node it stands on must not be freed while it is used; after an edit the
// stream is placed again with SetStart or MoveTo from a fresh stream.
class TEdStream : public TStream {
public:
  static constexpr std::uint8_t EndOfText = 255;

  explicit TEdStream(const TLineList& Lines);

  void SetStart(const TLineNode* Node, std::int32_t OffsetInNode, std::int32_t NodeStart);
  std::uint8_t CurrentChar() const {
    return FNode && FOffset < FNode->Len ? static_cast<std::uint8_t>(FNode->Text[FOffset])
                                         : EndOfText;
  }
  std::int32_t GetPos() const { return FPosition; }
  bool AtEnd() const { return FPosition >= FSize; }
  // No character stands under the stream: CurrentChar gives EndOfText for the end of the text,
  // not for a character 255 of the text.
  bool AtTextEnd() const { return !FNode || FOffset >= FNode->Len; }
  // The characters from the current one to the end of its node; empty at the end of the text.
  std::string_view NodeRest() const {
    return AtTextEnd() ? std::string_view()
                       : std::string_view(FNode->Text + FOffset,
                                          static_cast<std::size_t>(FNode->Len - FOffset));
  }
  // The fast path stays inline: the scanner steps through every character.
  void Next() {
    if (FNode && FOffset + 1 < FNode->Len) {
      ++FOffset;
      ++FPosition;
    } else {
      NextNode();
    }
  }
  void Prior();
  // Within the current node the move is an addition; the scanner returns to a token's start
  // after every look-ahead and jumps over the words it matched.
  void MoveTo(std::int32_t Pos) {
    const std::int64_t Offset = std::int64_t{FOffset} + Pos - FPosition;
    if (FNode && Offset >= 0 && Offset < FNode->Len) {
      FOffset = static_cast<std::int32_t>(Offset);
      FPosition = Pos;
    } else {
      MoveToNode(Pos);
    }
  }
  // Steps over the characters Accepts takes, as Next would one by one, and returns how many;
  // within a node it reads the node's text directly. It stops at the end of the text, where
  // EndOfText is not offered: a character 255 of the text is offered like any other.
  template <class TPredicate> std::int32_t AdvanceWhile(TPredicate Accepts) {
    std::int32_t Count = 0;
    while (FNode) {
      const char* Text = FNode->Text;
      const std::int32_t Len = FNode->Len;
      std::int32_t Offset = FOffset;
      while (Offset < Len && Accepts(static_cast<std::uint8_t>(Text[Offset]))) ++Offset;
      const std::int32_t Stepped = Offset - FOffset;
      Count += Stepped;
      FPosition += Stepped;
      FOffset = Offset;
      if (Offset < Len || !FNode->Next) return Count;
      // The node's last character was taken: continue at the first of the next node.
      FNode = FNode->Next;
      FOffset = 0;
    }
    return Count;
  }

  // AdvanceWhile for a predicate that takes every character but Ch: the characters up to the
  // first Ch or to the end of the text, found with memchr in each node.
  std::int32_t AdvanceTo(char Ch) {
    std::int32_t Count = 0;
    while (FNode) {
      const char* Text = FNode->Text + FOffset;
      const auto Rest = static_cast<std::size_t>(FNode->Len - FOffset);
      const auto* Found = static_cast<const char*>(std::memchr(Text, Ch, Rest));
      const auto Stepped = static_cast<std::int32_t>(Found ? Found - Text : Rest);
      Count += Stepped;
      FPosition += Stepped;
      FOffset += Stepped;
      if (Found || !FNode->Next) return Count;
      FNode = FNode->Next;
      FOffset = 0;
    }
    return Count;
  }
  // AdvanceTo for a predicate that takes every character but A and B.
  std::int32_t AdvanceToEither(char A, char B) {
    std::int32_t Count = 0;
    while (FNode) {
      const std::int32_t Found = FindEitherIn(FNode->Text, FNode->Len, FOffset, A, B);
      const std::int32_t Stepped = Found - FOffset;
      Count += Stepped;
      FPosition += Stepped;
      FOffset = Found;
      if (Found < FNode->Len || !FNode->Next) return Count;
      FNode = FNode->Next;
      FOffset = 0;
    }
    return Count;
  }
  // The first index from Offset of A or B in a node's text of Len characters, or Len; eight
  // characters at a time.
  static std::int32_t FindEitherIn(const char* Text, std::int32_t Len, std::int32_t Offset, char A,
                                   char B) {
    std::int32_t I = Offset;
    for (; Len - I >= 8; I += 8) {
      const std::uint64_t Word = WordAt(Text + I);
      const std::uint64_t Flagged = BytesEqual(Word, static_cast<std::uint8_t>(A)) |
                                    BytesEqual(Word, static_cast<std::uint8_t>(B));
      if (!Flagged) continue;
      if constexpr (FlagsFindTheFirstCharacter) return I + FirstFlaggedByte(Flagged);
      break;
    }
    while (I < Len && Text[I] != A && Text[I] != B) ++I;
    return I;
  }
  // Steps over a run of Ch inside the current node eight characters at a time, as Next would
  // one by one, leaving its last eight or fewer characters; returns how many it stepped over.
  std::int32_t SkipRepeated(char Ch) {
    if (!FNode) return 0;
    const std::int32_t Stepped = SkipRepeatedIn(FNode->Text, FNode->Len, FOffset, Ch);
    FOffset += Stepped;
    FPosition += Stepped;
    return Stepped;
  }
  // The same over a node's text from Offset.
  static std::int32_t SkipRepeatedIn(const char* Text, std::int32_t Len, std::int32_t Offset,
                                     char Ch) {
    const std::uint64_t Pattern = RepeatedByte(static_cast<std::uint8_t>(Ch));
    std::int32_t End = Offset;
    for (; Len - End > 8; End += 8)
      if (WordAt(Text + End) != Pattern) break;
    return End - Offset;
  }

  std::int64_t Read(void* Buffer, std::int64_t Count) override;
  std::int64_t Write(const void* Buffer, std::int64_t Count) override;
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;

  const TLineNode* Node() const { return FNode; }
  std::int32_t Offset() const { return FOffset; }

private:
  void RefreshSize();
  void NextNode();
  void MoveToNode(std::int32_t Pos);

  const TLineList* FLines;
  std::int32_t FSize = 0;
  const TLineNode* FNode = nullptr;
  std::int32_t FPosition = 0;
  std::int32_t FOffset = 0;
};

} // namespace orvik
