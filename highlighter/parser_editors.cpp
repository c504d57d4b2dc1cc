// TOrvikParser and the editors that use it: registering, loading and applying the tables.
#include "highlighter/orvik_parser.h"

#include <algorithm>

namespace orvik {

void TOrvikParser::RegisterEditor(THighlighterClient* Editor) {
  if (!Editor || std::find(FEditors.begin(), FEditors.end(), Editor) != FEditors.end()) return;
  FEditors.push_back(Editor);
  FreeNotification(Editor);
}

void TOrvikParser::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomOrvikParser::Notification(AComponent, Operation);
  if (Operation != TOperation::opRemove) return;
  if (AComponent == FLastSender) FLastSender = nullptr;
  FEditors.erase(std::remove(FEditors.begin(), FEditors.end(), AComponent), FEditors.end());
}

void TOrvikParser::Loaded() {
  TCustomOrvikParser::Loaded();
  if (FAutoScriptUpdate) CompileScript();
  ReadFromRegistry();
  ApplyToEditors();
}

void TOrvikParser::ApplyToEditors() {
  if (HasState(csLoading) || FEditors.empty()) return;
  FApplied = true;
  // A copy: an editor that takes the tables may register or leave while the loop runs.
  const std::vector<THighlighterClient*> Editors = FEditors;
  for (THighlighterClient* Editor : Editors) {
    try {
      Editor->HighlighterTablesChanged();
    } catch (const Exception&) {
      FApplied = false;
    }
  }
}

} // namespace orvik
