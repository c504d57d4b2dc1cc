// Find and replace through the control's messages on the in-memory window: find requests,
// Find Next, the dialogs, the confirmation question, Replace All, replacement texts and the
// error box.
#include "editor/re_parser.h"
#include "editor_fixture.h"
#include "runtime/exceptions.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>

namespace orvik {
namespace {

using testing::StoredText;

// Drives the editor through EDM_FIND and EDM_REPLACE. The window host keeps what a user would see
// or hear, such as dialogs, message boxes and beeps, and supplies the queued answers to
// confirmation questions. Offsets count a line break as one character, though the loaded texts
// write it as CR LF.
class FindReplaceTest : public testing::EditorTest {
protected:
  // EDM_FIND with srFindNow.
  LRESULT FindNow(const char* Text, std::uint32_t Flags = 0) {
    // With srFindNow the message searches at once and returns the position of the match or -1;
    // without it a dialog opens.
    return Send(EDM_FIND, Flags | srFindNow, Param(Text));
  }
  // Anchor first, then caret, so a selection made backwards would differ from the same range made
  // forwards. Two equal numbers are a bare caret.
  std::pair<std::int32_t, std::int32_t> Selection() const {
    return {Editor.SelAnchor(), Editor.CaretOffset()};
  }
  // Opens the dialog and fills in its fields, but replaces nothing: that starts with PressReplace
  // or PressReplaceAll.
  TMemoryFindDialog& OpenReplace(const std::string& Find, const std::string& Replace,
                                 std::uint32_t Flags = 0) {
    Send(EDM_REPLACE, Flags);
    TMemoryFindDialog* Dialog = Host.ReplaceDialog();
    EXPECT_TRUE(Dialog && Dialog->Shown());
    Dialog->SetFindText(Find);
    Dialog->SetReplaceText(Replace);
    return *Dialog;
  }
  // The host's list grows over the whole test, so this returns the boxes of all earlier steps too.
  std::vector<std::string> Messages() const {
    std::vector<std::string> Texts;
    for (const auto& M : Host.Messages()) Texts.push_back(M.Text);
    return Texts;
  }
};

TEST_F(FindReplaceTest, FindNowSearchesFromTheSelection) {
  Load("this is his\r\nIS");
  struct TCase {
    const char* Text;
    std::uint32_t Flags;
    std::int32_t From;
    LRESULT Want;
  };
  // In the loaded text "this" starts at 0, "is" at 5, "his" at 8 and "IS" at 12. From 6 on, the
  // whole word search passes the "is" at 9 that ends "his" and takes 12, as case counts only with
  // srMatchCase. A line break is searched for as a single CR: "s\ri" matches at 10 across the two
  // lines.
  const TCase Cases[] = {
      {"is", 0, 0, 2},
      {"is", 0, 3, 5},
      // A whole word: "is" that ends "this" is passed over for the one after the blank.
      {"is", srWholeWord, 0, 5},
      {"is", srWholeWord, 6, 12},
      {"IS", srMatchCase, 0, 12},
      {"Is", srMatchCase, 0, -1},
      {"hi", srWholeWord, 0, -1},
      {"s\ri", 0, 0, 10},
      {"x", 0, 0, -1},
  };
  for (const TCase& C : Cases) {
    Select(C.From, C.From);
    EXPECT_EQ(FindNow(C.Text, C.Flags), C.Want) << C.Text << " from " << C.From;
    EXPECT_EQ(Selection(), std::make_pair(C.From, C.From)) << "a plain match is not selected";
  }
  Editor.Clear();
  // An empty text is a plain miss as well.
  EXPECT_EQ(FindNow("is"), -1);
}

TEST_F(FindReplaceTest, ARegularExpressionMatchIsSelectedFromTheSelectionEnd) {
  Load("ab abb\r\nabbb");
  // The search starts at 2, the end of the selection, and so passes the "ab" at 0.
  Select(0, 2);
  EXPECT_EQ(FindNow("ab+", srRegExpr), 3);
  EXPECT_EQ(Selection(), std::make_pair(3, 6));
  // The pattern has two elements, "a" and "b+". MatchPos gives the start of the elements counted
  // from 0, here 3 and 4, and from the index MatchCount on the end of the match, which is why 2
  // and 99 both give 6.
  EXPECT_EQ(Editor.MatchCount(), 2);
  EXPECT_EQ(Editor.MatchPos(0), 3);
  EXPECT_EQ(Editor.MatchPos(1), 4);
  EXPECT_EQ(Editor.MatchPos(2), 6);
  EXPECT_EQ(Editor.MatchPos(99), 6);
  std::int32_t Pos = -1;
  EXPECT_TRUE(Editor.FindText("^ab*", Pos, srRegExpr | srFindNow));
  EXPECT_EQ(Pos, 7) << "the start is the character after the line break";
  EXPECT_EQ(Selection(), std::make_pair(7, 11));
  EXPECT_FALSE(Editor.FindText("q", Pos, srRegExpr | srFindNow));
  // With srFindNow a miss is told by the return value alone, without a box.
  EXPECT_TRUE(Host.Messages().empty());
}

TEST_F(FindReplaceTest, FindNextStepsOneCharacterPastTheSelectedMatch) {
  Load("aaaa");
  std::int32_t Pos = -1;
  ASSERT_TRUE(Editor.FindText("aa", Pos, srFindNow));
  EXPECT_EQ(Pos, 0);
  // A plain match is not selected by FindText, so the test selects it for FindNext to go on from.
  Select(0, 2);
  std::vector<std::int32_t> Found;
  while (Editor.FindNext(Pos)) Found.push_back(Pos);
  // Overlapping matches count: the search resumes one character behind the start of the selected
  // match, so 0 leads to 1 and 1 to 2. From 3 on a single "a" is left, too short for "aa".
  EXPECT_EQ(Found, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Selection(), std::make_pair(3, 3)) << "the last step collapsed the selection";
  // Without srFindNow a box says the text is missing.
  Editor.SetFindFlags(0);
  Select(3, 3);
  EXPECT_FALSE(Editor.FindNext(Pos));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"\"aa\" not found."}));
}

