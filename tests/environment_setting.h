// Setting and clearing an environment variable from a test, on either system.
#pragma once

#include <cstdlib>
#include <string>

namespace orvik::testing {

// Sets Name to Value, or removes it when Value is null.
inline void SetEnvironment(const char* Name, const char* Value) {
#ifdef _WIN32
  _putenv_s(Name, Value ? Value : "");
#else
  if (Value)
    setenv(Name, Value, 1);
  else
    unsetenv(Name);
#endif
}

} // namespace orvik::testing
