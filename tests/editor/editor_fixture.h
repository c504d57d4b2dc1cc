// Shared helpers of the editor tests: an editor on an in-memory window, and its list checks.
#pragma once

#include "editor/orvik.h"
#include "editor/orvik_strings.h"
#include "runtime/streams.h"
#include "testing/memory_window_host.h"
#include "tests/text/line_list_checks.h"

#include <gtest/gtest.h>
#include <string>

namespace orvik::testing {

inline std::string StoredText(const TOrvik& Editor) {
  return StoredText(Editor.LineList());
}

// Fails the current test when the editor's line list or selection breaks one of its rules.
inline void ExpectListIsSound(const TOrvik& Editor) {
  ExpectListIsSound(Editor.LineList());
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
