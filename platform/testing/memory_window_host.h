// TMemoryWindowHost: an in-memory window for tests and headless tools.
#pragma once

#include "platform/window_host.h"

#include <cstdint>
#include <vector>

namespace orvik {

// Keeps the client size and focus it is given and records what the control asked of it.
class TMemoryWindowHost : public TWindowHost {
public:
  TMemoryWindowHost(int Width = 640, int Height = 480) : FWidth(Width), FHeight(Height) {}

  void Invalidate() override { ++FInvalidateCount; }
  int ClientWidth() const override { return FWidth; }
  int ClientHeight() const override { return FHeight; }
  bool Focused() const override { return FFocused; }
  void MessageBeep(std::uint32_t SoundType) override { FBeeps.push_back(SoundType); }

  void SetClientSize(int Width, int Height) {
    FWidth = Width;
    FHeight = Height;
  }
  void SetFocused(bool Value) { FFocused = Value; }
  int InvalidateCount() const { return FInvalidateCount; }
  const std::vector<std::uint32_t>& Beeps() const { return FBeeps; }

private:
  int FWidth;
  int FHeight;
  bool FFocused = false;
  int FInvalidateCount = 0;
  std::vector<std::uint32_t> FBeeps;
};

} // namespace orvik
