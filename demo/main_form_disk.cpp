// TForm1 and files that others change: each page's file is watched and checked again when the
// window comes back to the front; a changed, deleted or moved file is marked on its tab, told
// in a bar over the editor with Reload and Keep, and a save over a changed file asks first.
#include "demo/main_form.h"
#include "demo/window_error.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>

namespace orvik::demo {

void TForm1::CreateDiskBar(QWidget* Parent) {
  FDiskBar = new QWidget(Parent);
  FDiskBar->setObjectName(QStringLiteral("DiskBar"));
  FDiskBar->setAutoFillBackground(true);
  FDiskBar->setBackgroundRole(QPalette::ToolTipBase);
  auto* Row = new QHBoxLayout(FDiskBar);
  Row->setContentsMargins(6, 2, 6, 2);
  FDiskBarText = new QLabel(FDiskBar);
  FDiskBarText->setObjectName(QStringLiteral("DiskBarText"));
  FDiskBarText->setForegroundRole(QPalette::ToolTipText);
  Row->addWidget(FDiskBarText, 1);
  FReloadAction = NewAction("Reload1", QStringLiteral("&Reload"));
  connect(FReloadAction, &QAction::triggered, this,
          [this] { Guard([this] { ReloadShownPage(); }); });
  QAction* Keep = NewAction("KeepOnDisk1", QStringLiteral("&Keep this text"));
  connect(Keep, &QAction::triggered, this, [this] { Guard([this] { KeepShownPage(); }); });
  for (QAction* Action : {FReloadAction, Keep}) {
    auto* Button = new QToolButton(FDiskBar);
    Button->setDefaultAction(Action);
    Row->addWidget(Button);
  }
  FDiskBar->hide();
  connect(&FWatcher, &QFileSystemWatcher::fileChanged, this,
          [this] { Guard([this] { CheckDisk(); }); });
}

void TForm1::NoteOnDisk(TEditingFile& Page) {
  if (Page.Untitled()) return;
  Page.FDiskStamp = DiskStampOf(Page.FFileName);
  Page.FDiskState = Page.FDiskStamp.Exists ? TDiskState::Same : TDiskState::Missing;
  Page.FDiskChangeKept = false;
  // A file replaced by renaming is a new file to the watcher: it is watched again.
  if (Page.FDiskStamp.Exists) {
    FWatcher.removePath(Page.FFileName);
    FWatcher.addPath(Page.FFileName);
  }
}

void TForm1::StopWatching(const QString& FileName) {
  for (const auto& Page : FPages)
    if (Page->FFileName == FileName) return;
  FWatcher.removePath(FileName);
}

void TForm1::CheckDisk() {
  for (int Index = 0; Index < PageCount(); ++Index) {
    TEditingFile& Page = *FPages[static_cast<std::size_t>(Index)];
    if (Page.Untitled()) continue;
    const TDiskStamp Now = DiskStampOf(Page.FFileName);
    const TDiskState State = DiskStateOf(Page.FDiskStamp, Now);
    if (State == Page.FDiskState) continue;
    // Once kept, a change stays kept until the file changes once more.
    Page.FDiskChangeKept = false;
    Page.FDiskState = State;
    // A file replaced by renaming is a new file to the watcher.
    if (Now.Exists && !FWatcher.files().contains(Page.FFileName)) FWatcher.addPath(Page.FFileName);
    UpdateTabText(Index);
  }
  ShowDiskState();
}

// The file's name, "* " in front while the page is modified, the mark of its file on disk after.
void TForm1::UpdateTabText(int Index) {
  const TEditingFile& Record = Page(Index);
  const QString Mark = DiskStateMark(Record.FDiskState);
  const QString Text =
      (PageModified(Index) ? QStringLiteral("* ") : QString()) + Record.FTabName + Mark;
  if (FTabControl1->tabText(Index) != Text) FTabControl1->setTabText(Index, Text);
  if (FTabControl1->tabToolTip(Index) != Record.FFileName + Mark)
    FTabControl1->setTabToolTip(Index, Record.FFileName + Mark);
}

void TForm1::ShowDiskState() {
  if (FShownPage < 0) {
    FDiskBar->hide();
    return;
  }
  const TEditingFile& Shown = Page(FShownPage);
  const bool Tell = Shown.FDiskState != TDiskState::Same && !Shown.FDiskChangeKept;
  if (Tell) {
    FDiskBarText->setText(
        Shown.FDiskState == TDiskState::Changed
            ? QStringLiteral("\"%1\" was changed on disk by another program. Reload it (undo "
                             "brings this text back), or keep this text?")
                  .arg(Shown.FFileName)
            : QStringLiteral("\"%1\" was deleted or moved on disk. The text stays here; saving "
                             "writes it again.")
                  .arg(Shown.FFileName));
    FReloadAction->setVisible(Shown.FDiskState == TDiskState::Changed);
  }
  FReloadAction->setEnabled(!Shown.Untitled() && Shown.FDiskState != TDiskState::Missing);
  FDiskBar->setVisible(Tell);
}

void TForm1::ReloadShownPage() {
  if (FShownPage < 0) return;
  TEditingFile& Shown = *FPages[static_cast<std::size_t>(FShownPage)];
  if (Shown.Untitled()) return;
  try {
    LoadPageFile(Shown, true);
  } catch (const Exception& Failure) {
    FDialogs->ShowError(MessageText(Failure));
    return;
  }
  NoteOnDisk(Shown);
  UpdateTabText(FShownPage);
  ShowDiskState();
  ShowPageNotice();
  Orvik1Change();
  FocusEditor();
}

void TForm1::KeepShownPage() {
  if (FShownPage < 0) return;
  FPages[static_cast<std::size_t>(FShownPage)]->FDiskChangeKept = true;
  ShowDiskState();
  FocusEditor();
}

bool TForm1::MayOverwrite(const TEditingFile& Page, const QString& FileName) {
  if (Page.Untitled() || FileName != Page.FFileName) return true;
  const TDiskStamp Now = DiskStampOf(FileName);
  if (!Now.Exists || Now == Page.FDiskStamp) return true;
  return FDialogs->Ask(QStringLiteral("\"%1\" was changed on disk since this page read or "
                                      "saved it: saving replaces those changes with this "
                                      "text.\nDo you wish to overwrite it ?")
                           .arg(FileName),
                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace orvik::demo
