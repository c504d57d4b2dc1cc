// Event types in the component style: callables that are empty until assigned.
#pragma once

#include "runtime/object.h"

#include <functional>

namespace orvik {

// An event handler; calling an unassigned event is the caller's choice to skip:
// test with `if (OnX)` before firing.
template <typename... Args> using TEvent = std::function<void(Args...)>;

using TNotifyEvent = TEvent<TObject* /*Sender*/>;

} // namespace orvik
