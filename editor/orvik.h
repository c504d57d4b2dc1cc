// TOrvik: the syntax-highlighting editor control; its text store, editing and undo.
#pragma once

#include "editor/caret_shape.h"
#include "editor/editor_text.h"
#include "editor/marks.h"
#include "editor/mouse_state.h"
#include "editor/named_positions.h"
#include "editor/orvik_drag_data.h"
#include "editor/orvik_types.h"
#include "editor/scan_state_numbers.h"
#include "editor/templates.h"
#include "editor/undo_stack.h"
#include "language/byte_set.h"
#include "language/highlighter_client.h"
#include "language/key_map.h"
#include "language/style_slot.h"
#include "language/tab_columns.h"
#include "platform/canvas.h"
#include "platform/window_host.h"
#include "runtime/component.h"
#include "runtime/events.h"
#include "runtime/messages.h"
#include "runtime/shift_state.h"
#include "runtime/streams.h"
#include "runtime/strings.h"
#include "runtime/text_file_format.h"
#include "spelling/line_speller.h"
#include "spelling/misspelling_store.h"
#include "text/line_list.h"
#include "text/text_normalizer.h"
#include "text/word_wrap.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvik {

class TBufferedWriter;
class TCustomOrvikParser;
class TPrinter;
struct TExportLook;
struct TLanguageSettings;
class TEdStream;
class TREParser;
struct TSearchState;
class TLinePainter;
class TOrvikStrings;
class TRescanPass;

class TOrvik : public THighlighterClient {
public:
  static constexpr std::int32_t MaxTabStops = TabColumnCount;
  static constexpr std::int32_t FallbackCharWidth = 7;
  static constexpr std::int32_t FallbackLineHeight = 17;

  explicit TOrvik(TComponent* AOwner);
  ~TOrvik() override;

  // The window the control is shown in; without one the control has no window handle.
  void SetHost(TWindowHost* Host);
  TWindowHost* Host() const { return FHost; }
  bool HandleAllocated() const { return FHost != nullptr; }

