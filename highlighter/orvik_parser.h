// TOrvikParser: the script-driven highlighter component and its compiled tables.
#pragma once

#include "compress/compressor.h"
#include "highlighter/keywords.h"
#include "highlighter/scanner_tables.h"
#include "highlighter/token_dispatch.h"
#include "language/byte_set.h"
#include "language/custom_parser.h"
#include "runtime/events.h"
#include "runtime/streams.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvik {

class TScriptCompiler;

// The parts of a TTokenValueInfo that the scanner tests after every token; the defaults are
// those of a reset entry.
struct TTokenValueTest {
  TByteSetTest ValidStates{TByteSet{0}};
  bool NoChange = true;
  bool Container = false;
};

// The custom match routine: ParseID is the id a script wrote in match(id); the event adds
// every character it consumes to Length and may change Value; true when it matched.
using TCustomParseEvent =
    std::function<bool(TObject* Sender, std::int32_t ParseID, TEdStream& IStream,
                       std::int32_t& Length, std::int32_t& Value)>;

// The version of the stored tables that this highlighter writes and reads.
constexpr std::int16_t StoredTablesVersion = 24;

class TOrvikParser : public TCustomOrvikParser {
public:
  explicit TOrvikParser(TComponent* AOwner);
  ~TOrvikParser() override;

  // The name of the script file. Setting a non-empty name while the component is being
  // designed (not while it is being loaded) compiles the file at once.
  const std::string& Script() const { return FScript; }
  void SetScript(const std::string& Value);

  // Every table to its reset value.
  void ResetTables();
  // Compiles the script text read from Source, from its position to its end. On failure
  // the tables are reset and the error propagates.
  void CompileStream(TStream& Source);
  // Compiles the file named by Script; nothing when Script is empty or the file is missing.
  void CompileScript();

  // Compiles the Script file again on loading when it exists.
  bool AutoScriptUpdate() const { return FAutoScriptUpdate; }
  void SetAutoScriptUpdate(bool Value) { FAutoScriptUpdate = Value; }
  // Stored with the form and read back; nothing depends on it.
  const std::string& Compile() const { return FCompile; }
  void SetCompile(const std::string& Value) { FCompile = Value; }

  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

  // The "Parser" property data: version, payload size, compressed payload.
  void StoreTables(TStream& Stream);
  // Reads what StoreTables wrote. A damaged stream raises its error and leaves reset tables;
  // another version is reported through OnInformation and leaves reset tables too.
  void LoadTables(TStream& Stream);

  // Makes every editor that uses this highlighter take the tables again.
  void ApplyToEditors();

  // Whether an accepted options dialog saves the settings in the user's settings store, under
  // RegistryKey (relative to the user's root).
  bool UseRegistry() const { return FUseRegistry; }
  void SetUseRegistry(bool Value) { FUseRegistry = Value; }
  const std::string& RegistryKey() const { return FRegistryKey; }
  void SetRegistryKey(const std::string& Value) { FRegistryKey = Value; }
  // OnModifyProperties when it is assigned (then false); otherwise the options dialog, and
  // when it was accepted the editors take the tables again and, with UseRegistry, the settings
  // are saved. True when the dialog was accepted.
  bool EditProperties() override;
  // Writes the settings text and the key block of the language under RegistryKey; raises
  // TOrvikException without UseRegistry, a key or a store, and the store's errors.
  void SaveToRegistry();
  // With UseRegistry and a key, takes back what SaveToRegistry wrote for this language. A
  // value that cannot be read is ignored with a notice through OnInformation.
  void ReadFromRegistry();
  // Takes the highlight colours of the Delphi IDE of major version Version into the style
  // slots; raises TOrvikException when that IDE left no settings.
  void ImportDelphiColors(char Version);
  void RegisterEditor(THighlighterClient* Editor) override;
  const std::vector<THighlighterClient*>& Editors() const { return FEditors; }
  // Cleared when an editor failed to take the tables in the last ApplyToEditors.
  bool Applied() const { return FApplied; }

  // The scanner.
  std::uint8_t ScanToken(TObject* Sender, TEdStream& Stream, std::int32_t& Length) override;
  TRunToken ScanTokenRun(TObject* Sender, TEdStream& Stream, TStyleRunWriter* Runs) override;
  bool ContinuableToken(TTokenContinuation& Continuation) const override;
  TContinuedToken ContinueToken(TObject* Sender, TEdStream& Stream, std::uint8_t Token) override;
  void StartScan(std::uint8_t TokenValue) override;
  TByteSet GetAnchorSet() const override { return FLanguage.Anchor; }
  bool ScanStates(TByteSet& States) const override {
    States = FKeywords->FStates;
    return true;
  }
  void ResumeScan(const TByteSet& States) override {
    FKeywords->FStates = States;
    FInContainer = false;
    FContainerEnd = 0;
    SelectTable();
  }
  const TByteSet& ActiveStates() const { return FKeywords->FStates; }

  TCustomParseEvent OnCustomParse;
  // The information message box: the text to show with an OK button.
  TEvent<const std::string&> OnInformation;

  // The label of the script part compiled last, as error reports name it.
  const std::string& Section() const { return FSection; }

  const TByteSet& ContextStates(std::uint8_t TokenValue) const {
    return FTables->ContextStates[TokenValue];
  }
  const TSyntaxKeywords& Keywords() const { return *FKeywords; }
  const THandlerEntry& Handler(std::uint8_t TokenValue) const {
    return FTables->Handlers[TokenValue];
  }
  const TTokenTable& MainTokens() const { return FTables->MainTokens; }
  // The token table of State, or null when the state has none.
  const TTokenTable* StateTable(std::uint8_t State) const {
    return FTables->StateTables[State].get();
  }
  const TByteSet& TableStates() const { return FTables->TableStates; }
  bool NoStateTables() const { return FTables->NoStateTables; }
  const TTokenValueInfo& TokenValueInfo(std::uint8_t TokenValue) const {
    return FTables->TokenValues[TokenValue];
  }

private:
  friend class TScriptCompiler;

