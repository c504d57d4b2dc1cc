// Editing a UTF-8 text: the caret, deletions, overwrite, selection ends and words step over
// whole characters, typed text goes in exactly, and a Windows-1252 text keeps its byte steps.
#include "editor_fixture.h"
#include "runtime/unicode_text.h"
#include "runtime/utf8.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace orvik;
using namespace orvik::testing;

namespace {

// a, e-acute, a CJK character, an emoji, e with a combining acute, an ill-formed byte, b.
const std::string Mixed = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"
                          "e\xCC\x81\xE9"
                          "b";
// Byte offsets where a character of Mixed starts, and its end. The lengths are 1, 2, 3, 4, 3, 1
// and 1: e and its combining mark (1 + 2 bytes) count as one character, the ill-formed byte as one
// by itself.
const std::vector<std::int32_t> MixedBoundaries = {0, 1, 3, 6, 10, 13, 14, 15};

class Utf8Editing : public EditorTest {
protected:
  // Setting the code page changes how the loaded bytes are read, not the bytes: even an ill-formed
  // one stays stored as given. Without this step a fresh editor treats the text as Windows-1252.
  void LoadUtf8(const std::string& Text) {
    Load(Text);
    Editor.SetCodePage(TTextEncoding::UTF8);
  }
  void Command(int Code, bool Extend = false) { Editor.ExecuteCommand(Code, Extend); }
};

TEST_F(Utf8Editing, ArrowsStepOverWholeCharactersBothWays) {
  LoadUtf8(Mixed);
  Select(0, 0);
  for (std::size_t K = 1; K < MixedBoundaries.size(); ++K) {
    Command(caRIGHT);
    EXPECT_EQ(Editor.CaretOffset(), MixedBoundaries[K]);
  }
  Command(caRIGHT);
  EXPECT_EQ(Editor.CaretOffset(), 15) << "the end stays the end";
  for (std::size_t K = MixedBoundaries.size() - 1; K-- > 0;) {
    Command(caLEFT);
    EXPECT_EQ(Editor.CaretOffset(), MixedBoundaries[K]);
  }
  Select(0, 0);
  Command(caRIGHT, true);
  Command(caRIGHT, true);
  EXPECT_EQ(Editor.SelAnchor(), 0);
  EXPECT_EQ(Editor.CaretOffset(), 3);
}

TEST_F(Utf8Editing, AWindows1252TextStillStepsByBytes) {
  Load(Mixed);
  ASSERT_EQ(Editor.CodePage(), TTextEncoding::Windows1252);
  Select(1, 1);
  // The step ends between the two bytes of e-acute; the backspace then takes C3 and leaves A9.
  Command(caRIGHT);
  EXPECT_EQ(Editor.CaretOffset(), 2);
  Command(caBACKSPACE);
  EXPECT_EQ(StoredText(Editor), "a\xA9" + Mixed.substr(3));
}

TEST_F(Utf8Editing, DeletionsRemoveWholeCharacters) {
  struct TCase {
    std::int32_t Caret;
    int Code;
    std::string Left;
  };
  // Carets are byte offsets. Backspace at 3 takes two bytes and Delete at 3 takes three; from
  // either side of the range 10 to 13, e goes together with its mark; at 14 the ill-formed byte
  // goes alone.
  const TCase Cases[] = {
      {3, caBACKSPACE, "a" + Mixed.substr(3)},
      {3, caDELETE, Mixed.substr(0, 3) + Mixed.substr(6)},
      {10, caDELETE, Mixed.substr(0, 10) + Mixed.substr(13)},
      {13, caBACKSPACE, Mixed.substr(0, 10) + Mixed.substr(13)},
      {14, caBACKSPACE, Mixed.substr(0, 13) + "b"},
      {6, caBACKSPACE, Mixed.substr(0, 3) + Mixed.substr(6)},
  };
  for (const TCase& Case : Cases) {
    LoadUtf8(Mixed);
    Select(Case.Caret, Case.Caret);
    Command(Case.Code);
    EXPECT_EQ(StoredText(Editor), Case.Left) << "caret " << Case.Caret << ", command " << Case.Code;
    Editor.Undo();
    EXPECT_EQ(StoredText(Editor), Mixed) << "undo gives the bytes back";
  }
}

TEST_F(Utf8Editing, TypedTextGoesInExactlyAndOverwriteTakesAWholeCharacter) {
  LoadUtf8(Mixed);
  Select(3, 3);
  Editor.KeyPressText("\xE2\x86\x92\xE4\xB8\xAD");
  EXPECT_EQ(StoredText(Editor), Mixed.substr(0, 3) + "\xE2\x86\x92\xE4\xB8\xAD" + Mixed.substr(3));
  EXPECT_EQ(Editor.CaretOffset(), 9);
  LoadUtf8(Mixed);
  Select(1, 1);
  Editor.KeyPress('\xE9');
  EXPECT_EQ(StoredText(Editor), "a\xC3\xA9" + Mixed.substr(1))
      << "an 8-bit key is its Windows-1252 character";
  LoadUtf8(Mixed);
  Editor.ToggleInsertMode();
  ASSERT_FALSE(Editor.InsertMode());
  Select(3, 3);
  // x replaces the three-byte CJK character at 3 and moves the caret to 4; the omega then replaces
  // the four-byte emoji, so the old text goes on from offset 10.
  Type("x");
  Editor.KeyPressText("\xCE\xA9");
  EXPECT_EQ(StoredText(Editor), Mixed.substr(0, 3) + "x\xCE\xA9" + Mixed.substr(10));
}

TEST_F(Utf8Editing, SelectionEndsInsideACharacterMoveToItsStart) {
  LoadUtf8(Mixed);
  const std::pair<std::int32_t, std::int32_t> Asked[] = {{2, 5}, {8, 12}, {14, 14}, {4, 1}};
  // 2 lies inside e-acute, 5 inside the CJK character and 12 within the combining mark, so they go
  // back to 1, 3 and 10. A backward selection such as 4 to 1 keeps its direction.
  const std::pair<std::int32_t, std::int32_t> Got[] = {{1, 3}, {6, 10}, {14, 14}, {3, 1}};
  for (std::size_t K = 0; K < std::size(Asked); ++K) {
    Select(Asked[K].first, Asked[K].second);
    EXPECT_EQ(Editor.SelAnchor(), Got[K].first) << K;
    EXPECT_EQ(Editor.CaretOffset(), Got[K].second) << K;
  }
}

TEST_F(Utf8Editing, WordsHoldWholeCharacters) {
  // The literal is split because the hex escape would swallow the e after it. The first word takes
  // 7 bytes, so the second starts at 8; its two characters take 6, so x stands at 15.
  LoadUtf8("gr\xC3\xB6\xC3\x9F"
           "e \xE5\x90\x8D\xE5\x89\x8D x");
  Select(0, 0);
  Command(caWORDRIGHT);
  EXPECT_EQ(Editor.CaretOffset(), 8);
  Command(caWORDRIGHT);
  EXPECT_EQ(Editor.CaretOffset(), 15);
  Command(caWORDLEFT);
  EXPECT_EQ(Editor.CaretOffset(), 8);
  // 3 lies inside the o-umlaut, yet the whole word is selected, without the space after it.
  Select(3, 3);
  Editor.SelectWord();
  EXPECT_EQ(Editor.SelAnchor(), 0);
  EXPECT_EQ(Editor.CaretOffset(), 7);
}

TEST_F(Utf8Editing, TheClipboardCarriesUtf8Text) {
  LoadUtf8(Mixed);
  Select(1, 10);
  Editor.CopyToClipboard();
  EXPECT_EQ(Host.MemoryClipboard().GetBlock(CF_UNICODETEXT), Mixed.substr(1, 9) + '\0');
  Select(15, 15);
  Editor.PasteFromClipboard();
  EXPECT_EQ(StoredText(Editor), Mixed + Mixed.substr(1, 9));
}

// Random edits on random UTF-8 text against a plain string: the text is the model's after
// every step, every caret and anchor stands at a character boundary of it, and text that
// was well-formed stays so.
TEST_F(Utf8Editing, RandomEditsKeepTheTextAndCharactersWhole) {
  // The two ill-formed pieces must stay last: RandomText leaves them out by shortening the range
  // by two.
  const std::string Pieces[] = {"a",
                                " ",
                                "\r",
                                "\xC3\xA9",
                                "e\xCC\x81",
                                "\xCC\x88",
                                "\xE4\xB8\xAD",
                                "\xEF\xBC\xA1",
                                "\xF0\x9F\x98\x80",
                                "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB",
                                "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7",
                                "\xE1\x84\x80\xE1\x85\xA1",
                                "\xE9",
                                "\xE4\xB8"};
  // The fixed seed gives the same numbers on each run, and the plain remainder avoids the library
  // distributions, whose results may differ between implementations.
  std::mt19937 Random(3434);
  const auto Pick = [&](std::size_t N) { return static_cast<std::size_t>(Random() % N); };
  const auto RandomText = [&](bool WellFormed) {
    std::string Text;
    for (std::size_t K = Pick(12); K-- > 0;)
      Text += Pieces[Pick(std::size(Pieces) - (WellFormed ? 2 : 0))];
    return Text;
  };
  for (int Round = 0; Round < 60; ++Round) {
    const bool WellFormed = Round % 2 == 0;
    std::string Model =
        RandomText(WellFormed) + std::string(Pick(3) * 1500, 'x') + RandomText(WellFormed);
    LoadUtf8(Model);
    ASSERT_EQ(StoredText(Editor), Model);
    // The characters of one typed text join into one step of the undo log.
    Editor.SetTypingPause(1000);
    // The clock stands still, so the pause cannot run out within one typed text.
    Editor.SetTypingClock([] { return std::int64_t{0}; });
    // History starts with the loaded text and gains one entry per step; Undone counts the steps
    // taken back, so the current text is at size - 1 - Undone. With three entries and one undone
    // that is index 1.
    std::vector<std::string> History{Model};
    std::size_t Undone = 0;
    // Each edit is one step of the undo log: a caret placed anew ends a typing run.
    const auto EndTypingRun = [&] { Select(Editor.SelAnchor(), Editor.CaretOffset()); };
    const auto Record = [&](const std::string& Text) {
      // As in the log, a new edit discards the undone steps.
      History.resize(History.size() - Undone);
      Undone = 0;
      History.push_back(Text);
    };
    for (int Step = 0; Step < 120; ++Step) {
      const auto Length = static_cast<std::int32_t>(Model.size());
      const std::size_t Caret = static_cast<std::size_t>(Editor.CaretOffset());
      switch (Pick(8)) {
      case 0:
        Command(caRIGHT, Pick(2) == 0);
        break;
      case 1:
        Command(caLEFT, Pick(2) == 0);
        break;
      case 2:
        // These offsets may fall inside a character; the boundary checks below expect the editor
        // to move them.
        Select(static_cast<std::int32_t>(Pick(static_cast<std::size_t>(Length) + 1)),
               static_cast<std::int32_t>(Pick(static_cast<std::size_t>(Length) + 1)));
        break;
      case 3:
      case 4: {
        std::string Typed = RandomText(true);
        // A line break would be an undo step of its own, and the typed text would no longer match
        // one history entry.
        std::erase(Typed, '\r');
        // The model can just insert, so typing over a selection is left out.
        if (Typed.empty() || Editor.SelAnchor() != Editor.CaretOffset()) break;
        EndTypingRun();
        Editor.KeyPressText(Typed);
        Model.insert(Caret, Typed);
        Record(Model);
        break;
      }
      case 5:
      case 6: {
        const int Code = Pick(2) == 0 ? caDELETE : caBACKSPACE;
        std::int32_t From = std::min(Editor.SelAnchor(), Editor.CaretOffset());
        std::int32_t To = std::max(Editor.SelAnchor(), Editor.CaretOffset());
        // Without a selection the command takes the character beside the caret. At the end or
        // start of the text the range stays empty; the command is still sent, and neither text nor
        // history may change.
        if (From == To) {
          if (Code == caDELETE && To < Length)
            To = static_cast<std::int32_t>(NextCharacterBoundary(Model, Caret));
          if (Code == caBACKSPACE && From > 0)
            From = static_cast<std::int32_t>(PreviousCharacterBoundary(Model, Caret));
        }
        EndTypingRun();
        Command(Code);
        if (From == To) break;
        Model.erase(static_cast<std::size_t>(From), static_cast<std::size_t>(To - From));
        Record(Model);
        break;
      }
      default:
        // The loaded text is the floor: three entries allow two undos.
        if (Pick(2) == 0 && Undone + 1 < History.size()) {
          Editor.Undo();
          ++Undone;
        } else if (Undone > 0) {
          Editor.Redo();
          --Undone;
        }
        Model = History[History.size() - 1 - Undone];
        break;
      }
      ASSERT_EQ(StoredText(Editor), Model) << "round " << Round << ", step " << Step;
      ASSERT_TRUE(IsCharacterBoundary(Model, static_cast<std::size_t>(Editor.CaretOffset())))
          << "round " << Round << ", step " << Step << ", caret " << Editor.CaretOffset() << " in "
          << ::testing::PrintToString(Model);
      ASSERT_TRUE(IsCharacterBoundary(Model, static_cast<std::size_t>(Editor.SelAnchor())))
          << "round " << Round << ", step " << Step << ", anchor " << Editor.SelAnchor();
      if (WellFormed) {
        ASSERT_TRUE(IsValidUtf8(Model));
      }
    }
  }
}

} // namespace
