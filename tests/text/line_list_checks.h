// Checks shared by the tests of the line list and of the editor that owns one.
#pragma once

#include "text/line_list.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace orvik::testing {

// The stored characters of every node, back to back (line breaks as CR only).
inline std::string StoredText(const TLineList& Lines) {
  std::string R;
  for (const TLineNode* Node = Lines.First(); Node; Node = Node->Next)
    R.append(Node->Text, Node->Len);
  return R;
}

// Fails the current test with a description when the list breaks one of its rules.
inline void ExpectListIsSound(const TLineList& Lines) {
  std::int32_t Count = 0, Segments = 0, Length = 0, Longest = 0;
  const TLineNode* Prev = nullptr;
  for (const TLineNode* Node = Lines.First(); Node; Node = Node->Next) {
    SCOPED_TRACE("node " + std::to_string(Count + Segments));
    // A copy: the node's fields are packed, and a reference to one would be misaligned.
    const TLineNode* const NodePrev = Node->Prev;
    ASSERT_EQ(NodePrev, Prev);
    ASSERT_GT(Node->Len, 0);
    ASSERT_EQ(Node->Text[Node->Len], '\0');
    std::string Chars(Node->Text, Node->Len);
    std::size_t CR = Chars.find('\r');
    ASSERT_TRUE(CR == std::string::npos || CR + 1 == Chars.size()) << "CR inside a line";
    ASSERT_EQ(Chars.find('\n'), std::string::npos);
    if (Chars.find('\t') != std::string::npos) {
      ASSERT_TRUE(Node->Flags & lfTabs);
    }
    // A node continues the line before it exactly when that line has no break and no
    // word-wrap piece starts here.
    const bool Continues = Prev && !Prev->EndsWithCR() && !(Node->GutterIcons & giWrapContinuation);
    ASSERT_EQ(Node->IsSegment(), Continues);
    Count += Node->IsSegment() ? 0 : 1;
    Segments += Node->IsSegment() ? 1 : 0;
    Length += Node->Len;
    Longest = std::max<std::int32_t>(Longest, Node->Len);
    Prev = Node;
  }
  ASSERT_EQ(Prev, Lines.Last());
  ASSERT_EQ(Count, Lines.Count());
  ASSERT_EQ(Length, Lines.TextLength());
  ASSERT_EQ(Count + Segments, Lines.NodeCount());
  ASSERT_EQ(Segments > 0 ? std::max(Longest, Length) : Longest, Lines.MaxLineLength());
}

// Stored (CR line breaks only) spliced into an empty list, as loading a text does.
inline void Fill(TLineList& Lines, std::string_view Stored) {
  Lines.Splice(0, Stored.data(), static_cast<std::int32_t>(Stored.size()), 0);
}

} // namespace orvik::testing
