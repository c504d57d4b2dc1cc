// TTemplates: the editor's text templates, found by a prefix of their name typed before Ctrl+J.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvik {

struct TTemplate {
  std::string Name;
  std::string Description;
  // Lines may be separated by CR LF, LF or CR; a "|" marks where the caret goes.
  std::string Replacement;
};

// Kept in name order; names compare without regard to the case of A..Z.
class TTemplates {
public:
  // Replaces a template of the same name.
  void Add(const TTemplate& Template);
  void Clear() { FItems.clear(); }
  bool Empty() const { return FItems.empty(); }
  const std::vector<TTemplate>& Items() const { return FItems; }
  // The first template whose name starts with Prefix, or null (also for an empty prefix).
  const TTemplate* FindPrefix(std::string_view Prefix) const;

private:
  std::vector<TTemplate> FItems;
};

} // namespace orvik