TEST_F(FindReplaceTest, FindNextSearchesWhateverTheFlagsAndPassesEmptyMatches) {
  Load("abc");
  Editor.SetFindString("b");
  Editor.SetFindFlags(0);
  std::int32_t Pos = -1;
  // The same flags sent with EDM_FIND would open the dialog. Unlike FindText, FindNext also
  // selects a plain match, as the range 1 to 2 shows.
  ASSERT_TRUE(Editor.FindNext(Pos)) << "no dialog opens in its place";
  EXPECT_EQ(Pos, 1);
  EXPECT_EQ(Selection(), std::make_pair(1, 2));
  EXPECT_EQ(Host.FindDialog(), nullptr);
  EXPECT_EQ(Editor.FindFlags(), 0u) << "the flags stay as they were set";
  // Each Find Next of a pattern that can match nothing moves on.
  struct TCase {
    const char* Text;
    const char* Pattern;
    std::vector<std::pair<std::int32_t, std::int32_t>> Want;
  };
  // "^" matches at the start of the lines, 0, 2, 4 and 5, where 4 is the empty line. "b*" matches
  // nothing at 0, "b" from 1 to 2, then nothing again at 2 and at the text end 3. "b$" holds
  // before a line break as well as at the text end.
  const TCase Cases[] = {
      {"a\r\nb\r\n\r\nc", "^", {{0, 0}, {2, 2}, {4, 4}, {5, 5}}},
      {"abc", "b*", {{0, 0}, {1, 2}, {2, 2}, {3, 3}}},
      {"ab\r\nb", "b$", {{1, 2}, {3, 4}}},
  };
  for (const TCase& C : Cases) {
    Load(C.Text);
    Select(0, 0);
    std::vector<std::pair<std::int32_t, std::int32_t>> Found;
    // The limit of 10 ends the loop if a search ever stays in place; the list then differs from
    // the expected one instead of growing without end.
    for (bool Hit = Editor.FindText(C.Pattern, Pos, srRegExpr | srFindNow);
         Hit && Found.size() < 10; Hit = Editor.FindNext(Pos))
      Found.push_back(Selection());
    EXPECT_EQ(Found, C.Want) << C.Pattern;
  }
}

