// TLineList: the editor text as a doubly linked list of line nodes, with its pools and primitives.
#pragma once

#include "text/block_pool.h"
#include "text/line_node.h"
#include "text/scan_checkpoint.h"
#include "text/style_store.h"
#include "text/word_wrap.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orvik {

// Where a text offset lies: its node, the index of the line the node is part of and the offset
// of the node's first character.
struct TLinePos {
  TLineNode* Node = nullptr;
  std::int32_t Line = 0;
  std::int32_t Start = 0;
};

// A whole line: its first node's position, its last node, its characters with the line break
// and whether any of its nodes holds a tab.
struct TLineSpan {
  TLinePos First;
  const TLineNode* Last = nullptr;
  std::int32_t Len = 0;
  bool Tabs = false;
};

// Every node with its text comes from the list's pool and goes back to it, and its styles
// from the list's style store. Lookups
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
  // The lines: a line of segments counts once.
  std::int32_t Count() const { return FCount - FSegments; }
  std::int32_t NodeCount() const { return FCount; }
  std::int32_t TextLength() const { return FTextLength; }
  // The largest node length, or the widest line a view has shown when that is wider; while
  // some line is kept in segments, at least the text's length.
  std::int32_t MaxLineLength() const {
    return FSegments > 0 ? std::max(FMaxLineLength, FTextLength) : FMaxLineLength;
  }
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
  // The line holding Pos: its first node and that node's offset; a position at the end of a
  // text that ends with CR lies on the empty last line, whose index is Count(), at the last
  // node.
  TLinePos FindLine(std::int32_t Pos);
  // The first node of the line At's node is part of.
  TLinePos LineStart(TLinePos At);
  // The line that starts with First; the last line looked up is remembered, so that asking
  // again for a line kept in segments does not walk them.
  TLineSpan Span(const TLineNode& First) const;
  // The characters of the line that starts with First, its line break included.
  std::int32_t LineLength(const TLineNode& First) const { return Span(First).Len; }
  // The last node of the line that starts with First.
  const TLineNode& LineEnd(const TLineNode& First) const { return *Span(First).Last; }
  // The last index in the line that starts with First at which a caret stands on it (see
  // TLineNode::RowEnd).
  std::int32_t LastCaretIndex(const TLineNode& First) const {
    const TLineSpan Line = Span(First);
    return Line.Len - Line.Last->Len + Line.Last->RowEnd();
  }
  // The first node of line Index, clamped to the lines that exist.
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
  // Room for the nodes of about Bytes more characters that loading is about to append.
  void ReserveNodes(std::int64_t Bytes);

  // Node's Len style bytes into Out; false, Out untouched, when it has none.
  bool ReadStyles(const TLineNode& Node, std::uint8_t* Out) const {
    if (!Node.Styles) return false;
    FStyles.Read(Node.Styles, Node.Len, Out);
    return true;
  }
  // Node's style bytes in Scratch, which grows to hold them; null when it has none.
  const std::uint8_t* StylesOf(const TLineNode& Node, std::vector<std::uint8_t>& Scratch) const;
  // The style byte at Index of Node, 0 when it has none.
  std::uint8_t StyleAt(const TLineNode& Node, std::int32_t Index) const {
    return Node.Styles ? FStyles.At(Node.Styles, Node.Len, Index) : 0;
  }
  // Node's checkpoint; none when it has no styles.
  TScanCheckpoint Checkpoint(const TLineNode& Node) const {
    return Node.Styles ? FStyles.Checkpoint(Node.Styles) : TScanCheckpoint{};
  }
  // Node's styles become its Len bytes from Styles, with Checkpoint.
  void WriteStyles(TLineNode& Node, const std::uint8_t* Styles, const TScanCheckpoint& Checkpoint);
  // WriteStyles from a buffer readable StyleReadAhead bytes past the line's, as the
  // highlighting pass keeps one, without a copy.
  static constexpr std::int32_t StyleReadAhead = TStyleStore::ReadAhead;
  void WriteStylesAhead(TLineNode& Node, const std::uint8_t* Styles,
                        const TScanCheckpoint& Checkpoint) {
    DropStyles(Node);
    Node.Styles = FStyles.Store(Styles, Node.Len, Checkpoint);
    ++FStyledNodes;
  }
  // A writer of style runs for lines of this list, for WriteStyleRuns.
  TStyleRunWriter StyleRunWriter() { return TStyleRunWriter(FStyles); }
  // Node's styles become the runs Runs wrote for its Len characters, with Checkpoint; a node
  // that holds them already keeps its block.
  void WriteStyleRuns(TLineNode& Node, const TStyleRunWriter& Runs,
                      const TScanCheckpoint& Checkpoint) {
    if (Node.Styles &&
        FStyles.HoldsRuns(Node.Styles, Node.Len, Runs.Runs(), Runs.Size(), Checkpoint))
      return;
    DropStyles(Node);
    Node.Styles = FStyles.StoreRuns(Runs.Runs(), Runs.Size(), Node.Len, Checkpoint);
    ++FStyledNodes;
  }
  // The style bytes of the first Len characters Runs wrote.
  void ReadStyleRuns(const TStyleRunWriter& Runs, std::int32_t Len, std::uint8_t* Out) const {
    FStyles.ReadRuns(Runs.Runs(), Len, Out);
  }
  // Puts the runs of Node's characters [From, To) to Out; Node has styles.
  void CopyStyleRuns(const TLineNode& Node, std::int32_t From, std::int32_t To,
                     TStyleRunWriter& Out) const {
    FStyles.CopyRuns(Node.Styles, Node.Len, From, To, Out);
  }
  void DropStyles(TLineNode& Node) {
    if (!Node.Styles) return;
    FStyles.Release(Node.Styles, Node.Len);
    Node.Styles = 0;
    --FStyledNodes;
  }
  // Some node has styles.
  bool HasStyles() const { return FStyledNodes > 0; }
  // Drops every node's styles and flags it lfRestyled; the rescan starts at the first node.
  void ClearAllStyles();

