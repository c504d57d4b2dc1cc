// TLineLoader: raw text in pieces stored as normalising and splicing the same pieces stores it.
#include "line_list_checks.h"
#include "text/line_loader.h"
#include "text/text_normalizer.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace orvik::testing {
namespace {

// A node reduced to what both ways of storing must agree on. Text is a copy, so a view outlives
// its list, as it must for Inserted, whose list ends with the call.
struct TNodeView {
  std::string Text;
  std::uint32_t Flags;
  bool operator==(const TNodeView&) const = default;
};

std::vector<TNodeView> Nodes(const TLineList& Lines) {
  std::vector<TNodeView> R;
  // The text is taken by length, so an embedded zero byte would not cut it short.
  for (const TLineNode* Node = Lines.First(); Node; Node = Node->Next)
    R.push_back({std::string(Node->Text, Node->Len), Node->Flags});
  return R;
}

// The reference: each piece normalised and spliced in at the end, as inserting does; every
// node then flagged lfRestyled, as clearing the styles after loading does.
std::vector<TNodeView> Inserted(const std::vector<std::string>& Pieces) {
  TLineList Lines;
  // One normaliser serves all the pieces because it remembers the half of a break that ended the
  // last one: "ab\r" and then "\ncd" store one break, not two.
  TTextNormalizer Normalizer;
  for (const std::string& Piece : Pieces) {
    // Inserting passes an empty piece by.
    if (Piece.empty()) continue;
    const std::string_view Stored =
        Normalizer.Normalize(Piece.data(), static_cast<std::int32_t>(Piece.size()));
    Lines.Splice(Lines.TextLength(), Stored.data(), static_cast<std::int32_t>(Stored.size()), 0);
  }
  std::vector<TNodeView> R = Nodes(Lines);
  for (TNodeView& Node : R) Node.Flags |= lfRestyled;
  return R;
}

// The caller owns Lines and can still check the list once the loader is gone. Empty pieces do
// reach Add here, and Finish ends the loading before the nodes are read.
std::vector<TNodeView> Loaded(const std::vector<std::string>& Pieces, TLineList& Lines) {
  TLineLoader Loader(Lines);
  for (const std::string& Piece : Pieces)
    Loader.Add(Piece.data(), static_cast<std::int32_t>(Piece.size()));
  Loader.Finish();
  return Nodes(Lines);
}

void ExpectLoadedAsInserted(const std::vector<std::string>& Pieces) {
  TLineList Lines;
  const std::vector<TNodeView> Got = Loaded(Pieces, Lines);
  ExpectListIsSound(Lines);
  EXPECT_EQ(Got, Inserted(Pieces));
  // Loading must leave the rescan starting at the first node.
  EXPECT_EQ(Lines.RescanFrom(), Lines.First());
}

TEST(LineLoader, StoresWhatInsertingThePiecesStores) {
  // The long cases lie around a segment of 2049 characters: 2048 letters and a break fill it
  // exactly, one letter more pushes the break past it, and 2050 letters without a break leave one
  // over.
  const std::string X2048(2048, 'x');
  struct Case {
    const char* Name;
    std::vector<std::string> Pieces;
  };
  const Case Cases[] = {
      {"LF lines", {"one\ntwo\nthree"}},
      {"CR LF and LF CR", {"a\r\nb\n\rc\r\r\n\nd"}},
      {"final break", {"a\nb\n"}},
      {"only breaks", {"\n\r\n\r\r\n"}},
      {"CR LF cut between pieces", {"ab\r", "\ncd"}},
      {"LF CR cut between pieces", {"ab\n", "\rcd\n", "\r"}},
      {"two CRs cut between pieces", {"ab\r", "\rcd"}},
      {"line cut between pieces", {"abc", "def", "g\nh"}},
      {"break alone in a piece", {"ab", "\n", "cd"}},
      {"tabs and control characters",
       {std::string("a\tb\0c\x01\x1f\x7f\xff\n\x02\t", 13), std::string("\0z", 2)}},
      {"tab only in the carried part", {"abc", "d\te\nf"}},
      {"2048 and a break", {X2048 + "\n"}},
      {"2049 and a break", {X2048 + "y\n"}},
      {"2049 at the end", {X2048 + "y"}},
      {"2050 at the end", {X2048 + "yz"}},
      {"long line with a tab and dots",
       {std::string(3000, 'x') + "\t\x03" + std::string(3000, 'y')}},
      {"long line across pieces",
       {std::string(1000, 'a'), std::string(1500, 'b'), std::string(3000, 'c') + "\nd"}},
      {"segment end at a piece end", {std::string(2049, 'a'), "\n"}},
      {"segment end then CR LF cut", {std::string(2049, 'a') + "\r", "\nb"}},
      {"empty pieces", {"", "ab", "", "\n", ""}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    ExpectLoadedAsInserted(C.Pieces);
  }
}

TEST(LineLoader, RandomTextsInRandomPiecesAsInserted) {
  std::mt19937 Random(23);
  const char Alphabet[] = {'a', 'b', ' ', '\t', '\r', '\n', '\0', '\x05', '\xe9', '\xff'};
  for (int Round = 0; Round < 300; ++Round) {
    SCOPED_TRACE("round " + std::to_string(Round));
    std::string Text;
    const int Length = static_cast<int>(Random() % 6000);
    // Mostly letters, so that some lines grow past a segment.
    const unsigned Letters = Random() % 2 ? 990 : 700;
    // With 990, one character in a hundred is drawn from the alphabet, where two of ten entries
    // are breaks, so a break comes about once in 500 characters; with 700 it is about once in 17.
    for (int I = 0; I < Length; ++I)
      Text += Random() % 1000 < Letters ? 'a' : Alphabet[Random() % sizeof(Alphabet)];
    std::vector<std::string> Pieces;
    for (std::size_t At = 0; At < Text.size();) {
      // A piece has 1 to 3000 characters and stops at the end of the text, so each pass moves on.
      // A text of length 0 gives no pieces at all.
      const std::size_t Size = std::min<std::size_t>(Text.size() - At, 1 + Random() % 3000);
      Pieces.push_back(Text.substr(At, Size));
      At += Size;
    }
    ExpectLoadedAsInserted(Pieces);
  }
}

} // namespace
} // namespace orvik::testing