TEST_F(FindReplaceTest, TheWholeSearchTextIsSearchedForOrRefusedWithAMessage) {
  const std::string Run(300, 'a');
  Load(Run + "ZZ");
  std::int32_t Pos = -1;
  // Plain texts of any length; a regular expression as one quoted string.
  for (const std::uint32_t Flags : {srFindNow, srFindNow | srRegExpr}) {
    const auto Pattern = [Flags](const std::string& Text) {
      return Flags & srRegExpr ? "\"" + Text + "\"" : Text;
    };
    // The text holds just two Z. A search text cut after 80 characters, 79 "a" and one "Z", would
    // be found at 221, so a miss proves that the rest was compared too.
    EXPECT_FALSE(Editor.FindText(Pattern(Run.substr(0, 79) + "ZZZZZZ"), Pos, Flags)) << Flags;
    // 601 characters. Cut anywhere up to the first "Z" it would match, and the text has no "a"
    // behind its Z.
    EXPECT_FALSE(Editor.FindText(Pattern(Run + "Z" + Run), Pos, Flags)) << Flags;
    Select(0, 0);
    // The Z start at 300 and 280 "a" go before them, so the match can begin only at 20.
    ASSERT_TRUE(Editor.FindText(Pattern(Run.substr(0, 280) + "ZZ"), Pos, Flags)) << Flags;
    EXPECT_EQ(Pos, 20);
    EXPECT_EQ(Editor.FindString(), Pattern(Run.substr(0, 280) + "ZZ"));
  }
  EXPECT_TRUE(Host.Messages().empty());
  // An expression of more elements than a match records, or too large to compile, is refused
  // with the engine's message.
  const auto Refusal = [this](const std::string& Pattern) {
    std::int32_t At = -1;
    Select(0, 0);
    EXPECT_FALSE(Editor.FindText(Pattern, At, srFindNow | srRegExpr));
    const std::string Box = Host.Messages().empty() ? "" : Host.Messages().back().Text;
    // The box holds message, expression and position mark on lines of their own; the first line is
    // enough here.
    return Box.substr(0, Box.find('\n'));
  };
  // Without quotes the 280 "a" are as many elements, whereas the quoted string above counted as
  // one.
  EXPECT_EQ(Refusal(Run.substr(0, 280) + "ZZ"), TREParser::ErrorMessage(reIndexRange));
  EXPECT_EQ(Refusal(std::string(40000, 'a')), TREParser::ErrorMessage(reTooBig));
}

TEST_F(FindReplaceTest, ADialogSearchIsKeptWithItsFlagsForFindNext) {
  Load("Foo foo FOO");
  Send(EDM_FIND, srRegExpr);
  TMemoryFindDialog& Dialog = *Host.FindDialog();
  // Sets one option and keeps the others; Wrap around, on since the dialog opened, shows up in the
  // flags below.
  Dialog.SetOptions(Dialog.Options() | frMatchCase);
  Dialog.SetFindText("fo+");
  Dialog.PressFindNext();
  // With case counting, "Foo" at 0 is passed over for "foo" at 4.
  EXPECT_EQ(Selection(), std::make_pair(4, 7));
  EXPECT_EQ(Editor.FindString(), "fo+");
  EXPECT_EQ(Editor.FindFlags(), srRegExpr | srMatchCase | srWrapAround);
  // The open dialog is used again with its options: frMatchCase from the first search still counts
  // below, while srRegExpr goes with the new message.
  Send(EDM_FIND, 0);
  Dialog.SetOptions((Dialog.Options() | frWholeWord) & ~frWrapAround);
  Dialog.SetFindText("FOO");
  Dialog.PressFindNext();
  EXPECT_EQ(Editor.FindFlags(), srMatchCase | srWholeWord);
}

