// THighlighterClient: what a highlighter sees of an editor that uses it.
#pragma once

#include "runtime/component.h"

namespace orvik {

// A highlighter keeps the editors bound to it and tells them when its tables change; it
// knows nothing else of them.
class THighlighterClient : public TComponent {
public:
  using TComponent::TComponent;

  // The highlighter's tables were compiled or loaded anew: take them over again.
  virtual void HighlighterTablesChanged() = 0;
};

} // namespace orvik
