// TOrvikParser: creation, table reset and the compile entry points.
#include "highlighter/orvik_parser.h"

#include "highlighter/script_compiler.h"
#include "lexer/script_file.h"
#include "runtime/sysutils.h"

namespace orvik {

namespace {
// Takes the highlighter's tables through reset, compiling and finishing. CompileStream clears
// them, lets TScriptCompiler write straight into the parser's members, and has FinishTables fill
// the gaps and derive the lookup data. Both the reset and the finish end in TablesChanged, because
// the cached dispatches describe the tables they were made from.
constexpr std::int32_t DefaultFontSize = 10;
const char* const DefaultFontName = "Courier New";
} // namespace

TOrvikParser::TOrvikParser(TComponent* AOwner)
    : TCustomOrvikParser(AOwner), FTables(std::make_unique<TTables>()) {
  FSettings = &FLanguage;
  FKeyTable = &FKeyMap;
  FCompressor.StreamMode = true;
  FCompressor.Method = cmKH;
  ResetTables();
}

TOrvikParser::~TOrvikParser() = default;

void TOrvikParser::SetScript(const std::string& Value) {
  FScript = Value;
  if (!Value.empty() && HasState(csDesigning) && !HasState(csLoading)) CompileScript();
}

void TOrvikParser::ResetTables() {
  FLanguage = TLanguageSettings::Reset();
  FFontName = DefaultFontName;
  FFontSize = DefaultFontSize;
  FKeywords = std::make_unique<TSyntaxKeywords>();
  *FTables = TTables{};
  FStyleMap.fill(0);
  FStyleSlots = DefaultStyleSlots();
  FKeyMap = DefaultKeyMap();
  // Comes last, since it reads the case setting and selects a table from the fresh values.
  TablesChanged();
}

void TOrvikParser::FinishTables() {
  // Has to wait for the whole script, as the start state may be set after the context states.
  for (TByteSet& States : FTables->ContextStates)
    if (States.Empty()) States = FLanguage.StartState;
  FTables->NoStateTables = FTables->TableStates.Empty();
  IndexTables();
}

void TOrvikParser::IndexTables() {
  for (int Value = 0; Value < 256; ++Value) {
    const TTokenValueInfo& Info = FTables->TokenValues[Value];
    FTables->ValueTests[Value] = {TByteSetTest(Info.ValidStates), Info.NoChange != 0,
                                  Info.Container != 0};
  }
  TablesChanged();
}

void TOrvikParser::TablesChanged() {
  FDispatches.Clear();
  FDispatch = nullptr;
  FDispatchCase = FLanguage.CaseSensitive;
  SelectTable();
}

void TOrvikParser::CompileStream(TStream& Source) {
  ResetTables();
  FSection = "Header";
  try {
    TScriptCompiler(*this, Source).Run();
    FinishTables();
  } catch (...) {
    // FSection is not reset, so it still names the part that failed.
    ResetTables();
    throw;
  }
}

void TOrvikParser::CompileScript() {
  if (FScript.empty() || !FileExists(FScript)) return;
  TMemoryStream Source;
  LoadScriptFile(FScript, Source);
  CompileStream(Source);
}

} // namespace orvik
