// The stored "Parser" data: version, payload layout, round trips and damaged data.
#include "compile_helpers.h"
#include "compress/compressor.h"
#include "highlighter/table_compare.h"
#include "scanner_test_support.h"

#include <cstring>
#include <vector>

namespace orvik::testing {
namespace {

using TBytes = std::vector<std::uint8_t>;

TBytes Stored(TOrvikParser& Parser) {
  TMemoryStream Stream;
  Parser.StoreTables(Stream);
  return TBytes(Stream.Memory(), Stream.Memory() + Stream.Size());
}

// Skips the six header bytes, a 16-bit version and a 32-bit payload size, then unpacks the rest.
// Data must hold at least those six bytes, since for a shorter vector the unsigned size minus 6
// wraps round.
TBytes Payload(const TBytes& Data) {
  TMemoryStream In;
  In.WriteBuffer(Data.data() + 6, static_cast<std::int64_t>(Data.size() - 6));
  // Writing leaves the position at the end, so without this rewind the decompressor would find
  // nothing to read.
  In.SetPosition(0);
  TMemoryStream Out;
  TCompressor Compressor;
  Compressor.StreamMode = true;
  Compressor.InputStream = &In;
  Compressor.OutputStream = &Out;
  Compressor.Decompress();
  return TBytes(Out.Memory(), Out.Memory() + Out.Size());
}

// "Parser" data holding Payload as it is.
TBytes WithPayload(const TBytes& Payload) {
  TMemoryStream Raw;
  Raw.WriteBuffer(Payload.data(), static_cast<std::int64_t>(Payload.size()));
  Raw.SetPosition(0);
  TMemoryStream Out;
  const std::int16_t Version = 24;
  // The header gives the size before compression. Taking it from the altered payload keeps the two
  // consistent, so the load fails on the table contents and not on a size mismatch.
  const auto Size = static_cast<std::int32_t>(Payload.size());
  Out.WriteBuffer(&Version, 2);
  Out.WriteBuffer(&Size, 4);
  TCompressor Compressor;
  Compressor.StreamMode = true;
  Compressor.InputStream = &Raw;
  Compressor.OutputStream = &Out;
  Compressor.Compress();
  return TBytes(Out.Memory(), Out.Memory() + Out.Size());
}

void LoadData(TOrvikParser& Parser, const TBytes& Data) {
  TMemoryStream Stream;
  Stream.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
  Stream.SetPosition(0);
  Parser.LoadTables(Stream);
}

template <typename T> void Append(TBytes& Out, const T& Value) {
  const auto* Bytes = reinterpret_cast<const std::uint8_t*>(&Value);
  Out.insert(Out.end(), Bytes, Bytes + sizeof(T));
}

// Copies the four bytes because an offset behind strings and single bytes need not be aligned for
// a 32-bit read.
std::int32_t CountAt(const TBytes& Bytes, std::size_t Offset) {
  std::int32_t Count;
  std::memcpy(&Count, Bytes.data() + Offset, 4);
  return Count;
}

// Comes to 1236: the settings, a 32-bit number, then the font name as a length byte and 11
// characters. It holds only while the font is "Courier New".
constexpr std::size_t AfterFontName = 1220 + 4 + 12;

TEST(StoredTables, EmptyScriptPayloadByteForByte) {
  TOrvikParser Parser(nullptr);
  CompileText(Parser, "");
  const TBytes Data = Stored(Parser);
  std::int16_t Version;
  std::memcpy(&Version, Data.data(), 2);
  EXPECT_EQ(Version, 24);
  const TBytes P = Payload(Data);
  EXPECT_EQ(CountAt(Data, 2), static_cast<std::int32_t>(P.size()));

  TBytes Expected;
  Append(Expected, Parser.Settings());
  Append(Expected, std::int32_t{10});
  // The literal is split because a hex escape takes in every hex digit after it, and the C of
  // Courier is one.
  const char Font[] = "\x0B"
                      "Courier New";
  Expected.insert(Expected.end(), Font, Font + 12);
  // With no words, a single zero byte closes the word list, and the handler count follows
  // directly.
  Expected.push_back(0);
  Append(Expected, std::int32_t{0});
  Append(Expected, std::int32_t{0});
  // Even an empty script stores one style slot: the count, the slot number 0 and the slot's 24
  // bytes.
  Append(Expected, std::int32_t{1});
  Expected.push_back(0);
  Append(Expected, Parser.GetStyleSlots()[0]);
  for (int Table = 0; Table < 5; ++Table) Append(Expected, std::int32_t{0});
  EXPECT_EQ(P.size(), 1220u + 4 + 12 + 1 + 4 + 4 + 4 + 1 + 24 + 5 * 4);
  EXPECT_EQ(P, Expected);
}

TEST(StoredTables, NeverCompiledHighlighterWritesEveryEmptyContextState) {
  TOrvikParser Parser(nullptr);
  const TBytes P = Payload(Stored(Parser));
  // Points at the first of the five closing counts, 1236 + 38 = 1274. That count is 0 after
  // compiling an empty script but 256 before any compilation.
  const std::size_t ContextCount = AfterFontName + 1 + 4 + 4 + 4 + 1 + 24;
  EXPECT_EQ(CountAt(P, ContextCount), 256);
}

TEST(StoredTables, EveryDemonstrationLanguageComesBackTableForTable) {
  for (const char* Name : {"pascal", "html", "email", "text"}) {
    TOrvikParser Original(nullptr);
    Original.SetScript(std::string(ORVIK_SOURCE_DIR "/demo/languages/") + Name + ".orv");
    Original.CompileScript();
    TOrvikParser Loaded(nullptr);
    LoadData(Loaded, Stored(Original));
    EXPECT_TRUE(SameTables(Original, Loaded)) << Name;
    EXPECT_EQ(Stored(Loaded), Stored(Original)) << Name;
  }
}

TEST(StoredTables, ContainerMarkAndChangedKeysSurviveDefaultKeysAreNotStored) {
  TOrvikParser Original(nullptr);
  CompileText(Original, "%%containers 9 ( )\n%%keys 0 ([ctrl] 'q') 'Go left'");
  ASSERT_EQ(Original.TokenValueInfo(9).Container, 1);
  TOrvikParser Loaded(nullptr);
  LoadData(Loaded, Stored(Original));
  EXPECT_TRUE(SameTables(Original, Loaded));
  EXPECT_EQ(Loaded.KeyTable()[caLEFT].Name.Get(), "Go left");
  EXPECT_EQ(Loaded.KeyTable()[caRIGHT], DefaultKeyMap()[caRIGHT]);
  const TBytes P = Payload(Stored(Original));
  // One key entry: command, name, two keys.
  EXPECT_EQ(CountAt(P, P.size() - (4 + 1 + 8 + 8)), 1);
}

TEST_F(ScannerTest, LoadedCaseInsensitiveWordsMatchInAnyCase) {
  TOrvikParser Original(nullptr);
  CompileText(Original, "%%language case = __insensitive\n%%words 'begin' '[^a-z]' 7");
  // The fixture's parser never sees the script, so the letter-case setting can reach it only
  // through the stored data.
  LoadData(Parser, Stored(Original));
  EXPECT_EQ(ScanAll("BeGiN"), (std::vector<TScannedToken>{{7, 5, 5}}));
}

TEST(StoredTables, OtherVersionIsReportedAndLeavesResetTables) {
  TOrvikParser Original(nullptr);
  CompileText(Original, "%%words 'x' '' 3");
  TBytes Data = Stored(Original);
  // Changes the low byte of the 16-bit version, turning 24 into 23 while the high byte stays 0.
  Data[0] = 23;
  TOrvikParser Parser(nullptr);
  Parser.SetName("PascalParser");
  CompileText(Parser, "%%words 'y' '' 4");
  std::string Shown;
  Parser.OnInformation = [&](const std::string& Text) { Shown = Text; };
  LoadData(Parser, Data);
  EXPECT_EQ(Shown, "PascalParser: DFM file saved by different version of TOrvikParser.\n\r"
                   "Recompile script to update DFM file.\n\r"
                   "Expected version was 24 read version was 23");
  EXPECT_TRUE(SameTables(Parser, TOrvikParser(nullptr)));
}

// Compiles a word first, so that the comparison with a new parser proves the failed load cleared
// the old tables. A load that does not throw gives "no error" and skips that comparison.
std::string LoadError(const TBytes& Data) {
  TOrvikParser Parser(nullptr);
  CompileText(Parser, "%%words 'y' '' 4");
  try {
    LoadData(Parser, Data);
  } catch (const Exception& E) {
    EXPECT_TRUE(SameTables(Parser, TOrvikParser(nullptr)));
    return E.Message();
  }
  return "no error";
}

TEST(StoredTables, DamagedDataFailsClearlyAndLeavesResetTables) {
  TOrvikParser Parser(nullptr);
  CompileText(Parser, "%%words 'ab' '' 3\n%%handler 3 '[a-z]' '[^a-z]' _use_");
  const TBytes Good = Payload(Stored(Parser));
  // The word takes 3 bytes with its length, then 32 + 32 + 4 bytes of data, and the closing zero
  // adds 1.
  const std::size_t HandlerCount = AfterFontName + 3 + 32 + 32 + 4 + 1;

  TBytes TooMany = Good;
  const std::int32_t Huge = 300;
  std::memcpy(TooMany.data() + HandlerCount, &Huge, 4);
  EXPECT_EQ(LoadError(WithPayload(TooMany)),
            "Damaged highlighter tables: handler count 300 is outside 0..256");

  TBytes LongEnd = Good;
  const std::int32_t Sets = 9;
  // The end part's Count of the one handler entry.
  std::memcpy(LongEnd.data() + HandlerCount + 4 + 1 + 52 + 12, &Sets, 4);
  EXPECT_EQ(LoadError(WithPayload(LongEnd)), "Damaged highlighter tables: end sequence of 9 sets");

  TBytes Truncated = Good;
  // No key was changed, so the payload ends in a four-byte count of 0. Cutting three bytes leaves
  // that last read one byte to work with.
  Truncated.resize(Truncated.size() - 3);
  EXPECT_EQ(LoadError(WithPayload(Truncated)), "Stream read error");

  TBytes Container = Stored(Parser);
  Container.resize(Container.size() - 5);
  // Here the compressed bytes themselves are cut, so the wording is left open and only the failure
  // and the reset are checked.
  EXPECT_NE(LoadError(Container), "no error");
  EXPECT_EQ(LoadError(TBytes{24}), "Stream read error");
}

TEST(StoredTables, TooLongFontNameIsRejectedWhenWritten) {
  TOrvikParser Parser(nullptr);
  // The stored length is one byte, so 255 is the limit. Setting the longer name is accepted, and
  // the error comes only from StoreTables.
  Parser.SetFontName(std::string(256, 'F'));
  TMemoryStream Stream;
  try {
    Parser.StoreTables(Stream);
    ADD_FAILURE() << "no error";
  } catch (const TOrvikException& E) {
    EXPECT_EQ(E.Message(), "A font name of 256 characters cannot be stored; at most 255 fit");
  }
}

} // namespace
} // namespace orvik::testing
