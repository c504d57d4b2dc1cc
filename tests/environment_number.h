// The number an environment variable gives a test, so that a longer soak can be asked for.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace orvik::testing {

// Default when Name is not set.
inline std::int64_t EnvNumber(const char* Name, std::int64_t Default) {
  const char* Value = std::getenv(Name);
  return Value ? std::strtoll(Value, nullptr, 10) : Default;
}

} // namespace orvik::testing
