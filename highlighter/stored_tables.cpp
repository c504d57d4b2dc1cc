// The stored form of a highlighter's tables: the "Parser" property data and its payload.
#include "highlighter/orvik_parser.h"
#include "runtime/format.h"
#include "runtime/string_table.h"

#include <cstring>

namespace orvik {

namespace {
// The length is stored in a single byte, which sets this limit.
constexpr std::size_t MaxShortString = 255;
constexpr std::int32_t TableSize = 256;

// The bytes go out exactly as they lie in memory, so the layout, padding and byte order of T are
// part of the stored format. T must be trivially copyable, and changing a field of a stored record
// changes the format.
template <typename T> void WriteRaw(TStream& S, const T& Value) {
  S.WriteBuffer(&Value, sizeof(T));
}
template <typename T> T ReadRaw(TStream& S) {
  T Value{};
  S.ReadBuffer(&Value, sizeof(T));
  return Value;
}
// The cast keeps only the low eight bits, so callers must pass 0..255.
void WriteIndex(TStream& S, int Index) {
  WriteRaw(S, static_cast<std::uint8_t>(Index));
}

void WriteShortString(TStream& S, const std::string& Text, const char* What) {
  // A text that is too long is refused, because a shortened length byte would make the reader take
  // the remaining characters for the next field.
  if (Text.size() > MaxShortString)
    throw TOrvikException(Format("%s of %d characters cannot be stored; at most 255 fit",
                                 {What, static_cast<int>(Text.size())}));
  WriteIndex(S, static_cast<int>(Text.size()));
  S.WriteBuffer(Text.data(), static_cast<std::int64_t>(Text.size()));
}

std::string ReadShortString(TStream& S) {
  // The length byte sizes the string first, and the characters are then read straight into it. A
  // length of zero gives an empty string.
  std::string Text(ReadRaw<std::uint8_t>(S), '\0');
  S.ReadBuffer(Text.data(), static_cast<std::int64_t>(Text.size()));
  return Text;
}

[[noreturn]] void Damaged(const std::string& What) {
  throw TOrvikException("Damaged highlighter tables: " + What);
}

std::int32_t ReadCount(TStream& S, const char* What) {
  const auto Count = ReadRaw<std::int32_t>(S);
  // A count of 256 is valid because all the indexes 0..255 may be selected, although no single
  // index can be 256.
  if (Count < 0 || Count > TableSize)
    Damaged(Format("%s count %d is outside 0..256", {What, Count}));
  return Count;
}

void CheckEndPart(const TEndPart& End) {
  // Count says how many elements of the fixed array Sets are in use, so a larger value would lead
  // past its end.
  if (End.Count < 0 || End.Count > MaxEndSequence)
    Damaged(Format("end sequence of %d sets", {End.Count}));
}

// Writes a count and then Write(I) for every I in 0..255 that Selected(I).
template <typename Pred, typename Emit> void WriteSelected(TStream& S, Pred Selected, Emit Write) {
  // The reader needs the count before the entries, so the indexes are walked twice. Selected must
  // answer the same in both passes, or the count would not match what follows.
  std::int32_t Count = 0;
  for (int I = 0; I < TableSize; ++I) Count += Selected(I) ? 1 : 0;
  WriteRaw(S, Count);
  for (int I = 0; I < TableSize; ++I)
    if (Selected(I)) {
      WriteIndex(S, I);
      Write(I);
    }
}

bool SameKeyEntry(const TKeyMapEntry& A, const TKeyMapEntry& B) {
  // The lengths are compared first, so memcmp runs only on names of equal length.
  return A.Name.Length == B.Name.Length &&
         std::memcmp(A.Name.Chars.data(), B.Name.Chars.data(), A.Name.Size()) == 0 &&
         A.Key1 == B.Key1 && A.Key2 == B.Key2;
}

} // namespace

// The fields have no tags, so ReadPayload must read them in exactly this order and with the same
// types. The language settings come first because the reader needs them for the words and the
// context states.
void TOrvikParser::WritePayload(TStream& S) const {
  WriteRaw(S, FLanguage);
  WriteRaw(S, FFontSize);
  WriteShortString(S, FFontName, "A font name");
  const TStringList& Words = FKeywords->WordList();
  for (int I = 0; I < Words.Count(); ++I) {
    const auto* Data = static_cast<const TEndStyleObject*>(Words.GetObject(I));
    WriteShortString(S, Words.Get(I), "A word");
    WriteRaw(S, Data->Follow);
    WriteRaw(S, Data->States);
    WriteRaw(S, Data->Value);
  }
  // A zero length byte ends the word list, which has no count of its own. ReadPayload stops at the
  // first empty word.
  WriteIndex(S, 0);
  const TTables& T = *FTables;
  WriteSelected(
      S, [&](int I) { return T.Handlers[I].Used != 0; },
      [&](int I) { WriteRaw(S, T.Handlers[I]); });
  WriteSelected(
      S, [&](int I) { return T.MainTokens[I].Used != 0; },
      [&](int I) { WriteRaw(S, T.MainTokens[I]); });
  WriteSelected(
      S, [&](int I) { return FStyleSlots[I].Defined != 0; },
      [&](int I) { WriteRaw(S, FStyleSlots[I]); });
  // Only states that differ from the start state are stored. ReadPayload fills the whole array
  // with the start state before it applies these.
  WriteSelected(
      S, [&](int I) { return T.ContextStates[I] != FLanguage.StartState; },
      [&](int I) { WriteRaw(S, T.ContextStates[I]); });
  WriteSelected(
      S, [&](int I) { return FStyleMap[I] != 0; }, [&](int I) { WriteRaw(S, FStyleMap[I]); });
  // Every record that differs from the default, so that a container mark alone survives.
  WriteSelected(
      S, [&](int I) { return T.TokenValues[I] != TTokenValueInfo{}; },
      [&](int I) { WriteRaw(S, T.TokenValues[I]); });
  WriteSelected(
      S, [&](int I) { return T.StateTables[I] != nullptr; },
      [&](int I) { WriteRaw(S, *T.StateTables[I]); });
  const TKeyMap& Defaults = DefaultKeyMap();
  // The bound is tested first because WriteSelected asks about all of 0..255, while the key map is
  // indexed by commands below EditorCommandCount.
  WriteSelected(
      S, [&](int I) { return I < EditorCommandCount && !SameKeyEntry(FKeyMap[I], Defaults[I]); },
      [&](int I) {
        WriteShortString(S, FKeyMap[I].Name.Get(), "A command name");
        WriteRaw(S, static_cast<std::int32_t>(FKeyMap[I].Key1));
        WriteRaw(S, static_cast<std::int32_t>(FKeyMap[I].Key2));
      });
}

void TOrvikParser::StoreTables(TStream& Stream) {
  // The payload is built in memory first, since its uncompressed size is written ahead of the
  // compressed data.
  TMemoryStream Payload;
  WritePayload(Payload);
  WriteRaw(Stream, StoredTablesVersion);
  WriteRaw(Stream, static_cast<std::int32_t>(Payload.Size()));
  // Writing left the position at the end, so the payload is rewound before the compressor reads
  // it.
  Payload.SetPosition(0);
  FCompressor.StreamMode = true;
  FCompressor.Method = cmKH;
  FCompressor.InputStream = &Payload;
  FCompressor.OutputStream = &Stream;
  FCompressor.Compress();
}

void TOrvikParser::ReadPayload(TStream& S) {
  FLanguage = ReadRaw<TLanguageSettings>(S);
  FFontSize = ReadRaw<std::int32_t>(S);
  FFontName = ReadShortString(S);
  const bool CaseSensitive = FLanguage.CaseSensitive != 0;
  for (std::string Word = ReadShortString(S); !Word.empty(); Word = ReadShortString(S)) {
    const auto Follow = ReadRaw<TByteSet>(S);
    const auto States = ReadRaw<TByteSet>(S);
    const auto Value = ReadRaw<std::int32_t>(S);
    // The stored order is follow set, states, value, whereas AddWord takes value, states, follow
    // set. The three are read into variables first to keep the stream order fixed.
    FKeywords->AddWord(Word, CaseSensitive, Value, States, Follow);
  }
  TTables& T = *FTables;
  for (std::int32_t N = ReadCount(S, "handler"); N > 0; --N) {
    THandlerEntry& Entry = T.Handlers[ReadRaw<std::uint8_t>(S)];
    // The record is stored before it is checked. A bad one does not stay, because LoadTables
    // resets the tables when this method throws.
    Entry = ReadRaw<THandlerEntry>(S);
    CheckEndPart(Entry.EndPart);
  }
  for (std::int32_t N = ReadCount(S, "token"); N > 0; --N) {
    TTokenEntry& Entry = T.MainTokens[ReadRaw<std::uint8_t>(S)];
    Entry = ReadRaw<TTokenEntry>(S);
    CheckEndPart(Entry.EndPart);
  }
  // This must come before the context state entries are read, or it would overwrite them.
  T.ContextStates.fill(FLanguage.StartState);
  for (std::int32_t N = ReadCount(S, "style slot"); N > 0; --N) {
    const auto Index = ReadRaw<std::uint8_t>(S);
    FStyleSlots[Index] = ReadRaw<TStyleSlot>(S);
  }
  for (std::int32_t N = ReadCount(S, "context state"); N > 0; --N) {
    const auto Index = ReadRaw<std::uint8_t>(S);
    T.ContextStates[Index] = ReadRaw<TByteSet>(S);
  }
  for (std::int32_t N = ReadCount(S, "style map"); N > 0; --N) {
    const auto Index = ReadRaw<std::uint8_t>(S);
    FStyleMap[Index] = ReadRaw<std::uint8_t>(S);
  }
  // Whatever Font value was stored with a slot is dropped, so this has to follow the reading of
  // the slots.
  for (TStyleSlot& Slot : FStyleSlots) Slot.Font = 0;
  for (std::int32_t N = ReadCount(S, "token value"); N > 0; --N) {
    const auto Index = ReadRaw<std::uint8_t>(S);
    T.TokenValues[Index] = ReadRaw<TTokenValueInfo>(S);
  }
  for (std::int32_t N = ReadCount(S, "state table"); N > 0; --N) {
    const auto State = ReadRaw<std::uint8_t>(S);
    // A table takes 71680 bytes, so it is allocated on the heap and filled in place instead of
    // passing through ReadRaw, which would hold it in a local variable.
    auto Table = std::make_unique<TTokenTable>();
    S.ReadBuffer(Table->data(), sizeof(TTokenTable));
    for (const TTokenEntry& Entry : *Table) CheckEndPart(Entry.EndPart);
    T.StateTables[State] = std::move(Table);
    T.TableStates.Include(State);
  }
  for (std::int32_t N = ReadCount(S, "key"); N > 0; --N) {
    const auto Command = ReadRaw<std::uint8_t>(S);
    // The index byte can reach 255, so it is checked before it selects an entry of the key map.
    if (Command >= EditorCommandCount)
      Damaged(Format("key entry of command %d", {static_cast<int>(Command)}));
    TKeyMapEntry& Entry = FKeyMap[Command];
    Entry.Name.Set(ReadShortString(S));
    Entry.Key1 = static_cast<TShortCut>(ReadRaw<std::int32_t>(S));
    Entry.Key2 = static_cast<TShortCut>(ReadRaw<std::int32_t>(S));
  }
  // NoStateTables and the index are not stored but derived here, after the last table has been
  // read.
  T.NoStateTables = T.TableStates.Empty();
  IndexTables();
}

void TOrvikParser::LoadTables(TStream& Stream) {
  // The reset comes before anything is read, so the old tables are gone even when the version does
  // not match and the method returns early.
  ResetTables();
  const auto Version = ReadRaw<std::int16_t>(Stream);
  if (Version != StoredTablesVersion) {
    if (OnInformation)
      OnInformation(FmtLoadStr(sVersionMismatch, {Name(), static_cast<int>(StoredTablesVersion),
                                                  static_cast<int>(Version)}));
    return;
  }
  // The payload size is read only to move past it, since the compressed data starts right after
  // it.
  ReadRaw<std::int32_t>(Stream);
  try {
    TMemoryStream Payload;
    FCompressor.StreamMode = true;
    FCompressor.Method = cmKH;
    FCompressor.InputStream = &Stream;
    FCompressor.OutputStream = &Payload;
    FCompressor.Decompress();
    Payload.SetPosition(0);
    ReadPayload(Payload);
  } catch (...) {
    // ReadPayload fills the parser's own tables as it goes, so an error can leave them half
    // loaded. They are reset before the exception is passed on.
    ResetTables();
    throw;
  }
}

} // namespace orvik
