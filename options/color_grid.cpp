// TsyColorGrid: the cells, their marks, and the mouse and keys that pick colours.
#include "options/color_grid.h"

#include "qt/qt_image.h"
#include "runtime/string_table.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <qdrawutil.h>

namespace orvik {

namespace {
// The system's default palette: the eight dark colours, four reserved entries, then the eight
// bright ones.
constexpr std::array<TColor, 20> DefaultPalette{
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
    RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
    RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};
// Grid cells 8..15 skip the four reserved entries.
constexpr int ReservedEntries = 4;

// The mark's colour is the cell colour's opposite, channel by channel.
QColor MarkColor(TColor Cell) {
  // Gives 0 or 255, so the mark differs from the cell by at least 128 in each channel, mid greys
  // included: 128 gives 0, where 255 - 128 would give a barely visible 127.
  auto Opposite = [](std::uint8_t Channel) { return Channel >= 128 ? 0 : 255; };
  return QColor(Opposite(GetRValue(Cell)), Opposite(GetGValue(Cell)), Opposite(GetBValue(Cell)));
}
} // namespace

TsyColorGrid::TsyColorGrid(QWidget* Parent) : QWidget(Parent) {
  // Cell 7 takes entry 7, cell 8 takes entry 12 and cell 15 takes entry 19.
  for (int I = 0; I < CellCount; ++I)
    FColors[static_cast<std::size_t>(I)] =
        DefaultPalette[static_cast<std::size_t>(I < 8 ? I : I + ReservedEntries)];
  // Until SetTabStop(true) the grid takes no focus, so a click does not bring the keys here and no
  // cell is drawn selected.
  setFocusPolicy(Qt::NoFocus);
  // Qt no longer erases the background, so paintEvent has to cover the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(100, 100);
}

std::optional<TColor> TsyColorGrid::ColorOf(int Index) const {
  // CellColor indexes without a check; this turns the -1 of ColorToIndex into no colour.
  if (Index < 0 || Index >= CellCount) return std::nullopt;
  return CellColor(Index);
}

int TsyColorGrid::ColorToIndex(TColor Color) const {
  const TColor RGBColor = ColorToRGB(Color);
  const auto Found = std::find(FColors.begin(), FColors.end(), RGBColor);
  return Found == FColors.end() ? -1 : static_cast<int>(Found - FColors.begin());
}

QRect TsyColorGrid::CellRect(int Index) const {
  return {(Index % Columns) * FCellWidth, (Index / Columns) * FCellHeight, FCellWidth, FCellHeight};
}

int TsyColorGrid::CellAt(QPoint Point) const {
  // The cell size stays 0 until the first resizeEvent, which Qt holds back while the widget is
  // hidden.
  if (FCellWidth <= 0 || FCellHeight <= 0) return 0;
  // A drag can leave the widget, so the point is pulled back inside. The column is limited as
  // well, since the width may not yet be a multiple of 4: at width 103 with cells of 25, x = 102
  // gives 4, which becomes 3.
  const int Column = std::clamp(Point.x(), 0, width() - 1) / FCellWidth;
  const int Row = std::clamp(Point.y(), 0, height() - 1) / FCellHeight;
  return std::min(Row, Rows - 1) * Columns + std::min(Column, Columns - 1);
}

// Change is emitted for assignments from code as well as for clicks, so a listener that sets the
// index must guard against its own call. A disabled side keeps its index.
void TsyColorGrid::SetIndex(TSide& Side, int Value) {
  if (Value == Side.Index || !Side.Enabled) return;
  Side.Index = Value;
  update();
  emit Change();
}

void TsyColorGrid::SetEnabled(TSide& Side, bool Value) {
  if (Value == Side.Enabled) return;
  Side.Enabled = Value;
  update();
}

void TsyColorGrid::SetSelection(int Value) {
  if (Value == FSelection) return;
  FSelection = Value;
  update();
}

void TsyColorGrid::SetCtl3D(bool Value) {
  if (Value == FCtl3D) return;
  FCtl3D = Value;
  update();
}

void TsyColorGrid::SetTabStop(bool Value) {
  setFocusPolicy(Value ? Qt::StrongFocus : Qt::NoFocus);
}

void TsyColorGrid::Pick(TSide& Side, int Cell) {
  if (!Side.Enabled && FClickEnablesColor) {
    // Reset, so that the assignment below takes effect even on the old cell.
    Side.Enabled = true;
    // No cell is -1, so SetIndex goes on to repaint and emit Change, which also covers the direct
    // write to Enabled.
    Side.Index = -1;
  }
  SetIndex(Side, Cell);
}

void TsyColorGrid::resizeEvent(QResizeEvent*) {
  const QSize Whole(width() / Columns * Columns, height() / Rows * Rows);
  FCellWidth = Whole.width() / Columns;
  FCellHeight = Whole.height() / Rows;
  // Shrinks to whole cells: 103 x 103 becomes 100 x 100. The event this causes finds a size that
  // already fits, so the recursion ends there.
  if (Whole != size()) resize(Whole);
}

void TsyColorGrid::DrawCell(QPainter& Painter, int Index, bool Selected) const {
  if (Index < 0 || Index >= CellCount) return;
  const QRect Cell = CellRect(Index);
  const QColor Colour = ToQColor(CellColor(Index));
  Painter.fillRect(Cell, palette().color(QPalette::Button));
  const QRect Frame = Cell.adjusted(1, 1, -1, -1);
  if (FCtl3D) qDrawShadePanel(&Painter, Frame, palette(), true, 2);
  const QRect Inner = Frame.adjusted(2, 2, -2, -2);
  Painter.setPen(FCtl3D ? Colour : QColor(Qt::black));
  Painter.setBrush(Colour);
  // A one-pixel pen makes drawRect cover one pixel more than the given size; in a cell of 25,
  // Inner is 19 wide and is passed as 18.
  Painter.drawRect(Inner.adjusted(0, 0, -1, -1));
  if (!Selected) return;
  if (FCtl3D) {
    QStyleOptionFocusRect Option;
    Option.initFrom(this);
    Option.rect = Inner.adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Option, &Painter, this);
  } else {
    Painter.setBrush(Qt::NoBrush);
    // White XORed over the black outline turns it white.
    Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    Painter.setPen(Qt::white);
    Painter.drawRect(Inner.adjusted(0, 0, -1, -1));
    // Black XORed changes nothing, so the normal mode must be back before the inner black frame is
    // drawn.
    Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Painter.setPen(Qt::black);
    Painter.drawRect(Inner.adjusted(2, 2, -3, -3));
  }
}

