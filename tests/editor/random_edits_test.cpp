// Thousands of seeded random edits against a plain string model, with undo and redo between.
#include "editor_fixture.h"
#include "tests/environment_number.h"
#include "tests/text/wrap_reference.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <random>

using namespace orvik;
using namespace orvik::testing;

namespace {

// The stored form of a piece of inserted text, written independently of the editor.
std::string Normalized(std::string_view S) {
  // Any of "\r", "\n", "\r\n" and "\n\r" is one line break, stored as a single '\r'. For example
  // "a\n\r\nb" gives "a\r\rb": the '\n' takes the '\r' after it, and the second '\n' stands alone.
  std::string R;
  for (std::size_t I = 0; I < S.size(); ++I) {
    // Where char is signed, bytes from 128 up would be negative, pass the test for C < 32 and turn
    // into '.'.
    auto C = static_cast<unsigned char>(S[I]);
    if (C == '\r' || C == '\n') {
      R += '\r';
      char Partner = C == '\r' ? '\n' : '\r';
      if (I + 1 < S.size() && S[I + 1] == Partner) ++I;
    } else {
      R += (C < 32 && C != '\t') ? '.' : static_cast<char>(C);
    }
  }
  return R;
}

std::string CrLf(const std::string& Stored) {
  std::string R;
  for (char C : Stored) R += C == '\r' ? std::string("\r\n") : std::string(1, C);
  return R;
}

// Run with word wrap off, and on: then every edit is also checked against a fresh wrap of the
// whole text.
class RandomEdits : public EditorTest, public ::testing::WithParamInterface<bool> {
protected:
  using TRng = std::mt19937;

  // Both ends are included, so an index into an array must stop at its size minus one.
  std::int32_t Pick(std::int32_t From, std::int32_t To) {
    return std::uniform_int_distribution<std::int32_t>(From, To)(Rng);
  }

  std::string RandomText(bool MayHoldNul) {
    static const std::string Pieces[] = {"a",  "b",  "x",    "y",    " ", "\t", "\r\n",
                                         "\n", "\r", "\n\r", "word", "-", "'",  "\x01"};
    // One text in ten is long. The length is tested before a piece is added, so the result can run
    // a few characters over.
    std::int32_t Length = Pick(0, 9) == 0 ? Pick(100, 12000) : Pick(1, 40);
    std::string R;
    while (static_cast<std::int32_t>(R.size()) < Length) {
      R += Pieces[Pick(0, std::size(Pieces) - 1)];
      if (MayHoldNul && Pick(0, 200) == 0) R += '\0';
    }
    return R;
  }

  void ReplaceModelSelection(const std::string& With) {
    // The selection is read from the editor, so this has to run before the editor's own edit
    // replaces it. With nothing selected the replaced length is 0 and With is inserted.
    std::int32_t S = Editor.SelStart();
    std::int32_t E = std::max(Editor.SelAnchor(), Editor.CaretOffset());
    Model.replace(static_cast<std::size_t>(S), static_cast<std::size_t>(E - S), With);
  }

