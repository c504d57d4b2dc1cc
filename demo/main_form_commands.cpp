// TForm1's editing commands, the Tools menu, the language menu and the About box.
#include "demo/main_form.h"
#include "demo/run_and_wait.h"
#include "demo/window_error.h"
#include "editor/orvik_strings.h"
#include "qt/windows1252.h"
#include "runtime/string_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

namespace orvik::demo {

// Turns menu and toolbar commands into calls on the one editor the tabs share. Handlers that edit
// the shown page's text first test FShownPage, which is negative when no page is open. Commands
// that change how the editor works or highlights finish with Orvik1Change so that the status
// display follows. A language choice goes through SetLanguage, which records it in the page, and
// then ActivateLanguage, which puts it into the editor.
void TForm1::UndoButtonClick() {
  if (FShownPage >= 0) Editor().Undo();
}

void TForm1::ReDoButtonClick() {
  if (FShownPage >= 0) Editor().Redo();
}

void TForm1::CutButtonClick() {
  if (FShownPage >= 0) Editor().CutToClipboard();
}

void TForm1::CopyButtonClick() {
  if (FShownPage >= 0) Editor().CopyToClipboard();
}

// Only the refusal of characters is handled here; any other exception goes on to the caller.
// Insertcharacter1Click pastes through this method too, so its refusals are reported the same way.
void TForm1::PasteButtonClick() {
  if (FShownPage < 0) return;
  try {
    Editor().PasteFromClipboard();
  } catch (const ECharactersRefused& Refused) {
    QApplication::beep();
    CharactersRefused(Refused.Characters());
  }
}

void TForm1::CharactersRefused(const QString& Characters) {
  Flash(QStringLiteral("\"%1\" is not in Windows-1252, the editor's character set: nothing was "
                       "inserted")
            .arg(Characters),
        0);
}

void TForm1::Delete1Click() {
  if (FShownPage >= 0 && !Editor().ReadOnly()) Editor().SetSelText("");
}

void TForm1::SelectAll1Click() {
  if (FShownPage >= 0) Editor().SelectAll();
}

void TForm1::UndentButtonClick() {
  if (FShownPage >= 0) Editor().Perform(EDM_UNDENT, 0, 0);
}

void TForm1::IndentButtonClick() {
  if (FShownPage >= 0) Editor().Perform(EDM_INDENT, 0, 0);
}

// The one action stands in both the Tools menu and the context menu, so both show its mark.
void TForm1::Wordwrap2Click() {
  // The action is found by its object name, so a rename where it is created must be repeated here.
  // Its check mark is the state to apply.
  Editor().SetWordWrap(findChild<QAction*>(QStringLiteral("Wordwrap2"))->isChecked());
  Orvik1Change();
}

void TForm1::Readonly2Click() {
  QAction* ReadOnly = findChild<QAction*>(QStringLiteral("Readonly2"));
  if (FShownPage < 0) return;
  Editor().SetReadOnly(ReadOnly->isChecked());
  Orvik1Change();
}

// Each line of the selection gets ">" in front: the lines are indented by one blank, which
// then becomes the quote mark.
void TForm1::Quoteblock1Click() {
  if (FShownPage < 0 || Editor().ReadOnly()) return;
  TOrvik& Orvik = Editor();
  Orvik.Lines().BeginUpdate();
  // The indent step and word wrap are changed for this command only and put back at the end.
  const std::uint8_t Step = Orvik.IndentStep();
  if (Step != 1) Orvik.SetIndentStep(1);
  // Wrapped, the pieces of a line would each be quoted.
  const bool Wrapped = Orvik.WordWrap();
  if (Wrapped) Orvik.SetWordWrap(false);
  Orvik.Perform(EDM_INDENT, 0, 0);
  // Read after the indent, so both offsets already count the added blanks. Swapping one blank for
  // one ">" keeps the text's length, so they still fit when the selection is restored below.
  const std::int32_t Anchor = Orvik.SelAnchor();
  const std::int32_t Caret = Orvik.CaretOffset();
  const std::int32_t Start = std::min(Anchor, Caret);
  const std::int32_t End = std::max(Anchor, Caret);
  if (Start < End) {
    const TLinePos Last = Orvik.FindLine(End);
    const bool EndsAtLineStart = Last.Line == Orvik.LineCount() || Last.Start == End;
    const std::int32_t LastLine = EndsAtLineStart ? Last.Line - 1 : Last.Line;
    for (std::int32_t Line = Orvik.FindLine(Start).Line; Line <= LastLine; ++Line) {
      const std::int32_t At = Orvik.LineByIndex(Line).Start;
      // Selects just the blank at the line's start, so that SetSelText replaces it.
      Orvik.SetSelection(At, At + 1, false);
      Orvik.SetSelText(">");
    }
  }
  if (Step != 1) Orvik.SetIndentStep(Step);
  if (Wrapped) Orvik.SetWordWrap(true);
  Orvik.SetSelection(Anchor, Caret, false);
  Orvik.Lines().EndUpdate();
}

void TForm1::Insertcharacter1Click() {
  if (FShownPage < 0 || Editor().ReadOnly()) return;
  // Kept for comparison after the run: only a changed clipboard text is pasted. Copying the same
  // text again in the program therefore inserts nothing.
  const QString Before = QGuiApplication::clipboard()->text();
  FRunningProgram = true;
  setEnabled(false);
  const TRunOutcome Outcome = RunAndWait(FCharacterMap);
  // Comes before FocusEditor, since Qt gives no keyboard focus to a widget in a disabled window.
  setEnabled(true);
  FRunningProgram = false;
  FLastRunError = Outcome.LastError;
  FocusEditor();
  if (Outcome.Result >= RunSucceeded) {
    if (QGuiApplication::clipboard()->text() != Before) PasteButtonClick();
    return;
  }
  FDialogs->ShowError(Windows1252ToQString(FmtLoadStr(sNoCharacterMap, {Outcome.Result})) +
                      QLatin1Char('\n') + Outcome.Reason);
}

void TForm1::Properties1Click() {
  if (FShownPage < 0) return;
  Editor().EditActiveHighlighter();
  FocusEditor();
  Orvik1Change();
}

void TForm1::SetLanguage(std::int32_t ParserIndex) {
  if (FShownPage < 0) return;
  // The page keeps the index as chosen, not LibrarySlot, because library languages share that one
  // slot and it could not tell them apart.
  FPages[static_cast<std::size_t>(FShownPage)]->FParserIndex = ParserIndex;
  ActivateLanguage(ParserIndex);
  AcceptDroppedFiles();
  Orvik1Change();
}

void TForm1::ActivateLanguage(std::int32_t ParserIndex) {
  if (TOrvikParser* Library = FLibrary.Get(ParserIndex)) {
    Editor().SetParser(LibrarySlot, Library);
    // From here on a library language counts as its slot. If that slot is already active,
    // SetParser has made the exchange and the switch below is skipped.
    ParserIndex = LibrarySlot;
  }
  if (Editor().ActiveParser() != ParserIndex) Editor().SetActiveParser(ParserIndex);
}

void TForm1::ImportDelphiColors(char Version) {
  TOrvikParser* Pascal = Highlighter("PascalParser");
  try {
    // If the import throws, ApplyToEditors is skipped and the error is shown; the status update
    // and focus follow either way.
    Pascal->ImportDelphiColors(Version);
    Pascal->ApplyToEditors();
  } catch (const Exception& Failure) {
    FDialogs->ShowError(MessageText(Failure));
  }
  Orvik1Change();
  FocusEditor();
}

void TForm1::AboutClick() {
  FDialogs->About(
      QStringLiteral("About Orvik"),
      QStringLiteral("<p><b>Orvik %1</b></p>"
                     "<p>The TOrvik demonstration application: a syntax-highlighting text "
                     "editor with its files in tabs.</p>"
                     "<p>Orvik's own code is released under the MIT licence.</p>"
                     "<p>Built with Qt %2, running on Qt %3.</p>")
          .arg(QStringLiteral(ORVIK_VERSION), QStringLiteral(QT_VERSION_STR),
               QLatin1String(qVersion())));
  FocusEditor();
}

} // namespace orvik::demo
