// TLexerPreProc: a TLexer with a TPreProc attached that runs before every token.
#pragma once

#include "lexer/lexer.h"
#include "lexer/preproc.h"

namespace orvik {

class TLexerPreProc : public TLexer {
public:
  // Reads Input without owning it; included files and macro expansions are the preprocessor's.
  explicit TLexerPreProc(TInputStream& Input);
};

} // namespace orvik
