// THashTable: a 128-bucket symbol table keyed by case-insensitive names of up to 64 characters.
#pragma once

#include "runtime/object.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace orvik {

struct THashEntry {
  THashEntry* Next = nullptr;
  std::string Name;
  // The payload; owned by the entry.
  std::unique_ptr<TObject> Data;
};

class THashTable : public TObject {
public:
  static constexpr int BucketCount = 128;
  static constexpr std::size_t MaxNameLength = 64;

  THashTable() = default;
  ~THashTable() override;

  // Finds or creates the entry of Name; in both cases its Data is released.
  THashEntry& Insert(std::string_view Name);
  THashEntry* Find(std::string_view Name) const;

  static std::string Key(std::string_view Name);
  static int Bucket(std::string_view Key);

private:
  THashEntry* Lookup(std::string_view Key) const;

  // Each bucket is a chain of entries that the table owns and frees.
  std::array<THashEntry*, BucketCount> Buckets{};
};

} // namespace orvik