  // The edit-control messages and the private EDM_ messages: WndProc unpacks their parameters
  // and calls the typed methods below, which are the programming interface. Each method that
  // changes what is shown refreshes the view itself, unless its Redraw is false.
  LRESULT Perform(UINT Msg, WPARAM WParam, LPARAM LParam) { return WndProc(Msg, WParam, LParam); }
  virtual LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam);
  // Ends every operation that may have changed something (re-highlighting, OnChange).
  virtual void Changed();
  void Loaded() override;
  // Takes over the active highlighter's tables again when they changed.
  void HighlighterTablesChanged() override;

  // Text and Lines.
  TOrvikStrings& Lines() { return *FLines; }
  void SetLines(const TStrings& Value);
  std::string Text();
  void SetText(std::string_view Value);
  // The whole text with one LF per line break, as SaveToStream writes it in sfUNIX: a copy
  // of the stored pieces, nothing else done, and the selection and the undo log untouched.
  std::string UnixText();
  // The text in CR LF form: at most Size - 1 characters of it and a NUL into Buffer; returns
  // the number of characters (WM_GETTEXT).
  std::int32_t GetTextBuf(char* Buffer, std::int32_t Size);
  // The length of the text in CR LF form (WM_GETTEXTLENGTH).
  std::int32_t GetTextLen();
  // Loads the NUL-terminated Text; null loads an empty text (WM_SETTEXT).
  void SetTextBuf(const char* Text);
  void Clear();
  void LoadFromStream(TStream& Stream);
  void LoadFromFile(const std::string& FileName);
  void SaveToStream(TStream& Stream);
  // Replaces the file only once the whole text was written to it (see TOutputFile); a save
  // that fails leaves the file, the undo log and Modified as they were.
  void SaveToFile(const std::string& FileName);
  // Inserts the rest of Stream in place of the selection as one undo step; ExplicitLength
  // reads NUL bytes as text, otherwise the first NUL ends it (EDM_STREAMIN).
  void StreamIn(TStream& Stream, bool ExplicitLength, bool Redraw = true);
  // Writes the selection in the form of the stream-out format bits (EDM_STREAMOUT).
  void StreamOut(std::uint32_t Format, TStream& Stream);
  // The selection as StreamOut writes it, and a NUL, into Buffer (null: only the count);
  // returns the number of characters (EDM_GETSELTEXT).
  std::int32_t GetSelText(std::uint32_t Format, char* Buffer);
  TSaveFormat SaveFormat() const { return FSaveFormat; }
  void SetSaveFormat(TSaveFormat Value) { FSaveFormat = Value; }
  bool Modified() const { return FUndoLog && !FUndoLog->AtSavedPoint(); }
  void SetModified(bool Value);
  // The title of exported pages and printed headers; loading and saving a file set it to the
  // file's name when orvTitleAsFilename is set.
  const std::string& DocumentTitle() const { return FDocumentTitle; }
  void SetDocumentTitle(const std::string& Value) { FDocumentTitle = Value; }
  // The file the text was read from or written to, for callers that do the file work
  // themselves: with orvTitleAsFilename it becomes the title, as LoadFromFile and SaveToFile
  // make it.
  void NoteFileName(const std::string& FileName);
  const std::string& Version() const { return FVersion; }
  void SetVersion(const std::string&) {}
  const std::string& About() const { return FAbout; }
  void SetAbout(const std::string& Value) { FAbout = Value; }
  const std::string& Settings() const { return FAbout; }
  void SetSettings(const std::string& Value) { FAbout = Value; }
  TNotifyEvent OnChange;

  // Exchanges the text shown for Text, which takes the shown one with its styles, bookmarks,
  // marks, named positions and view: a caller that keeps several texts and shows one at a time
  // swaps them in turn instead of copying them. The selection goes to the start of the text
  // now shown; the undo log stays where it is (SwapUndoLog moves it).
  void SwapText(TEditorText& Text);
  // How the editor lays its text out now.
  TTextLayout TextLayout() const;

  // The line list, read-only for painting, the scanner and tests.
  const TLineList& LineList() const { return FLineList; }
  TLineNode* FirstLine() const { return FLineList.First(); }
  TLineNode* LastLine() const { return FLineList.Last(); }
  std::int32_t LineCount() const { return FLineList.Count(); }
  std::int32_t TextLength() const { return FLineList.TextLength(); }
  std::int32_t MaxLineLength() const { return FLineList.MaxLineLength(); }
  std::int32_t TopLine() const { return FTopLine; }
  TLineDecoration LineDecoration(const TLineNode& Node) const { return FLineList.Decoration(Node); }
  void SetLineDecoration(TLineNode& Node, const TLineDecoration& Value) {
    FLineList.SetDecoration(Node, Value);
  }
  TLinePos FindLine(std::int32_t Pos);
  TLinePos LineByIndex(std::int32_t Index) { return FLineList.LineByIndex(Index); }
  // The text offset of line Line, -1 for the caret's; -1 when the line does not exist
  // (EM_LINEINDEX).
  std::int32_t LineIndex(std::int32_t Line);
  // The line of text offset Pos, -1 for the caret (EM_LINEFROMCHAR).
  std::int32_t LineFromChar(std::int32_t Pos);
  // The length without its line break of the line holding Pos (EM_LINELENGTH).
  std::int32_t LineLength(std::int32_t Pos);
  // Copies at most Size characters of line Line without its break; returns how many
  // (EM_GETLINE).
  std::int32_t GetLine(std::int32_t Line, char* Buffer, std::int32_t Size);
  void ClearAllStyles();
  // Gives the lines from Range[0] to Range[1] (null: all) the style bytes of Buffer, node
  // after node (EDM_SETSTYLES); GetStyles copies them out, zeros for a line without
  // (EDM_GETSTYLES).
  void SetStyles(const std::int32_t* Range, const std::uint8_t* Buffer);
  void GetStyles(const std::int32_t* Range, std::uint8_t* Buffer);
  std::uint32_t ChangeFlags() const { return FChangeFlags; }
  TLineNode* RescanFrom() const { return FLineList.RescanFrom(); }
  void SetRescanFrom(TLineNode* Node) { FLineList.SetRescanFrom(Node); }

  // Selection.
  std::int32_t SelAnchor() const { return FSelAnchor; }
  std::int32_t CaretOffset() const { return FCaretPos; }
  std::int32_t SelStart() const { return std::min(FSelAnchor, FCaretPos); }
  void SetSelStart(std::int32_t Value);
  std::int32_t SelLength();
  void SetSelLength(std::int32_t Value);
  std::string SelText();
  void SetSelText(const std::string& Value);
  void SelectAll();
  // Anchor -1 selects the whole text (EDM_SELECTION).
  void SetSelection(std::int32_t Anchor, std::int32_t Caret, bool Redraw = true);
  // The caret as a 1-based visual column and a 1-based line.
  TPoint CaretPos();
  std::int32_t GoalColumn() const { return FGoalColumn; }
  void SetKeepGoalColumn(bool Value) { FKeepGoalColumn = Value; }
  // Replaces the selection by NewText (null: deletes it) as one undo step (EDM_REPLACESEL).
  void ReplaceSel(const char* NewText, bool Redraw = true);

  // Options and editing properties.
  TOrvikOptions Options() const { return OptionsOf(FOptionWord); }
  void SetOptions(TOrvikOptions Value);
  std::uint32_t OptionWord() const { return FOptionWord; }
  // EDM_OPTIONS.
  void SetOptionWord(std::uint32_t Word, bool Redraw = true);
  // While locked, nothing is painted, scrolled or notified; unlocking refreshes (EDM_LOCKUPDATE).
  bool PaintLocked() const { return FPaintLocked; }
  void SetPaintLocked(bool Locked, bool Redraw = true);
  bool Redraw() const { return FRedraw; }
  // WM_SETREDRAW.
  void SetRedraw(bool Value);
  bool HasOption(TOrvikOption Option) const { return (FOptionWord & OptionBit(Option)) != 0; }
  bool InsertMode() const { return FInsertMode; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value) { FReadOnly = Value; }
  // The code page of the text: Windows-1252, a character a byte, or UTF-8, whose characters
  // the caret and the editing commands step over whole. Positions are bytes in both.
  TTextEncoding CodePage() const { return FCodePage; }
  void SetCodePage(TTextEncoding Value) { FCodePage = Value; }
  // The end of the character at Pos, the start of the one before it, and the start of the
  // character that holds Pos; positions are kept within the text.
  std::int32_t CharacterAfter(std::int32_t Pos) const;
  std::int32_t CharacterBefore(std::int32_t Pos) const;
  std::int32_t CharacterStart(std::int32_t Pos) const;
  bool WantTab() const { return FWantTab; }
  void SetWantTab(bool Value) { FWantTab = Value; }
  bool WantReturns() const { return FWantReturns; }
  void SetWantReturns(bool Value) { FWantReturns = Value; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value) { FEnabled = Value; }
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool Value) { FTabStop = Value; }
  std::uint8_t IndentStep() const { return FIndentStep; }
  void SetIndentStep(std::uint8_t Value);
  std::int32_t TabDefault() const { return FTabDefault; }
  void SetTabDefault(std::int32_t Value);
  std::string TabColumns() const;
  void SetTabColumns(const std::string& Value);
  std::int32_t NextTabStop(std::int32_t Column) const;
  TCharTest fn_CharIsInWord;
  TCharTest fn_CharStartsWord;
  bool CharIsInWord(char C) const;
  bool CharStartsWord(char C) const;

  // Editing commands.
  void KeyPress(char Key);
  // Text typed at once, in the text's code page: UTF-8 text in a UTF-8 text, else bytes.
  void KeyPressText(std::string_view Typed);
  // Set by a key command that consumed the key, so that the following KeyPress types nothing.
  void SetKeyConsumed(bool Value) { FKeyConsumed = Value; }
  void TypeChar(char Key);
  void TypeCharacter(std::string_view Character);
  void SmartTab();
  void DeleteChar();
  void DeleteCharBefore();
  void DeleteLine();
  void ToggleInsertMode();
  std::int32_t WordBefore();
  std::int32_t WordAfter();
  void SelectWord();

  // Columns and pixels.
  // The column of the character at Index in the line that starts with First, and the index
  // at which Column is reached there; a line of segments counts as one.
  std::int32_t ColumnOfIndex(const TLineNode& First, std::int32_t Index) const;
  std::int32_t IndexOfColumn(const TLineNode& First, std::int32_t Column) const;
  std::int32_t ColumnOfOffset(std::int32_t Pos);
  std::int32_t TextStart() const;
  std::int32_t ColumnFromX(std::int32_t X) const;
  std::int32_t XFromColumn(std::int32_t Column) const;
  std::int32_t OffsetFromPoint(TPoint P);
  TPoint PointFromOffset(std::int32_t Pos);
  std::int32_t CharWidth() const { return FCharWidth; }
  std::int32_t LineHeight() const { return FLineHeight; }
  std::int32_t Margin() const { return FMargin; }
  // Ignored when wider than a character cell.
  void SetMargin(std::int32_t Value);
  std::int32_t Gutter() const { return FGutter; }
  // Accepted with a width: 0, or at least 34 and at most a fifth of the width.
  void SetGutter(std::int32_t Value);
  std::int32_t LeftColumn() const { return FLeftColumn; }
  std::int32_t Width() const { return FHost ? FHost->ClientWidth() : 0; }
  std::int32_t Height() const { return FHost ? FHost->ClientHeight() : 0; }

  // Undo and redo.
  TUndoStack* UndoLog() const { return FUndoLog.get(); }
  // Installs NewLog (which may be empty) and hands back the log it replaces.
  std::unique_ptr<TUndoStack> SwapUndoLog(std::unique_ptr<TUndoStack> NewLog);
  void Undo();
  void Redo();
  // EDM_INDENT and EDM_UNDENT: Count blanks before or off every line of the selection.
  void BlockIndent(std::int32_t Count);
  void BlockUndent(std::int32_t Count);
  bool CanUndo() const { return FUndoLog && FUndoLog->Count() > 0; }
  bool CanRedo() const { return FUndoLog && FUndoLog->CanStepUp(); }
  void ClearUndo();
  bool UndoEnabled() const { return FUndoEnabled; }
  void EnableUndo() { FUndoEnabled = true; }
  void DisableUndo() { FUndoEnabled = false; }
  // Characters typed one after another on a line, and deletions one after another, join one
  // undo step while each follows the last within Milliseconds and the caret moved no other way;
  // 0 (at the start) keeps each its own step. Clock tells the time in milliseconds (a steady
  // clock unless one is given).
  void SetTypingPause(std::int32_t Milliseconds) { FTypingPause = Milliseconds; }
  void SetTypingClock(std::function<std::int64_t()> Clock) { FTypingClock = std::move(Clock); }

  // Display layout and painting (paint.cpp, line_painter.cpp, style_fonts.cpp, metrics.cpp,
  // look.cpp). The control paints on the canvas its window gives it; its fonts are made there.
  void SetCanvas(TCanvas* Canvas);
  TCanvas* Canvas() const { return FCanvas; }
  // The paint handler: paints the due rows on the canvas and places the caret.
  void Paint();
  virtual void PaintLines(TCanvas& DC, bool Printing);
  // Prints the whole text on the current printer, or on Printer (printing.cpp); a printer's
  // failure passes on once the document is ended and the screen's fonts and metrics are back.
  void Print();
  void Print(TPrinter& Printer);
  bool Printing() const { return FPrinting; }
  void RecalcMetrics();
  void MarkLinesForRepaint(TLineNode* FromLine);
  void MarkVisibleForPaint();
  // Every row of the view is painted at the next pass, with metrics measured again: for a
  // window whose surface was made anew.
  void InvalidateView();
  void CreateStyleFonts(const TStyleSlots* Source);
  void FreeStyleFonts();
  TFontHandle CreateStyleFont(const std::string& Face, std::int32_t Size, TFontStyles Style,
                              bool ForPrinter);
  bool AnyHyperlink() const { return FAnyHyperlink; }
  // The control's Font: face and size; setting them is a font change.
  const std::string& FontName() const { return FFontName; }
  std::int32_t FontSize() const { return FFontSize; }
  void SetFont(const std::string& Name, std::int32_t Size);
  std::int32_t RightMargin() const { return FRightMargin; }
  void SetRightMargin(std::int32_t Value);
  TColor def_TextColor() const { return FDefaultTextColor; }
  void Setdef_TextColor(TColor Value);
  TColor def_BackColor() const { return FDefaultBackColor; }
  void Setdef_BackColor(TColor Value);
  TFontStyles def_FontStyle() const { return FStyleSlots[0].FontStyle; }
  void Setdef_FontStyle(TFontStyles Value);
  TColor SelTextColor() const;
  void SetSelTextColor(TColor Value);
  TColor SelTextBack() const;
  void SetSelTextBack(TColor Value);
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool Value) { FHideSelection = Value; }
  std::int32_t VisibleCols() const { return FVisibleCols; }
  std::int32_t VisibleLines() const { return FVisibleLines; }
  const std::vector<std::int32_t>& CharAdvances() const { return FCharAdvances; }
  // Where the last paint pass put the caret, in client pixels.
  const TCaretShape& CaretShape() const { return FCaretShape; }
  void DrawDefaultMark(TCanvas& DC, const TRect& R);
  // A wavy line along the bottom of R: the marks' and the misspelled words' underline.
  void DrawWavyLine(TCanvas& DC, const TRect& R, TColor Colour);
  // Draws one mark in its rectangle instead of the red zigzag: Sender, DC, Rect, Mark.
  TEvent<TObject*, TCanvas&, const TRect&, TMark*> OnDrawMark;
  void DrawTransparent(TCanvas& DC, std::int32_t X, std::int32_t Y, const TBitmap& Bitmap,
                       TColor Colour);
  void EditActiveHighlighter();
  // Shows the information box the control raises; the window host answers it.
  TEvent<const std::string&> OnMessageBox;

  // Highlighting (highlighter_slots.cpp, rehighlight.cpp).
  static constexpr std::int32_t ParserSlotCount = 6;
  // Slot is 1..6; other slots hold nothing.
  TCustomOrvikParser* Parser(std::int32_t Slot) const;
  void SetParser(std::int32_t Slot, TCustomOrvikParser* Value);
  std::int32_t ActiveParser() const { return FActiveParser; }
  // Raises TOrvikException outside 1..6.
  void SetActiveParser(std::int32_t Value);
  // The highlighter of the active slot, or null.
  TCustomOrvikParser* ActiveHighlighter() const;
  // Takes over the active highlighter's styles, settings and keys and re-highlights.
  void ApplyHighlighter();
  const TStyleSlots& StyleSlots() const { return FStyleSlots; }
  const TStyleMap& StyleMap() const { return FStyleMap; }
  const TKeyMap& KeyMap() const { return *FKeyMap; }
  // Re-highlights from Node over about one screen of lines; the lines after are flagged.
  void Rescan(TLineNode* Node);
  // Re-highlights every line that may need it, to the end of the text.
  void RescanAll();
  void Notification(TComponent* AComponent, TOperation Operation) override;

  // Scrolling and focus (scrolling.cpp, view_messages.cpp).
  // Scrolls to column Column and line Line, both clamped to the text.
  void ScrollTo(std::int32_t Column, std::int32_t Line, bool Redraw = true);
  // EDM_TOPLINE and EDM_LEFTCOLUMN: the other coordinate stays.
  void SetTopLine(std::int32_t Line, bool Redraw = true) { ScrollTo(FLeftColumn, Line, Redraw); }
  void SetLeftColumn(std::int32_t Column, bool Redraw = true) {
    ScrollTo(Column, FTopLine, Redraw);
  }
  // WM_HSCROLL and WM_VSCROLL: Bar is SB_HORZ or SB_VERT, Code an SB_ code, Position the thumb's.
  void Scroll(int Bar, int Code, std::int32_t Position);
  // WM_SIZE: the client size changed.
  void SizeChanged();
  // WM_SETFOCUS and WM_KILLFOCUS.
  void FocusReceived();
  void FocusLost();
  // WM_PAINT: the window asks for its client area.
  void PaintWindow();
  // WM_ERASEBKGND: every line is painted anew; false while the control is not shown.
  bool EraseBackground();
  // WM_GETDLGCODE.
  LRESULT DialogCode() const;
  // The text offset under Point; -1 left of the text, right of the width or below the height
  // (EM_CHARFROMPOS).
  std::int32_t CharFromPos(const TPoint& Point);
  // WM_DROPFILES.
  void DropFiles(const TDroppedFiles& Files);
  void DoEnter();
  void DoExit();
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  // Files dropped from the shell, in drop order, with the client drop point or (-1, -1).
  TEvent<TObject*, TStrings&, const TPoint&> OnFilesDropped;

  // Clipboard (clipboard_commands.cpp): WM_CUT, WM_COPY, WM_PASTE.
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  // Whether the clipboard holds text (EM_CANPASTE).
  // The clipboard format of the text's code page: CF_UNICODETEXT for UTF-8, else CF_TEXT.
  UINT TextFormat() const;
  bool CanPaste() const;

  // Keyboard (keyboard.cpp, commands.cpp).
  // Key is a virtual-key code; a handler of OnKeyDown may change it or clear it to 0.
  void KeyDown(std::uint16_t& Key, TShiftState Shift);
  virtual void ExecuteCommand(int Code, bool Extend);
  TEvent<TObject*, std::uint16_t&, TShiftState> OnKeyDown;
  bool ChordPending() const { return FChordPending; }
  // The templates Ctrl+J expands; the control itself adds none.
  TTemplates& Templates() { return FTemplates; }
  // Sender, TemplateName, var Replacement.
  TEvent<TObject*, const std::string&, std::string&> OnTemplateEvent;
  // Shows the list of every template at the caret (the host's list box); null: nothing shown.
  TEvent<TObject*, const TPoint&> OnTemplateList;
  // Inserts Template at the caret as Ctrl+J does; the list's choice arrives here.
  void InsertTemplate(const TTemplate& Template, const std::string& TypedName);

  // Word wrap (word_wrap.cpp). With it on, every paragraph (the text up to and including a
  // line break) is stored as the lines it is shown in: pieces cut after blanks, without a
  // line break of their own, the ones after the first marked giWrapContinuation. The text,
  // its offsets and everything that reads or writes it are the same with it on or off.
  bool WordWrap() const { return HasOption(orvWordWrap); }
  void SetWordWrap(bool Value);
  // The column lines are wrapped at; 0 wraps at the window's width.
  std::uint16_t WrapAtColumn() const { return FWrapAtColumn; }
  void SetWrapAtColumn(std::uint16_t Value);
  // The characters of the override set from code 32 on: with orvWrapOverride, a paragraph
  // that starts with one of them is never wrapped.
  std::string WrapOverride() const;
  void SetWrapOverride(const std::string& Value);
  // The override set (EDM_WRAPCHARS).
  const TByteSet& WrapChars() const { return FWrapChars; }
  // The width in visual columns lines are wrapped at: WrapAtColumn, or the window's columns
  // less four, never below 20.
  std::int32_t WrapWidth() const;
  // Lays out again the paragraphs from the one holding line FromLine (the first without it)
  // through the one holding line ToLine (the last without it), wrapped or joined as the
  // options say, and updates the scroll bars.
  void Rewrap(std::optional<std::int32_t> FromLine = {}, std::optional<std::int32_t> ToLine = {});
  // The lines of the paragraph that line Line (0-based) belongs to; with word wrap on, its
  // pieces. Line is clamped to the lines that exist; an empty text has no lines.
  struct TParagraphLines {
    std::int32_t First = 0;
    std::int32_t Count = 0;
    // The text offset of the paragraph and its length, its line break included.
    std::int32_t Start = 0;
    std::int32_t Length = 0;
  };
  TParagraphLines ParagraphLines(std::int32_t Line);
  // Line Line continues the wrapped paragraph of the line before it.
  bool IsContinuationLine(std::int32_t Line);

  // The mouse (mouse.cpp, auto_scroll.cpp), in client pixels. The left button places the
  // caret, selects, drags the selection, clicks the gutter, drags the guide lines and follows
  // hyperlinks; the middle button pans. Each first fires its event; then nothing more happens
  // unless the control is enabled and a tab stop, and (for presses and moves) shown.
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  void MouseMove(TShiftState Shift, int X, int Y);
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  // The second press of a double click (WM_LBUTTONDBLCLK): with orvWordSelect the word there
  // is selected, and for 500 ms a click inside the selection places the caret; a third click
  // where the double click was selects the whole line.
  void DoubleClick(TShiftState Shift, int X, int Y);
  TEvent<TObject*, TMouseButton, TShiftState, int, int> OnMouseDown;
  TEvent<TObject*, TShiftState, int, int> OnMouseMove;
  TEvent<TObject*, TMouseButton, TShiftState, int, int> OnMouseUp;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  // Sender, the 1-based number of the line clicked in the gutter (with word wrap, the first
  // line of its paragraph).
  TEvent<TObject*, std::int32_t> OnGutterClick;
  // Sender, the run of hyperlink characters clicked, their style code.
  TEvent<TObject*, const std::string&, std::int32_t> OnHyperlinkClick;
  TNotifyEvent OnHyperlinkHover;
  TCursor HyperCursor() const { return FHyperCursor; }
  void SetHyperCursor(TCursor Value) { FHyperCursor = Value; }
  // Where the guide line being dragged is drawn, in client pixels; -1 when none is. The window
  // draws it over the whole height, inverting what is under it.
  std::int32_t DraggedGuideX() const { return FMouse.GuideDrag ? FMouse.GuideX : -1; }

  // The wheel and panning (wheel_panning.cpp). Delta is the wheel's turn as the platform
  // reports it, 120 a notch, positive away from the user; a notch scrolls ScrollLines lines
  // towards the start of the text (the other way for the opposite turn), or a page when
  // ScrollLines is -1. Parts of a notch add up until they make whole lines.
  static constexpr std::int32_t WheelNotch = 120;
  void MouseWheel(std::int32_t Delta, std::int32_t ScrollLines);
  // A horizontal wheel or sideways swipe, positive to the left: a notch shows ScrollColumns
  // columns more on that side.
  void HorizontalWheel(std::int32_t Delta, std::int32_t ScrollColumns);
  // Scrolls by Movement lines, positive towards the end of the text, or Movement pages.
  void WheelScroll(std::int32_t Movement, bool WholePage);
  bool Panning() const { return FMouse.Panning; }
  // The top left of the 32 x 32 origin mark while panning.
  TPoint PanOrigin() const { return FMouse.PanOrigin; }

  // Drag and drop (drag_drop.cpp): the drop target the control registers with its window.
  TDropTarget& DropTarget() { return FDropTarget; }
  // The text offset a drag over the control would drop at; -1 when none.
  std::int32_t DropPos() const { return FMouse.DropPos; }
  bool Dragging() const { return FMouse.Dragging; }

  // Bookmarks, marks and named positions (bookmarks.cpp, marks.cpp, named_positions.cpp).
  static constexpr int BookmarkCount = 10;
  // Sets bookmark Index on a line (1-based; -1: the caret's) at a 1-based column (-1: the
  // caret's), or takes it away when it is on that line already.
  void SetBookmark(int Index, std::int32_t Line = -1, std::int32_t Column = -1);
  void GotoBookmark(int Index);
  // The 1-based column bookmark Index was set at; 0 when it is not set.
  std::uint16_t BookmarkColumn(int Index) const;
  TEvent<TObject*, int> OnBookmarkSet;
  TEvent<TObject*, int> OnBookmarkClear;
  TMark* AddMark(std::int32_t Start, std::int32_t Length, std::int32_t Tag);
  // The first mark, or null; marks are linked through Next.
  TMark* FirstMark() const { return FMarks ? FMarks->First() : nullptr; }
  TEvent<TObject*, TMark*> OnMarkChange;
  TEvent<TObject*, TMark*> OnMarkFree;
  TCustomBookmarks& NamedPositions() { return FNamedPositions; }

  // Spell checking (spelling.cpp): the misspelled words of the prose elements are marked, the
  // lines on screen before they are painted and the rest in idle time. Null checks nothing;
  // the checker is the caller's and must outlive its use here.
  void SetSpellChecker(TSpellChecker* Checker);
  TSpellChecker* SpellChecker() const { return FSpeller.Checker(); }
  const TSpellSkipRules& SpellSkipRules() const { return FSpeller.Rules(); }
  void SetSpellSkipRules(const TSpellSkipRules& Rules);
  // The encoding of the text's words: Windows-1252 unless set.
  void SetSpellingEncoding(TWordEncoding Encoding);
  TColor MisspellingColor() const { return FMisspellingColor; }
  void SetMisspellingColor(TColor Value);
  // Looks every word up again, as after the checker took new words.
  void RecheckSpelling();
  // The checker takes Word (in the text's encoding) as correct; its marks go.
  void AcceptWord(const std::string& Word);
  // Checks at once all that is still to be checked.
  void CheckAllSpelling();
  const TMisspellingStore& Misspellings() const { return FMisspellings; }
  // The misspelled word that holds Pos (its end included), checked first when due.
  bool MisspellingAt(std::int32_t Pos, TWordSpan& Word);
  // The first misspelled word that starts at or after From; false when there is none.
  bool NextMisspelling(std::int32_t From, TWordSpan& Word);
  std::string WordText(const TWordSpan& Word);
  // At most eight, in the text's encoding.
  std::vector<std::string> SpellingSuggestions(const TWordSpan& Word);
  // Puts Text in Word's place as one step of undo.
  void ReplaceWord(const TWordSpan& Word, const std::string& Text);
  // Puts Text in the place of every misspelled Word of the text (not of its other, non-prose
  // occurrences) as one step of undo; returns how many.
  std::int32_t ReplaceMisspelled(const std::string& Word, const std::string& Text);
  // The timer of the idle checks, for the tests that fire it.
  static constexpr std::uintptr_t SpellingTimerIdForTests() { return SpellingTimerId; }

  // Find and replace (find_text.cpp, find_dialogs.cpp, replace_all.cpp).
  // EDM_FIND: with srFindNow searches at once from the selection and returns -1 when nothing
  // is found, else the start of the match (a plain match is not selected, a regular
  // expression's is); Text null searches for the last search text again. Without srFindNow
  // it opens the Find dialog and returns -1.
  std::int32_t Find(std::uint32_t Flags, const char* Text);
  // EDM_REPLACE: opens the Replace dialog.
  void OpenReplaceDialog(std::uint32_t Flags);
  // The find request (as EDM_FIND) for Text; Pos is the match start.
  bool FindText(const std::string& Text, std::int32_t& Pos, std::uint32_t Flags);
  // The next match of the last search text with the last flags, one character after the
  // selected match (or past an empty one), searched at once and selected; with srWrapAround
  // from the text start when nothing follows; without srFindNow, a box says when there is none.
  bool FindNext(std::int32_t& Pos);
  // The dialogs' searches report here that nothing was found or that they wrapped around;
  // without a handler a failed search beeps.
  TEvent<TSearchNotice> OnSearchNotice;
  // The elements the last regular-expression match recorded; MatchPos(MatchCount()) is its end.
  std::int32_t MatchCount() const;
  std::int32_t MatchPos(std::int32_t N);
  // The last search text and flags; the window keeps them per page.
  const std::string& FindString() const;
  void SetFindString(const std::string& Value);
  std::uint32_t FindFlags() const;
  void SetFindFlags(std::uint32_t Value);
  // Replaces every match from From to the text end (frMatchCase and frWholeWord of Options
  // for a plain FindText) in one selection replacement; returns how many. Raises
  // TOrvikException for an invalid expression or a failed search (the engine keeps the error)
  // and, before anything changes, when the text would grow too large.
  std::int32_t ReplaceAll(std::int32_t From, const std::string& FindText,
                          const std::string& ReplaceText, TFindOptions Options, bool RegExpr);
  // The replacements ReplaceAll would make, in order, each given to Visit as its match's start
  // and end and the text that replaces it (in the stored form the regular-expression escapes
  // give, or ReplaceText as it stands); the text is left as it is. Returns how many; raises as
  // ReplaceAll does, also before the first replacement that would make the text too large.
  using TReplacementVisit =
      std::function<void(std::int32_t Start, std::int32_t End, std::string_view Replacement)>;
  std::int32_t WalkReplacements(std::int32_t From, const std::string& FindText,
                                const std::string& ReplaceText, TFindOptions Options, bool RegExpr,
                                const TReplacementVisit& Visit);
  // The control's regular-expression engine: its last match and error, its step reserve.
  const TREParser& RegExpr() const;
  TREParser& RegExpr();
  // The error box of the engine's last error for Expression: the message, the expression, and
  // a caret under the position where the error was found.
  std::string RegExprErrorText(const std::string& Expression) const;

