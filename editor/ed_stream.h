// TEdStream: a read-only stream that walks the editor's line nodes character by character.
#pragma once

#include "editor/line_node.h"
#include "platform/streams.h"

#include <cstdint>

namespace orvik {

class TOrvik;

// Owns nothing. A node it stands on must not be freed while it is used; after an edit the
// stream is placed again with SetStart or MoveTo from a fresh stream.
class TEdStream : public TStream {
public:
  static constexpr std::uint8_t EndOfText = 255;

  explicit TEdStream(TOrvik* Editor);

  void SetStart(TLineNode* Node, std::int32_t OffsetInNode, std::int32_t NodeStart);
  std::uint8_t CurrentChar() const {
    return FNode && FOffset < FNode->Len ? static_cast<std::uint8_t>(FNode->Text[FOffset])
                                         : EndOfText;
  }
  std::int32_t GetPos() const { return FPosition; }
  bool AtEnd() const { return FPosition >= FSize; }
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
  // Within the current node the move is a subtraction; the scanner returns to a token's
  // start after every look-ahead.
  void MoveTo(std::int32_t Pos) {
    const std::int64_t Back = std::int64_t{FPosition} - Pos;
    if (FNode && Back >= 0 && Back <= FOffset && FOffset - Back < FNode->Len) {
      FOffset -= static_cast<std::int32_t>(Back);
      FPosition = Pos;
    } else {
      MoveToNode(Pos);
    }
  }
  // Steps over the characters Accepts takes, as Next would one by one, and returns how many;
  // within a node it reads the node's text directly. EndOfText is offered like any value.
  template <class TPredicate> std::int32_t AdvanceWhile(TPredicate Accepts) {
    std::int32_t Count = 0;
    while (true) {
      if (FNode) {
        const char* Text = FNode->Text;
        const std::int32_t Last = FNode->Len - 1;
        std::int32_t Offset = FOffset;
        while (Offset < Last && Accepts(static_cast<std::uint8_t>(Text[Offset]))) ++Offset;
        Count += Offset - FOffset;
        FPosition += Offset - FOffset;
        FOffset = Offset;
        if (Offset < Last) return Count;
      }
      if (!Accepts(CurrentChar())) return Count;
      const std::int32_t Before = FPosition;
      Next();
      if (FPosition == Before) return Count;
      ++Count;
    }
  }

  std::int64_t Read(void* Buffer, std::int64_t Count) override;
  std::int64_t Write(const void* Buffer, std::int64_t Count) override;
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;

  TOrvik* Editor() const { return FEditor; }
  TLineNode* Node() const { return FNode; }
  std::int32_t Offset() const { return FOffset; }

private:
  void RefreshSize();
  void NextNode();
  void MoveToNode(std::int32_t Pos);

  TOrvik* FEditor;
  std::int32_t FSize = 0;
  TLineNode* FNode = nullptr;
  std::int32_t FPosition = 0;
  std::int32_t FOffset = 0;
};

} // namespace orvik
