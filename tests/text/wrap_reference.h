// A plain word wrap of a whole stored text, written from the rules alone with string searches:
// the reference the line list's and the editor's incremental re-wrapping are checked against.
#pragma once

#include "text/line_list.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace orvik::testing {

struct TReferenceLayout {
  bool Wrap = true;
  std::size_t Width = 20;
  std::size_t TabDefault = 4;
  // Explicit tab stops, 0-based and ascending.
  std::vector<std::size_t> TabStops;
  bool UseOverride = false;
  std::string Override = ":>|";
};

struct TReferencePiece {
  std::string Text;
  // The piece continues the wrapped line before it.
  bool Continues = false;
  bool operator==(const TReferencePiece&) const = default;
};

inline std::ostream& operator<<(std::ostream& Out, const TReferencePiece& P) {
  return Out << (P.Continues ? "+" : "") << '"' << P.Text << '"';
}

namespace reference_detail {
inline const std::string& Blanks() {
  static const std::string All = [] {
    std::string S;
    for (int C = 0; C <= 32; ++C) S += static_cast<char>(C);
    return S;
  }();
  return All;
}

inline std::size_t NextTab(const TReferenceLayout& L, std::size_t Column) {
  for (std::size_t Stop : L.TabStops)
    if (Stop > Column) return Stop;
  return (Column / L.TabDefault + 1) * L.TabDefault;
}

// The length of the first piece of Rest, a paragraph's remainder.
inline std::size_t FirstPiece(const std::string& Rest, bool Tabs, const TReferenceLayout& L) {
  const std::string Shown = Rest.back() == '\r' ? Rest.substr(0, Rest.size() - 1) : Rest;
  const std::size_t W = std::max<std::size_t>(L.Width, 20);
  if (Tabs) {
    // The characters whose columns start before the width less a tab distance.
    const std::size_t Limit = W > L.TabDefault + 1 ? W - L.TabDefault : 1;
    std::size_t Fitting = 0, Column = 0;
    while (Fitting < Shown.size() && Column < Limit)
      Column = Shown[Fitting++] == '\t' ? NextTab(L, Column) : Column + 1;
    if (Fitting == Shown.size()) return Rest.size();
    // The last blank among the characters up to the first one that did not fit.
    const std::size_t Blank = Shown.find_last_of(Blanks(), Fitting);
    return Blank == std::string::npos || Blank == 0 ? Fitting : Blank + 1;
  }
  if (Shown.size() <= W) return Rest.size();
  const std::size_t Blank = Shown.find_last_of(Blanks(), W - 1);
  if (Blank == std::string::npos || Blank == 0) return W;
  const std::size_t After = Rest.find_first_not_of(Blanks(), Blank);
  return After == std::string::npos ? Rest.size() : After;
}
} // namespace reference_detail

// The pieces Stored (CR line breaks) is shown in.
inline std::vector<TReferencePiece> ReferenceWrap(const std::string& Stored,
                                                  const TReferenceLayout& L) {
  constexpr std::size_t NodeLimit = 65535;
  std::vector<TReferencePiece> Pieces;
  for (std::size_t Start = 0; Start < Stored.size();) {
    std::size_t End = Stored.find('\r', Start);
    End = End == std::string::npos ? Stored.size() : End + 1;
    std::string Rest = Stored.substr(Start, End - Start);
    Start = End;
    const bool Whole = !L.Wrap || (L.UseOverride && L.Override.find(Rest[0]) != std::string::npos);
    if (Whole) {
      // One node, or over-long segments of 2049 characters when one node cannot hold it.
      if (Rest.size() > NodeLimit)
        for (; Rest.size() > 2048; Rest.erase(0, 2049)) Pieces.push_back({Rest.substr(0, 2049)});
      if (!Rest.empty()) Pieces.push_back({Rest, false});
      continue;
    }
    const bool Tabs = Rest.find('\t') != std::string::npos;
    bool First = true;
    while (!Rest.empty()) {
      std::size_t N = std::min(reference_detail::FirstPiece(Rest, Tabs, L), NodeLimit);
      // The line break never stands alone on a row.
      if (Rest.size() == N + 1 && Rest.back() == '\r') N = N < NodeLimit ? N + 1 : N - 1;
      Pieces.push_back({Rest.substr(0, N), !First});
      Rest.erase(0, N);
      First = false;
    }
  }
  return Pieces;
}

// The rows a line list shows, in the same form.
inline std::vector<TReferencePiece> RowsOf(const TLineList& Lines) {
  std::vector<TReferencePiece> Rows;
  for (const TLineNode* Node = Lines.First(); Node; Node = Node->Next)
    Rows.push_back(
        {std::string(Node->Text, Node->Len), (Node->GutterIcons & giWrapContinuation) != 0});
  return Rows;
}

} // namespace orvik::testing
