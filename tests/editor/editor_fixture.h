// Shared helpers of the editor tests: an editor on an in-memory window, and list checks.
#pragma once

#include "editor/orvik.h"
#include "editor/orvik_strings.h"
#include "platform/streams.h"
#include "testing/memory_window_host.h"

#include <gtest/gtest.h>
#include <string>

namespace orvik::testing {

// The stored characters of every node, back to back (line breaks as CR only).
inline std::string StoredText(const TOrvik& Editor) {
  std::string R;
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next)
    R.append(Node->Text, Node->Len);
  return R;
}

// Fails the current test with a description when the line list breaks one of its rules.
inline void ExpectListIsSound(const TOrvik& Editor) {
  std::int32_t Count = 0, Length = 0, Longest = 0;
  const TLineNode* Prev = nullptr;
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next) {
    SCOPED_TRACE("node " + std::to_string(Count));
    ASSERT_EQ(Node->Prev, Prev);
    ASSERT_GT(Node->Len, 0);
    ASSERT_EQ(Node->Text[Node->Len], '\0');
    std::string Chars(Node->Text, Node->Len);
    std::size_t CR = Chars.find('\r');
    ASSERT_TRUE(CR == std::string::npos || CR + 1 == Chars.size()) << "CR inside a line";
    ASSERT_EQ(Chars.find('\n'), std::string::npos);
    if (Chars.find('\t') != std::string::npos) {
      ASSERT_TRUE(Node->Flags & lfTabs);
    }
    Count += 1;
    Length += Node->Len;
    Longest = std::max<std::int32_t>(Longest, Node->Len);
    Prev = Node;
  }
  ASSERT_EQ(Prev, Editor.LastLine());
  ASSERT_EQ(Count, Editor.LineCount());
  ASSERT_EQ(Length, Editor.TextLength());
  ASSERT_EQ(Longest, Editor.MaxLineLength());
  ASSERT_GE(Editor.SelAnchor(), 0);
  ASSERT_LE(Editor.SelAnchor(), Editor.TextLength());
  ASSERT_GE(Editor.CaretOffset(), 0);
  ASSERT_LE(Editor.CaretOffset(), Editor.TextLength());
}

class EditorTest : public ::testing::Test {
protected:
  EditorTest() { Editor.SetHost(&Host); }

  // Loads Bytes as a file's contents would be loaded.
  void Load(const std::string& Bytes) {
    TMemoryStream Stream;
    Stream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    Stream.SetPosition(0);
    Editor.LoadFromStream(Stream);
  }

  std::string Save(TSaveFormat Format) {
    TMemoryStream Stream;
    Editor.SetSaveFormat(Format);
    Editor.SaveToStream(Stream);
    return std::string(reinterpret_cast<const char*>(Stream.Memory()),
                       static_cast<std::size_t>(Stream.Size()));
  }

  LRESULT Send(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0) {
    return Editor.Perform(Msg, WParam, LParam);
  }
  template <typename T> static LPARAM Param(T* P) { return reinterpret_cast<LPARAM>(P); }

  void Select(std::int32_t Anchor, std::int32_t Caret) { Editor.SetSelection(Anchor, Caret); }
  void Type(const std::string& Keys) {
    for (char C : Keys) Editor.KeyPress(C);
  }

  TMemoryWindowHost Host;
  TOrvik Editor{nullptr};
};

} // namespace orvik::testing
