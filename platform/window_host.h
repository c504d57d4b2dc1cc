// TWindowHost: the window-system services the editor control calls on its window.
#pragma once

#include <cstdint>

namespace orvik {

// Sound types of MessageBeep; 0xFFFF is the plain system beep.
constexpr std::uint32_t MB_SIMPLEBEEP = 0xFFFF;

// The window a control lives in. The control never owns its host.
class TWindowHost {
public:
  virtual ~TWindowHost() = default;

  // Asks for the whole client area to be repainted.
  virtual void Invalidate() = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  virtual bool Focused() const = 0;
  virtual void MessageBeep(std::uint32_t SoundType) = 0;
};

} // namespace orvik
