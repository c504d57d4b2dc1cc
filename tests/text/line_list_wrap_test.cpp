// TLineList::Rewrap: paragraphs cut into pieces and joined again, what the pieces carry over,
// and random edits re-wrapped in place against a plain wrap of the whole text.
#include "line_list_checks.h"
#include "wrap_reference.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace orvik::testing {
namespace {

// Wraps line lists and compares the resulting nodes with rows that ReferenceWrap computes from the
// plain text. Text enters through Fill or Splice, and Rewrap then cuts it into pieces, over the
// whole text or just the range an edit touched; a default TWrapLayout joins the pieces again. The
// tests move from whole-text round trips, through which nodes survive and how styles, checkpoints,
// icons and colours travel with their text, to random edits. There the list, a string model and
// two descriptions of the same layout have to change together.
TWrapLayout Wrapping(std::int32_t Width) {
  TWrapLayout Layout;
  Layout.Wrap = true;
  Layout.Width = Width;
  return Layout;
}

TLineList::TRewrap RewrapAll(TLineList& Lines, const TWrapLayout& Layout) {
  return Lines.Rewrap(0, Lines.TextLength(), Layout, 0);
}

// Node addresses in order, which tell a node that stayed from one rebuilt with the same text.
// After an edit, an address from an earlier call may belong to a node that is gone, so compare it
// before following it.
std::vector<const TLineNode*> Nodes(const TLineList& Lines) {
  std::vector<const TLineNode*> Result;
  for (const TLineNode* Node = Lines.First(); Node; Node = Node->Next) Result.push_back(Node);
  return Result;
}

// Three words make 15 characters, the blank after each included, so Words(12) is 60 long.
std::string Words(int Count) {
  std::string Text;
  for (int I = 0; I < Count; ++I) Text += (I % 3 == 0 ? "alpha " : I % 3 == 1 ? "be " : "gamma ");
  return Text;
}

TEST(LineListWrap, SwitchingOffJoinsEveryParagraphAndOnAgainGivesTheSamePieces) {
  const std::string Stored = Words(40) + "\r\rshort\r" + std::string(5000, 'x') + "\r" + Words(9);
  TLineList Lines;
  Fill(Lines, Stored);
  // Seven nodes: Fill cuts the 5000 characters into three segments, and the other four paragraphs
  // take one each. LinesAdded counts from these seven, not from the five paragraphs.
  const std::int32_t Loaded = Lines.Count();
  TReferenceLayout Plain;
  Plain.Width = 24;

  const TLineList::TRewrap On = RewrapAll(Lines, Wrapping(24));
  ExpectListIsSound(Lines);
  const std::vector<TReferencePiece> Wrapped = RowsOf(Lines);
  EXPECT_EQ(Wrapped, ReferenceWrap(Stored, Plain));
  EXPECT_EQ(On.LinesAdded, Lines.Count() - Loaded);
  EXPECT_EQ(On.Start, 0);
  EXPECT_EQ(On.End, Lines.TextLength());

  const TLineList::TRewrap Off = RewrapAll(Lines, TWrapLayout{});
  ExpectListIsSound(Lines);
  // The over-long line, cut into segments when it was loaded, is one node now.
  Plain.Wrap = false;
  EXPECT_EQ(RowsOf(Lines), ReferenceWrap(Stored, Plain));
  EXPECT_EQ(Lines.Count(), 5);
  // Joining gives a negative count.
  EXPECT_EQ(Off.LinesAdded, 5 - static_cast<std::int32_t>(Wrapped.size()));

  // This wrap starts from whole paragraphs, the first one from loaded segments; the pieces must
  // depend on the text alone.
  RewrapAll(Lines, Wrapping(24));
  EXPECT_EQ(RowsOf(Lines), Wrapped);
  EXPECT_EQ(StoredText(Lines), Stored);
}

TEST(LineListWrap, NodesThatAlreadyHoldTheirPieceStay) {
  // Each piece is a word and the blanks after it, so a longer word changes its piece only.
  std::string Stored;
  for (int I = 0; I < 30; ++I) Stored += "word" + std::string(25, ' ');
  Stored += "\rnext line\r";
  TLineList Lines;
  Fill(Lines, Stored);
  RewrapAll(Lines, Wrapping(20));
  // Cleared so that a flag seen later can only come from the calls below.
  for (TLineNode* Node = Lines.First(); Node; Node = Node->Next) Node->Flags = 0;
  const std::vector<const TLineNode*> Before = Nodes(Lines);
  // Thirty pieces, the last with the line break, and the next line.
  ASSERT_EQ(Before.size(), 31u);

  EXPECT_EQ(RewrapAll(Lines, Wrapping(20)).LinesAdded, 0);
  EXPECT_EQ(Nodes(Lines), Before);
  for (const TLineNode* Node : Before) EXPECT_EQ(Node->Flags, 0u);

  // Position 437, between the o and the r of the word in piece 15.
  const std::int32_t Inside = 15 * 29 + 2;
  Lines.Splice(Inside, "x", 1, 0);
  Lines.Rewrap(Inside, Inside + 1, Wrapping(20), 3);
  const std::vector<const TLineNode*> After = Nodes(Lines);
  ASSERT_EQ(After.size(), Before.size());
  // The node typed into moves with its longer text; the others stay.
  for (std::size_t I = 0; I < After.size(); ++I) {
    if (I == 15) continue;
    EXPECT_EQ(After[I], Before[I]) << I;
  }
  EXPECT_EQ(std::string(After[15]->Text), "woxrd" + std::string(25, ' '));
  // Piece 16 now starts one character later but is still on row 16, so it needs no repaint.
  EXPECT_EQ(After[16]->Flags, 0u);

  // The last word grows wider than a row: it is cut, and the line below moves down a row.
  const std::int32_t LastWord = 29 * 29 + 1 + 2;
  // LastWord is 844: the last piece began at 841, the x typed above moved it to 842, and two
  // letters come before the insertion. The word grows to 24 characters in a row of 20.
  Lines.Splice(LastWord, std::string(20, 'x').data(), 20, 0);
  Lines.Rewrap(LastWord, LastWord + 20, Wrapping(20), 3);
  ExpectListIsSound(Lines);
  ASSERT_EQ(Nodes(Lines).size(), 32u);
  EXPECT_EQ(Nodes(Lines)[31], Before[30]);
  EXPECT_TRUE(Before[30]->Flags & lfRestyled) << "a kept node on another row is repainted";
  EXPECT_EQ(Nodes(Lines)[28], Before[28]);
}

TEST(LineListWrap, PiecesTakeTheStyleBytesAndCheckpointsOfTheirText) {
  const std::string Stored = Words(12) + "\r";
  TLineList Lines;
  Fill(Lines, Stored);
  TLineNode& Line = *Lines.First();
  std::vector<std::uint8_t> Initial(Line.Len);
  // Each style byte is its own offset in the line, so after the cut a byte tells where it came
  // from. The line has 61 characters, so no value repeats.
  for (std::int32_t I = 0; I < Line.Len; ++I) Initial[I] = static_cast<std::uint8_t>(I);
  Lines.WriteStyles(Line, Initial.data(), {30, 7});
  // Only lfRescan is set before the wrap: the pieces must inherit it, while lfPaint and lfRestyled
  // have to come from Rewrap.
  Line.Flags = lfRescan;
  Lines.SetRescanFrom(&Line);

  RewrapAll(Lines, Wrapping(20));
  ASSERT_GT(Lines.Count(), 2);
  std::int32_t Start = 0;
  std::vector<std::uint8_t> Scratch;
  for (const TLineNode* Piece = Lines.First(); Piece; Piece = Piece->Next) {
    const std::uint8_t* Styles = Lines.StylesOf(*Piece, Scratch);
    ASSERT_NE(Styles, nullptr);
    for (std::int32_t I = 0; I < Piece->Len; ++I) EXPECT_EQ(Styles[I], Start + I);
    const TScanCheckpoint Checkpoint = Lines.Checkpoint(*Piece);
    // The checkpoint goes to the one piece that holds offset 30, counted from that piece's start:
    // a piece starting at 21 would have it at 9. Its second number is carried over unchanged.
    if (Start <= 30 && 30 < Start + Piece->Len)
      EXPECT_EQ(Checkpoint, (TScanCheckpoint{static_cast<std::uint16_t>(30 - Start), 7}));
    else
      EXPECT_FALSE(Checkpoint.Valid());
    EXPECT_EQ(Piece->Flags & (lfRescan | lfPaint | lfRestyled), lfRescan | lfPaint | lfRestyled);
    Start += Piece->Len;
  }
  EXPECT_EQ(Lines.RescanFrom(), Lines.First());

  // A piece cut from a node without styles has none; joined, the line has none either.
  Lines.SetRescanFrom(Lines.First()->Next->Next);
  Lines.DropStyles(*Lines.First()->Next->Next);
  RewrapAll(Lines, TWrapLayout{});
  ASSERT_EQ(Lines.Count(), 1);
  EXPECT_EQ(Lines.First()->Styles, 0u);
  // The rescan start was the third piece, which the join merges away, so it has to move to the
  // node that now holds that text.
  EXPECT_EQ(Lines.RescanFrom(), Lines.First());
  RewrapAll(Lines, Wrapping(20));
  EXPECT_EQ(Lines.First()->Styles, 0u);
  // Joined from styled pieces: the bytes back to back, the first checkpoint that holds.
  std::vector<std::uint8_t> Bytes(Stored.size());
  // Multiples of 3, at most 180 here, differ from the first pattern after offset 0, so leftover
  // bytes would show.
  for (std::size_t I = 0; I < Bytes.size(); ++I) Bytes[I] = static_cast<std::uint8_t>(I * 3);
  std::int32_t At = 0;
  // At has to grow by this piece's length before Piece moves on. Only the second piece gets a
  // valid checkpoint.
  for (TLineNode* Piece = Lines.First(); Piece; At += Piece->Len, Piece = Piece->Next)
    Lines.WriteStyles(*Piece, Bytes.data() + At,
                      Piece == Lines.First()->Next ? TScanCheckpoint{2, 9} : TScanCheckpoint{});
  // Read before the join, after which the first node is the whole line.
  const std::int32_t SecondStart = Lines.First()->Len;
  RewrapAll(Lines, TWrapLayout{});
  const std::uint8_t* Joined = Lines.StylesOf(*Lines.First(), Scratch);
  ASSERT_NE(Joined, nullptr);
  EXPECT_TRUE(std::equal(Bytes.begin(), Bytes.end(), Joined));
  EXPECT_EQ(Lines.Checkpoint(*Lines.First()),
            (TScanCheckpoint{static_cast<std::uint16_t>(SecondStart + 2), 9}));
}

TEST(LineListWrap, TheFirstPieceCarriesTheLineGutterAndColoursTheOthersTheWrapMark) {
  TLineList Lines;
  Fill(Lines, Words(12) + "\r" + std::string(5000, 'y'));
  TLineNode* First = Lines.First();
  First->GutterIcons = 1u << 3;
  Lines.SetDecoration(*First, {2, 0x00FF00, 0x0000FF});
  // A bookmark on the second segment of the over-long line.
  First->Next->Next->GutterIcons = 1u << 5;

  RewrapAll(Lines, Wrapping(20));
  const TLineNode* Piece = Lines.First();
  EXPECT_EQ(Piece->GutterIcons, 1u << 3);
  EXPECT_EQ(Lines.Decoration(*Piece), (TLineDecoration{2, 0x00FF00, 0x0000FF}));
  // Stops at the first piece of the second paragraph. Until then LineFore is repeated on the
  // continuation pieces, while the mark icons and LineBack stay with the first piece.
  for (Piece = Piece->Next; !Piece->Prev->EndsWithCR(); Piece = Piece->Next) {
    EXPECT_EQ(Piece->GutterIcons, giWrapContinuation);
    EXPECT_EQ(Lines.Decoration(*Piece), (TLineDecoration{0, -1, 0x0000FF}));
  }
  EXPECT_EQ(Piece->GutterIcons, 1u << 5) << "the segment's bookmark moves to its paragraph";

  RewrapAll(Lines, TWrapLayout{});
  ASSERT_EQ(Lines.Count(), 2);
  // An exact match: the join must also leave no giWrapContinuation behind.
  EXPECT_EQ(Lines.First()->GutterIcons, 1u << 3);
  EXPECT_EQ(Lines.Decoration(*Lines.First()), (TLineDecoration{2, 0x00FF00, 0x0000FF}));
  EXPECT_EQ(Lines.Last()->GutterIcons, 1u << 5);
}

// Random edits, each re-wrapped over what it touched only, against a plain wrap of the whole
// text; the lookups must know where every line now starts.
TEST(LineListWrap, RandomEditsRewrappedInPlaceEqualAFreshWrap) {
  std::mt19937 Random(11);
  // Returns 0 to Count - 1, so Count must be at least 1. Pick(Size + 1) works on an empty text and
  // can also choose its end.
  const auto Pick = [&](std::int32_t Count) {
    return std::uniform_int_distribution<std::int32_t>(0, Count - 1)(Random);
  };
  const std::string Parts[] = {"a",
                               "wordy ",
                               " ",
                               "   ",
                               "\t",
                               "\r",
                               ">",
                               "x-y ",
                               std::string(30, 'l'),
                               std::string(24, ' ')};
  TReferenceLayout Plain;
  Plain.UseOverride = true;
  TWrapLayout Layout = Wrapping(20);
  Layout.UseOverride = true;
  // The cast keeps a negative char from becoming a huge bit index.
  for (char C : Plain.Override) Layout.Override.set(static_cast<std::uint8_t>(C));
  TLineList Lines;
  std::string Model;
  for (int Step = 0; Step < 4000; ++Step) {
    SCOPED_TRACE("step " + std::to_string(Step));
    const auto Size = static_cast<std::int32_t>(Model.size());
    const std::int32_t Pos = Pick(Size + 1);
    // Halving the text keeps the full comparison after each step affordable.
    if (Size > 3000) {
      Lines.Delete(0, Size / 2, 3);
      Model.erase(0, static_cast<std::size_t>(Size / 2));
      if (Plain.Wrap) Lines.Rewrap(0, 0, Layout, 3);
    } else if (Pick(40) == 0) {
      Plain.Width = static_cast<std::size_t>(20 + Pick(30));
      Plain.Wrap = Pick(4) != 0;
      Layout.Width = static_cast<std::int32_t>(Plain.Width);
      Layout.Wrap = Plain.Wrap;
      // A new layout can move breaks anywhere, so the whole text is wrapped again, not just an
      // edited range.
      RewrapAll(Lines, Layout);
    } else if (Size > 0 && Pick(3) == 0) {
      // With Pos at the end of the text the range is empty, so Delete and Rewrap also run with
      // nothing removed.
      const std::int32_t End = std::min(Size, Pos + 1 + Pick(Pick(10) == 0 ? 300 : 4));
      if (Pos == 0 && End == Size)
        Lines.Clear();
      else
        Lines.Delete(Pos, End, 3);
      Model.erase(static_cast<std::size_t>(Pos), static_cast<std::size_t>(End - Pos));
      // Nothing of the deleted range is left, but the text on both sides of Pos has met, so an
      // empty range there must still re-wrap its paragraph. After Clear this runs on an empty
      // list.
      if (Plain.Wrap) Lines.Rewrap(Pos, Pos, Layout, 3);
    } else {
      std::string Piece;
      // One part as if typed, or in one case out of ten forty parts as if pasted.
      for (int N = Pick(10) == 0 ? 40 : 1; N > 0; --N) Piece += Parts[Pick(10)];
      const auto Len = static_cast<std::int32_t>(Piece.size());
      Lines.Splice(Pos, Piece.data(), Len, 3);
      Model.insert(static_cast<std::size_t>(Pos), Piece);
      if (Plain.Wrap) Lines.Rewrap(Pos, Pos + Len, Layout, 3);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectListIsSound(Lines));
    if (Plain.Wrap) {
      ASSERT_EQ(RowsOf(Lines), ReferenceWrap(Model, Plain));
    } else {
      // With wrapping off, no Rewrap follows an edit and Splice may cut long lines into segments,
      // so only the text is compared.
      ASSERT_EQ(StoredText(Lines), Model);
    }
    // An empty text has no character to probe, and Pick(0) would ask for an invalid range.
    if (Model.empty()) continue;
    const std::int32_t Probe = Pick(static_cast<std::int32_t>(Model.size()));
    std::int32_t Line = 0, Start = 0;
    // Probe is below the text length, so the walk finds its node before the list ends.
    for (const TLineNode* Node = Lines.First(); Start + Node->Len <= Probe; Node = Node->Next)
      Start += Node->Len, ++Line;
    const TLinePos Hit = Lines.Locate(Probe);
    ASSERT_EQ(Hit.Line, Line);
    ASSERT_EQ(Hit.Start, Start);
  }
}

} // namespace
} // namespace orvik::testing
