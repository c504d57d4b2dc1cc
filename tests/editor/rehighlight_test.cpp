// The re-highlighting pass: restart points, the bounded window, lazy rescans and full passes.
#include "editor/orvik.h"
#include "language/custom_parser.h"
#include "text/ed_stream.h"

#include <gtest/gtest.h>
#include <string>

namespace orvik::testing {
namespace {

constexpr std::uint8_t Word = 2;
constexpr std::uint8_t Comment = 5;

// Brace comments (value 5, over line breaks), words of letters (2), anything else 0.
class TBraceHighlighter : public TCustomOrvikParser {
public:
  TBraceHighlighter() : TCustomOrvikParser(nullptr) {
    Language.Options = DefaultLanguageOptions;
    Language.IndentStep = 1;
    Language.TabDefault = 4;
    Language.GutterWidth = 34;
    FSettings = &Language;
    FKeyTable = &Keys;
    FStyleSlots[0].Defined = 1;
  }
  std::uint8_t ScanToken(TObject*, TEdStream& S, std::int32_t& Length) override {
    ++Tokens;
    Length = 1;
    const std::uint8_t First = S.CurrentChar();
    S.Next();
    if (First == '{') {
      while (S.CurrentChar() != TEdStream::EndOfText && S.CurrentChar() != '}') {
        S.Next();
        ++Length;
      }
      if (S.CurrentChar() == '}') {
        S.Next();
        ++Length;
      }
      return Comment;
    }
    if (!IsLetter(First)) return 0;
    while (IsLetter(S.CurrentChar())) {
      S.Next();
      ++Length;
    }
    return Word;
  }
  void StartScan(std::uint8_t) override {}
  TByteSet GetAnchorSet() const override { return TByteSet{0}; }
  void RegisterEditor(THighlighterClient*) override {}
  bool EditProperties() override { return false; }

  int Tokens = 0;

private:
  static bool IsLetter(std::uint8_t C) { return C >= 'a' && C <= 'z'; }
  TLanguageSettings Language{};
  TKeyMap Keys = DefaultKeyMap();
};

constexpr std::uint8_t BracketWord = 3;

// As above, and between "[" and "]" words are 3: a state that blank lines do not show.
class TBracketHighlighter : public TBraceHighlighter {
public:
  std::uint8_t ScanToken(TObject* Sender, TEdStream& S, std::int32_t& Length) override {
    const std::uint8_t First = S.CurrentChar();
    const std::uint8_t Value = TBraceHighlighter::ScanToken(Sender, S, Length);
    if (First == '[' || First == ']') InBracket = First == '[';
    return Value == Word && InBracket ? BracketWord : Value;
  }
  void StartScan(std::uint8_t) override { InBracket = false; }
  bool ScanStates(TByteSet& States) const override {
    States = InBracket ? TByteSet{1} : TByteSet{0};
    return true;
  }
  void ResumeScan(const TByteSet& States) override { InBracket = States.Contains(1); }

private:
  bool InBracket = false;
};

class RehighlightTest : public ::testing::Test {
protected:
  void Highlight(const std::string& Text) {
    Editor.SetText(Text);
    Editor.SetParser(1, &Highlighter);
    Editor.RescanAll();
  }
  TLineNode* Line(int Index) { return Editor.LineByIndex(Index).Node; }
  std::string StylesOf(int Index) {
    const TLineNode* Node = Line(Index);
    if (!Node->Styles) return "none";
    std::string R;
    for (int I = 0; I < Node->Len; ++I)
      R += static_cast<char>('0' + Editor.LineList().StyleAt(*Node, I));
    return R;
  }
  void ClearFlags() {
    for (TLineNode* N = Editor.FirstLine(); N; N = N->Next) N->Flags &= ~(lfRestyled | lfRescan);
  }
  void Type(std::int32_t Offset, const char* Text) {
    Editor.SetSelection(Offset, Offset);
    Editor.SetSelText(Text);
  }

