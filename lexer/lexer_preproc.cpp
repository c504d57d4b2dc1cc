// TLexerPreProc: attaching the preprocessor and following its input changes.
#include "lexer/lexer_preproc.h"

namespace orvik {

TLexerPreProc::TLexerPreProc(TInputStream& Input) : TLexer(Input) {
  PreProc = std::make_unique<TPreProc>(Input);
  PreProc->OnStreamChange = [this](TObject*) { Stream = PreProc->Stream; };
}

} // namespace orvik
