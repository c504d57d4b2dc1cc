// String lists: text round trip, sorted lists, objects, and case folding.
#include "runtime/exceptions.h"
#include "runtime/streams.h"
#include "runtime/strings.h"

#include <gtest/gtest.h>

using namespace orvik;

// Checks TStringList as a text container, a sorted set and an owner of objects, then the
// ASCII-only case helpers. Lines split at CR LF, LF or CR but are joined with CR LF, so Text() may
// differ from what SetText received.
TEST(StringList, TextSplitsAtEveryLineEndKindAndJoinsWithCrLf) {
  TStringList L;
  L.SetText("one\r\ntwo\nthree\rfour");
  ASSERT_EQ(L.Count(), 4);
  EXPECT_EQ(L[1], "two");
  EXPECT_EQ(L[3], "four");
  EXPECT_EQ(L.Text(), "one\r\ntwo\r\nthree\r\nfour\r\n");
  // The empty middle line counts, but the final line end does not open a fourth line.
  L.SetText("a\r\n\r\nb\r\n");
  EXPECT_EQ(L.Count(), 3);
  EXPECT_EQ(L[1], "");
}

TEST(StringList, StreamRoundTrip) {
  TStringList L;
  L.Add("alpha");
  L.Add("");
  L.Add("gamma");
  TMemoryStream S;
  L.SaveToStream(S);
  S.SetPosition(0);
  TStringList Back;
  Back.LoadFromStream(S);
  EXPECT_EQ(Back.Text(), L.Text());
}

TEST(StringList, SortedListFindsCaseInsensitivelyAndHandlesDuplicates) {
  TStringList L;
  L.SetSorted(true);
  L.Add("Delta");
  L.Add("alpha");
  L.Add("Charlie");
  // Equal to "alpha" when case is ignored, so by default it is dropped without an error.
  L.Add("ALPHA");
  EXPECT_EQ(L.Count(), 3);
  EXPECT_EQ(L[0], "alpha");
  int Index = -1;
  EXPECT_TRUE(L.Find("charlie", Index));
  EXPECT_EQ(Index, 1);
  // On a miss Index is where the text would go: "bravo" belongs between "alpha" at 0 and "Charlie"
  // at 1.
  EXPECT_FALSE(L.Find("bravo", Index));
  EXPECT_EQ(Index, 1);
  L.SetDuplicates(TDuplicates::dupError);
  EXPECT_THROW(L.Add("delta"), EListError);
  // A sorted list chooses positions itself, so Insert raises.
  EXPECT_THROW(L.Insert(0, "x"), EListError);
}

TEST(StringList, OwnedObjectsAreFreedOnDeleteAndClear) {
  struct Counted : TObject {
    explicit Counted(int& N) : Count(N) { ++Count; }
    ~Counted() override { --Count; }
    int& Count;
  };
  // Declared outside the block because the list's destructor still counts down through the
  // reference.
  int Alive = 0;
  {
    TStringList L;
    L.SetOwnsObjects(true);
    L.AddObject("a", new Counted(Alive));
    L.AddObject("b", new Counted(Alive));
    L.AddObject("c", new Counted(Alive));
    EXPECT_EQ(Alive, 3);
    L.Delete(1);
    EXPECT_EQ(Alive, 2);
    // Deleting "b" moved "c" down to index 1.
    EXPECT_EQ(L.IndexOfObject(L.GetObject(1)), 1);
  }
  EXPECT_EQ(Alive, 0);
}

TEST(StringList, IndexOutOfBoundsRaisesListError) {
  TStringList L;
  L.Add("x");
  EXPECT_THROW(L.Get(1), EListError);
  EXPECT_THROW(L.Delete(-1), EListError);
}

TEST(StringList, ChangeEventsFireOncePerUpdateBracket) {
  TStringList L;
  int Changes = 0;
  L.OnChange = [&](TObject*) { ++Changes; };
  L.Add("a");
  EXPECT_EQ(Changes, 1);
  L.BeginUpdate();
  L.Add("b");
  L.Add("c");
  L.EndUpdate();
  EXPECT_EQ(Changes, 2);
}

TEST(CaseFolding, OnlyAsciiLettersFold) {
  EXPECT_EQ(LowerCase("AbZ[\xC4]"), "abz[\xC4]");
  EXPECT_EQ(UpperCase("abz{\xE4}"), "ABZ{\xE4}");
  EXPECT_TRUE(SameText("Hello", "hELLO"));
  // Plain byte order would put "ABD" first.
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  EXPECT_GT(CompareText("abc", "AB"), 0);
}