  TBraceHighlighter Highlighter;
  TOrvik Editor{nullptr};
};

// With a highlighter that reports its states.
class StatefulRehighlightTest : public RehighlightTest {
protected:
  void Highlight(const std::string& Text) {
    Editor.SetText(Text);
    Editor.SetParser(1, &Stateful);
    Editor.RescanAll();
  }
  TBracketHighlighter Stateful;
};

std::string Lines(int Count, const std::string& Line) {
  std::string R;
  for (int I = 0; I < Count; ++I) R += Line + "\r\n";
  return R;
}

TEST_F(RehighlightTest, FullPassStylesEveryLine) {
  Highlight("ab {c\r\nd} e\r\n" + Lines(300, "xy z"));
  for (const TLineNode* N = Editor.FirstLine(); N; N = N->Next) {
    ASSERT_NE(N->Styles, 0u);
    EXPECT_FALSE(N->Flags & lfRescan);
  }
  EXPECT_EQ(StylesOf(0), "220555");
  EXPECT_EQ(StylesOf(1), "55020");
  EXPECT_EQ(StylesOf(2), "22020");
}

TEST_F(RehighlightTest, WithoutActiveParserNothingIsScanned) {
  Editor.SetText("ab\r\ncd");
  Editor.SetParser(2, &Highlighter);
  Editor.RescanAll();
  Editor.Rescan(Editor.FirstLine());
  EXPECT_EQ(Highlighter.Tokens, 0);
  EXPECT_EQ(StylesOf(0), "none");
}

TEST_F(RehighlightTest, TypingInsideLongCommentRestylesTheWindowAndFlagsTheNextLines) {
  Highlight("{\r\n" + Lines(298, "text") + "}");
  ClearFlags();
  const std::int32_t Offset = Editor.LineByIndex(100).Start + 2;
  Type(Offset, "x");
  EXPECT_EQ(StylesOf(100), "555555");
  // The restart point is the comment's start; the window reaches 42 lines past line 99, and
  // one more line is compared and found unchanged.
  EXPECT_TRUE(Line(142)->Flags & lfRestyled);
  EXPECT_FALSE(Line(143)->Flags & (lfRestyled | lfRescan));
  for (int I = 144; I < 184; ++I) ASSERT_TRUE(Line(I)->Flags & lfRescan) << I;
  EXPECT_FALSE(Line(184)->Flags & lfRescan);
}

TEST_F(RehighlightTest, CommentOpenedAtTheTopRestylesTheVisibleLinesAndTheRestWhenShown) {
  Highlight(Lines(200, "abc"));
  ClearFlags();
  Type(0, "{");
  for (int I = 0; I < 42; ++I) ASSERT_EQ(StylesOf(I), I == 0 ? "55555" : "5555") << I;
  EXPECT_FALSE(Line(43)->Flags & lfRescan);
  EXPECT_TRUE(Line(44)->Flags & lfRescan);
  EXPECT_EQ(StylesOf(60), "2220");
  // Scrolling shows the first flagged line; painting rescans from there.
  Editor.Rescan(Line(44));
  EXPECT_EQ(StylesOf(60), "5555");
  Editor.RescanAll();
  for (int I = 0; I < 200; ++I) ASSERT_EQ(StylesOf(I), I == 0 ? "55555" : "5555") << I;
}

TEST_F(RehighlightTest, ClosingTheCommentRestoresTheLinesAfterIt) {
  Highlight("{a\r\n" + Lines(10, "bc"));
  Type(2, "}");
  EXPECT_EQ(StylesOf(0), "5550");
  EXPECT_EQ(StylesOf(1), "220");
  EXPECT_EQ(StylesOf(10), "220");
}

TEST_F(StatefulRehighlightTest, StateChangeUnderUnchangedStylesReachesTheLinesBeyond) {
  Highlight(Lines(60, " ") + Lines(60, "abc"));
  ClearFlags();
  Type(0, "[");
  // The blank lines look the same in either state, so the pass cannot end on them; it ends
  // one line after its window and leaves the next for rescanning.
  EXPECT_TRUE(Line(43)->Flags & lfRestyled);
  EXPECT_TRUE(Line(44)->Flags & lfRescan);
  Editor.RescanAll();
  for (int I = 60; I < 120; ++I) ASSERT_EQ(StylesOf(I), "3330") << I;
}

TEST_F(StatefulRehighlightTest, PassEndsWhereALineStartsInItsStoredStates) {
  Highlight("[\r\n" + Lines(200, "abc"));
  ClearFlags();
  const int Before = Stateful.Tokens;
  Type(Editor.LineByIndex(100).Start + 1, "x");
  EXPECT_EQ(StylesOf(100), "33330");
  // Resumed at line 99, through the window of 42 lines, and ended at the first token of
  // the line after it, whose stored checkpoint matches.
  EXPECT_TRUE(Line(142)->Flags & lfRestyled);
  EXPECT_FALSE(Line(143)->Flags & lfRestyled);
  EXPECT_EQ(Stateful.Tokens - Before, 44 * 2);
  EXPECT_EQ(StylesOf(150), "3330");
}

// Words between brackets are 3 plus the depth of nesting, up to two deep: three state sets.
class TDepthHighlighter : public TBraceHighlighter {
public:
  std::uint8_t ScanToken(TObject* Sender, TEdStream& S, std::int32_t& Length) override {
    const std::uint8_t First = S.CurrentChar();
    const std::uint8_t Value = TBraceHighlighter::ScanToken(Sender, S, Length);
    if (First == '[') Depth = std::min(Depth + 1, 2);
    if (First == ']') Depth = std::max(Depth - 1, 0);
    return Value == Word && Depth > 0 ? static_cast<std::uint8_t>(3 + Depth) : Value;
  }
  void StartScan(std::uint8_t) override { Depth = 0; }
  bool ScanStates(TByteSet& States) const override {
    States = TByteSet{static_cast<std::uint8_t>(Depth)};
    return true;
  }
  void ResumeScan(const TByteSet& States) override {
    Depth = States.Contains(2) ? 2 : States.Contains(1) ? 1 : 0;
  }

private:
  int Depth = 0;
};

TEST_F(RehighlightTest, ASwappedTextKeepsItsStylesAndTheNumbersOfItsCheckpoints) {
  TDepthHighlighter Depth;
  Editor.SetParser(1, &Depth);
  const auto Show = [&](const std::string& Text) {
    Editor.SetText(Text);
    Editor.RescanAll();
  };
  // Its checkpoints number [0], [1] and [2] in that order.
  Show("[\r\n[\r\n" + Lines(200, "abc"));
  TEditorText Kept;
  Editor.SwapText(Kept);
  // The text shown meanwhile numbers them [0], [2], [1].
  Show("[[\r\n]\r\n" + Lines(5, "abc"));
  Editor.SwapText(Kept);
  EXPECT_EQ(StylesOf(150), "5550") << "shown as it was left, without highlighting it again";
  const int Before = Depth.Tokens;
  Type(Editor.LineByIndex(100).Start + 1, "x");
  EXPECT_EQ(StylesOf(100), "55550") << "resumed in the states its own checkpoint names";
  EXPECT_EQ(StylesOf(150), "5550");
  EXPECT_LT(Depth.Tokens - Before, 200) << "a bounded pass, not the whole text";
}

TEST_F(StatefulRehighlightTest, UnstyledTextBeforeAPaintedLineIsAssumedAndRescannedInFull) {
  Editor.SetText("[\r\n" + Lines(200, "abc"));
  Editor.SetParser(1, &Stateful);
  // Painting a line far down, before anything above it was highlighted.
  Editor.Rescan(Line(150));
  EXPECT_EQ(StylesOf(150), "2220");
  EXPECT_TRUE(Line(149)->Flags & lfAssumedStart);
  Editor.RescanAll();
  for (int I = 1; I <= 200; ++I) ASSERT_EQ(StylesOf(I), "3330") << I;
  EXPECT_FALSE(Line(149)->Flags & lfAssumedStart);
}

TEST_F(RehighlightTest, ParserTakeOverAndRemoval) {
  Highlight("ab");
  EXPECT_EQ(&Editor.KeyMap(), &Highlighter.KeyTable());
  EXPECT_THROW(Editor.SetActiveParser(7), TOrvikException);
  EXPECT_EQ(Editor.ActiveParser(), 1);
  {
    TBraceHighlighter Other;
    Editor.SetParser(1, &Other);
    EXPECT_EQ(Editor.ActiveHighlighter(), &Other);
  }
  // The freed highlighter leaves its slot.
  EXPECT_EQ(Editor.ActiveHighlighter(), nullptr);
  EXPECT_EQ(&Editor.KeyMap(), &DefaultKeyMap());
}

} // namespace
} // namespace orvik::testing
