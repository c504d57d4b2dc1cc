// The mouse tests' editor: a window of ten rows of 17 pixels with cells 7 pixels wide, the
// text starting at 36, and helpers that press, move and release at cells of the view.
#pragma once

#include "editor_fixture.h"

#include <string>

namespace orvik::testing {

class MouseTest : public EditorTest {
protected:
  static constexpr int Rows = 10;
  static constexpr int ClientWidth = 400;
  static constexpr int ClientHeight = Rows * 17;

  MouseTest() {
    Host.SetClientSize(ClientWidth, ClientHeight);
    Send(WM_SIZE);
  }

  // A point on the left half of cell (Column, Row) of the view: it stands for the boundary
  // before that column.
  static TPoint Cell(int Column, int Row) { return {36 + Column * 7 + 1, Row * 17 + 8}; }

  void Press(TPoint P, TShiftState Shift = 0) {
    Editor.MouseDown(mbLeft, Shift | ssLeft, P.X, P.Y);
  }
  void MoveTo(TPoint P, TShiftState Shift = ssLeft) { Editor.MouseMove(Shift, P.X, P.Y); }
  void Release(TPoint P, TShiftState Shift = 0) { Editor.MouseUp(mbLeft, Shift, P.X, P.Y); }
  void Click(TPoint P, TShiftState Shift = 0) {
    Press(P, Shift);
    Release(P, Shift);
  }
  // Sends WM_TIMER once for every timer that runs: one tick of each.
  void Tick() {
    const auto Running = Host.Timers();
    for (const auto& [Id, Interval] : Running) Send(WM_TIMER, Id);
  }
  bool TimerRuns(std::uint32_t Interval) const {
    for (const auto& [Id, Each] : Host.Timers())
      if (Each == Interval) return true;
    return false;
  }
  // Lines "line 0" to "line N-1", each ending with a line break.
  void LoadLines(int Count) {
    std::string Text;
    for (int I = 0; I < Count; ++I) Text += "line " + std::to_string(I) + "\r\n";
    Load(Text);
  }
  std::int32_t Offset(int Line, int Column) { return Send(EM_LINEINDEX, Line) + Column; }
};

} // namespace orvik::testing
