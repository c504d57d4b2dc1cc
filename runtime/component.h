// TComponent: owner and owned components, names, component state and notifications.
#pragma once

#include "runtime/object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvik {

enum TComponentStateFlag : std::uint32_t {
  csLoading = 1,
  csReading = 2,
  csWriting = 4,
  csDestroying = 8,
  csDesigning = 16,
};

enum class TOperation { opInsert, opRemove };

// A component with an owner is owned by it: the owner frees it in its own destructor.
// A component without an owner belongs to whoever created it.
class TComponent : public TObject {
public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int Index) const {
    return FComponents.at(static_cast<std::size_t>(Index));
  }
  TComponent* FindComponent(const std::string& AName) const;

  const std::string& Name() const { return FName; }
  virtual void SetName(const std::string& NewName) { FName = NewName; }
  std::int32_t Tag() const { return FTag; }
  void SetTag(std::int32_t Value) { FTag = Value; }

  std::uint32_t ComponentState() const { return FComponentState; }
  bool HasState(TComponentStateFlag Flag) const { return (FComponentState & Flag) != 0; }
  void SetDesigning(bool Value);
  // Brackets the reading of stored properties: csLoading and csReading are set until Loaded.
  void BeginLoading();
  virtual void Loaded();

  // Asks to be told through Notification(AComponent, opRemove) when AComponent is freed.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);

  // Sets csDestroying here and in every owned component.
  void Destroying();

  virtual void Notification(TComponent* AComponent, TOperation Operation);

private:
  void Remove(TComponent* AComponent);

  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  std::string FName;
  std::int32_t FTag = 0;
  std::uint32_t FComponentState = 0;
};

} // namespace orvik