TEST_F(FindReplaceTest, TheFindDialogStartsWithTheFirst80SelectedCharacters) {
  std::string Text;
  for (int I = 0; I < 120; ++I) Text += static_cast<char>('a' + I % 26);
  Load(Text);
  // 100 characters are selected, 20 more than the dialog takes over.
  Select(5, 105);
  Send(EDM_FIND, 0);
  TMemoryFindDialog* Dialog = Host.FindDialog();
  ASSERT_TRUE(Dialog && Dialog->Shown());
  EXPECT_EQ(Dialog->FindText(), Text.substr(5, 80));
  EXPECT_EQ(Editor.FindString(), Text.substr(5, 80));
  EXPECT_TRUE(Dialog->Options() & frHideUpDown);
  EXPECT_FALSE(Editor.HideSelection());
  // A regular expression starts empty and offers the direction, downwards.
  Send(EDM_FIND, srRegExpr);
  // The 100 characters are still selected, but they are not taken over as an expression.
  EXPECT_EQ(Dialog->FindText(), "");
  // The mask covers both bits, so the check needs frDown set and frHideUpDown clear.
  EXPECT_EQ(Dialog->Options() & (frHideUpDown | frDown), frDown);
  // Opening the Replace dialog closes and frees the Find dialog, and the other way round.
  Send(EDM_REPLACE, 0);
  // The pointer Dialog refers to a freed object from here on, so the checks ask the host instead.
  EXPECT_EQ(Host.FindDialog(), nullptr);
  ASSERT_NE(Host.ReplaceDialog(), nullptr);
  Send(EDM_FIND, 0);
  EXPECT_EQ(Host.ReplaceDialog(), nullptr);
}

TEST_F(FindReplaceTest, TheDialogsFindNextWalksThroughTheMatches) {
  Load("one two one\r\ntwo one");
  Send(EDM_FIND, 0);
  TMemoryFindDialog& Dialog = *Host.FindDialog();
  Dialog.SetFindText("one");
  // Wrap around has to go, or the fourth press would start again at 0 instead of failing. It stays
  // off when the dialog is used again for the regular expression.
  Dialog.SetOptions(Dialog.Options() & ~frWrapAround);
  std::vector<std::pair<std::int32_t, std::int32_t>> Seen;
  for (int I = 0; I < 3; ++I) {
    Dialog.PressFindNext();
    Seen.push_back(Selection());
  }
  EXPECT_EQ(Seen, (decltype(Seen){{0, 3}, {8, 11}, {16, 19}}));
  Dialog.PressFindNext();
  EXPECT_EQ(Selection(), std::make_pair(16, 19));
  // A failed dialog search beeps and keeps the selection. That holds while OnSearchNotice is
  // unset; with a handler the notice takes the place of the beep, as the next test shows.
  EXPECT_EQ(Host.Beeps().size(), 1u);
  // Regular expressions go either way.
  Send(EDM_FIND, srRegExpr);
  Dialog.SetFindText("t[a-z]+");
  // Going up from the text end, the "two" at 12 comes first and the one at 4 second. The third
  // press finds nothing above and stays.
  Select(19, 19);
  Dialog.SetOptions(Dialog.Options() & ~frDown);
  Dialog.PressFindNext();
  EXPECT_EQ(Selection(), std::make_pair(12, 15));
  Dialog.PressFindNext();
  EXPECT_EQ(Selection(), std::make_pair(4, 7));
  Dialog.PressFindNext();
  EXPECT_EQ(Selection(), std::make_pair(4, 7));
  EXPECT_EQ(Host.Beeps().size(), 2u);
}

