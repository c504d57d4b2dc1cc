// TInputStream: a character source over any TStream for a backtracking lexer.
#pragma once

#include "runtime/object.h"
#include "runtime/streams.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace orvik {

class TInputStream : public TObject {
public:
  static constexpr std::int32_t WindowSize = 1024;
  static constexpr std::int32_t LookBehind = 64;
  static constexpr int HistoryLines = 6;
  static constexpr std::uint8_t EndOfInput = 255;

  // Reads Stream without owning it; the creator frees Stream after this object.
  explicit TInputStream(TStream& Stream);
  ~TInputStream() override;

  // Reads the whole file Name (see LoadScriptFile); the result owns the copy in memory.
  // Raises EFOpenError when the file cannot be opened, and LoadScriptFile's errors.
  static std::unique_ptr<TInputStream> CreateFromFile(const std::string& Name);
  // Reads a copy of Text, labelled Label; the result owns the memory stream.
  static std::unique_ptr<TInputStream> CreateFromText(const std::string& Text,
                                                      const std::string& Label);

  // Raises EReadError for a stream of 2 GiB or more, whose positions would not fit.
  void Attach(TStream& Stream);
  void Fill(std::int32_t Position);

  void yyadvance() {
    if (Index < AdvanceLimit)
      ++Index;
    else
      AdvanceSlowly();
  }
  void yyretard();
  std::uint8_t yychar() const {
    return Index < CharLimit ? Buffer[static_cast<std::size_t>(Index)] : EndOfInput;
  }
  std::int32_t yysize() const;
  bool yyeof() const { return Base + Index >= Size; }

  std::int32_t GetPosition() const { return Base + Index; }
  void SetPosition(std::int32_t Position);
  std::string RecentLines() const;

  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& Value) { FFileName = Value; }
  // The line history is recorded only while this is on; it is off at creation.
  bool TrackLines() const { return FTrackLines; }
  void SetTrackLines(bool Value);

private:
  void AdvanceSlowly();
  void RecordCurrentChar();
  void UpdateLimits();

  TStream* Stream = nullptr;
  std::unique_ptr<TStream> OwnedStream;
  std::int32_t Size = 0;
  std::string FFileName;
  std::unique_ptr<std::uint8_t[]> Buffer;
  std::int32_t Index = 0;
  std::int32_t Base = 0;
  std::int32_t Limit = 0;
  std::array<std::string, HistoryLines> LineRing;
  std::int32_t HighWater = 0;
  std::int32_t RingIndex = 0;
  std::string CurrentLine;
  bool FTrackLines = false;
  // Index values below AdvanceLimit step forward by a plain increment (inside the window,
  // before the end, history off); values below CharLimit hold characters of the input.
  std::int32_t AdvanceLimit = 0;
  std::int32_t CharLimit = 0;
};

} // namespace orvik
