// TOrvikStrings: the Lines view of the editor text, carried out through edit-control messages.
#pragma once

#include "runtime/strings.h"

#include <string>

namespace orvik {

class TOrvik;

class TOrvikStrings : public TStrings {
public:
  explicit TOrvikStrings(TOrvik& Editor) : FEditor(Editor) {}

  int Count() const override;
  std::string Get(int Index) const override;
  void Put(int Index, const std::string& S) override;
  void Insert(int Index, const std::string& S) override;
  void Delete(int Index) override;
  void Clear() override;
  void AddStrings(const TStrings& Strings) override;
  std::string Text() const override;
  void SetText(std::string_view Value) override;
  void LoadFromStream(TStream& Stream) override;
  void SaveToStream(TStream& Stream) const override;
  void LoadFromFile(const std::string& FileName);
  void SaveToFile(const std::string& FileName) const;

protected:
  void SetUpdateState(bool Updating) override;

private:
  void InsertAt(std::int32_t Start, const std::string& S) const;

  TOrvik& FEditor;
};

// Converts every CR, LF, CR LF and LF CR line break to CR LF.
std::string AdjustLineBreaks(std::string_view S);

} // namespace orvik
