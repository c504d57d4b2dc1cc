// Form descriptions: a small text format for components, their properties and binary data.
#pragma once

#include "runtime/exceptions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

ORVIK_EXCEPTION_CLASS(EFormError, EStreamError);

struct TFormProperty {
  enum TKind { fpString, fpInteger, fpBoolean, fpBinary };

  std::string Name;
  TKind Kind = fpString;
  std::string Text;
  std::int64_t Integer = 0;
  bool Boolean = false;
  std::vector<std::uint8_t> Data;
};

// One component: "object Name: ClassName", its properties, the components it holds, "end".
struct TFormObject {
  std::string Name;
  std::string ClassName;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;

  // The property or direct child of that name (compared ignoring A..Z case), or null.
  const TFormProperty* FindProperty(std::string_view PropertyName) const;
  const TFormObject* FindChild(std::string_view ChildName) const;
};

// Objects nest at most this deep.
constexpr int MaxFormNesting = 32;

// Reads one object; raises EFormError naming the line of the first fault.
TFormObject ReadFormDescription(std::string_view Text);
std::string WriteFormDescription(const TFormObject& Object);

} // namespace orvik
