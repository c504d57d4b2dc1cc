// TsyColorGrid: a 4 x 4 grid of the sixteen basic colours with a foreground and a background.
#pragma once

#include "platform/graphics.h"

#include <QWidget>
#include <array>
#include <optional>

namespace orvik {

// The left button picks the foreground colour, the other buttons the background; the cells
// show "FG", "BG" or "FB" (both). Home, End, the arrows and Space move the selection with
// wrap-around, F and B give the selected cell to the foreground or the background.
class TsyColorGrid : public QWidget {
  Q_OBJECT
public:
  static constexpr int Columns = 4;
  static constexpr int Rows = 4;
  static constexpr int CellCount = Columns * Rows;

  explicit TsyColorGrid(QWidget* Parent = nullptr);

  // Index -1 (a colour outside the grid, see ColorToIndex) draws no cell.
  int ForegroundIndex() const { return FForeground.Index; }
  void SetForegroundIndex(int Value) { SetIndex(FForeground, Value); }
  int BackgroundIndex() const { return FBackground.Index; }
  void SetBackgroundIndex(int Value) { SetIndex(FBackground, Value); }
  bool ForegroundEnabled() const { return FForeground.Enabled; }
  void SetForegroundEnabled(bool Value) { SetEnabled(FForeground, Value); }
  bool BackgroundEnabled() const { return FBackground.Enabled; }
  void SetBackgroundEnabled(bool Value) { SetEnabled(FBackground, Value); }
  // A click on a side that is disabled enables it first.
  bool ClickEnablesColor() const { return FClickEnablesColor; }
  void SetClickEnablesColor(bool Value) { FClickEnablesColor = Value; }
  // The cell the keys move; drawn selected while the grid has the focus.
  int Selection() const { return FSelection; }
  void SetSelection(int Value);
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool Value);
  bool TabStop() const { return focusPolicy() & Qt::TabFocus; }
  void SetTabStop(bool Value);

  // The colour of the side's index; none for an index outside the grid.
  std::optional<TColor> ForegroundColor() const { return ColorOf(FForeground.Index); }
  std::optional<TColor> BackgroundColor() const { return ColorOf(FBackground.Index); }
  // The first cell of Color (system colours resolved), or -1.
  int ColorToIndex(TColor Color) const;
  TColor CellColor(int Index) const { return FColors[static_cast<std::size_t>(Index)]; }
  QRect CellRect(int Index) const;
  // What cell Index shows: "FG", "BG", "FB" when it is both, or nothing.
  QString MarkText(int Index) const;

signals:
  // The foreground or background index changed.
  void Change();
  // F or B gave the selected cell to a side.
  void Click();

protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;

private:
  // The foreground or the background.
  struct TSide {
    int Index = 0;
    bool Enabled = true;
  };

  void SetIndex(TSide& Side, int Value);
  void SetEnabled(TSide& Side, bool Value);
  // Gives Cell to Side, enabling the side first when a click may.
  void Pick(TSide& Side, int Cell);
  std::optional<TColor> ColorOf(int Index) const;
  int CellAt(QPoint Point) const;
  void DrawCell(QPainter& Painter, int Index, bool Selected) const;
  void DrawMark(QPainter& Painter, int Index) const;

  std::array<TColor, CellCount> FColors;
  TSide FForeground;
  TSide FBackground;
  bool FClickEnablesColor = false;
  int FSelection = 0;
  bool FCtl3D = true;
  int FCellWidth = 0;
  int FCellHeight = 0;
  Qt::MouseButton FButton = Qt::NoButton;
  bool FDragging = false;
};

} // namespace orvik
