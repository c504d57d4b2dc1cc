// TLineList: the editor text as a doubly linked list of line nodes, with its pools and primitives.
#pragma once

#include "text/block_pool.h"
#include "text/line_node.h"
#include "text/scan_checkpoint.h"
#include "text/word_wrap.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orvik {

// Where a text offset lies: its node, line index and the offset of the node's first character.
struct TLinePos {
  TLineNode* Node = nullptr;
  std::int32_t Line = 0;
  std::int32_t Start = 0;
};

// Every node, its text and its styles come from the list's pools and go back to them. Lookups
// start from the nearest of the first and last node, the last position found and the owner's
// top line; an edit forgets the remembered positions it may have made stale.
class TLineList {
public:
  TLineList();
  ~TLineList();
  TLineList(const TLineList&) = delete;
  TLineList& operator=(const TLineList&) = delete;

  TLineNode* First() const { return FFirst; }
  TLineNode* Last() const { return FLast; }
  std::int32_t Count() const { return FCount; }
  std::int32_t TextLength() const { return FTextLength; }
  // The largest node length, or the widest line a view has shown when that is wider.
  std::int32_t MaxLineLength() const { return FMaxLineLength; }
  // A view shows a line of Columns visual columns (tabs make it wider than it is stored).
  void WidenMaxLineLength(std::int32_t Columns) {
    if (Columns > FMaxLineLength) FMaxLineLength = Columns;
  }

  TLineDecoration Decoration(const TLineNode& Node) const;
  void SetDecoration(TLineNode& Node, const TLineDecoration& Value);

  // The first node whose highlighting must be computed again, or null. Edits set it when it
  // is null; unlinking the node forgets it.
  TLineNode* RescanFrom() const { return FRescanFrom; }
  void SetRescanFrom(TLineNode* Node) { FRescanFrom = Node; }

  // The node holding Pos, with that node's own line index; a position at the end of a node
  // belongs to the next. Null for an empty text.
  TLinePos Locate(std::int32_t Pos);
  // Locate, but a position at the end of a text that ends with CR lies on the empty last
  // line, whose index is Count().
  TLinePos FindLine(std::int32_t Pos);
  // The node of line Index, clamped to the lines that exist.
  TLinePos LineByIndex(std::int32_t Index);
  // The text offset of line Line: Count() stands for the empty last line after a final CR;
  // -1 for a line that does not exist.
  std::int32_t LineOffset(std::int32_t Line);
  // The number of line breaks (stored CRs) in [From, To).
  std::int32_t CountLineBreaks(std::int32_t From, std::int32_t To);

  // The owner's top line, a start for lookups; Node is null once an edit made it stale.
  const TLinePos& Top() const { return FTop; }
  void SetTop(const TLinePos& Top) { FTop = Top; }
  // False when a lookup would have to start from the first or the last node.
  bool HasLookupStart() const { return FFound.Node || FTop.Node; }

  // Splices Len normalised characters into the text at Pos. One character that is no CR
  // goes into its node in place; otherwise the node is rebuilt and cut into lines, of which
  // the first RestyledNodes are flagged lfRestyled.
  void Splice(std::int32_t Pos, const char* Piece, std::int32_t Len, std::int32_t RestyledNodes);
  // Removes the characters of [Start, End), a part of the text, joining the lines around it;
  // a joined line too long for one node is cut as Splice cuts.
  void Delete(std::int32_t Start, std::int32_t End, std::int32_t RestyledNodes);
  // Removes every node at once.
  void Clear();
  // Exchanges the whole text with Other's: the nodes, their pools and what each list
  // remembers of its nodes go together.
  void Swap(TLineList& Other) noexcept;

