// Comparing the compiled tables of two highlighters, table by table.
#include "highlighter/table_compare.h"

#include "highlighter/orvik_parser.h"

namespace orvik {

namespace {
// Decides whether two highlighters hold equal tables, stopping at the first difference. SameTables
// compares the settings, font, words and whole tables, then goes through the values 0..255 for
// what is reached one value at a time. SameWords compares by position, so equal words in another
// order count as different.
bool SameWords(const TSyntaxKeywords& A, const TSyntaxKeywords& B) {
  const TStringList& WordsA = A.WordList();
  const TStringList& WordsB = B.WordList();
  // Equal counts make each index of the loop valid in both lists.
  if (WordsA.Count() != WordsB.Count()) return false;
  for (int I = 0; I < WordsA.Count(); ++I) {
    const auto* EndA = static_cast<const TEndStyleObject*>(WordsA.GetObject(I));
    const auto* EndB = static_cast<const TEndStyleObject*>(WordsB.GetObject(I));
    if (WordsA.Get(I) != WordsB.Get(I) || EndA->Follow != EndB->Follow ||
        EndA->States != EndB->States || EndA->Value != EndB->Value)
      return false;
  }
  return true;
}
} // namespace

bool SameTables(const TOrvikParser& A, const TOrvikParser& B) {
  if (!(A.Settings() == B.Settings()) || A.FontName() != B.FontName() ||
      A.FontSize() != B.FontSize() || !SameWords(A.Keywords(), B.Keywords()) ||
      A.MainTokens() != B.MainTokens() || A.TableStates() != B.TableStates() ||
      A.NoStateTables() != B.NoStateTables() || A.GetStyleMap() != B.GetStyleMap() ||
      A.GetStyleSlots() != B.GetStyleSlots() || A.KeyTable() != B.KeyTable())
    return false;
  for (int I = 0; I < 256; ++I) {
    const auto Value = static_cast<std::uint8_t>(I);
    if (A.ContextStates(Value) != B.ContextStates(Value) || A.Handler(Value) != B.Handler(Value) ||
        A.TokenValueInfo(Value) != B.TokenValueInfo(Value))
      return false;
    const TTokenTable* TableA = A.StateTable(Value);
    const TTokenTable* TableB = B.StateTable(Value);
    // A table missing on one side only is a difference; when both exist, their contents are
    // compared and not their addresses.
    if ((TableA == nullptr) != (TableB == nullptr) || (TableA && *TableA != *TableB)) return false;
  }
  return true;
}

} // namespace orvik