TEST_F(FindReplaceTest, WrapAroundGoesOnFromTheOtherEndAndSaysSo) {
  Load("one two one\r\ntwo one");
  std::vector<TSearchNotice> Notices;
  // Setting the handler turns the beeps of the dialog's searches into notices.
  Editor.OnSearchNotice = [&](TSearchNotice Notice) { Notices.push_back(Notice); };
  Send(EDM_FIND, 0);
  TMemoryFindDialog& Dialog = *Host.FindDialog();
  EXPECT_TRUE(Dialog.Options() & frWrapAround) << "on when the dialog opens";
  Dialog.SetFindText("one");
  // The last "one" starts at 16, so a search from 17 finds nothing below and goes on from the text
  // start.
  Select(17, 17);
  Dialog.PressFindNext();
  EXPECT_EQ(Selection(), std::make_pair(0, 3));
  Dialog.PressFindNext();
  EXPECT_EQ(Selection(), std::make_pair(8, 11));
  EXPECT_EQ(Notices, std::vector<TSearchNotice>{TSearchNotice::Wrapped});
  // Find Next repeats the dialog's search, wrapping too.
  Select(16, 19);
  std::int32_t Pos = -1;
  ASSERT_TRUE(Editor.FindNext(Pos));
  EXPECT_EQ(Selection(), std::make_pair(0, 3));
  // The only match is found again from the other end; a regular expression going up wraps to
  // the text end.
  Load("x one y");
  Dialog.PressFindNext();
  EXPECT_EQ(Selection(), std::make_pair(2, 5));
  // One match fills the whole round: the search leaves it, wraps and arrives at the same place,
  // which still counts as wrapped.
  Dialog.PressFindNext();
  EXPECT_EQ(Selection(), std::make_pair(2, 5));
  Load("one two one\r\ntwo one");
  Send(EDM_FIND, srRegExpr);
  Dialog.SetFindText("t[a-z]+");
  Dialog.SetOptions(Dialog.Options() & ~frDown);
  // No "t" lies above 2, so the upward search goes on from the text end and meets the "two" at 12
  // first.
  Select(2, 2);
  Dialog.PressFindNext();
  EXPECT_EQ(Selection(), std::make_pair(12, 15));
  // The four are the dialog's wrap from 17, the one of FindNext, the return to the only match and
  // the upward wrap.
  EXPECT_EQ(Notices, std::vector<TSearchNotice>(4, TSearchNotice::Wrapped));
  // Nothing to find, or nothing more without Wrap around: the notice and no beep; the dialog
  // leaves the selection.
  Notices.clear();
  Dialog.SetFindText("zzz");
  Dialog.PressFindNext();
  Send(EDM_FIND, 0);
  Dialog.SetFindText("one");
  Dialog.SetOptions(Dialog.Options() & ~frWrapAround);
  Select(16, 16);
  Dialog.PressFindNext();
  // The first press takes the match at the caret and the second finds no other. One notice comes
  // from this and one from "zzz".
  Dialog.PressFindNext();
  EXPECT_EQ(Selection(), std::make_pair(16, 19));
  Editor.SetFindFlags(srFindNow);
  EXPECT_FALSE(Editor.FindNext(Pos));
  EXPECT_EQ(Notices, std::vector<TSearchNotice>(2, TSearchNotice::NotFound))
      << "Find Next itself leaves the telling to its caller";
  EXPECT_TRUE(Host.Beeps().empty());
}

TEST_F(FindReplaceTest, ReplaceAllIsOneUndoStep) {
  Load("cat hat cat\r\ncatalog");
  // Replace All starts at the caret, so it has to stand at the text start for the first "cat" to
  // be included.
  Select(0, 0);
  TMemoryFindDialog& Dialog = OpenReplace("cat", "dog");
  Dialog.PressReplaceAll();
  EXPECT_EQ(StoredText(Editor), "dog hat dog\rdogalog");
  // The last match covers 12 to 15, and the replacement is just as long.
  EXPECT_EQ(Selection(), std::make_pair(15, 15)) << "after the last replacement";
  EXPECT_EQ(Host.BusyChanges(), (std::vector<bool>{true, false}));
  // One undo takes back every replacement.
  Send(EM_UNDO);
  EXPECT_EQ(StoredText(Editor), "cat hat cat\rcatalog");
  // From the caret on, whole words only.
  Select(5, 5);
  // From 5 on this leaves the "cat" at 8. The one at 0 lies before the caret, and "catalog" is no
  // match for a whole word.
  Dialog.SetOptions(Dialog.Options() | frWholeWord);
  Dialog.PressReplaceAll();
  EXPECT_EQ(StoredText(Editor), "cat hat dog\rcatalog");
  EXPECT_TRUE(Host.Messages().empty());
}

