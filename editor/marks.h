// TMarkList: the application's marks, ranges of text with a tag that follow the edits.
#pragma once

#include <cstdint>
#include <functional>

namespace orvik {

// A mark's address is its handle. EndPos is the offset just after the mark.
struct TMark {
  std::int32_t StartPos = 0;
  std::int32_t EndPos = 0;
  std::uint8_t Kind = 0;
  std::int32_t Tag = 0;
  TMark* Prev = nullptr;
  TMark* Next = nullptr;
};

// The list owns its marks and keeps them roughly in order of StartPos. Edits report
// through OnChange when a mark's range changed and OnFree just before a mark is freed.
class TMarkList {
public:
  TMarkList() = default;
  TMarkList(const TMarkList&) = delete;
  TMarkList& operator=(const TMarkList&) = delete;
  ~TMarkList();

  // A mark over Start .. Start + Length (ordered, so a negative Length reaches back).
  TMark* Add(std::int32_t Start, std::int32_t Length, std::int32_t Tag);
  TMark* First() const { return FFirst; }
  bool Empty() const { return FFirst == nullptr; }

  // Length characters were inserted at Pos.
  void Inserted(std::int32_t Pos, std::int32_t Length);
  // The characters from Start up to End were deleted.
  void Deleted(std::int32_t Start, std::int32_t End);

  std::function<void(TMark*)> OnChange;
  std::function<void(TMark*)> OnFree;

private:
  void LinkBefore(TMark* Mark, TMark* Before);
  void LinkAfter(TMark* Mark, TMark* After);
  void Unlink(TMark* Mark);

  TMark* FFirst = nullptr;
};

} // namespace orvik
