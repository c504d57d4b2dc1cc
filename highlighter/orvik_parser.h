// TOrvikParser: the script-driven highlighter component and its compiled tables.
#pragma once

#include "highlighter/byte_set.h"
#include "highlighter/custom_parser.h"
#include "highlighter/keywords.h"
#include "highlighter/scanner_tables.h"
#include "platform/streams.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace orvik {

class TScriptCompiler;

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
  };

  // Fills the remaining empty context states and notes whether any state has a table.
  void FinishTables();

  std::string FScript;
  std::string FSection;
  TLanguageSettings FLanguage;
  TKeyMap FKeyMap;
  std::unique_ptr<TSyntaxKeywords> FKeywords;
  std::unique_ptr<TTables> FTables;
};

} // namespace orvik