TEST_F(FindReplaceTest, ConfirmingAsksForEachMatchAndAllReplacesTheRest) {
  Load("a1 a2 a3 a4 a5");
  Select(0, 0);
  TMemoryFindDialog& Dialog = OpenReplace("a", "b");
  // The questions take their answers from the front: "a1" stays, "a2" is replaced, and All at the
  // third replaces "a3" to "a5" without asking again. Hence three questions for five matches.
  Host.Answers() = {mrNo, mrYes, mrAll};
  Dialog.PressReplace();
  EXPECT_EQ(StoredText(Editor), "a1 b2 b3 b4 b5");
  EXPECT_EQ(Messages(), std::vector<std::string>(3, "Replace this occurrence of 'a' with 'b' ?"));
  // Cancel ends the replacing at once.
  Load("x x x");
  Select(0, 0);
  Host.Answers() = {mrYes, mrCancel};
  Dialog.SetFindText("x");
  Dialog.SetReplaceText("");
  Dialog.PressReplace();
  EXPECT_EQ(StoredText(Editor), " x x");
  // Past the last match the replacing stops with a beep.
  Load("yy");
  Select(0, 0);
  // One answer more than there are matches; that it is left over at the end shows that no third
  // question came. The replacement text is still the empty one set above.
  Host.Answers() = {mrYes, mrYes, mrYes};
  Dialog.SetFindText("y");
  const std::size_t Beeps = Host.Beeps().size();
  Dialog.PressReplace();
  EXPECT_EQ(StoredText(Editor), "") << "an empty replacement leaves no match behind";
  EXPECT_EQ(Host.Beeps().size(), Beeps + 1);
  EXPECT_EQ(Host.Answers().size(), 1u);
}

TEST_F(FindReplaceTest, ConfirmedStepsGoOnInTheirDirectionAndNeverSearchAReplacement) {
  struct TCase {
    const char* Text;
    const char* Find;
    const char* Replace;
    bool Down;
    std::deque<TModalResult> Answers;
    const char* Want;
    std::size_t Questions;
  };
  // Upwards the questions start with the last match, so No, No, Yes replaces the first. With "a"
  // to "aa" a search of the new text would ask again; two questions show that it does not. "x*"
  // matches nothing before "a", between the letters and after "b", hence three questions. Some
  // cases queue a surplus answer, so that a question too many would be answered and counted.
  const TCase Cases[] = {
      {"ab ab ab", "ab", "X", false, {mrNo, mrNo, mrYes}, "X ab ab", 3},
      {"ab ab ab", "ab", "X", false, {mrYes, mrNo, mrYes}, "X ab X", 3},
      {"a a", "a", "aa", false, {mrYes, mrYes, mrYes}, "aa aa", 2},
      {"a a", "a", "aa", true, {mrYes, mrYes, mrYes}, "aa aa", 2},
      {"ab", "x*", "-", true, {mrYes, mrYes, mrYes, mrYes}, "-a-b-", 3},
      {"ab", "x*", "-", false, {mrYes, mrYes, mrYes, mrYes}, "-a-b-", 3},
  };
  for (const TCase& C : Cases) {
    Load(C.Text);
    // The byte count is also the end offset, since none of these texts has a line break.
    const auto End = static_cast<std::int32_t>(std::string(C.Text).size());
    Select(C.Down ? 0 : End, C.Down ? 0 : End);
    TMemoryFindDialog& Dialog = OpenReplace(C.Find, C.Replace, srRegExpr);
    Dialog.SetOptions(C.Down ? Dialog.Options() | frDown : Dialog.Options() & ~frDown);
    // Assigned as a whole, which also throws away answers left over from the case before.
    Host.Answers() = C.Answers;
    const std::size_t Asked = Host.Messages().size();
    Dialog.PressReplace();
    EXPECT_EQ(StoredText(Editor), C.Want) << C.Text << " " << C.Find << (C.Down ? " down" : " up");
    EXPECT_EQ(Host.Messages().size() - Asked, C.Questions) << C.Text << " " << C.Find;
  }
}

