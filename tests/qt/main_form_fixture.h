// The main window under test: its dialogs answered from a script, its commands triggered as
// the menus and buttons do, files in a temporary folder.
#pragma once

#include "demo/main_form.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QTabBar>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace orvik::testing {

// Answers questions and file dialogs in the order a test queued them, and keeps every text
// the window showed. A question without a queued answer fails the test.
class TScriptedDialogs : public demo::TFormDialogs {
public:
  QMessageBox::StandardButton Ask(const QString& Text, QMessageBox::StandardButtons) override {
    Questions << Text;
    if (Answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << Text.toStdString();
      return QMessageBox::Cancel;
    }
    const QMessageBox::StandardButton Answer = Answers.front();
    Answers.pop_front();
    return Answer;
  }
  void Inform(const QString& Text) override { Informations << Text; }
  void ShowError(const QString& Text) override { Errors << Text; }
  std::optional<demo::TChosenFile> OpenFile(const QString& Filter, int Selected,
                                            const QString& Folder) override {
    Filters << Filter;
    SelectedFilters << Selected;
    OpenFolders << Folder;
    return Next(Opened);
  }
  std::optional<demo::TChosenFile> SaveFile(const QString& Filter, const QString&) override {
    Filters << Filter;
    return Next(Saved);
  }
  void About(const QString& Title, const QString& Text) override { Informations << Title + Text; }
  // The printer chosen is a PDF file of the queued name; none cancels.
  bool ChoosePrinter(QPrinter& Printer) override {
    if (Printers.empty() || !Printers.front()) {
      if (!Printers.empty()) Printers.pop_front();
      return false;
    }
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(*Printers.front());
    Printers.pop_front();
    return true;
  }
  bool SetUpPage(QPrinter&) override {
    ++PageSetUps;
    return true;
  }
  // The options dialog: what Properties does to the highlighter, and the user's answer; a
  // dialog without one fails the test.
  bool EditProperties(TOrvikParser& Highlighter) override {
    if (!Properties) {
      ADD_FAILURE() << "unexpected options dialog";
      return false;
    }
    return Properties(Highlighter);
  }

  std::deque<QMessageBox::StandardButton> Answers;
  std::deque<std::optional<demo::TChosenFile>> Opened;
  std::deque<std::optional<demo::TChosenFile>> Saved;
  std::deque<std::optional<QString>> Printers;
  std::function<bool(TOrvikParser&)> Properties;
  int PageSetUps = 0;
  QStringList Questions, Informations, Errors, Filters, OpenFolders;
  QList<int> SelectedFilters;

private:
  static std::optional<demo::TChosenFile>
  Next(std::deque<std::optional<demo::TChosenFile>>& Queue) {
    if (Queue.empty()) return std::nullopt;
    const bool Cancelled = !Queue.front();
    // The file is moved out of an engaged entry only: gcc 12 at -O3 takes a copy of the
    // optional itself for one that may be unset (maybe-uninitialized).
    demo::TChosenFile Chosen = Cancelled ? demo::TChosenFile{} : std::move(*Queue.front());
    Queue.pop_front();
    if (Cancelled) return std::nullopt;
    return Chosen;
  }
};

// Types Text into Window's editor as keys do.
inline void TypeInto(demo::TForm1& Window, const QString& Text) {
  for (QChar Ch : Text) {
    QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(Ch));
    QApplication::sendEvent(&Window.Orvik1(), &Press);
  }
}

class MainFormTest : public ::testing::Test {
protected:
  MainFormTest() {
    auto Scripted = std::make_unique<TScriptedDialogs>();
    Dialogs = Scripted.get();
    Form = std::make_unique<demo::TForm1>(std::move(Scripted));
    Form->show();
    QApplication::setActiveWindow(Form.get());
    QCoreApplication::processEvents();
  }

  QAction* Command(const char* Name) {
    QAction* Action = Form->findChild<QAction*>(QLatin1String(Name));
    EXPECT_NE(Action, nullptr) << Name;
    return Action;
  }
  // Triggers the command as its menu item or button does; a disabled one fails the test.
  void Trigger(const char* Name) {
    QAction* Action = Command(Name);
    ASSERT_TRUE(Action->isEnabled()) << Name << " is disabled";
    Action->trigger();
  }
  QString PanelText(const char* Name) {
    QLabel* Label = Form->findChild<QLabel*>(QLatin1String(Name));
    EXPECT_NE(Label, nullptr) << Name;
    return Label ? Label->text() : QString();
  }
  TOrvik& Editor() { return Form->Editor(); }
  QTabBar& Tabs() { return Form->TabControl1(); }

  QString PathOf(const QString& Name) { return Folder.filePath(Name); }
  QString WriteFile(const QString& Name, const std::string& Bytes) {
    QFile File(PathOf(Name));
    EXPECT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(Bytes.data(), static_cast<qint64>(Bytes.size()));
    return PathOf(Name);
  }
  static std::string ReadFile(const QString& Path) {
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) return "<missing>";
    const QByteArray Bytes = File.readAll();
    return std::string(Bytes.constData(), static_cast<std::size_t>(Bytes.size()));
  }
  // Types Text into the editor as keys do.
  void Type(const QString& Text) { TypeInto(*Form, Text); }

  QTemporaryDir Folder;
  TScriptedDialogs* Dialogs = nullptr;
  std::unique_ptr<demo::TForm1> Form;
};

} // namespace orvik::testing
