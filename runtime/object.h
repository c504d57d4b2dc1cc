// TObject: the common base of the runtime layer's classes.
#pragma once

namespace orvik {

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

} // namespace orvik