TEST_F(FindReplaceTest, ReplacementTextsExpandAgainstTheMatch) {
  struct TCase {
    const char* Pattern;
    const char* Replacement;
    const char* Expanded;
  };
  // On "ab": the question shows the expanded text.
  const TCase Cases[] = {
      {"(a)(b)", "%2%1", "ba"},
      {"(a)(b)", "%%1 %0 %3 %256 %x %", "%1    x %"},
      {"ab", "[%1|%2|%02]", "[a|b|b]"},
      {"\"ab\"", "<%1>", "<ab>"},
      {"a", "\\n\\N\\r\\t\\s\\b\\f", "\r\r\n\t \b\f"},
      {"a", "\\\\ \\x41\\x4a2\\101\\7 \\q \\", "\\ AJ2A\a q \\"},
      {"a", "cut\\400here", "cut"},
      {"a", "cut\\xghere", "cut"},
      {"a", "nul\\0.", "nul.."},
  };
  Load("ab");
  TMemoryFindDialog& Dialog = OpenReplace("", "", srRegExpr);
  for (const TCase& C : Cases) {
    Select(0, 0);
    Send(EDM_REPLACE, srRegExpr);
    Dialog.SetFindText(C.Pattern);
    Dialog.SetReplaceText(C.Replacement);
    // Cancel lets the question appear but keeps "ab" in place for the next case.
    Host.Answers() = {mrCancel};
    Dialog.PressReplace();
    ASSERT_FALSE(Host.Messages().empty());
    // The question shows the pattern as typed but the replacement after expansion.
    EXPECT_EQ(Host.Messages().back().Text, "Replace this occurrence of '" + std::string(C.Pattern) +
                                               "' with '" + C.Expanded + "' ?")
        << C.Replacement;
  }
  // Replacing stores the line breaks as the text keeps them.
  Load("x-y");
  Select(0, 0);
  Dialog.SetFindText("-");
  Dialog.SetReplaceText("\\n\\r|\\r");
  Dialog.PressReplaceAll();
  // \n and \r side by side are stored as one line break, and the \r behind the bar as another.
  EXPECT_EQ(StoredText(Editor), "x\r|\ry");
}

TEST_F(FindReplaceTest, RegularExpressionReplaceAllGoesToTheTextEnd) {
  Load("key=1\r\nname=22\r\n=3");
  Select(0, 0);
  // The elements are the first group, "=" and the second group.
  TMemoryFindDialog& Dialog = OpenReplace("([a-z]*)=([0-9]+)", "%3:%1", srRegExpr);
  // Even with the direction upwards.
  Dialog.SetOptions(Dialog.Options() & ~frDown);
  Dialog.PressReplaceAll();
  // "=" is the second element, so the digits are %3. In the last line the first group matches
  // nothing, and %1 leaves nothing behind the colon.
  EXPECT_EQ(StoredText(Editor), "1:key\r22:name\r3:");
  // Line starts and ends take no line break: each line keeps its own. Empty matches move on
  // by a character; the empty row after a final line break is no line and is left alone.
  struct TCase {
    const char* Text;
    const char* Find;
    const char* Replace;
    const char* Want;
  };
  // "abc" has four places for an empty match, the text end included. In the "^" cases the empty
  // line between the paragraphs gets its mark, but nothing follows the final break. "$" on "a" and
  // "b" marks the last line, which has no break. "^$" finds the three empty lines between "x" and
  // "y" and neither of the lines with text.
  const TCase Cases[] = {
      {"abc", "x*", "-", "-a-b-c-"},
      {"a\r\nb\r\nc", "^", "> ", "> a\r> b\r> c"},
      {"para one\r\n\r\npara two\r\n", "^", "> ", "> para one\r> \r> para two\r"},
      {"ab\r\ncb\r\nab\r\n", "b$", "B", "aB\rcB\raB\r"},
      {"ab\r\ncb\r\nab\r\n", "$", ";", "ab;\rcb;\rab;\r"},
      {"a\r\nb", "$", ";", "a;\rb;"},
      {"x\r\n\r\n\r\n\r\ny\r\n", "^$", "-", "x\r-\r-\r-\ry\r"},
  };
  for (const TCase& C : Cases) {
    Load(C.Text);
    Select(0, 0);
    Dialog.SetFindText(C.Find);
    Dialog.SetReplaceText(C.Replace);
    Dialog.PressReplaceAll();
    EXPECT_EQ(StoredText(Editor), C.Want) << C.Find << " in " << ::testing::PrintToString(C.Text);
  }
}

