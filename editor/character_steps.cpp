// TOrvik's steps by characters: one byte in a Windows-1252 text, a whole grapheme cluster (or
// one ill-formed byte) in a UTF-8 text.
#include "editor/orvik.h"
#include "runtime/unicode_text.h"
#include "text/ed_stream.h"

namespace orvik {

namespace {

// The bytes around a position that decide the characters next to it: a cluster longer than
// this context is stepped over in parts.
constexpr std::int32_t StepContext = 64;

struct TTextWindow {
  char Bytes[2 * StepContext];
  std::int32_t Start = 0;
  std::size_t Size = 0;

  std::string_view View() const { return {Bytes, Size}; }
  std::size_t At(std::int32_t Pos) const { return static_cast<std::size_t>(Pos - Start); }
  std::int32_t Position(std::size_t Offset) const {
    return Start + static_cast<std::int32_t>(Offset);
  }
};

TTextWindow WindowAround(const TLineList& Lines, std::int32_t Pos) {
  TTextWindow Window;
  Window.Start = std::max(Pos - StepContext, 0);
  const std::int32_t End = std::min(Pos + StepContext, Lines.TextLength());
  TEdStream Stream(Lines);
  Stream.MoveTo(Window.Start);
  while (Stream.GetPos() < End) {
    Window.Bytes[Window.Size++] = static_cast<char>(Stream.CurrentChar());
    Stream.Next();
  }
  return Window;
}

} // namespace

std::int32_t TOrvik::CharacterAfter(std::int32_t Pos) const {
  const std::int32_t Length = FLineList.TextLength();
  if (Pos >= Length) return Length;
  if (FCodePage != TTextEncoding::UTF8) return Pos + 1;
  const TTextWindow Window = WindowAround(FLineList, Pos);
  return Window.Position(NextCharacterBoundary(Window.View(), Window.At(Pos)));
}

std::int32_t TOrvik::CharacterBefore(std::int32_t Pos) const {
  if (Pos <= 0) return 0;
  if (FCodePage != TTextEncoding::UTF8) return Pos - 1;
  const TTextWindow Window = WindowAround(FLineList, Pos);
  return Window.Position(PreviousCharacterBoundary(Window.View(), Window.At(Pos)));
}

std::int32_t TOrvik::CharacterStart(std::int32_t Pos) const {
  Pos = std::clamp(Pos, 0, FLineList.TextLength());
  if (FCodePage != TTextEncoding::UTF8) return Pos;
  const TTextWindow Window = WindowAround(FLineList, Pos);
  return Window.Position(CharacterStartAt(Window.View(), Window.At(Pos)));
}

} // namespace orvik