QString TsyColorGrid::MarkText(int Index) const {
  const bool Foreground = FForeground.Enabled && Index == FForeground.Index;
  const bool Background = FBackground.Enabled && Index == FBackground.Index;
  if (Index < 0 || Index >= CellCount || (!Foreground && !Background)) return {};
  const int Id = Foreground && Background ? sGridBoth
                 : Foreground             ? sGridForeground
                                          : sGridBackground;
  return QString::fromStdString(LoadStr(Id));
}

void TsyColorGrid::DrawMark(QPainter& Painter, int Index) const {
  const QString Text = MarkText(Index);
  if (Text.isEmpty()) return;
  // MarkText is empty for an index outside the grid, so CellColor is reached with a valid one.
  Painter.setPen(MarkColor(CellColor(Index)));
  Painter.drawText(CellRect(Index), Qt::AlignCenter | Qt::TextSingleLine, Text);
}

void TsyColorGrid::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  Painter.setFont(font());
  Painter.fillRect(rect(), palette().color(QPalette::Button));
  for (int I = 0; I < CellCount; ++I) DrawCell(Painter, I, false);
  // The selected cell is drawn over its plain version, and the marks come last because DrawCell
  // fills the whole cell.
  if (hasFocus()) DrawCell(Painter, FSelection, true);
  DrawMark(Painter, FForeground.Index);
  if (FBackground.Index != FForeground.Index) DrawMark(Painter, FBackground.Index);
}

void TsyColorGrid::mousePressEvent(QMouseEvent* Event) {
  // Kept for the drag, because a Qt move event reports no button of its own.
  FButton = Event->button();
  FDragging = true;
  const int Cell = CellAt(Event->position().toPoint());
  Pick(FButton == Qt::LeftButton ? FForeground : FBackground, Cell);
  SetSelection(Cell);
  if (TabStop()) setFocus(Qt::MouseFocusReason);
}

void TsyColorGrid::mouseMoveEvent(QMouseEvent* Event) {
  if (!FDragging) return;
  const int Cell = CellAt(Event->position().toPoint());
  // Calls SetIndex and not Pick, so a drag does not enable a disabled side.
  SetIndex(FButton == Qt::LeftButton ? FForeground : FBackground, Cell);
  SetSelection(Cell);
}

void TsyColorGrid::mouseReleaseEvent(QMouseEvent*) {
  FDragging = false;
  FButton = Qt::NoButton;
}

void TsyColorGrid::keyPressEvent(QKeyEvent* Event) {
  const int N = FSelection;
  constexpr int R = CellCount;
  int Next = N;
  switch (Event->key()) {
  case Qt::Key_Home:
    Next = 0;
    break;
  case Qt::Key_End:
    Next = R - 1;
    break;
  case Qt::Key_Space:
  case Qt::Key_Right:
    Next = N >= R - 1 ? 0 : N + 1;
    break;
  case Qt::Key_Left:
    Next = N <= 0 ? R - 1 : N - 1;
    break;
  // From cell 2 the result is 16 - 4 + 2 - 1 = 13, and from cell 0 it is 15.
  case Qt::Key_Up:
    // Off the top row to the bottom of the previous column.
    if (N >= Columns)
      Next = N - Columns;
    else if (N >= 1)
      Next = R - Columns + N - 1;
    else
      Next = R - 1;
    break;
  // From cell 13 the result is 13 % 4 + 1 = 2, and from cell 15 it is 0.
  case Qt::Key_Down:
    // Off the bottom row to the top of the next column.
    if (N + Columns < R)
      Next = N + Columns;
    else if (N == R - 1)
      Next = 0;
    else
      Next = N % Columns + 1;
    break;
  case Qt::Key_F:
    Pick(FForeground, N);
    // Emitted even when Pick changed nothing, unlike Change.
    emit Click();
    break;
  case Qt::Key_B:
    Pick(FBackground, N);
    emit Click();
    break;
  default:
    QWidget::keyPressEvent(Event);
    return;
  }
  Event->accept();
  SetSelection(Next);
}

// The selected cell is drawn just while the grid has the focus, so gaining it needs a repaint.
void TsyColorGrid::focusInEvent(QFocusEvent* Event) {
  update();
  QWidget::focusInEvent(Event);
}

void TsyColorGrid::focusOutEvent(QFocusEvent* Event) {
  update();
  QWidget::focusOutEvent(Event);
}

} // namespace orvik
