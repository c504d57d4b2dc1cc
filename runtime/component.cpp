// TComponent: ownership and notifications.
#include "runtime/component.h"

#include "runtime/strings.h"

#include <algorithm>

namespace orvik {

namespace {
// Keeps a tree of components in which owners delete what they own, and tells interested components
// when another goes away. FComponents and FOwner are the two ends of ownership and change
// together. FFreeNotifies is kept on both sides of a pair, so whichever component dies first can
// find the other. The destructor marks its subtree, informs the paired components, deletes the
// children and only then leaves its owner.
void Erase(std::vector<TComponent*>& List, TComponent* Item) {
  List.erase(std::remove(List.begin(), List.end(), Item), List.end());
}
} // namespace

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  Destroying();
  while (!FFreeNotifies.empty()) {
    TComponent* Other = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    // Both ends of the link are gone before the call, so Other keeps no pointer to this component
    // in its list.
    Erase(Other->FFreeNotifies, this);
    Other->Notification(this, TOperation::opRemove);
  }
  while (!FComponents.empty()) {
    TComponent* Child = FComponents.back();
    // Clearing the child's FOwner first keeps its destructor from calling back into
    // RemoveComponent here. Children go last inserted first.
    Remove(Child);
    delete Child;
  }
  if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(const std::string& AName) const {
  // Without this test an empty name would match the first unnamed component.
  if (AName.empty()) return nullptr;
  for (TComponent* C : FComponents)
    if (SameText(C->FName, AName)) return C;
  return nullptr;
}

void TComponent::SetDesigning(bool Value) {
  if (Value)
    FComponentState |= csDesigning;
  else
    FComponentState &= ~static_cast<std::uint32_t>(csDesigning);
  for (TComponent* C : FComponents) C->SetDesigning(Value);
}

void TComponent::BeginLoading() {
  FComponentState |= csLoading | csReading;
}

void TComponent::Loaded() {
  FComponentState &= ~static_cast<std::uint32_t>(csLoading | csReading);
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end()) {
    FFreeNotifies.push_back(AComponent);
    AComponent->FFreeNotifies.push_back(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  Erase(FFreeNotifies, AComponent);
  if (AComponent) Erase(AComponent->FFreeNotifies, this);
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner == this) return;
  if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
  FComponents.push_back(AComponent);
  AComponent->FOwner = this;
  Notification(AComponent, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner != this) return;
  Notification(AComponent, TOperation::opRemove);
  Remove(AComponent);
}

void TComponent::Remove(TComponent* AComponent) {
  Erase(FComponents, AComponent);
  AComponent->FOwner = nullptr;
}

void TComponent::Destroying() {
  // A child already marked by its owner's walk stops here when its own destructor calls again.
  if (HasState(csDestroying)) return;
  FComponentState |= csDestroying;
  for (TComponent* C : FComponents) C->Destroying();
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == TOperation::opRemove && AComponent) RemoveFreeNotification(AComponent);
  // An index, with the size read anew each time, stays usable when a handler changes the list.
  for (std::size_t I = 0; I < FComponents.size(); ++I)
    if (FComponents[I] != AComponent) FComponents[I]->Notification(AComponent, Operation);
}

} // namespace orvik
