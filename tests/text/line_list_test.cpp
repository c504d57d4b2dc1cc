// TLineList: splicing and cutting lines, deleting and joining, lookups and what edits mark.
#include "line_list_checks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace orvik::testing {
namespace {

std::vector<std::string> NodeTexts(const TLineList& Lines) {
  std::vector<std::string> Texts;
  for (const TLineNode* Node = Lines.First(); Node; Node = Node->Next)
    Texts.emplace_back(Node->Text, Node->Len);
  return Texts;
}

TEST(LineList, SpliceCutsAtLineBreaksAndOverLongLinesIntoSegments) {
  const std::string X2048(2048, 'x');
  struct Case {
    const char* Name;
    std::string Stored;
    std::vector<std::string> Nodes;
  };
  const Case Cases[] = {
      {"two lines", "ab\rcd", {"ab\r", "cd"}},
      {"final break", "ab\r\r", {"ab\r", "\r"}},
      {"5000 characters",
       std::string(5000, 'x'),
       {std::string(2049, 'x'), std::string(2049, 'x'), std::string(902, 'x')}},
      {"2048 and a break", X2048 + "\r", {X2048 + "\r"}},
      {"2049 and a break", X2048 + "y\r", {X2048 + "y", "\r"}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    TLineList Lines;
    Fill(Lines, C.Stored);
    ExpectListIsSound(Lines);
    EXPECT_EQ(NodeTexts(Lines), C.Nodes);
    EXPECT_EQ(Lines.RescanFrom(), Lines.First());
  }
}

TEST(LineList, GrowingALineInPlaceStopsAtTheNodeLimit) {
  TLineList Lines;
  Fill(Lines, std::string(MaxNodeLength - 2, 'a') + "\r");
  // One character at a time grows the node in place up to the limit, then the line is split.
  for (int I = 0; I < 5; ++I) Lines.Splice(10, "b", 1, 0);
  ExpectListIsSound(Lines);
  EXPECT_EQ(Lines.TextLength(), MaxNodeLength - 1 + 5);
  for (const TLineNode* Node = Lines.First(); Node; Node = Node->Next)
    EXPECT_LE(Node->Len, MaxNodeLength);
  EXPECT_EQ(StoredText(Lines),
            std::string(10, 'a') + "bbbbb" + std::string(MaxNodeLength - 12, 'a') + "\r");
}

TEST(LineList, JoiningTwoGrownLinesKeepsEveryCharacter) {
  TLineList Lines;
  Fill(Lines, "x\ry\r");
  // Both lines grow past the segment size in place, then the break between them goes.
  for (int I = 0; I < 40000; ++I) Lines.Splice(0, "a", 1, 0);
  for (int I = 0; I < 40000; ++I) Lines.Splice(40002, "b", 1, 0);
  ExpectListIsSound(Lines);
  Lines.Delete(40001, 40002, 0);
  ExpectListIsSound(Lines);
  EXPECT_EQ(StoredText(Lines), std::string(40000, 'a') + "x" + std::string(40000, 'b') + "y\r");
}

TEST(LineList, FindLineAndLineOffsetAgreeOnEveryOffset) {
  TLineList Lines;
  Fill(Lines, "ab\r\rcde\rf");
  const std::int32_t Starts[] = {0, 3, 4, 8};
  for (std::int32_t Pos = 0; Pos <= Lines.TextLength(); ++Pos) {
    const TLinePos Hit = Lines.FindLine(Pos);
    int Line = 0;
    while (Line < 3 && Pos >= Starts[Line + 1]) ++Line;
    EXPECT_EQ(Hit.Line, Line) << Pos;
    EXPECT_EQ(Hit.Start, Starts[Line]) << Pos;
    EXPECT_EQ(Lines.LineOffset(Line), Starts[Line]);
  }
  // No empty last line without a final break; with one, it starts at the end of the text.
  EXPECT_EQ(Lines.LineOffset(4), -1);
  EXPECT_EQ(Lines.LineOffset(-1), -1);
  Lines.Splice(Lines.TextLength(), "\r", 1, 0);
  EXPECT_EQ(Lines.LineOffset(4), Lines.TextLength());
  EXPECT_EQ(Lines.FindLine(Lines.TextLength()).Line, 4);
  EXPECT_EQ(Lines.Locate(Lines.TextLength()).Line, 3);
  EXPECT_EQ(Lines.CountLineBreaks(0, Lines.TextLength()), 4);
  EXPECT_EQ(Lines.CountLineBreaks(3, 8), 2);
}

TEST(LineList, LookupsFarFromTheRememberedPositionsStayRight) {
  TLineList Lines;
  std::string Stored;
  for (int I = 0; I < 500; ++I) Stored += "line " + std::to_string(I) + "\r";
  Fill(Lines, Stored);
  Lines.SetTop(Lines.LineByIndex(120));
  // Lines out of order, so that the walks run forward and backward from every start.
  for (int Line : {250, 3, 499, 0, 498, 251, 100, 121}) {
    const std::int32_t Start = Lines.LineOffset(Line);
    const TLinePos Hit = Lines.FindLine(Start + 2);
    EXPECT_EQ(Hit.Line, Line);
    EXPECT_EQ(std::string(Hit.Node->Text), "line " + std::to_string(Line) + "\r");
    EXPECT_EQ(Lines.LineByIndex(Line).Node, Hit.Node);
  }
}

TEST(LineList, AnEditForgetsTheTopLineOnlyWhenItLiesAtOrAfterTheEdit) {
  TLineList Lines;
  Fill(Lines, "a\rb\rc\rd\r");
  Lines.SetTop(Lines.LineByIndex(2));
  Lines.Splice(7, "x", 1, 0);
  EXPECT_NE(Lines.Top().Node, nullptr);
  Lines.Splice(1, "\r", 1, 0);
  EXPECT_EQ(Lines.Top().Node, nullptr);
}

TEST(LineList, EditsMarkTheLinesTheyTouch) {
  TLineList Lines;
  Fill(Lines, "ab\rcd\ref");
  for (TLineNode* N = Lines.First(); N; N = N->Next) N->Flags &= ~(lfRestyled | lfPaint);
  Lines.SetRescanFrom(nullptr);
  Lines.Splice(4, "x", 1, 0);
  const TLineNode* Middle = Lines.First()->Next;
  EXPECT_EQ(Middle->Flags & (lfRestyled | lfPaint), lfRestyled | lfPaint);
  EXPECT_FALSE(Lines.First()->Flags & lfRestyled);
  EXPECT_EQ(Lines.RescanFrom(), Middle);

  // Deleting the break after the first line joins it with the middle one.
  Lines.SetRescanFrom(nullptr);
  Lines.Delete(2, 3, 0);
  EXPECT_EQ(std::string(Lines.First()->Text), "abcxd\r");
  EXPECT_TRUE(Lines.First()->Flags & lfRestyled);
  EXPECT_EQ(Lines.RescanFrom(), Lines.First());

  const std::vector<std::uint8_t> Styles(Lines.First()->Len, 3);
  Lines.WriteStyles(*Lines.First(), Styles.data(), {});
  Lines.ClearAllStyles();
  EXPECT_FALSE(Lines.HasStyles());
  for (const TLineNode* N = Lines.First(); N; N = N->Next) {
    EXPECT_EQ(N->Styles, 0u);
    EXPECT_TRUE(N->Flags & lfRestyled);
  }
  EXPECT_EQ(Lines.RescanFrom(), Lines.First());
}

TEST(LineList, TheFirstNodeOfARebuiltLineKeepsItsIconsAndDecoration) {
  TLineList Lines;
  Fill(Lines, "ab\rcd");
  TLineNode* First = Lines.First();
  First->GutterIcons = 0x0005;
  Lines.SetDecoration(*First, {3, 0x00FF00, 0x0000FF});
  Lines.Splice(1, "\r", 1, 0);
  const TLineNode* Head = Lines.First();
  EXPECT_EQ(Head->GutterIcons, 0x0005);
  EXPECT_EQ(Lines.Decoration(*Head).LineBack, 0x00FF00);
  const TLineDecoration Split = Lines.Decoration(*Head->Next);
  EXPECT_EQ(Split.MarkIcons, 0);
  EXPECT_EQ(Split.LineBack, -1);
  EXPECT_EQ(Split.LineFore, 0x0000FF);
  EXPECT_EQ(Head->Next->GutterIcons, 0);
  // Deleting across lines keeps the values of the line the deletion starts in.
  Lines.Delete(1, 4, 0);
  EXPECT_EQ(StoredText(Lines), "acd");
  EXPECT_EQ(Lines.Decoration(*Lines.First()).MarkIcons, 3);
  Lines.SetDecoration(*Lines.First(), {});
  EXPECT_FALSE(Lines.First()->Flags & lfDecorated);
}

TEST(LineList, DeletingWholeLinesLeavesTheNextLineItsOwnIconsAndDecoration) {
  struct TCase {
    const char* Text;
    std::int32_t Start, End;
    const char* Left;
    std::uint16_t Icons;
    std::int32_t MarkIcons;
  };
  // Lines "aa", "bb", "cc" carry icons 1, 2, 4 and mark icons 10, 20, 30.
  const TCase Cases[] = {
      {"aa\rbb\rcc", 0, 3, "bb\rcc", 2, 20},  // the first line
      {"aa\rbb\rcc", 3, 6, "aa\rcc", 4, 30},  // a middle line
      {"aa\rbb\rcc", 0, 6, "cc", 4, 30},      // two lines
      {"aa\rbb\rcc", 0, 4, "b\rcc", 1, 10},   // into the next line: the first line's values
      {"aa\rbb\rcc", 1, 3, "abb\rcc", 1, 10}, // a line break joins two lines
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(std::to_string(C.Start) + ".." + std::to_string(C.End));
    TLineList Lines;
    Fill(Lines, C.Text);
    std::int32_t Index = 0;
    for (TLineNode* N = Lines.First(); N; N = N->Next, ++Index) {
      N->GutterIcons = static_cast<std::uint16_t>(1 << Index);
      Lines.SetDecoration(*N, {static_cast<std::uint16_t>(10 * (Index + 1)), -1, -1});
    }
    Lines.Delete(C.Start, C.End, 0);
    EXPECT_EQ(StoredText(Lines), C.Left);
    const TLineNode* Stays = Lines.Locate(C.Start).Node;
    EXPECT_EQ(Stays->GutterIcons, C.Icons);
    EXPECT_EQ(Lines.Decoration(*Stays).MarkIcons, C.MarkIcons);
  }
}

// The line holding Pos as the list finds it (its start, index, length, last node and tabs)
// against Model, the stored text.
void ExpectLineAt(TLineList& Lines, const std::string& Model, std::int32_t Pos) {
  const TLinePos Hit = Lines.FindLine(Pos);
  const auto Begin =
      Pos == 0 ? std::string::npos : Model.rfind('\r', static_cast<std::size_t>(Pos) - 1);
  const auto Start = static_cast<std::int32_t>(Begin == std::string::npos ? 0 : Begin + 1);
  const auto Line =
      static_cast<std::int32_t>(std::count(Model.begin(), Model.begin() + Start, '\r'));
  ASSERT_EQ(Hit.Line, Line) << "at " << Pos;
  if (Line == Lines.Count()) return;
  ASSERT_EQ(Hit.Start, Start) << "at " << Pos;
  const auto Break = Model.find('\r', static_cast<std::size_t>(Start));
  const auto End = static_cast<std::int32_t>(Break == std::string::npos ? Model.size() : Break + 1);
  const TLineSpan Span = Lines.Span(*Hit.Node);
  ASSERT_EQ(Span.Len, End - Start) << "at " << Pos;
  const TLineNode* After =
      End < static_cast<std::int32_t>(Model.size()) ? Lines.Locate(End).Node : nullptr;
  // A copy: the node's fields are packed.
  const TLineNode* const Next = Span.Last->Next;
  ASSERT_EQ(Next, After) << "at " << Pos;
  const auto Tab = Model.find('\t', static_cast<std::size_t>(Start));
  if (!Span.Tabs) {
    ASSERT_FALSE(Tab < static_cast<std::size_t>(End)) << "at " << Pos;
  }
  ASSERT_EQ(Lines.LineByIndex(Line).Node, Hit.Node);
}

// Random splices and deletions against a plain string: the stored text, the counts, the
// longest line (kept in a histogram) and the line last looked up, which edits mend or forget,
// follow every edit.
TEST(LineList, RandomEditsKeepTheListEqualToAString) {
  std::mt19937 Random(7);
  TLineList Lines;
  std::string Model;
  const char Alphabet[] = "ab\t\r";
  for (int Step = 0; Step < 3000; ++Step) {
    const auto Size = static_cast<std::int32_t>(Model.size());
    const std::int32_t Pos = std::uniform_int_distribution<std::int32_t>(0, Size)(Random);
    // The line edited is the one last looked up, as the caret's is when typing.
    ASSERT_NO_FATAL_FAILURE(ExpectLineAt(Lines, Model, Pos)) << "step " << Step;
    if (Size > 0 && Random() % 3 == 0) {
      const std::int32_t End = std::min(Size, Pos + static_cast<std::int32_t>(Random() % 400));
      if (End == Pos) continue;
      if (Pos == 0 && End == Size) {
        Lines.Clear();
      } else {
        Lines.Delete(Pos, End, 3);
      }
      Model.erase(static_cast<std::size_t>(Pos), static_cast<std::size_t>(End - Pos));
    } else {
      // Mostly typing; now and then a pasted block, or a line longer than one node holds.
      const auto Kind = Random() % 50;
      std::string Piece(Kind == 0 ? 2500 : Kind < 12 ? 1 + Random() % 200 : 1 + Random() % 4, 'x');
      if (Kind != 0)
        for (char& C : Piece) C = Alphabet[Random() % 4];
      Lines.Splice(Pos, Piece.data(), static_cast<std::int32_t>(Piece.size()), 3);
      Model.insert(static_cast<std::size_t>(Pos), Piece);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectListIsSound(Lines)) << "step " << Step;
    ASSERT_EQ(StoredText(Lines), Model) << "step " << Step;
    const auto After = static_cast<std::int32_t>(Model.size());
    ASSERT_NO_FATAL_FAILURE(ExpectLineAt(Lines, Model, std::min(Pos, After))) << "step " << Step;
    ASSERT_NO_FATAL_FAILURE(ExpectLineAt(Lines, Model, After / 2)) << "step " << Step;
  }
}

} // namespace
} // namespace orvik::testing
