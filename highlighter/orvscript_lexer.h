// TORVScript_Lexer: the lexer of ORVScript, with its keywords and predefined symbols.
#pragma once

#include "lexer/lexer_preproc.h"

namespace orvik {

class TORVScript_Lexer : public TLexerPreProc {
public:
  // Reads Stream without owning it.
  explicit TORVScript_Lexer(TInputStream& Stream);
};

} // namespace orvik
