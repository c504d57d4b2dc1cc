// The bounded set of per-state-set token dispatches.
#include "highlighter/token_dispatch.h"

namespace orvik {

void TTokenDispatches::Clear() {
  FItems.clear();
  FNextReuse = 0;
}

TTokenDispatch& TTokenDispatches::Find(const TByteSet& States) {
  for (const std::unique_ptr<TTokenDispatch>& Item : FItems)
    if (Item->States == States) return *Item;
  if (FItems.size() < MaxDispatches) {
    FItems.push_back(std::make_unique<TTokenDispatch>());
    FItems.back()->States = States;
    return *FItems.back();
  }
  TTokenDispatch& Reused = *FItems[FNextReuse];
  FNextReuse = (FNextReuse + 1) % MaxDispatches;
  // Transitions may lead to the one taken over.
  for (const std::unique_ptr<TTokenDispatch>& Item : FItems) Item->After.fill(nullptr);
  Reused = TTokenDispatch{};
  Reused.States = States;
  return Reused;
}

} // namespace orvik
