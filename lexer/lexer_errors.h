// The exception classes of the lexer engine.
#pragma once

#include "runtime/exceptions.h"

namespace orvik {

ORVIK_EXCEPTION_CLASS(ELexBuild, Exception);
ORVIK_EXCEPTION_CLASS(EEOLString, Exception);
ORVIK_EXCEPTION_CLASS(EEOFString, Exception);
ORVIK_EXCEPTION_CLASS(ECharValue, Exception);
ORVIK_EXCEPTION_CLASS(EBaseDigits, Exception);
ORVIK_EXCEPTION_CLASS(ELEXBackErr, Exception);
ORVIK_EXCEPTION_CLASS(EEOFComment, Exception);
// A script file holds a byte of the value that marks the end of input.
ORVIK_EXCEPTION_CLASS(EEndMarkInInput, Exception);

} // namespace orvik