private:
  TLineNode* MakeNode(std::int32_t Len, std::uint32_t Flags);
  void SetSegment(TLineNode& Node, bool Segment);
  TLineNode* NewNode(const char* Chars, std::int32_t Len, std::uint32_t Flags,
                     bool MayHoldTabs = true);
  void FreeNode(TLineNode* Node);
  void Unlink(TLineNode* Node);
  void LinkBetween(TLineNode* Node, TLineNode* Prev, TLineNode* Next);
  // Node with room for NewLen characters, which may move it; returns where it is now.
  TLineNode* SetNodeLength(TLineNode* Node, std::int32_t NewLen);
  void CountLength(std::int32_t Len, int Delta);
  void ForgetCachesFrom(std::int32_t Start);
  TLinePos WalkTo(TLinePos From, std::int32_t Pos) const;
  static TLineSpan WalkLine(TLinePos First);
  void RememberLine(const TLinePos& First) { FLine = WalkLine(First); }
  std::int32_t RewrapParagraph(TLinePos& At, const TWrapLayout& Layout, std::int32_t RestyledNodes);
  void ReplaceNodes(std::int32_t Start, std::size_t PieceFrom, std::size_t OldTo,
                    std::size_t PieceTo, const char* Text);
  void CopyStyles(TLineNode& Piece, std::int32_t PieceStart, std::size_t Source,
                  std::int32_t SourceStart);
  TLinePos BuildNodes(const char* Chars, std::int32_t Len, TLineNode* Prev, TLineNode* Next,
                      std::int32_t Start, std::int32_t FirstLine, std::uint16_t GutterIcons,
                      const TLineDecoration& Decoration, std::uint32_t FirstFlags,
                      std::int32_t RestyledNodes);

  // The nodes with their text.
  TBlockPool FNodePool{alignof(TLineNode)};
  TStyleStore FStyles;
  TLineNode* FFirst = nullptr;
  TLineNode* FLast = nullptr;
  std::int32_t FCount = 0;
  // The nodes flagged lfSegment.
  std::int32_t FSegments = 0;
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
  // The last line looked up; its First.Node is null once an edit made it stale.
  mutable TLineSpan FLine;
  std::vector<char> FSpliceBuffer;
  // Work lists of a re-wrap: a paragraph's nodes, its new piece lengths, the nodes made.
  std::vector<TLineNode*> FWrapNodes;
  std::vector<std::int32_t> FWrapPieces;
  std::vector<TLineNode*> FWrapMade;
  // The style bytes WriteStyles copies, with room to read ahead.
  std::vector<std::uint8_t> FPaddedStyles;
  // The style bytes of a piece being made and of a node it is cut from.
  std::vector<std::uint8_t> FWrapStyles;
  std::vector<std::uint8_t> FWrapSourceStyles;
};

} // namespace orvik
