// The control's text with the platform's line ends, in Unicode.
#include "qt/platform_text.h"

#include "qt/windows1252.h"

#include <string>

namespace orvik {

// Decodes Text by CodePage; off Windows the CR of a CR LF pair is dropped first, while on Windows
// the line ends pass untouched.
QString PlatformText(std::string_view Text, TTextEncoding CodePage) {
  const auto ToUnicode = [CodePage](std::string_view Bytes) {
    return CodePage == TTextEncoding::UTF8
               ? QString::fromUtf8(Bytes.data(), static_cast<qsizetype>(Bytes.size()))
               : Windows1252ToQString(Bytes);
  };
#ifdef Q_OS_WIN
  return ToUnicode(Text);
#else
  std::string Lines;
  Lines.reserve(Text.size());
  // A CR with no LF right after it stays, so "a\r\r\nb" becomes "a\r\nb".
  for (std::size_t I = 0; I < Text.size(); ++I)
    if (Text[I] != '\r' || I + 1 >= Text.size() || Text[I + 1] != '\n') Lines += Text[I];
  return ToUnicode(Lines);
#endif
}

} // namespace orvik
