// TForm1's memory between runs: the window's geometry, the recent files, and the files of the
// last session with their carets.
#include "demo/file_loading.h"
#include "demo/main_form.h"
#include "demo/window_error.h"
#include "demo/window_settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <optional>

namespace orvik::demo {

namespace {
// Carries the window's state from one run to the next through named values in the window's
// settings. RestoreGeometry has to come before RestoreSession, which obeys the Reopen check mark
// that it sets. SessionLines reads the open pages and so must run before they are closed, while
// KeepSession only stores the lines and geometry it is handed. The recent files are stored again
// each time one is noted, and the menu is rebuilt from the same list.
constexpr qsizetype RecentLimit = 10;
const std::string GeometryValue = "Geometry";
const std::string RecentValue = "Recent files";
const std::string SessionValue = "Session";
const std::string ReopenValue = "Reopen files";
const std::string RecoveryValue = "Recovery files";

QString Switch(bool On) {
  return On ? QStringLiteral("1") : QStringLiteral("0");
}
// A value not stored yet counts as on, as does anything but "0".
bool SwitchOn(const std::optional<QString>& Value) {
  return Value.value_or(QStringLiteral("1")) != QLatin1String("0");
}
} // namespace

void TForm1::RestoreGeometry() {
  const QByteArray Geometry = ReadWindowBytes(GeometryValue);
  if (!Geometry.isEmpty()) restoreGeometry(Geometry);
  FReopenAction->setChecked(SwitchOn(ReadWindowText(ReopenValue)));
  SetRecoveryEnabled(SwitchOn(ReadWindowText(RecoveryValue)));
  FillRecentMenu(ReadWindowList(RecentValue));
}

void TForm1::ReopenFiles1Click() {
  WriteWindowText(ReopenValue, Switch(FReopenAction->isChecked()));
}

void TForm1::RecoveryFiles1Click() {
  WriteWindowText(RecoveryValue, Switch(FRecoveryAction->isChecked()));
  SetRecoveryEnabled(FRecoveryAction->isChecked());
}

void TForm1::NoteRecentFile(const QString& FileName) {
  QStringList Recent = ReadWindowList(RecentValue);
  // Removed first, so that a file opened again moves to the top instead of standing twice. A new
  // name in a full list makes eleven, and the oldest goes.
  Recent.removeAll(FileName);
  Recent.prepend(FileName);
  while (Recent.size() > RecentLimit) Recent.removeLast();
  WriteWindowList(RecentValue, Recent);
  FillRecentMenu(Recent);
}

void TForm1::FillRecentMenu(const QStringList& Recent) {
  FRecentMenu->clear();
  for (const QString& File : Recent) {
    // A single "&" in a menu text marks a shortcut letter, so "R&D.pas" is written "R&&D.pas"; the
    // action below opens the unaltered name.
    QAction* Item = FRecentMenu->addAction(
        QDir::toNativeSeparators(File).replace(QLatin1Char('&'), QStringLiteral("&&")));
    connect(Item, &QAction::triggered, this, [this, File] { OpenFiles({File}); });
  }
  FRecentMenu->setEnabled(!Recent.isEmpty());
}

// One line per page with a file: the caret's offset, a tab, the file name; the shown page's
// line first.
QStringList TForm1::SessionLines() const {
  QStringList Lines;
  for (int Index = 0; Index < PageCount(); ++Index) {
    const TEditingFile& File = Page(Index);
    if (File.Untitled()) continue;
    // The shown page's caret lives in the editor; for the others SavePage left it in FSelEnd.
    const std::int32_t Caret = Index == FShownPage ? FOrvik1->Editor().CaretOffset() : File.FSelEnd;
    const QString Line = QString::number(Caret) + QLatin1Char('\t') + File.FFileName;
    if (Index == FShownPage)
      Lines.prepend(Line);
    else
      Lines << Line;
  }
  return Lines;
}

void TForm1::KeepSession(const QStringList& Lines, const QByteArray& Geometry) {
  WriteWindowBytes(GeometryValue, Geometry);
  WriteWindowList(SessionValue, Lines);
}

void TForm1::RestoreSession() {
  if (!FReopenAction->isChecked()) return;
  QStringList Errors;
  int First = -1;
  for (const QString& Line : ReadWindowList(SessionValue)) {
    // The first tab ends the number, so a tab within the file name does no harm.
    const qsizetype Tab = Line.indexOf(QLatin1Char('\t'));
    const QString FileName = Line.mid(Tab + 1);
    // A file removed since stays away without a word.
    if (Tab < 0 || !QFileInfo(FileName).isFile()) continue;
    try {
      AddPage(FileName, HighlighterIndexForFile(FileName));
    } catch (const Exception& Failure) {
      Errors << MessageText(Failure);
      continue;
    }
    // The first line that opens is normally the page shown last time; if its file is gone, the
    // next one that opens takes its place.
    if (First < 0) First = FShownPage;
    // The file may have become shorter: offset 120 in a text of 50 gives 50, and an unreadable
    // number gives 0.
    const std::int32_t Caret =
        std::clamp(Line.left(Tab).toInt(), 0, std::max(0, Editor().TextLength()));
    Editor().SetSelection(Caret, Caret);
  }
  // Each AddPage shows its own page, so without this the last file would stay in front.
  if (First >= 0) ShowPage(First);
  FocusEditor();
  if (!Errors.isEmpty()) FDialogs->ShowError(Errors.join(QLatin1Char('\n')));
}

} // namespace orvik::demo