  // One random operation; returns false when its effect is not modelled.
  bool Step() {
    const std::int32_t Length = Editor.TextLength();
    Replayed = false;
    // Wrap changes leave the stored text alone, so the unchanged model must still match. With wrap
    // off no number is drawn here, so one seed gives the two parameters different runs.
    if (GetParam() && Pick(0, 40) == 0) {
      if (Pick(0, 2) == 0)
        Editor.SetOptions(Editor.Options() ^ (1u << orvWrapOverride));
      else
        Editor.SetWrapAtColumn(static_cast<std::uint16_t>(Pick(0, 3) == 0 ? 0 : Pick(15, 70)));
      return true;
    }
    // Keeps the text from growing without limit. At 40000 characters this removes between 0 and
    // 20000 from the front, so it may take several steps to get below the bound.
    if (Length > 30000) {
      Select(0, Pick(0, Length / 2));
      ReplaceModelSelection("");
      Editor.ReplaceSel(nullptr);
      return true;
    }
    // Selecting, typing and inserting text have two of the 14 values each and so come up twice as
    // often as the rest.
    switch (Pick(0, 13)) {
    case 0:
    case 1:
      Select(Pick(0, Length), Pick(0, Length));
      return true;
    case 2:
    case 3: {
      static const char Keys[] = "abc xyz\t\r-_'";
      // The array size counts the closing NUL, so the last real key is at size minus 2.
      char Key = Keys[Pick(0, std::size(Keys) - 2)];
      // With these options the key may insert more than itself, which the model does not predict.
      bool Clever = (Key == '\r' && Editor.HasOption(orvAutoIndent)) ||
                    (Key == '\t' && Editor.HasOption(orvTabToColumn));
      // Overwrite mode replaces the next character, except with a line break.
      if (!Editor.InsertMode() && Key != '\r' && Editor.SelAnchor() == Editor.CaretOffset() &&
          Editor.CaretOffset() < Length)
        Model.replace(static_cast<std::size_t>(Editor.CaretOffset()), 1, 1, Key);
      else
        ReplaceModelSelection(std::string(1, Key));
      // In overwrite mode the model lets a key replace a line break too: "ab\rcd" with the caret
      // at 2 and 'x' becomes "abxcd".
      Editor.KeyPress(Key);
      return !Clever;
    }
    case 4:
    case 5: {
      // The text is passed as a C string, which a NUL would cut short.
      std::string Text = RandomText(false);
      ReplaceModelSelection(Normalized(Text));
      Send(EM_REPLACESEL, 0, Param(Text.c_str()));
      return true;
    }
    case 6: {
      std::string Bytes = RandomText(true);
      TMemoryStream Stream;
      Stream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
      Stream.SetPosition(0);
      bool Explicit = Pick(0, 1) == 1;
      // Without an explicit length the text ends at the first NUL; if there is none, find gives
      // npos and substr takes everything. With one, NULs stay and are stored as '.'.
      std::string Taken = Explicit ? Bytes : Bytes.substr(0, Bytes.find('\0'));
      ReplaceModelSelection(Normalized(Taken));
      Send(EDM_STREAMIN, Explicit ? StreamInExplicitLength : 0,
           Param(static_cast<TStream*>(&Stream)));
      return true;
    }
    case 7: {
      // Taken before the deletion moves the caret. A stored break is one '\r', so erasing one
      // character joins two lines; at the text's end or start the model stays as it is.
      std::int32_t Caret = Editor.CaretOffset();
      bool Empty = Editor.SelAnchor() == Caret;
      if (Pick(0, 1) == 0) {
        if (!Empty)
          ReplaceModelSelection("");
        else if (Caret < Length)
          Model.erase(static_cast<std::size_t>(Caret), 1);
        Editor.DeleteChar();
      } else {
        if (!Empty)
          ReplaceModelSelection("");
        else if (Caret > 0)
          Model.erase(static_cast<std::size_t>(Caret - 1), 1);
        Editor.DeleteCharBefore();
      }
      return true;
    }
    case 8:
      Editor.DeleteLine();
      return false;
    case 9:
      Send(Pick(0, 1) ? EDM_INDENT : EDM_UNDENT, static_cast<WPARAM>(Pick(0, 3)));
      return false;
    case 10:
      Undo();
      return false;
    case 11:
      Redo();
      return false;
    case 12:
      Editor.ToggleInsertMode();
      return true;
    default: {
      TOrvikOptions Options =
          Editor.Options() ^ (1u << (Pick(0, 1) ? orvAutoIndent : orvTabToColumn));
      Editor.SetOptions(Options);
      return true;
    }
    }
  }

  // An edit logs six entries, so this is the number of edits now applied and the index of their
  // snapshot: 18 entries mean Snapshots[3].
  std::int32_t Done() const { return Editor.UndoLog()->Count() / 6; }

  // With word wrap on, the lines are the rows of a fresh wrap of the text.
  void ExpectFreshWrap() {
    if (!GetParam()) return;
    TReferenceLayout Layout;
    Layout.Width = static_cast<std::size_t>(Editor.WrapWidth());
    Layout.UseOverride = Editor.HasOption(orvWrapOverride);
    ASSERT_EQ(RowsOf(Editor.LineList()), ReferenceWrap(StoredText(Editor), Layout));
  }

