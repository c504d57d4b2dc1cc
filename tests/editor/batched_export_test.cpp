// Export in batches on worker threads: the same document as one writer writes, whatever the
// batch size, the number of workers and where styled and unstyled parts fall; an error of
// the output passes on.
#include "editor/batched_export.h"
#include "runtime/exceptions.h"

#include <gtest/gtest.h>
#include <random>

using namespace orvik;

namespace {

// Codes 0 to 7 in slots of their own; 6 and 7 look like 1, so runs of them join.
struct TLookFixture {
  TStyleSlots Slots{};
  TStyleMap Map{};
  TExportLook Look;

  TLookFixture() {
    const TFontStyles Styles[] = {0, fsBold, fsItalic, fsBold | fsUnderline, 0, fsItalic};
    for (std::uint8_t Code = 0; Code < 6; ++Code) {
      Slots[Code].Defined = 1;
      Slots[Code].TextColor = static_cast<std::uint32_t>(RGB(40 * Code, 0, 0));
      Slots[Code].BackColor = static_cast<std::uint32_t>(RGB(255, 255 - 30 * Code, 255));
      Slots[Code].FontStyle = static_cast<std::uint8_t>(Styles[Code]);
      Map[Code] = Code;
    }
    Map[6] = Map[7] = 1;
    Look = {&Slots, &Map, "Courier New", 10, clBlack, clWhite};
  }
};

// Lines of random bytes, in stretches of styled and of unstyled lines, some long.
struct TRandomLines {
  TLineList List;
  std::int32_t Length = 0;

  explicit TRandomLines(unsigned Seed, std::size_t Count) {
    std::mt19937 Random(Seed);
    const auto Below = [&Random](unsigned N) { return static_cast<unsigned>(Random() % N); };
    bool Styled = true;
    std::vector<std::uint8_t> Styles;
    for (std::size_t I = 0; I < Count; ++I) {
      if (Below(8) == 0) Styled = !Styled;
      const unsigned Len = Below(20) == 0 ? 300 + Below(300) : 1 + Below(30);
      char* Text = List.AppendNode(static_cast<std::int32_t>(Len), 0);
      for (unsigned C = 0; C < Len; ++C) Text[C] = static_cast<char>(Below(256));
      Length += static_cast<std::int32_t>(Len);
      if (!Styled) continue;
      Styles.clear();
      std::uint8_t Code = static_cast<std::uint8_t>(Below(8));
      for (unsigned C = 0; C < Len; ++C) {
        if (Below(4) == 0) Code = static_cast<std::uint8_t>(Below(8));
        Styles.push_back(Code);
      }
      List.WriteStyles(*List.Last(), Styles.data(), {});
    }
  }
};

// The characters [From, To) of the lines as the export writes them.
template <typename Export>
void Write(const TExportLook& Look, TRandomLines& Lines, std::int32_t From, std::int32_t To,
           const TExportBatching& Batching, TStream& Stream) {
  TBufferedWriter Out(Stream);
  Export Direct(Look, Out);
  WriteExportRange(Lines.List, Look, Direct, Out, Batching, Lines.List.First(), 0, From, To);
  Out.Flush();
}

template <typename Export>
std::string Written(const TExportLook& Look, TRandomLines& Lines, std::int32_t From,
                    std::int32_t To, const TExportBatching& Batching) {
  TMemoryStream Stream;
  Write<Export>(Look, Lines, From, To, Batching, Stream);
  return std::string(reinterpret_cast<const char*>(Stream.Memory()),
                     static_cast<std::size_t>(Stream.Size()));
}

// The whole text and a range that begins and ends inside lines.
template <typename Export> void ExpectEveryBatchingWritesAsOneWriter() {
  const TLookFixture Fixture;
  const TExportBatching Batchings[] = {{1, 2}, {7, 3}, {100, 2}, {2000, 4}, {1 << 18, 8}};
  for (unsigned Seed = 1; Seed <= 4; ++Seed) {
    TRandomLines Lines(Seed, 1500);
    for (const auto& [From, To] : {std::pair{0, Lines.Length}, {57, Lines.Length - 3}}) {
      const std::string Expected = Written<Export>(Fixture.Look, Lines, From, To, {1 << 18, 1});
      for (const TExportBatching& Batching : Batchings) {
        SCOPED_TRACE(testing::Message() << "seed " << Seed << ", from " << From << ", batches of "
                                        << Batching.BatchChars << " on " << Batching.Workers);
        EXPECT_TRUE(Written<Export>(Fixture.Look, Lines, From, To, Batching) == Expected);
      }
    }
  }
}

TEST(BatchedExport, HtmlInBatchesIsWhatOneWriterWrites) {
  ExpectEveryBatchingWritesAsOneWriter<THtmlExport>();
}

TEST(BatchedExport, RtfInBatchesIsWhatOneWriterWrites) {
  ExpectEveryBatchingWritesAsOneWriter<TRtfExport>();
}

// Takes Room bytes, then fails every write.
class TFullStream : public TMemoryStream {
public:
  explicit TFullStream(std::int64_t Room) : FRoom(Room) {}
  std::int64_t Write(const void* Buffer, std::int64_t Count) override {
    if (Size() + Count > FRoom) return 0;
    return TMemoryStream::Write(Buffer, Count);
  }

private:
  std::int64_t FRoom;
};

TEST(BatchedExport, AFullOutputStopsTheExportWithItsError) {
  const TLookFixture Fixture;
  TRandomLines Lines(9, 3000);
  ASSERT_GT(Written<TRtfExport>(Fixture.Look, Lines, 0, Lines.Length, {500, 1}).size(), 1u << 17);
  for (const std::int64_t Room : {0, 1 << 16}) {
    TFullStream Stream(Room);
    EXPECT_THROW(Write<TRtfExport>(Fixture.Look, Lines, 0, Lines.Length, {500, 3}, Stream),
                 EWriteError);
    EXPECT_LE(Stream.Size(), Room);
  }
}

} // namespace
