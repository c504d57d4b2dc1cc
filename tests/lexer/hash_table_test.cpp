// THashTable: case-insensitive keys cut to 64 characters, owned data.
#include "lexer/hash_table.h"

#include <gtest/gtest.h>

using namespace orvik;

namespace {
// Counts the living payloads in a counter owned by the test. The counter must outlive the table,
// since the destructor writes to it, so the tests declare it first.
struct Payload : TObject {
  explicit Payload(int& N) : Alive(N) { ++Alive; }
  ~Payload() override { --Alive; }
  int& Alive;
};
} // namespace

TEST(HashTable, FindIgnoresLetterCaseAndInsertResetsData) {
  int Alive = 0;
  THashTable T;
  THashEntry& E = T.Insert("MyMacro");
  E.Data = std::make_unique<Payload>(Alive);
  EXPECT_EQ(E.Name, "mymacro");
  EXPECT_EQ(T.Find("MYMACRO"), &E);
  EXPECT_EQ(T.Find("other"), nullptr);
  // Inserting a known name gives back the same entry but drops its data: Alive falls from 1 to 0
  // while E stays valid.
  EXPECT_EQ(&T.Insert("mymacro"), &E);
  EXPECT_EQ(Alive, 0);
  EXPECT_EQ(E.Data, nullptr);
}

TEST(HashTable, NamesAgreeingInTheirFirst64CharactersAreOneEntry) {
  std::string A = std::string(64, 'q') + "AAAAAA";
  std::string B = std::string(64, 'Q') + "bbbbbb";
  THashTable T;
  THashEntry& E = T.Insert(A);
  EXPECT_EQ(E.Name.size(), 64u);
  EXPECT_EQ(T.Find(B), &E);
}

TEST(HashTable, NamesSharingABucketStayApart) {
  // "ab" and "ba" have the same byte sum, so they share a bucket.
  THashTable T;
  ASSERT_EQ(THashTable::Bucket("ab"), THashTable::Bucket("ba"));
  THashEntry& AB = T.Insert("ab");
  THashEntry& BA = T.Insert("ba");
  EXPECT_NE(&AB, &BA);
  EXPECT_EQ(T.Find("AB"), &AB);
  EXPECT_EQ(T.Find("Ba"), &BA);
  // The later entry stands at the front of its bucket's chain, so "ba" points on to "ab".
  EXPECT_EQ(BA.Next, &AB);
}

TEST(HashTable, OnlyAsciiLettersFoldInKeys) {
  THashTable T;
  // In Latin-1 these two bytes are the cases of one letter and differ by 0x20, as ASCII letters
  // do, so folding by that bit alone would wrongly merge them.
  T.Insert("\xC4x");
  EXPECT_EQ(T.Find("\xE4x"), nullptr);
  EXPECT_NE(T.Find("\xC4X"), nullptr);
}

TEST(HashTable, DestroyReleasesEveryEntryAndItsData) {
  int Alive = 0;
  {
    THashTable T;
    for (int I = 0; I < 500; ++I)
      T.Insert("name" + std::to_string(I)).Data = std::make_unique<Payload>(Alive);
    EXPECT_EQ(Alive, 500);
  }
  EXPECT_EQ(Alive, 0);
}
