// The main window's dialogs as Qt message boxes and file dialogs.
#include "demo/form_dialogs.h"

#include "options/options_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>

namespace orvik::demo {

namespace {
// Answers the window's questions with modal Qt dialogs over FParent. Both file dialogs take the
// same path: QtFileFilters splits the caller's filter text, the pieces are shown joined by ";;",
// and what Qt reports goes through Chosen, which turns an empty name into no answer and the picked
// filter into a position counted from 1. The other dialogs need no such translation and hand back
// the user's answer, if there is one, as it comes.
std::optional<TChosenFile> Chosen(const QString& FileName, const QStringList& Filters,
                                  const QString& Selected) {
  if (FileName.isEmpty()) return std::nullopt;
  const auto Index = Filters.indexOf(Selected);
  // A filter that is not in the list counts as the first one; otherwise index 2, say, is returned
  // as 3.
  return TChosenFile{FileName, Index < 0 ? 1 : static_cast<int>(Index) + 1};
}
} // namespace

QStringList QtFileFilters(const QString& Filter) {
  const QStringList Parts = Filter.split(QLatin1Char('|'));
  QStringList Filters;
  // Takes name and pattern in pairs and drops a name left without a pattern: "A|*.a|B" has three
  // parts, so I = 0 passes and I = 2 fails 2 + 1 < 3.
  for (qsizetype I = 0; I + 1 < Parts.size(); I += 2)
    Filters << Parts[I] + QStringLiteral(" (") +
                   QString(Parts[I + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                   QLatin1Char(')');
  return Filters;
}

QMessageBox::StandardButton TQtFormDialogs::Ask(const QString& Text,
                                                QMessageBox::StandardButtons Buttons) {
  return QMessageBox::question(FParent, QApplication::applicationDisplayName(), Text, Buttons);
}

void TQtFormDialogs::Inform(const QString& Text) {
  QMessageBox::information(FParent, QApplication::applicationDisplayName(), Text);
}

void TQtFormDialogs::ShowError(const QString& Text) {
  QMessageBox::critical(FParent, QApplication::applicationDisplayName(), Text);
}

std::optional<TChosenFile> TQtFormDialogs::OpenFile(const QString& Filter, int Selected,
                                                    const QString& Folder) {
  const QStringList Filters = QtFileFilters(Filter);
  // Selected counts from 1, the list from 0. A number out of range falls back to the first filter,
  // and an empty list gives an empty string.
  QString Filtered = Filters.value(Selected - 1, Filters.value(0));
  const QString Name = QFileDialog::getOpenFileName(FParent, {}, Folder,
                                                    Filters.join(QStringLiteral(";;")), &Filtered);
  return Chosen(Name, Filters, Filtered);
}

std::optional<TChosenFile> TQtFormDialogs::SaveFile(const QString& Filter,
                                                    const QString& Suggested) {
  const QStringList Filters = QtFileFilters(Filter);
  QString Selected = Filters.value(0);
  const QString Name = QFileDialog::getSaveFileName(FParent, {}, Suggested,
                                                    Filters.join(QStringLiteral(";;")), &Selected);
  return Chosen(Name, Filters, Selected);
}

void TQtFormDialogs::About(const QString& Title, const QString& Text) {
  QMessageBox::about(FParent, Title, Text);
}

bool TQtFormDialogs::ChoosePrinter(QPrinter& Printer) {
  QPrintDialog Dialog(&Printer, FParent);
  return Dialog.exec() == QDialog::Accepted;
}

bool TQtFormDialogs::SetUpPage(QPrinter& Printer) {
  QPageSetupDialog Dialog(&Printer, FParent);
  return Dialog.exec() == QDialog::Accepted;
}

bool TQtFormDialogs::EditProperties(TOrvikParser& Highlighter) {
  TOptionsDialog Dialog(FParent);
  Dialog.SetHighlighter(&Highlighter);
  return Dialog.Execute();
}

} // namespace orvik::demo
