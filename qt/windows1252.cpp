// Windows-1252 text to QString and back.
#include "qt/windows1252.h"

namespace orvik {

// Converts between 8-bit text and QString through the code page functions, and finds the first
// character that has no byte. Surrogate pairs are treated as one character in both places that
// scan a QString.
QString Windows1252ToQString(std::string_view Bytes) {
  // The text may start uninitialized because the loop fills one QChar for each byte.
  QString Text(static_cast<qsizetype>(Bytes.size()), Qt::Uninitialized);
  QChar* Out = Text.data();
  for (unsigned char Byte : Bytes) *Out++ = QChar(Windows1252ToUnicode(Byte));
  return Text;
}

std::string QStringToWindows1252(const QString& Text) {
  std::string Bytes;
  Bytes.reserve(static_cast<std::size_t>(Text.size()));
  for (qsizetype I = 0; I < Text.size(); ++I) {
    QChar Ch = Text[I];
    // Stepping over the low half makes a pair yield a single '?'; Ch still holds the high half, so
    // the surrogate test below succeeds.
    if (Ch.isHighSurrogate() && I + 1 < Text.size() && Text[I + 1].isLowSurrogate()) ++I;
    Bytes += static_cast<char>(Ch.isSurrogate() ? '?' : UnicodeToWindows1252(Ch.unicode()));
  }
  return Bytes;
}

QString FirstOutsideWindows1252(const QString& Text) {
  for (qsizetype I = 0; I < Text.size(); ++I) {
    const QChar Ch = Text[I];
    if (Ch.isHighSurrogate() && I + 1 < Text.size() && Text[I + 1].isLowSurrogate())
      return Text.mid(I, 2);
    // A surrogate without its partner is returned alone.
    if (Ch.isSurrogate() || !Windows1252Byte(Ch.unicode())) return Text.mid(I, 1);
  }
  return {};
}

ECharactersRefused::ECharactersRefused(const QString& Characters)
    : Exception(
          QStringLiteral("\"%1\" is not a Windows-1252 character").arg(Characters).toStdString()),
      FCharacters(Characters) {}

} // namespace orvik
