// TOptionsDialog's Key assignments page: the list of commands with their keys and the two
// hot-key boxes that change the current command's keys.
#include "editor/orvik.h"
#include "options/hot_key_box.h"
#include "options/options_dialog.h"
#include "options/shortcut_text.h"
#include "options/tab_list_box.h"
#include "qt/windows1252.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace orvik {

void TOptionsDialog::CreateKeyAssignmentsPage(QWidget* Page) {
  auto* Layout = new QVBoxLayout(Page);
  FKeyList = new TTabListbox(Page);
  FKeyList->setObjectName(QStringLiteral("KeyList"));
  FKeyList->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
  // The tab stops depend on the viewport's width; eventFilter calls SetKeyTabs when it is resized.
  FKeyList->viewport()->installEventFilter(this);
  connect(FKeyList, &QListWidget::currentRowChanged, this, &TOptionsDialog::ShowKeys);
  Layout->addWidget(FKeyList);
  auto* Boxes = new QHBoxLayout;
  FCurrentCommand = new QLineEdit(Page);
  FCurrentCommand->setObjectName(QStringLiteral("CurrentCommand"));
  FCurrentCommand->setReadOnly(true);
  FCurrentCommand->setEnabled(false);
  FHotKey1 = new THotKeyBox(Page);
  FHotKey1->setObjectName(QStringLiteral("ccHotKey1"));
  FHotKey2 = new THotKeyBox(Page);
  FHotKey2->setObjectName(QStringLiteral("ccHotKey2"));
  // The second key is stored without Shift, Ctrl and Alt, even if they are held.
  FHotKey2->SetAcceptsModifiers(false);
  Boxes->addWidget(FCurrentCommand, 2);
  Boxes->addWidget(FHotKey1, 1);
  Boxes->addWidget(FHotKey2, 1);
  Layout->addLayout(Boxes);
  // One handler serves both boxes, because it stores both keys whichever box was left.
  for (THotKeyBox* Box : {FHotKey1, FHotKey2})
    connect(Box, &THotKeyBox::Exited, this, &TOptionsDialog::ccHotKey1Exit);
}

// The two tabs match the two stops set by SetKeyTabs, so the keys line up in columns.
QString TOptionsDialog::KeyLine(const TKeyMapEntry& Entry) const {
  return Windows1252ToQString(Entry.Name.Get()) + u'\t' + ShortCutToText(Entry.Key1) + u'\t' +
         ShortCutToText(Entry.Key2);
}

// Row n shows FKeyTable[n]. ShowKeys, ccHotKey1Exit and Accept use the row as the index, so the
// list must not be sorted or filtered.
void TOptionsDialog::FillKeyList() {
  FKeyList->clear();
  for (const TKeyMapEntry& Entry : FKeyTable) FKeyList->addItem(KeyLine(Entry));
}

void TOptionsDialog::SetKeyTabs() {
  const QFontMetrics Metrics(FKeyList->font());
  int Widest = 0;
  for (const TKeyMapEntry& Entry : FKeyTable)
    Widest = std::max(Widest, Metrics.horizontalAdvance(Windows1252ToQString(Entry.Name.Get())));
  // The first stop leaves a quarter of the widest name as a gap, the second halves the rest. A
  // widest name of 200 in a viewport of 450 gives 250 and 350; in one of 100 the second would be
  // 175, so it becomes 251 to stay behind the first.
  const int First = Widest * 5 / 4;
  FKeyList->SetTabs({First, std::max(First + 1, (First + FKeyList->viewport()->width()) / 2)});
}

void TOptionsDialog::ShowKeys() {
  const int Row = FKeyList->currentRow();
  if (Row < 0 || Row >= EditorCommandCount) return;
  const TKeyMapEntry& Entry = FKeyTable[static_cast<std::size_t>(Row)];
  FHotKey1->SetHotKey(Entry.Key1);
  FHotKey2->SetHotKey(Entry.Key2);
  FCurrentCommand->setText(Windows1252ToQString(Entry.Name.Get()));
}

// Stores the keys in the current row's entry, so it has to run while the row they were entered for
// is still current. Only the dialog's copy of the table changes; Finish hands it to the
// highlighter on OK.
void TOptionsDialog::ccHotKey1Exit() {
  const int Row = FKeyList->currentRow();
  if (Row < 0 || Row >= EditorCommandCount) return;
  TKeyMapEntry& Entry = FKeyTable[static_cast<std::size_t>(Row)];
  Entry.Key1 = FHotKey1->HotKey();
  Entry.Key2 = FHotKey2->HotKey();
  FKeyList->item(Row)->setText(KeyLine(Entry));
}

} // namespace orvik
