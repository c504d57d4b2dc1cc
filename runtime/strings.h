// TStrings and TStringList: lists of strings, each with an associated object.
#pragma once

#include "runtime/events.h"
#include "runtime/object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

class TStream;

class TStrings : public TObject {
public:
  virtual int Count() const = 0;
  virtual std::string Get(int Index) const = 0;
  virtual void Put(int Index, const std::string& S);
  virtual TObject* GetObject(int Index) const;
  virtual void PutObject(int Index, TObject* Object);
  virtual void Insert(int Index, const std::string& S) = 0;
  virtual void Delete(int Index) = 0;
  virtual void Clear() = 0;

  virtual int Add(const std::string& S);
  int AddObject(const std::string& S, TObject* Object);
  void InsertObject(int Index, const std::string& S, TObject* Object);
  virtual void AddStrings(const TStrings& Strings);
  void Assign(const TStrings& Source);
  virtual int IndexOf(std::string_view S) const;
  int IndexOfObject(const TObject* Object) const;

  // Text joins the strings, each followed by CR LF; setting it splits at CR LF, LF or CR.
  virtual std::string Text() const;
  virtual void SetText(std::string_view Value);

  virtual void LoadFromStream(TStream& Stream);
  virtual void SaveToStream(TStream& Stream) const;
  void LoadFromFile(const std::string& FileName);
  void SaveToFile(const std::string& FileName) const;

  void BeginUpdate();
  void EndUpdate();

  std::string operator[](int Index) const { return Get(Index); }

protected:
  // Called with true when the first BeginUpdate starts and with false when the last EndUpdate ends.
  virtual void SetUpdateState(bool) {}
  void CheckIndex(int Index, int Limit) const;
  int UpdateCount() const { return FUpdateCount; }

private:
  int FUpdateCount = 0;
};

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
public:
  TStringList() = default;
  ~TStringList() override;

  int Count() const override { return static_cast<int>(FItems.size()); }
  std::string Get(int Index) const override;
  void Put(int Index, const std::string& S) override;
  TObject* GetObject(int Index) const override;
  void PutObject(int Index, TObject* Object) override;
  void Insert(int Index, const std::string& S) override;
  void Delete(int Index) override;
  void Clear() override;
  int Add(const std::string& S) override;
  int IndexOf(std::string_view S) const override;

  // Binary search of a sorted list; Index receives the position where S is or would be.
  bool Find(std::string_view S, int& Index) const;
  void Sort();

  bool Sorted() const { return FSorted; }
  void SetSorted(bool Value);
  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool Value);
  // When set, the list frees the objects of the items it deletes or clears.
  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

protected:
  void SetUpdateState(bool Updating) override;

private:
  struct Item {
    std::string Text;
    TObject* Object = nullptr;
  };
  int Compare(std::string_view A, std::string_view B) const;
  void InsertItem(int Index, const std::string& S);
  void Changing();
  void Changed();
  void FreeObject(Item& I);

  std::vector<Item> FItems;
  bool FSorted = false;
  bool FCaseSensitive = false;
  bool FOwnsObjects = false;
  TDuplicates FDuplicates = TDuplicates::dupIgnore;
};

// Folds only the letters A..Z to a..z; every other byte stays as it is.
char FoldCase(char C);
std::string LowerCase(std::string_view S);
std::string UpperCase(std::string_view S);
// Compares with A..Z folded to a..z: negative, 0 or positive.
int CompareText(std::string_view A, std::string_view B);
bool SameText(std::string_view A, std::string_view B);

} // namespace orvik