  void Undo() {
    Send(EM_UNDO);
    ExpectSnapshot();
    Replayed = true;
  }
  void Redo() {
    Send(EDM_REDO);
    ExpectSnapshot();
    Replayed = true;
  }
  void ExpectSnapshot() {
    // With nothing to undo or redo the count stays put and the text is compared with its current
    // snapshot. An empty entry marks a count whose text was not recorded.
    const auto& Known = Snapshots.at(static_cast<std::size_t>(Done()));
    if (Known) {
      EXPECT_EQ(StoredText(Editor), *Known) << "after undo or redo";
    }
  }
  // Records the text reached after a step that was not an undo or redo.
  void RecordSnapshot(std::int32_t Before) {
    std::int32_t Now = Done();
    // No new log entry means the text must not have changed either.
    if (Now == Before) {
      const auto& Known = Snapshots.at(static_cast<std::size_t>(Now));
      if (Known) {
        EXPECT_EQ(StoredText(Editor), *Known) << "an edit without a log entry";
      }
      return;
    }
    // A new edit ends the redo branch, so snapshots past Before are dropped. The next resize fills
    // skipped counts with empty entries: from 2 to 4, index 3 stays empty and the text goes to
    // index 4.
    Snapshots.resize(static_cast<std::size_t>(Before) + 1);
    Snapshots.resize(static_cast<std::size_t>(Now));
    Snapshots.push_back(StoredText(Editor));
  }

  TRng Rng;
  bool Replayed = false;
  std::string Model;
  // Indexed by Done(); entry 0 is the loaded text.
  std::vector<std::optional<std::string>> Snapshots;
};

TEST_P(RandomEdits, KeepTheListSoundAndMatchThePlainModel) {
  // A failing run is repeated by setting the seed its trace prints, given the same standard
  // library, since the distributions differ between libraries.
  const auto Seed = static_cast<TRng::result_type>(EnvNumber("ORVIK_RANDOM_EDIT_SEED", 20261222));
  const std::int64_t Steps = EnvNumber("ORVIK_RANDOM_EDIT_STEPS", 3000);
  Rng.seed(Seed);
  SCOPED_TRACE("seed " + std::to_string(Seed));
  const std::string Loaded = "program x;\r\n\tbegin\r\n  writeln('hi');\r\nend.\r\n";
  if (GetParam()) {
    Editor.SetWrapAtColumn(24);
    Editor.SetWordWrap(true);
  }
  Load(Loaded);
  Model = StoredText(Editor);
  Snapshots = {Model};
  for (std::int64_t I = 0; I < Steps; ++I) {
    SCOPED_TRACE("step " + std::to_string(I));
    const std::int32_t Before = Done();
    const bool Plain = Step();
    ASSERT_NO_FATAL_FAILURE(ExpectListIsSound(Editor));
    ASSERT_NO_FATAL_FAILURE(ExpectFreshWrap());
    if (Plain) {
      ASSERT_EQ(StoredText(Editor), Model);
    } else {
      // The model adopts the editor's text, so later modelled steps start from equal texts.
      Model = StoredText(Editor);
    }
    if (I % 100 == 0) {
      ASSERT_EQ(Editor.Text(), CrLf(Model));
    }
    if (Editor.UndoLog()->Count() % 6 != 0) FAIL() << "a transaction is incomplete";
    if (!Replayed) RecordSnapshot(Before);
    // EXPECT failures do not leave the loop by themselves; stopping here keeps one fault from
    // being reported again in later steps.
    if (HasFailure()) return;
  }

  // End with a plain edit so that its selection is the one redo must give back.
  Send(EM_REPLACESEL, 0, Param("end of run\r\n"));
  const std::string Final = StoredText(Editor);
  const std::int32_t FinalAnchor = Editor.SelAnchor(), FinalCaret = Editor.CaretOffset();
  while (Send(EM_CANUNDO)) Send(EM_UNDO);
  // Undoing everything must give back the loaded text with its "\r\n" breaks, and the unmodified
  // state.
  EXPECT_EQ(Editor.Text(), Loaded);
  ExpectFreshWrap();
  EXPECT_FALSE(Editor.Modified());
  while (Send(EDM_CANREDO)) Send(EDM_REDO);
  EXPECT_EQ(StoredText(Editor), Final);
  ExpectFreshWrap();
  EXPECT_EQ(Editor.SelAnchor(), FinalAnchor);
  EXPECT_EQ(Editor.CaretOffset(), FinalCaret);
  ExpectListIsSound(Editor);
}

INSTANTIATE_TEST_SUITE_P(WordWrap, RandomEdits, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& Info) {
                           return Info.param ? "On" : "Off";
                         });

} // namespace
