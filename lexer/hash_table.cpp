// THashTable: the preprocessor's macro table.
#include "lexer/hash_table.h"

#include "runtime/strings.h"

#include <algorithm>
#include <vector>

namespace orvik {

// Stores entries in buckets chained through Next, with the newest at the head. Insert and Find
// both reduce a name to its first 64 characters in lower case before the lookup, so longer names
// that agree that far share one entry. The table owns its entries, and each entry its payload; the
// destructor frees every chain from its oldest entry to its newest.
THashTable::~THashTable() {
  std::vector<THashEntry*> Chain;
  for (THashEntry* Head : Buckets) {
    Chain.clear();
    for (THashEntry* E = Head; E; E = E->Next) Chain.push_back(E);
    for (auto It = Chain.rbegin(); It != Chain.rend(); ++It) {
      (*It)->Data.reset();
      delete *It;
    }
  }
}

std::string THashTable::Key(std::string_view Name) {
  return LowerCase(Name.substr(0, std::min(Name.size(), MaxNameLength)));
}

// Order does not count: "ab" and "ba" both sum to 195 and land in bucket 67.
int THashTable::Bucket(std::string_view Key) {
  unsigned Sum = 0;
  for (char C : Key) Sum += static_cast<unsigned char>(C);
  return static_cast<int>(Sum % BucketCount);
}

// K must already be folded and cut, since names are compared exactly.
THashEntry* THashTable::Lookup(std::string_view K) const {
  for (THashEntry* E = Buckets[static_cast<std::size_t>(Bucket(K))]; E; E = E->Next)
    if (E->Name == K) return E;
  return nullptr;
}

THashEntry& THashTable::Insert(std::string_view Name) {
  std::string K = Key(Name);
  if (THashEntry* E = Lookup(K)) {
    // A repeated name keeps its entry and its place in the chain but loses the old payload.
    E->Data.reset();
    return *E;
  }
  // The bucket is computed before K is moved into the new entry.
  auto& Head = Buckets[static_cast<std::size_t>(Bucket(K))];
  auto* E = new THashEntry{Head, std::move(K), nullptr};
  Head = E;
  return *E;
}

// Folds into a buffer of its own: the preprocessor looks up every identifier it meets.
THashEntry* THashTable::Find(std::string_view Name) const {
  std::array<char, MaxNameLength> Folded;
  const std::size_t Length = std::min(Name.size(), MaxNameLength);
  // Must fold as Key does, or names stored by Insert would not be found.
  for (std::size_t I = 0; I < Length; ++I) Folded[I] = FoldCase(Name[I]);
  return Lookup(std::string_view(Folded.data(), Length));
}

} // namespace orvik