  struct TTables {
    std::array<TByteSet, 256> ContextStates{};
    std::array<THandlerEntry, 256> Handlers{};
    TTokenTable MainTokens{};
    std::array<std::unique_ptr<TTokenTable>, 256> StateTables{};
    TByteSet TableStates;
    bool NoStateTables = true;
    std::array<TTokenValueInfo, 256> TokenValues{};
    // What the scanner asks of TokenValues after every token, rebuilt by IndexTables.
    std::array<TTokenValueTest, 256> ValueTests{};
  };

  // Fills the remaining empty context states and notes whether any state has a table.
  void FinishTables();
  // Rebuilds what the scanner derives from the tables; after compiling and loading.
  void IndexTables();
  // Forgets what was derived from the tables for the state sets met so far.
  void TablesChanged();
  // The main token table, or the table of the lowest active state that has one, and the
  // dispatch of the active states.
  void SelectTable();
  // The states after a token of Value that changes them; ChangeToNewStates when the dispatch
  // has not met Value yet.
  void ChangeStates(std::uint8_t Value, const TTokenValueInfo& Info);
  void ChangeToNewStates(std::uint8_t Value, const TTokenValueInfo& Info);
  // Settles which values need nothing after their characters in the active dispatch.
  void SettleFinalValues();
  // Settles the kind of Ch in the active dispatch.
  TFirstChar ClassifyFirstChar(std::uint8_t Ch);
  // Entry, the token entry of Ch, takes identifiers, and the words that start with Ch can match
  // only whole identifiers and have no handlers; WordLengths receives their lengths as bits.
  bool TakesWholeIdentifiers(const TTokenEntry& Entry, std::uint8_t Ch,
                             std::uint64_t& WordLengths) const;
  // The end of the token at Offset of a line's text as Kind settles it inside the line, and
  // its Value; -1 when it does not.
  template <bool Runs>
  std::int32_t SettleInLine(TFirstChar Kind, const char* Text, std::int32_t Len,
                            std::int32_t Offset, std::uint8_t& Value) const;
  template <bool Runs>
  std::int32_t SettleEntryInLine(TFirstChar Kind, const char* Text, std::int32_t Len,
                                 std::int32_t Offset, std::uint8_t& Value) const;
  // The tokens from the stream's position that end inside its line and begin no container,
  // their values written to Styles (Styles[0] for the character at offset Base of the line)
  // and their state changes made; the stream is left at the first token that is not.
  void ScanInLine(TEdStream& Stream, TStyleRunWriter& Runs);
  // A ClassRun or OptionalClassRun token that reaches the end of its line, from its first
  // character.
  void ScanClassRun(const TTokenEntry& E, TEdStream& Stream, std::int32_t Start,
                    std::int32_t& Length, std::int32_t& Result);
  // A token from its first character: words, then the handler, then the token entry.
  void ScanWordsAndEntries(TEdStream& Stream, std::uint8_t First, std::int32_t Start,
                           std::int32_t& Length, std::int32_t& Result);
  // Runs the scanning routine Index or OnCustomParse; false for an index without a routine.
  bool RunRoutine(std::int32_t Index, TEdStream& Stream, std::int32_t& Length);
  bool CustomMatch(std::int32_t ParseID, TEdStream& Stream, std::int32_t& Length,
                   std::int32_t& Value);
  // The end test of a handler or token entry; a matched sequence sets SequenceMatched.
  bool EndTest(const TEndPart& End, TEdStream& Stream, std::int32_t& Length, std::int32_t& Result,
               bool& SequenceMatched);
  // True when the handler's end sequence matched, which leaves the token entries out.
  bool ScanHandler(const THandlerEntry& H, TEdStream& Stream, std::int32_t Start,
                   std::int32_t& Length, std::int32_t& Result, bool& WordLeft);
  void ScanTokenEntry(const TTokenEntry& E, TEdStream& Stream, std::int32_t Start,
                      std::int32_t& Length, std::int32_t& Result);
  void WritePayload(TStream& Payload) const;
  void ReadPayload(TStream& Payload);

  std::string FScript;
  std::string FCompile;
  bool FUseRegistry = false;
  std::string FRegistryKey;
  bool FAutoScriptUpdate = false;
  std::string FSection;
  std::vector<THighlighterClient*> FEditors;
  // The editor that scanned last, already listed.
  const TObject* FLastSender = nullptr;
  bool FApplied = false;
  TCompressor FCompressor;
  const TTokenTable* FActiveTable = nullptr;
  TTokenDispatches FDispatches;
  // The dispatch of the active states; never null.
  TTokenDispatch* FDispatch = nullptr;
  // The letter case the dispatches were settled for.
  std::uint8_t FDispatchCase = 0;
  std::int32_t FContainerEnd = 0;
  TByteSet FSavedStates;
  // The handler of the last token ScanToken scanned, when ContinueToken can take it up inside,
  // else -1; the states before that token.
  std::int32_t FContinuable = -1;
  TByteSet FContinuableStates;
  TLanguageSettings FLanguage;
  TKeyMap FKeyMap;
  std::unique_ptr<TSyntaxKeywords> FKeywords;
  std::unique_ptr<TTables> FTables;
};

} // namespace orvik
