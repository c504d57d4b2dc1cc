// TOrvik clipboard: copy and cut of the selection as CR LF text and RTF, paste of text.
#include "editor/orvik.h"
#include "runtime/string_table.h"

#include <new>

namespace orvik {

namespace {

// One open-close bracket of the clipboard: others see one change per bracket.
class TClipboardBracket {
public:
  explicit TClipboardBracket(TClipboard& Clipboard) : FClipboard(Clipboard) { FClipboard.Open(); }
  TClipboardBracket(const TClipboardBracket&) = delete;
  TClipboardBracket& operator=(const TClipboardBracket&) = delete;
  ~TClipboardBracket() { FClipboard.Close(); }

private:
  TClipboard& FClipboard;
};
} // namespace

// The block holds the RTF and a NUL, as the text block does.
void TOrvik::PutRichText(TClipboard& Clipboard) {
  TMemoryStream Rtf;
  StreamOut(sfbRTF, Rtf);
  Rtf.WriteBuffer("", 1);
  Clipboard.PutBlock(FRichTextFormat, {reinterpret_cast<const char*>(Rtf.Memory()),
                                       static_cast<std::size_t>(Rtf.Size())});
}

// An empty selection leaves the clipboard as it is, so that a stray copy loses nothing.
void TOrvik::CopyToClipboard() {
  if (!FHost || FSelAnchor == FCaretPos) return;
  TClipboard& Clipboard = FHost->Clipboard();
  std::string Text(static_cast<std::size_t>(GetSelText(sfbCRLF, nullptr)) + 1, '\0');
  GetSelText(sfbCRLF, Text.data());
  {
    TClipboardBracket Bracket(Clipboard);
    Clipboard.Clear();
    Clipboard.PutBlock(TextFormat(), Text);
  }
  {
    TClipboardBracket Bracket(Clipboard);
    PutRichText(Clipboard);
  }
  Changed();
}

// Without a clipboard to take it, the selection is not deleted either.
void TOrvik::CutToClipboard() {
  if (FReadOnly || !FHost || FSelAnchor == FCaretPos) return;
  CopyToClipboard();
  ReplaceSelection(nullptr);
  ScrollCaretIntoView();
  FChangeFlags |= crText;
  Changed();
  UpdateScrollBars();
  Repaint();
}

UINT TOrvik::TextFormat() const {
  return FCodePage == TTextEncoding::UTF8 ? CF_UNICODETEXT : CF_TEXT;
}

bool TOrvik::CanPaste() const {
  return FHost && FHost->Clipboard().HasFormat(TextFormat());
}

void TOrvik::PasteFromClipboard() {
  if (FReadOnly || !FHost || !FHost->Clipboard().HasFormat(TextFormat())) return;
  const std::string Block = FHost->Clipboard().GetBlock(TextFormat());
  TMemoryStream Stream;
  try {
    Stream.SetSize(static_cast<std::int64_t>(Block.size()) + 1);
  } catch (const std::bad_alloc&) {
    throw Exception(LoadStr(sCannotAllocBuffer));
  }
  Stream.WriteBuffer(Block.data(), static_cast<std::int64_t>(Block.size()));
  Stream.WriteBuffer("", 1);
  Stream.SetPosition(0);
  const bool WasRedraw = FRedraw;
  FRedraw = false;
  try {
    StreamIn(Stream, false, false);
  } catch (...) {
    FRedraw = WasRedraw;
    throw;
  }
  FRedraw = WasRedraw;
  ScrollCaretIntoView();
  FChangeFlags |= crText;
  Changed();
  Repaint();
}

} // namespace orvik