  // What a re-wrap did: the text offsets of the first paragraph it laid out and of the end of
  // the last, and how many lines it added (fewer than none when it joined pieces).
  struct TRewrap {
    std::int32_t Start = 0;
    std::int32_t End = 0;
    std::int32_t LinesAdded = 0;
  };
  // Lays out the paragraphs from the one holding From through the one holding To (a paragraph
  // that starts at To included) as Layout says. Nodes that already hold a piece of the new
  // layout stay as they are; the others are made anew from the text, flagged lfPaint and
  // lfRestyled, with the style bytes of what they were cut from. When lines were added or
  // removed, the first RestyledNodes nodes after the nodes kept behind a change are flagged.
  TRewrap Rewrap(std::int32_t From, std::int32_t To, const TWrapLayout& Layout,
                 std::int32_t RestyledNodes);
  // Forgets the widest line views have shown: the longest node sets the length again.
  void ResetMaxLineLength();
  // A new last node of Len characters with Flags, for loading: the caller fills its Text,
  // whose characters are undefined, in their stored form.
  char* AppendNode(std::int32_t Len, std::uint32_t Flags);

  // A new block for Node's style bytes and checkpoint; Node has none. The bytes are undefined.
  std::uint8_t* NewStyles(TLineNode& Node) {
    Node.Styles = static_cast<std::uint8_t*>(FTextPool.Allocate(StylesBlockSize(Node.Len)));
    ++FStyledNodes;
    return Node.Styles;
  }
  void DropStyles(TLineNode& Node) {
    if (!Node.Styles) return;
    FTextPool.Release(Node.Styles, StylesBlockSize(Node.Len));
    Node.Styles = nullptr;
    --FStyledNodes;
  }
  // Some node has styles.
  bool HasStyles() const { return FStyledNodes > 0; }
  // Drops every node's styles and flags it lfRestyled; the rescan starts at the first node.
  void ClearAllStyles();

private:
  TLineNode* MakeNode(std::int32_t Len, std::uint32_t Flags);
  TLineNode* NewNode(const char* Chars, std::int32_t Len, std::uint32_t Flags,
                     bool MayHoldTabs = true);
  void FreeNode(TLineNode* Node);
  void Unlink(TLineNode* Node);
  void LinkBetween(TLineNode* Node, TLineNode* Prev, TLineNode* Next);
  void SetNodeLength(TLineNode& Node, std::int32_t NewLen);
  void CountLength(std::int32_t Len, int Delta);
  void ForgetCachesFrom(std::int32_t Start);
  TLinePos WalkTo(TLinePos From, std::int32_t Pos) const;
  std::int32_t RewrapParagraph(TLinePos& At, const TWrapLayout& Layout, std::int32_t RestyledNodes);
  void ReplaceNodes(std::int32_t Start, std::size_t PieceFrom, std::size_t OldTo,
                    std::size_t PieceTo, const char* Text);
  void CopyStyles(TLineNode& Piece, std::int32_t PieceStart, std::size_t Source,
                  std::int32_t SourceStart);
  TLinePos BuildNodes(const char* Chars, std::int32_t Len, TLineNode* Prev, TLineNode* Next,
                      std::int32_t Start, std::int32_t FirstLine, std::uint16_t GutterIcons,
                      const TLineDecoration& Decoration, std::uint32_t FirstFlags,
                      std::int32_t RestyledNodes);

  TBlockPool FNodePool{alignof(TLineNode)};
  TBlockPool FTextPool{1};
  TLineNode* FFirst = nullptr;
  TLineNode* FLast = nullptr;
  std::int32_t FCount = 0;
  std::int32_t FTextLength = 0;
  std::int32_t FMaxLineLength = 0;
  std::int32_t FStyledNodes = 0;
  // FLengthCounts[n] counts the nodes of length n, so the longest is found without a walk.
  std::vector<std::int32_t> FLengthCounts;
  std::unordered_map<const TLineNode*, TLineDecoration> FDecorations;
  TLineNode* FRescanFrom = nullptr;
  TLinePos FTop;
  // The last position found, so that editing and appending do not walk from the top.
  TLinePos FFound;
  std::vector<char> FSpliceBuffer;
  // Work lists of a re-wrap: a paragraph's nodes, its new piece lengths, the nodes made.
  std::vector<TLineNode*> FWrapNodes;
  std::vector<std::int32_t> FWrapPieces;
  std::vector<TLineNode*> FWrapMade;
};

} // namespace orvik
