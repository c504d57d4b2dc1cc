// TForm1's recovery files: a few seconds after the last edit (and before a save or a change of
// page) the shown page's text is copied to its recovery file on the writer's thread; saving or
// closing the page removes it; at the start the files a stopped program left are offered.
#include "demo/file_loading.h"
#include "demo/file_saving.h"
#include "demo/main_form.h"
#include "demo/window_error.h"
#include "editor/fast_memory_stream.h"
#include "qt/windows1252.h"

#include <QFileInfo>
#include <QLocale>

namespace orvik::demo {

namespace {
constexpr int RecoveryMilliseconds = 2000;

QString Described(const TRecoveredFile& File) {
  const QString Name =
      File.FileName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(File.FileName).fileName();
  return QStringLiteral("%1%2, last edited %3")
      .arg(Name, File.FileName.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(File.FileName),
           QLocale().toString(File.Written, QLocale::ShortFormat));
}
} // namespace

void TForm1::SetRecoveryEnabled(bool Enabled) {
  FRecoveryAction->setChecked(Enabled);
  if (std::exchange(FRecoveryEnabled, Enabled) == Enabled) return;
  if (!Enabled) {
    FRecoveryTimer.stop();
    for (const auto& Page : FPages) DropRecovery(*Page);
    return;
  }
  // The shown page is copied at once; each other one when the window next leaves it.
  for (const auto& Page : FPages) Page->FRecoveryDue = true;
  WriteRecovery();
}

void TForm1::SetUpRecovery() {
  FRecoveryTimer.setParent(this);
  FRecoveryTimer.setSingleShot(true);
  FRecoveryTimer.setInterval(RecoveryMilliseconds);
  connect(&FRecoveryTimer, &QTimer::timeout, this, [this] { Guard([this] { WriteRecovery(); }); });
}

void TForm1::NoteTextEdited() {
  if (FShownPage < 0 || !FRecoveryEnabled) return;
  FPages[static_cast<std::size_t>(FShownPage)]->FRecoveryDue = true;
  FRecoveryTimer.start();
}

void TForm1::WriteRecovery() {
  FRecoveryTimer.stop();
  if (FShownPage < 0) return;
  TEditingFile& Page = *FPages[static_cast<std::size_t>(FShownPage)];
  if (!std::exchange(Page.FRecoveryDue, false)) return;
  if (!Editor().Modified()) {
    DropRecovery(Page);
    return;
  }
  if (!FRecovery) FRecovery = std::make_unique<TRecoverySession>();
  if (Page.FRecoveryName.isEmpty()) Page.FRecoveryName = FRecovery->NewName();
  // The window's thread only copies the text; the writer encodes and writes it.
  FRecovery->Write(Page.FRecoveryName, Editor().UnixText(), Page.FFormat, Editor().CodePage(),
                   Page.Untitled() ? QString() : QFileInfo(Page.FFileName).absoluteFilePath(),
                   Page.FDiskStamp);
}

void TForm1::FlushRecovery(bool Wait) {
  WriteRecovery();
  if (Wait && FRecovery) FRecovery->Wait();
}

void TForm1::DropRecovery(TEditingFile& Page) {
  Page.FRecoveryDue = false;
  if (Page.FRecoveryName.isEmpty()) return;
  if (FRecovery) FRecovery->Remove(Page.FRecoveryName);
  Page.FRecoveryName.clear();
}

void TForm1::OfferRecovery() {
  if (!FRecovery) FRecovery = std::make_unique<TRecoverySession>();
  const std::vector<TRecoveredFile> Found = FRecovery->LeftBehind();
  if (!Found.empty()) {
    QStringList Pages;
    for (const TRecoveredFile& File : Found) Pages << Described(File);
    const QMessageBox::StandardButton Answer = FDialogs->Ask(
        QStringLiteral("Orvik stopped before these pages were saved; their text was kept:\n\n%1"
                       "\n\nRecover them (Yes), discard them (No), or ask again at the next "
                       "start (Cancel)?")
            .arg(Pages.join(QLatin1Char('\n'))),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList Errors;
    for (const TRecoveredFile& File : Found) {
      if (Answer == QMessageBox::Yes) {
        try {
          OpenRecovered(File);
        } catch (const Exception& Failure) {
          // What cannot be opened stays for the next start.
          Errors << MessageText(Failure);
          continue;
        }
      }
      if (Answer != QMessageBox::Cancel) FRecovery->Remove(File);
    }
    if (!Errors.isEmpty()) FDialogs->ShowError(Errors.join(QLatin1Char('\n')));
  }
  FRecovery->ReleaseLeftBehind();
  FocusEditor();
}

void TForm1::OpenRecovered(const TRecoveredFile& File) {
  const bool Named = !File.FileName.isEmpty();
  AddPage(UntitledName, Named ? HighlighterIndexForFile(File.FileName) : 6);
  TEditingFile& Page = *FPages[static_cast<std::size_t>(FShownPage)];
  TDecodedText Text = ReadTextFile(File.TextFile, Page.FFormat.LineEnd);
  TFastMemoryStream Stream(Text.Text);
  Editor().LoadFromStream(Stream);
  Editor().SetCodePage(Text.CodePage);
  Page.FFormat = Text.Format;
  if (Named) {
    Page.FFileName = File.FileName;
    Page.FTabName = QFileInfo(File.FileName).fileName();
    Page.FDiskStamp = File.Stamp;
    Editor().NoteFileName(QStringToWindows1252(File.FileName));
    if (File.Stamp.Exists) FWatcher.addPath(File.FileName);
  }
  // The text is the page's own, not its file's, until it is saved.
  Editor().UndoLog()->MarkNeverSaved();
  Page.FRecoveryDue = true;
  WriteRecovery();
  UpdateTabText(FShownPage);
  CheckDisk();
  Orvik1Change();
}

} // namespace orvik::demo
