// Windows-1252: how the editor's 8-bit characters map to Unicode on this host.
#pragma once

#include "runtime/code_page.h"
#include "runtime/exceptions.h"

#include <QString>
#include <string>
#include <string_view>

namespace orvik {

QString Windows1252ToQString(std::string_view Bytes);
// One byte per code point; a surrogate pair is one character outside the code page.
std::string QStringToWindows1252(const QString& Text);
// The first character of Text that the code page lacks (a surrogate pair counts as one),
// or an empty string when it has them all.
QString FirstOutsideWindows1252(const QString& Text);

// Text refused because it holds characters the code page lacks, rather than changed into
// '?': the message names the first of them.
class ECharactersRefused : public Exception {
public:
  explicit ECharactersRefused(const QString& Characters);
  const QString& Characters() const { return FCharacters; }

private:
  QString FCharacters;
};

} // namespace orvik
