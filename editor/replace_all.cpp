// TOrvik Replace All: the new text from the start position on built aside and put back with one
// selection replacement; and the expansion of a replacement text against a match.
#include "editor/orvik.h"
#include "editor/search_state.h"
#include "runtime/escape_digits.h"
#include "runtime/exceptions.h"
#include "runtime/string_table.h"

#include <algorithm>

namespace orvik {

namespace {

bool IsDigit(char Ch) {
  return Ch >= '0' && Ch <= '9';
}

// The busy cursor for as long as the replacing takes.
class TBusyCursor {
public:
  explicit TBusyCursor(TWindowHost* Host) : FHost(Host) {
    if (FHost) FHost->SetBusy(true);
  }
  ~TBusyCursor() {
    if (FHost) FHost->SetBusy(false);
  }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
  TWindowHost* FHost;
};

} // namespace

std::int32_t TOrvik::WalkReplacements(std::int32_t From, const std::string& FindText,
                                      const std::string& ReplaceText, TFindOptions Options,
                                      bool RegExpr, const TReplacementVisit& Visit) {
  TREParser& Engine = FSearch->RegExpr;
  if (RegExpr && !Engine.CompilePattern(FindText))
    throw TOrvikException(TREParser::ErrorMessage(Engine.ErrorCode()));
  const std::int32_t Length = FLineList.TextLength();
  std::int32_t Replacements = 0;
  std::int64_t Grown = 0; // what the replacements add to the text's length
  // The empty row after the text's final line break, or of an empty text, is no line: an
  // empty match there is left alone, as line tools leave it.
  const bool EndsWithBreak = Length == 0 || SearchCursorAt(Length - 1).CurrentChar() == '\r';
  for (std::int32_t SearchAt = std::clamp(From, 0, Length); SearchAt <= Length;) {
    std::int32_t MatchStart = -1;
    std::int32_t MatchEnd = -1;
    if (RegExpr) {
      // Always towards the text end: the text is rebuilt from From to its end.
      if (Engine.SearchFrom(&SearchCursorAt(SearchAt), true)) {
        MatchStart = MatchPos(0);
        MatchEnd = MatchPos(MatchCount());
      }
    } else {
      MatchStart = PlainSearch(SearchAt, FindText, Options & frWholeWord, Options & frMatchCase);
      MatchEnd = MatchStart + static_cast<std::int32_t>(FindText.size());
    }
    if (MatchStart < 0 || (MatchStart >= Length && EndsWithBreak)) break;
    const std::string Replacement = RegExpr ? ExpandReplacement(ReplaceText) : ReplaceText;
    // Refused before anything changes when the text would grow past what it can hold.
    Grown += std::ssize(Replacement) - (MatchEnd - MatchStart);
    if (Length + Grown > TextLengthLimit()) throw TOrvikException(LoadStr(sReplaceTooLarge));
    Visit(MatchStart, MatchEnd, Replacement);
    ++Replacements;
    // After an empty match the next search starts one character on.
    SearchAt = MatchEnd > MatchStart ? MatchEnd : MatchEnd + 1;
  }
  return Replacements;
}

std::int32_t TOrvik::ReplaceAll(std::int32_t From, const std::string& FindText,
                                const std::string& ReplaceText, TFindOptions Options,
                                bool RegExpr) {
  const TBusyCursor Busy(FHost);
  const std::int32_t Length = FLineList.TextLength();
  From = std::clamp(From, 0, Length);
  std::string Output;
  std::int32_t Copied = From; // the text before Copied is in Output
  std::int32_t CaretInOutput = 0;
  const auto CopyTextTo = [&](std::int32_t To) {
    TEdStream& Cursor = SearchCursorAt(Copied);
    const std::size_t Had = Output.size();
    Output.resize(Had + static_cast<std::size_t>(To - Copied));
    Cursor.Read(Output.data() + Had, To - Copied);
    Copied = To;
  };
  const std::int32_t Replacements = WalkReplacements(
      From, FindText, ReplaceText, Options, RegExpr,
      [&](std::int32_t MatchStart, std::int32_t MatchEnd, std::string_view Replacement) {
        CopyTextTo(MatchStart);
        Output += Replacement;
        CaretInOutput = static_cast<std::int32_t>(std::min<std::size_t>(Output.size(), INT32_MAX));
        Copied = MatchEnd;
      });
  if (Replacements == 0) return 0;
  CopyTextTo(Length);
  // One replacement of the selection: the line list is rebuilt once and undo holds one step.
  SetSelection(From, Length, false);
  ReplaceSel(Output.c_str(), false);
  const std::int32_t Caret = std::min(From + CaretInOutput, FLineList.TextLength());
  SetSelection(Caret, Caret);
  return Replacements;
}

std::string TOrvik::ExpandReplacement(const std::string& Text) {
  std::string Out;
  const std::size_t Size = Text.size();
  for (std::size_t I = 0; I < Size;) {
    const char Ch = Text[I++];
    if (Ch == '%') {
      if (I == Size || Text[I] == '%') {
        Out += '%';
        ++I;
      } else if (IsDigit(Text[I])) {
        int N = 0;
        for (; I < Size && IsDigit(Text[I]); ++I) N = std::min(N * 10 + (Text[I] - '0'), 1000);
        if (N >= 1 && N <= 255) Out += MatchedText(N);
      } else {
        Out += Text[I++];
      }
    } else if (Ch == '\\') {
      if (I == Size) {
        Out += '\\';
        break;
      }
      const char Escaped = Text[I];
      if (IsOctalDigit(Escaped)) {
        int Value = 0;
        for (int Digits = 0; Digits < 3 && I < Size && IsOctalDigit(Text[I]); ++Digits, ++I)
          Value = Value * 8 + (Text[I] - '0');
        if (Value >= 256)
          I = Size; // the expansion ends there
        else
          Out += static_cast<char>(Value);
        continue;
      }
      ++I;
      switch (Escaped | 0x20) {
      case 'b':
        Out += '\b';
        break;
      case 'f':
        Out += '\f';
        break;
      case 'n':
        Out += '\r'; // the control's line end
        break;
      case 'r':
        Out += '\n';
        break;
      case 's':
        Out += ' ';
        break;
      case 't':
        Out += '\t';
        break;
      case 'x': {
        if (I == Size || HexDigitValue(Text[I]) < 0) {
          I = Size; // the expansion ends there
          break;
        }
        int Value = HexDigitValue(Text[I++]);
        if (I < Size && HexDigitValue(Text[I]) >= 0) Value = Value * 16 + HexDigitValue(Text[I++]);
        Out += static_cast<char>(Value);
        break;
      }
      default:
        Out += Escaped;
        break;
      }
    } else {
      Out += Ch;
    }
  }
  // The text holds no NUL: it is stored as ".", as everywhere else.
  std::replace(Out.begin(), Out.end(), '\0', '.');
  return Out;
}

// The N-th element of the last match: the text between its recorded positions N - 1 and N.
std::string TOrvik::MatchedText(int N) {
  const std::int32_t From = MatchPos(N - 1);
  const std::int32_t To = MatchPos(N);
  if (From < 0 || To <= From) return {};
  std::string Text(static_cast<std::size_t>(To - From), '\0');
  Text.resize(static_cast<std::size_t>(SearchCursorAt(From).Read(Text.data(), To - From)));
  return Text;
}

} // namespace orvik