private:
  // Text store (text_store.cpp).
  void ResetText();
  void SpliceAtCaret(const char* Piece, std::int32_t Len);
  std::int32_t InsertText(const char* Chars, std::int32_t Len, bool Continues = false);
  void DeleteSelection();
  TLinePos Locate(std::int32_t Pos);
  void RebuildTopNode();
  std::int32_t CountLineBreaks(std::int32_t From, std::int32_t To);

  // Loading and saving (text_io.cpp).
  // StreamIn without the refresh.
  void InsertStream(TStream& Stream, bool ExplicitLength);
  void InsertChunks(TStream& Stream, bool Explicit);
  void LoadStream(TStream& Stream, bool Explicit);
  // HTML and RTF export of [From, To) (export_selection.cpp).
  TExportLook ExportLook() const;
  template <typename Writer>
  void ExportParts(std::int32_t From, std::int32_t To, const TExportLook& Look, Writer& Export,
                   TBufferedWriter& Out);
  void ExportHtml(std::int32_t From, std::int32_t To, TBufferedWriter& Out);
  void ExportRtf(std::int32_t From, std::int32_t To, TBufferedWriter& Out);
  std::string StoredSelText();
  template <typename Sink>
  void WriteRange(std::int32_t From, std::int32_t To, std::uint32_t Format, Sink&& Write);
  void CheckLoadable(TStream& Stream);
  // The whole text in the save format, the selection and the display left as they were.
  void WriteWholeText(TStream& Stream);

  // Selection and editing (selection.cpp, editing.cpp, block_indent.cpp).
  // The selection set, the view following the caret or staying (FollowCaret false).
  void ChangeSelection(std::int32_t Anchor, std::int32_t Caret, bool Redraw, bool FollowCaret);
  void MarkSelectionLines(std::int32_t From, std::int32_t To);
  // Flags the lines that look different when the selection [OldStart, OldEnd) becomes
  // [NewStart, NewEnd).
  void MarkSelectionChange(std::int32_t OldStart, std::int32_t OldEnd, std::int32_t NewStart,
                           std::int32_t NewEnd);
  void UpdateGoalColumn() { FGoalColumn = ColumnOfOffset(FCaretPos); }
  // Column after the first Count characters of Node, which start at Column.
  std::int32_t CellAfter(const TLineNode& Node, std::int32_t& I, std::int32_t Column) const;
  std::int32_t ColumnAfter(const TLineNode& Node, std::int32_t Count, std::int32_t Column) const;
  // ReplaceSel without the refresh: the undo step, the deletion, the insertion, the goal
  // column.
  void ReplaceSelection(const char* NewText);
  // Everything that follows an edit made without redraw: the change reasons, Changed, the
  // caret into view and the repaint.
  void RefreshAfterEdit();
  void DeleteRange(std::int32_t Anchor, std::int32_t Caret);
  void SelectIndentRange(std::int32_t& From, std::int32_t& To);
  std::int32_t LeadingBlankColumn(const TLineNode& Node) const;
  void TabStopsChanged();

  // Word wrap (word_wrap.cpp).
  TWrapLayout WrapLayout() const;
  TTabRule TabRule() const;
  // After an edit: re-wraps the paragraphs it touched, or, while re-wrapping is deferred
  // (several edits in one operation), notes them for one re-wrap at the end.
  void WrapInserted(std::int32_t Pos, std::int32_t Length);
  void WrapDeleted(std::int32_t Start, std::int32_t End);
  void RewrapText(std::int32_t From, std::int32_t To);
  void RewrapAll();
  bool CaretLineShown();
  void BeginWrapDeferral() { ++FWrapDeferral; }
  void EndWrapDeferral();
  void RewrapPending();
  // After the window's columns were counted again: re-wraps when the width lines are
  // wrapped at changed with it.
  void FollowWrapWidth();

  // Undo (undo.cpp).
  void BeginTransaction(std::uint8_t Kind, const char* SourceText, TStream* SourceStream,
                        bool ExplicitLength);
  void EndTransaction(std::uint8_t Kind);
  bool TransactionChangedNothing();
  // The open transaction, a typed character or a deletion, joined to the newest step.
  bool JoinTypingRun();
  void AbandonTransaction();
  [[noreturn]] void LogError();
  void ReplayUndo();
  void ReplayRedo();
  void FinishReplay(bool WasEnabled, bool WasRedraw);

  // View: repainting and the scrolling that follows the caret.
  void Repaint();
  void ScrollCaretIntoView();
  void ScrollPosIntoView(std::int32_t Pos);
  // Moves the view by the lines a page movement takes the caret, not past the last page.
  void ScrollPageAlong(std::int32_t Lines);
  void UpdateScrollBars();
  void OptionsApplied(std::uint32_t OldWord);

  // Clipboard (clipboard_commands.cpp).
  void PutRichText(TClipboard& Clipboard);

  // Keyboard (keyboard.cpp, commands.cpp, templates.cpp).
  void TakeKeyMap(const TKeyMap* Map);
  void MoveCaret(std::int32_t Pos, bool Extend);
  void VerticalMove(int Code, bool Extend);
  void MoveByCommand(int Code, bool Extend);
  void TrackTemplateName(char Key);
  bool ExpandTemplate();

  // The mouse (mouse.cpp, auto_scroll.cpp, wheel_panning.cpp, drag_drop.cpp).
  friend class TOrvikDropTarget;
  static constexpr std::uintptr_t DoubleClickTimerId = 1;
  static constexpr std::uintptr_t AutoScrollTimerId = 2;
  static constexpr std::uintptr_t PanTimerId = 3;
  static constexpr std::uintptr_t SpellingTimerId = 4;
  void TimerFired(std::uintptr_t Id);
  bool TakesMouse() const;
  void SetCursor(TCursor Cursor);
  void GutterClick(int Y);
  void StartGuideDrag(int X);
  void MoveGuide(int X);
  void EndGuideDrag();
  // A press that selects or drags a guide ends without its release: the selection stays, the
  // guide does not move.
  void EndPress();
  void ShiftClick(std::int32_t Pos);
  void PlaceCaretByClick(std::int32_t Pos, int X, int Y);
  // The third click of a triple click, at Pos.
  void SelectLineByClick(std::int32_t Pos);
  // The selection set by the mouse: the view stays where the mouse's own scrolling put it.
  void SelectByMouse(std::int32_t Anchor, std::int32_t Caret);
  void FollowPointer(int X, int Y);
  void UpdateHover(int X, int Y);
  // The line of the view's row under Y and the character under X in it (-1: none).
  struct TCharUnder {
    TLineNode* Node = nullptr;
    std::int32_t Line = 0;
    std::int32_t Start = 0;
    std::int32_t Index = -1;
  };
  TCharUnder CharUnder(int X, int Y);
  bool IsHotspot(const TCharUnder& Hit) const;
  std::string HotspotRun(const TCharUnder& Hit);
  std::int32_t GuideColumnUnder(int X, int Y);
  // Automatic scrolling: how far a tick scrolls for the pointer at P (0, 0 inside).
  TPoint AutoScrollStep(TPoint P) const;
  void UpdateAutoScroll();
  void StopAutoScroll();
  void AutoScrollTick();
  void StartPanning(int X, int Y);
  void EndPanning();
  void PanMove(int X, int Y);
  void PanTick();
  TPoint PanStep(TPoint P) const;
  void StartDrag();
  void DragEntered(const TDataObject& Data, WPARAM KeyState, TPoint Point, TDropEffect& Effect);
  void DraggedOver(WPARAM KeyState, TPoint Point, TDropEffect& Effect);
  void DragLeft();
  void Dropped(const TDataObject& Data, WPARAM KeyState, TPoint Point, TDropEffect& Effect);
  void MoveDropPos(TPoint Point);
  void DropText(const std::string& Text, TDropEffect Effect, TDropEffect& ResultEffect,
                const TDataObject& Data);
  void OfferSelection();

  // Annotations that follow the edits (marks.cpp, bookmarks.cpp).
  void AnnotationsInserted(std::int32_t Pos, std::int32_t Length);
  void AnnotationsDeleted(std::int32_t Start, std::int32_t End);
  TLineNode* BookmarkLine(int Index, std::int32_t* LineNo);
  void Rehighlight();
  void RunRescanPass(std::int32_t Window);
  // Before the line at Offset, the Line-th, is painted: it is re-highlighted when its styles
  // may not follow the text above it.
  void SettleStylesForPaint(TLineNode& Node, std::int32_t Offset, std::int32_t Line);
  bool StylesUnsettledAt(const TLineNode& Node, std::int32_t Offset) const {
    return Offset + Node.Len > FUnsettledFrom;
  }
  // Records what a pass over [From, To) left behind: Settled when the scan there ended as
  // the stored styles go on (or at the end of the text).
  void NotePassEnd(std::int32_t From, std::int32_t To, bool Settled);
  // The text offset of Node's first character.
  std::int32_t NodeStart(const TLineNode* Node);
  bool NotificationsSuspended() const;
  // The longest text the control holds: 2 GiB less one character.
  virtual std::int32_t TextLengthLimit() const;

  // Find and replace.
  void OpenSearchDialog(bool Replace, std::uint32_t Flags);
  TFindDialog* OpenDialog() const;
  void FindHandler();
  void ReplaceHandler();
  bool ReplaceStep(TFindDialog& Dialog, bool& Confirming);
  TEdStream& SearchCursorAt(std::int32_t Pos);
  // The first occurrence of Pattern at or after Start, or -1.
  std::int32_t PlainSearch(std::int32_t Start, const std::string& Pattern, bool WholeWord,
                           bool MatchCase);
  // Compiles Pattern and searches from From; false when nothing is found or when the engine
  // holds an error.
  bool SearchRegExpr(const std::string& Pattern, std::int32_t From, bool Forward);
  void SelectMatch();
  void ShowRegExprError();
  std::string ExpandReplacement(const std::string& Text);
  std::string MatchedText(int N);
  void Beep();
  // Tells OnSearchNotice, or beeps for NotFound without a handler.
  void SearchNotice(TSearchNotice Notice);

  TWindowHost* FHost = nullptr;
  TLineList FLineList;
  std::unique_ptr<TOrvikStrings> FLines;
  // The stream the re-highlighting pass reads the text through.
  std::unique_ptr<TEdStream> FScanStream;
  std::unique_ptr<TSearchState> FSearch;
  TTextNormalizer FNormalizer;
  // The view's first line; the line list keeps its node as a start for lookups.
  std::int32_t FTopLine = 0;
  // A pass that ends before the scan has settled leaves the stored styles after it unsure,
  // however far they reach: from this text offset on, lines are re-highlighted before they
  // are painted. FMoreUnsettled: another such end lies beyond it, so a pass that settles over
  // FUnsettledFrom only moves it on.
  std::int32_t FUnsettledFrom = NoUnsettledStyles;
  bool FMoreUnsettled = false;
  std::uint32_t FChangeFlags = 0;
  bool FPaintLocked = false;
  bool FRedraw = true;
  bool FFullRepaint = false;

  // Selection and editing.
  std::int32_t FSelAnchor = 0;
  std::int32_t FCaretPos = 0;
  std::int32_t FGoalColumn = 0;
  bool FKeepGoalColumn = false;
  bool FInsertMode = true;
  bool FReadOnly = false;
  TTextEncoding FCodePage = TTextEncoding::Windows1252;
  bool FWantTab = true;
  bool FWantReturns = true;
  bool FEnabled = true;
  bool FTabStop = true;
  bool FKeyConsumed = false;
  std::uint8_t FIndentStep = 1;
  std::int32_t FTabDefault = 4;
  TTabColumns FTabStops;
  std::uint32_t FOptionWord = DefaultOptionWord;
  std::int32_t FCharWidth = FallbackCharWidth;
  std::int32_t FLineHeight = FallbackLineHeight;
  std::int32_t FVisibleCols = 80;
  std::int32_t FVisibleLines = 40;
  std::int32_t FMargin = 2;
  std::int32_t FGutter = 34;
  std::int32_t FLeftColumn = 0;

  // Word wrap.
  std::uint16_t FWrapAtColumn = 0;
  TByteSet FWrapChars{':', '>', '|'};
  // The width the text was last wrapped at.
  std::int32_t FWrappedWidth = 0;
  int FWrapDeferral = 0;
  // The text range edits touched while re-wrapping was deferred.
  std::optional<std::pair<std::int32_t, std::int32_t>> FPendingWrap;

  // Keys.
  bool FChordPending = false;
  TShortCut FChordKey = 0;
  // Keys whose Shift means "extend the selection" rather than a shortcut of their own.
  std::bitset<256> FModifierFreeKeys;
  TTemplates FTemplates;
  std::string FTypedName;

  // Annotations.
  TBookmarkColumns FBookmarkColumns{};
  static_assert(std::tuple_size_v<TBookmarkColumns> == BookmarkCount);
  std::unique_ptr<TMarkList> FMarks;
  TCustomBookmarks FNamedPositions;

  // Spell checking.
  // Drops the marks: everything is to be checked again.
  void MarkAllSpellingDue();
  void ScheduleSpelling();
  void SpellingTick();
  void CheckVisibleSpelling();
  // Checks what is due of [From, To), in whole nodes.
  void CheckSpellingIn(std::int32_t From, std::int32_t To);
  void CheckNode(TLineNode& Node, std::int32_t Offset, std::int32_t Line);
  // The token values of the active highlighter's prose elements.
  const TByteSet& ProseValues();
  TLineSpeller FSpeller;
  TMisspellingStore FMisspellings;
  // The speller's generation FMisspellings were found in.
  std::uint64_t FMisspellingsGeneration = 0;
  TColor FMisspellingColor = clRed;
  bool FSpellingScheduled = false;
  const TCustomOrvikParser* FProseOf = nullptr;
  TByteSet FProseValues;
  std::vector<TWordSpan> FFoundMisspellings;
  std::vector<std::uint8_t> FSpellStyles;

  // Loading and saving.
  TSaveFormat FSaveFormat = sfTEXT;
  std::string FDocumentTitle;
  std::string FVersion = "1.06.19";
  std::string FAbout;

  // Undo.
  std::unique_ptr<TUndoStack> FUndoLog;
  bool FUndoEnabled = true;
  bool FTransactionOpen = false;
  std::uint8_t FTransactionKind = 0;
  std::int32_t FBeforeAnchor = 0;
  std::int32_t FBeforeCaret = 0;
  std::int32_t FBeforeLength = 0;
  std::optional<std::string> FBeforeText;
  std::optional<std::string> FSourceText;
  std::unique_ptr<TMemoryStream> FSourceStream;
  bool FSourceExplicitLength = false;
  bool FApplying = false;
  // The kind of typing the edit under way is (none for every other edit), and that of the
  // newest step with the time it was made: the run a typed character or a deletion may join.
  enum class TTypingKind : std::uint8_t { None, Insert, DeleteBefore, DeleteAfter };
  TTypingKind FTypingEdit = TTypingKind::None;
  TTypingKind FTypingRun = TTypingKind::None;
  std::int64_t FTypingRunTime = 0;
  std::int32_t FTypingPause = 0;
  std::function<std::int64_t()> FTypingClock;
  // Makes the edit under way typing of Kind while it lives.
  class TTypingScope {
  public:
    TTypingScope(TOrvik& Editor, TTypingKind Kind) : FEditor(Editor) { FEditor.FTypingEdit = Kind; }
    TTypingScope(const TTypingScope&) = delete;
    TTypingScope& operator=(const TTypingScope&) = delete;
    ~TTypingScope() { FEditor.FTypingEdit = TTypingKind::None; }

  private:
    TOrvik& FEditor;
  };

  // Highlighting.
  friend class TRescanPass;
  std::array<TCustomOrvikParser*, ParserSlotCount> FParsers{};
  std::int32_t FActiveParser = 1;
  TStyleSlots FStyleSlots = DefaultStyleSlots();
  TStyleMap FStyleMap{};
  const TKeyMap* FKeyMap = &DefaultKeyMap();
  std::vector<std::uint8_t> FStyleBuffer;
  std::vector<std::uint8_t> FOldStyleBuffer;
  std::vector<std::uint8_t> FStyleRunBuffer;
  TScanStateNumbers FScanStateNumbers;

  // Display layout and painting.
  friend class TLinePainter;
  friend class TPagePrinter;
  // The canvas that fonts are made and measured on: the printer's while printing.
  TCanvas* DeviceCanvas() const;
  void EndPrinting(std::int32_t KeptLeftColumn);
  void PrintPages(TCanvas& DC);
  void WriteThrough(const std::function<void(TLanguageSettings&)>& Change);
  void RestyleAll();
  void PlaceCaret();
  void FontChanged();
  TCanvas* FCanvas = nullptr;
  // The canvas the style fonts were made on.
  TCanvas* FFontCanvas = nullptr;
  std::unique_ptr<TLinePainter> FLinePainter;
  std::vector<std::int32_t> FCharAdvances;
  std::string FFontName = "Courier New";
  std::int32_t FFontSize = 10;
  TFontStyles FFontStyle = 0;
  TColor FDefaultTextColor = clBlack;
  TColor FDefaultBackColor = clWhite;
  TColor FSelTextColor = ColorToRGB(clHighlightText);
  TColor FSelTextBack = ColorToRGB(clHighlight);
  std::int32_t FRightMargin = 80;
  bool FHideSelection = true;
  bool FAnyHyperlink = false;
  bool FStyleFontsMade = false;
  bool FMetricsStale = true;
  bool FPrinting = false;
  TPrinter* FPrinter = nullptr;
  bool FHandlingFontChange = false;
  // The clipboard format "Rich Text Format".
  UINT FRichTextFormat = 0;
  TCaretShape FCaretShape;

  // The mouse.
  TMouseState FMouse;
  TCursor FHyperCursor = crDefault;
  TOrvikDropTarget FDropTarget{*this};
};

} // namespace orvik
