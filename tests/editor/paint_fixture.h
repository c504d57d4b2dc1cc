// Shared helpers of the painting tests: an editor on an in-memory window and recording canvas,
// and a small highlighter that styles letters and digits.
#pragma once

#include "editor/orvik.h"
#include "test_highlighter.h"
#include "testing/memory_window_host.h"
#include "testing/recording_canvas.h"

#include <gtest/gtest.h>
#include <string>

namespace orvik::testing {

constexpr std::uint8_t tvWord = 1;
constexpr std::uint8_t tvNumber = 2;
constexpr TColor WordColor = clRed;
constexpr TColor NumberColor = RGB(0, 0, 255);
constexpr TColor NumberBack = RGB(255, 255, 0);

// Runs of letters are words (red, bold), runs of digits numbers (blue on yellow).
class TLetterDigitHighlighter : public TTestHighlighter {
public:
  TLetterDigitHighlighter() {
    FOwnSettings.SelTextColor = static_cast<std::uint32_t>(clWhite);
    FOwnSettings.SelTextBack = static_cast<std::uint32_t>(clMaroon);
    FStyleSlots[tvWord] = Slot(fsBold, WordColor, clWhite);
    FStyleSlots[tvNumber] = Slot(0, NumberColor, NumberBack);
    FStyleMap[tvWord] = tvWord;
    FStyleMap[tvNumber] = tvNumber;
    FFontName = "Courier New";
    FFontSize = 10;
  }

  std::uint8_t ScanToken(TObject*, TEdStream& Stream, std::int32_t& Length) override {
    const std::uint8_t Kind = KindOf(Stream.CurrentChar());
    Length = 0;
    do {
      Stream.Next();
      ++Length;
    } while (Kind != 0 && !Stream.AtEnd() && KindOf(Stream.CurrentChar()) == Kind);
    return Kind;
  }
  TByteSet GetAnchorSet() const override { return TByteSet::All(); }

private:
  static std::uint8_t KindOf(std::uint8_t C) {
    if ((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z')) return tvWord;
    if (C >= '0' && C <= '9') return tvNumber;
    return 0;
  }
  static TStyleSlot Slot(TFontStyles Style, TColor Text, TColor Back) {
    TStyleSlot S;
    S.FontStyle = Style;
    S.TextColor = static_cast<std::uint32_t>(Text);
    S.BackColor = static_cast<std::uint32_t>(Back);
    S.Defined = 1;
    return S;
  }
};

// 400 x 170 pixels: ten rows of 17 pixels, cells 7 pixels wide; the text starts at 36.
class PaintTest : public ::testing::Test {
protected:
  static constexpr int ClientWidth = 400;
  static constexpr int ClientHeight = 170;

  PaintTest() {
    Editor.SetHost(&Host);
    Editor.SetCanvas(&Canvas);
  }

  // Paints one pass and points the cell grid at the text area.
  void PaintPass() {
    Canvas.ClearCalls();
    Editor.Paint();
    Canvas.SetCellOrigin({Editor.TextStart(), 0});
  }
  void UseHighlighter() { Editor.SetParser(1, &Highlighter); }

  std::string Row(int R, int Count = 10) const { return Canvas.RowText(R, 0, Count); }
  // The rows at which text was output during the last pass.
  std::vector<int> RowsWithText() const {
    std::vector<int> Rows;
    for (const TCanvasCall& Call : Canvas.Calls())
      if (Call.Kind == ccTextOut && (Rows.empty() || Rows.back() != Call.Y / 17))
        Rows.push_back(Call.Y / 17);
    return Rows;
  }
  std::vector<std::string> TextOutputs() const {
    std::vector<std::string> Texts;
    for (const TCanvasCall& Call : Canvas.Calls())
      if (Call.Kind == ccTextOut) Texts.push_back(Call.Text);
    return Texts;
  }

  TRecordingCanvas Canvas{{ClientWidth, ClientHeight, 7, 17, 96}};
  TMemoryWindowHost Host{ClientWidth, ClientHeight};
  TLetterDigitHighlighter Highlighter;
  TOrvik Editor{nullptr};
};

} // namespace orvik::testing
