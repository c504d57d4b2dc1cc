// TTabListbox: its tab stops and the item delegate that draws lines at them.
#include "options/tab_list_box.h"

#include "runtime/string_table.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <algorithm>

namespace orvik {

namespace {
// The first column's distance from the line's left edge.
constexpr int TextIndent = 2;

// Draws an item in two passes, because the style's own item drawing knows nothing of the list's
// tab stops: first the style without the text, then the text laid out on the stops.
class TTabDelegate : public QStyledItemDelegate {
public:
  // The list is the delegate's parent and deletes it, so the reference cannot outlive the list.
  explicit TTabDelegate(TTabListbox& List) : QStyledItemDelegate(&List), FList(List) {}

  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override {
    QStyleOptionViewItem Item = Option;
    initStyleOption(&Item, Index);
    const QString Text = Item.text;
    // With the text taken out, the style paints just the background and the selection; otherwise
    // the text would appear twice.
    Item.text.clear();
    const QWidget* Widget = Option.widget;
    QStyle* Style = Widget ? Widget->style() : QApplication::style();
    Style->drawControl(QStyle::CE_ItemViewItem, &Item, Painter, Widget);
    Painter->save();
    Painter->setFont(Item.font);
    const bool Selected = Option.state & QStyle::State_Selected;
    Painter->setPen(Option.palette.color(Selected ? QPalette::HighlightedText : QPalette::Text));
    QTextOption Layout(Qt::AlignLeft | Qt::AlignVCenter);
    Layout.setWrapMode(QTextOption::NoWrap);
    Layout.setTabArray(TabArray());
    Painter->drawText(QRectF(Option.rect.adjusted(TextIndent, 0, 0, 0)), Text, Layout);
    Painter->restore();
  }

  // The base class measures without the list's stops, so only its height is kept. A text 300
  // pixels wide gives 304, with the indent on both sides.
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QSize Size = QStyledItemDelegate::sizeHint(Option, Index);
    std::vector<int> Stops = FList.Tabs();
    // The font metrics take a bare array and read it up to a 0, so the end mark is required.
    Stops.push_back(0);
    const QString Text = Index.data(Qt::DisplayRole).toString();
    const QSize TextSize =
        QFontMetrics(Option.font)
            .size(Qt::TextExpandTabs | Qt::TextSingleLine, Text, 0, Stops.data());
    Size.setWidth(TextSize.width() + 2 * TextIndent);
    return Size;
  }

private:
  QList<qreal> TabArray() const {
    QList<qreal> Stops;
    for (int Position : FList.Tabs()) Stops.append(Position);
    return Stops;
  }

  TTabListbox& FList;
};
} // namespace

TTabListbox::TTabListbox(QWidget* Parent) : QListWidget(Parent) {
  setItemDelegate(new TTabDelegate(*this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setUniformItemSizes(true);
  // Multiplied before dividing to keep the precision: a base unit of 7 gives 224 / 4 = 56 pixels.
  FTabs = {32 * DialogBaseUnit() / 4};
}

int TTabListbox::DialogBaseUnit() const {
  static const QString Letters =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The average letter width, rounded: 52 letters of 338 pixels give 338 / 26 = 13, then 14 / 2 =
  // 7.
  return (fontMetrics().horizontalAdvance(Letters) / 26 + 1) / 2;
}

void TTabListbox::SetTabs(const std::vector<int>& Positions) {
  // Looks for a neighbour that is not larger, so {40, 40} and {80, 40} are refused and an empty
  // list passes. With the order known, testing the first position for a negative value covers them
  // all. A refused list leaves the old stops in place.
  const bool Ascending = std::adjacent_find(Positions.begin(), Positions.end(),
                                            std::greater_equal<>()) == Positions.end();
  if (!Ascending || (!Positions.empty() && Positions.front() < 0))
    throw ETabListboxError(LoadStr(sFailedToSetTabs));
  FTabs = Positions;
  // Item widths depend on the stops, so a repaint alone would leave the scroll range outdated.
  scheduleDelayedItemsLayout();
  viewport()->update();
}

} // namespace orvik