TEST_F(FindReplaceTest, AnInvalidExpressionShowsTheErrorBox) {
  Load("abc [abc]");
  Select(0, 0);
  // The text does contain "[abc" at 4, so the -1 shows that an invalid expression is not searched
  // for literally instead.
  EXPECT_EQ(FindNow("[abc", srRegExpr), -1);
  ASSERT_EQ(Host.Messages().size(), 1u);
  // The mark on the third line stands under the place of the error. For the open bracket that is
  // column 4, behind the last character; for "a**" below it is column 2, the second star.
  EXPECT_EQ(Host.Messages()[0].Text, "Unmatched bracket\n[abc\n    ^");
  EXPECT_EQ(Host.Messages()[0].Type, TMsgDlgType::mtError);
  EXPECT_EQ(Host.Messages()[0].Buttons, mbOK);
  EXPECT_EQ(Editor.RegExprErrorText("[abc"), "Unmatched bracket\n[abc\n    ^");
  // From the dialogs as well; the text stays as it was.
  TMemoryFindDialog& Dialog = OpenReplace("a**", "x", srRegExpr);
  Dialog.PressReplaceAll();
  EXPECT_EQ(Host.Messages().back().Text, "Nested repeat\na**\n  ^");
  Dialog.PressFindNext();
  EXPECT_EQ(Host.Messages().back().Text, "Nested repeat\na**\n  ^");
  EXPECT_EQ(StoredText(Editor), "abc [abc]");
}

TEST_F(FindReplaceTest, ASearchThatRunsAwayEndsWithTheErrorBoxAndChangesNothing) {
  // Without a "b" the match must fail, but 40 letters can be split into "a" and "aa" in
  // 165,580,141 ways. Trying them all is what the engine's limit cuts short.
  const std::string Text = std::string(40, 'a') + "\r\n";
  Load(Text);
  Select(0, 0);
  TMemoryFindDialog& Dialog = OpenReplace("(a|aa)*b", "x", srRegExpr);
  Dialog.PressReplaceAll();
  EXPECT_EQ(Host.Messages().back().Text,
            "Search stopped: expression too complex\n(a|aa)*b\n        ^");
  EXPECT_EQ(StoredText(Editor), std::string(40, 'a') + "\r");
}

// An editor that holds at most 64 characters, so that the limit is reached cheaply.
class TSmallEditor : public TOrvik {
public:
  TSmallEditor() : TOrvik(nullptr) {}
  std::int32_t TextLengthLimit() const override { return 64; }
};

TEST(ReplaceAllLimit, ATextThatWouldGrowTooLargeIsRefusedBeforeAnythingChanges) {
  TMemoryWindowHost Host;
  TSmallEditor Editor;
  Editor.SetHost(&Host);
  Editor.SetText("a b c d e f g h");
  // One of 15 characters goes and 60 come, which makes 74 against the limit of 64. A direct call
  // reports this by throwing; the dialog below turns it into a message box.
  EXPECT_THROW(Editor.ReplaceAll(0, "b", std::string(60, 'x'), 0, false), TOrvikException);
  EXPECT_EQ(Editor.Text(), "a b c d e f g h");
  Editor.Perform(EDM_REPLACE, 0, 0);
  Host.ReplaceDialog()->SetFindText(" ");
  // Seven blanks become ten characters each: 15 - 7 + 70 is 78, again beyond 64, although a single
  // replacement would still fit.
  Host.ReplaceDialog()->SetReplaceText(std::string(10, '-'));
  Host.ReplaceDialog()->PressReplaceAll();
  ASSERT_EQ(Host.Messages().size(), 1u);
  EXPECT_EQ(Host.Messages()[0].Text, "Replacing all would make the text too large to be edited "
                                     "(2 GiB or more); nothing was replaced.");
  EXPECT_EQ(Editor.Text(), "a b c d e f g h");
  // 15 - 7 + 14 is 22, well within the limit, and the result is the number of replacements.
  EXPECT_EQ(Editor.ReplaceAll(0, " ", "--", 0, false), 7);
  EXPECT_EQ(Editor.Text(), "a--b--c--d--e--f--g--h");
}

} // namespace
} // namespace orvik
