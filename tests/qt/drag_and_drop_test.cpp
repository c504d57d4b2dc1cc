// Drags on Qt: what a drag's QMimeData offers the control, how the control's own drag is known
// again, dropped files reaching the control, and the panning cursors.
#include "qt/orvik_widget.h"
#include "qt/qt_cursors.h"
#include "qt/qt_drag_data.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

using namespace orvik;

namespace {

// Checks the two directions of a drag separately and then a whole drop. The text tests wrap a
// QMimeData in TQtDataObject and read it in both forms, or build a TOrvikMimeData from a source
// and ask DataObjectOf which object stands behind it; TFixedText is that source and answers with
// ANSI text only. The widget test sends an enter and a drop event to the viewport, in that order,
// and watches the OnFilesDropped handler and the control's text. The cursor test shares nothing
// with them.
class TFixedText : public TDataObject {
public:
  bool HasUnicodeText() const override { return false; }
  bool HasAnsiText() const override { return true; }
  std::optional<std::u16string> UnicodeText() const override { return std::nullopt; }
  std::optional<std::string> AnsiText() const override { return std::string("a\r\nb \x80"); }
};

TEST(QtDragData, TextOfOtherProgramsComesInBothFormsUpToItsNul) {
  QMimeData Mime;
  // The NUL sits in the middle of the string, so "tail" must be missing from both results below.
  Mime.setText(QString::fromUtf16(u"caf\u00e9 \u20ac \u4e2d") + QChar(0) + QStringLiteral("tail"));
  TQtDataObject Data(&Mime);
  EXPECT_EQ(Data.UnicodeText(), std::u16string(u"caf\u00e9 \u20ac \u4e2d"));
  // The accented letter becomes E9 and the euro sign 80; the last character has no place in the
  // code page and becomes '?'.
  EXPECT_EQ(Data.AnsiText(), std::string("caf\xE9 \x80 ?"));

  QMimeData Picture;
  Picture.setData(QStringLiteral("image/png"), QByteArray("png"));
  TQtDataObject NoText(&Picture);
  EXPECT_EQ(NoText.UnicodeText(), std::nullopt);
  EXPECT_EQ(NoText.AnsiText(), std::nullopt);
}

TEST(QtDragData, TheControlsOwnDragIsKnownAgainUntilItEnds) {
  TFixedText Source;
  TOrvikMimeData Mime(Source);
  // The source's CR LF reaches Qt as a single LF, and its byte 80 as the euro sign.
  EXPECT_EQ(Mime.text(), QString::fromUtf16(u"a\nb \u20ac"));
  TQtDataObject Wrapper(&Mime);
  EXPECT_EQ(&DataObjectOf(&Mime, Wrapper), &Source);
  // After this the same QMimeData no longer leads to Source, so the wrapper answers for it as it
  // does for a foreign drag.
  Mime.Detach();
  EXPECT_EQ(&DataObjectOf(&Mime, Wrapper), &Wrapper);

  QMimeData Foreign;
  TQtDataObject ForeignWrapper(&Foreign);
  EXPECT_EQ(&DataObjectOf(&Foreign, ForeignWrapper), &ForeignWrapper);
}

TEST(QtCursors, PanningCursorsPointAtTheirCentre) {
  // Steps through the constants by number, so the panning cursors must keep consecutive values.
  for (TCursor Cursor = crPanStart; Cursor <= crPanNorthWest; ++Cursor) {
    const QCursor Shape = QtCursorOf(Cursor);
    EXPECT_EQ(Shape.shape(), Qt::BitmapCursor) << Cursor;
    EXPECT_EQ(Shape.hotSpot(), QPoint(16, 16)) << Cursor;
    EXPECT_EQ(Shape.pixmap().size(), QSize(32, 32)) << Cursor;
  }
  EXPECT_EQ(QtCursorOf(crIBeam).shape(), Qt::IBeamCursor);
  EXPECT_EQ(QtCursorOf(crHSplit).shape(), Qt::SplitHCursor);
  EXPECT_EQ(QtCursorOf(crDefault).shape(), Qt::ArrowCursor);
}

class WidgetDropTest : public ::testing::Test {
protected:
  WidgetDropTest() {
    Widget.resize(400, 300);
    Widget.show();
    QCoreApplication::processEvents();
  }

  // Drags Mime over the text area and lets go at Point; returns whether the drop was taken.
  bool DragAndDrop(const QMimeData& Mime, QPoint Point) {
    // The enter event has to come first and be accepted, because Qt hands a drop to the widget
    // that took the enter.
    QDragEnterEvent Enter(Point, Qt::CopyAction | Qt::MoveAction, &Mime, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(Widget.viewport(), &Enter);
    if (!Enter.isAccepted()) return false;
    QDropEvent Drop(Point, Qt::CopyAction | Qt::MoveAction, &Mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Widget.viewport(), &Drop);
    return Drop.isAccepted();
  }

  TOrvikWidget Widget;
};

TEST_F(WidgetDropTest, DroppedFilesReachTheControlInOrderWithTheirPoint) {
  std::vector<std::string> Names;
  TPoint At;
  Widget.Editor().OnFilesDropped = [&](TObject*, TStrings& Files, const TPoint& Point) {
    for (int I = 0; I < Files.Count(); ++I) Names.push_back(Files[I]);
    At = Point;
  };
  QMimeData Mime;
  Mime.setUrls({QUrl::fromLocalFile("/tmp/b.pas"), QUrl::fromLocalFile("/tmp/a b.txt"),
                QUrl::fromLocalFile("/tmp/c.html")});

  // Without the option the control takes what else the drag offers: the names as text.
  DragAndDrop(Mime, {60, 40});
  EXPECT_TRUE(Names.empty());
  EXPECT_NE(Widget.Editor().Text().find("/tmp/b.pas"), std::string::npos);

  // The options are a bit set indexed by the option's number; or-ing keeps those already on.
  Widget.Editor().SetOptions(Widget.Editor().Options() | (1u << orvProcessDroppedFiles));
  EXPECT_TRUE(DragAndDrop(Mime, {60, 40}));
  EXPECT_EQ(Names, (std::vector<std::string>{"/tmp/b.pas", "/tmp/a b.txt", "/tmp/c.html"}));
  EXPECT_EQ(At, (TPoint{60, 40}));
}

} // namespace
