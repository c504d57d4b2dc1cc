// The exception classes of the preprocessor.
#pragma once

#include "runtime/exceptions.h"

namespace orvik {

ORVIK_EXCEPTION_CLASS(EDefSymbol, Exception);
ORVIK_EXCEPTION_CLASS(EDefSyntax, Exception);
ORVIK_EXCEPTION_CLASS(EDefParams, Exception);
ORVIK_EXCEPTION_CLASS(EDefDupParam, Exception);
ORVIK_EXCEPTION_CLASS(ECondID, Exception);
ORVIK_EXCEPTION_CLASS(EBadElse, Exception);
// The input ended inside a conditional block.
ORVIK_EXCEPTION_CLASS(ECondUnclosed, Exception);
ORVIK_EXCEPTION_CLASS(EInclFilename, Exception);
ORVIK_EXCEPTION_CLASS(EInclSyntax, Exception);
ORVIK_EXCEPTION_CLASS(EInclFileOpen, Exception);
ORVIK_EXCEPTION_CLASS(EInclRecursion, Exception);
// Included files and macro expansions nested beyond TPreProc::MaxInputDepth.
ORVIK_EXCEPTION_CLASS(EInclNesting, Exception);
ORVIK_EXCEPTION_CLASS(EMacroExpand, Exception);
ORVIK_EXCEPTION_CLASS(EMacParExpected, Exception);
ORVIK_EXCEPTION_CLASS(EMacBrac, Exception);
ORVIK_EXCEPTION_CLASS(EMacroInternal, Exception);
// Macro expansion beyond TPreProc::MaxExpansions or MaxExpansionBytes.
ORVIK_EXCEPTION_CLASS(EMacroRunaway, Exception);

} // namespace orvik
