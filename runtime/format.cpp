// Format: printf-style text formatting for messages of the string table.
#include "runtime/format.h"

#include "runtime/exceptions.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace orvik {

namespace {

struct Directive {
  bool LeftAlign = false;
  bool ZeroPad = false;
  std::size_t Width = 0;
  std::size_t Precision = 0;
  char Kind = 0;
};

std::string NumberText(std::int64_t Value, char Kind) {
  char Buffer[32];
  std::to_chars_result Result{};
  switch (Kind) {
  case 'x':
    Result = std::to_chars(Buffer, Buffer + sizeof Buffer, static_cast<std::uint64_t>(Value), 16);
    break;
  case 'X': {
    Result = std::to_chars(Buffer, Buffer + sizeof Buffer, static_cast<std::uint64_t>(Value), 16);
    for (char* P = Buffer; P != Result.ptr; ++P)
      if (*P >= 'a' && *P <= 'f') *P = static_cast<char>(*P - 'a' + 'A');
    break;
  }
  case 'u':
    Result = std::to_chars(Buffer, Buffer + sizeof Buffer, static_cast<std::uint64_t>(Value));
    break;
  default:
    Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
  }
  return std::string(Buffer, Result.ptr);
}

void Pad(std::string& Out, std::string Text, const Directive& D) {
  bool Negative = !Text.empty() && Text[0] == '-';
  if (D.Precision > 0 && D.Kind != 's') {
    std::size_t Digits = Text.size() - (Negative ? 1 : 0);
    if (Digits < D.Precision) Text.insert(Negative ? 1 : 0, D.Precision - Digits, '0');
  }
  if (Text.size() >= D.Width) {
    Out += Text;
  } else if (D.LeftAlign) {
    Out += Text;
    Out.append(D.Width - Text.size(), ' ');
  } else if (D.ZeroPad && D.Kind != 's') {
    Out.append(Negative ? "-" : "");
    Out.append(D.Width - Text.size(), '0');
    Out.append(Text, Negative ? 1 : 0);
  } else {
    Out.append(D.Width - Text.size(), ' ');
    Out += Text;
  }
}

} // namespace

std::string Format(std::string_view Fmt, std::initializer_list<FormatArg> Args) {
  std::string Out;
  Out.reserve(Fmt.size() + 16);
  auto Arg = Args.begin();
  std::size_t I = 0;
  while (I < Fmt.size()) {
    char C = Fmt[I];
    if (C != '%') {
      Out += C;
      ++I;
      continue;
    }
    std::size_t Start = I++;
    if (I < Fmt.size() && Fmt[I] == '%') {
      Out += '%';
      ++I;
      continue;
    }
    Directive D;
    for (; I < Fmt.size() && (Fmt[I] == '-' || Fmt[I] == '0'); ++I)
      (Fmt[I] == '-' ? D.LeftAlign : D.ZeroPad) = true;
    for (; I < Fmt.size() && Fmt[I] >= '0' && Fmt[I] <= '9'; ++I)
      D.Width = D.Width * 10 + static_cast<std::size_t>(Fmt[I] - '0');
    if (I < Fmt.size() && Fmt[I] == '.')
      for (++I; I < Fmt.size() && Fmt[I] >= '0' && Fmt[I] <= '9'; ++I)
        D.Precision = D.Precision * 10 + static_cast<std::size_t>(Fmt[I] - '0');
    if (I >= Fmt.size()) {
      Out.append(Fmt.substr(Start));
      break;
    }
    D.Kind = Fmt[I++];
    bool Known = D.Kind == 's' || D.Kind == 'd' || D.Kind == 'u' || D.Kind == 'x' || D.Kind == 'X';
    if (!Known || Arg == Args.end()) {
      Out.append(Fmt.substr(Start, I - Start));
      continue;
    }
    const auto& Value = Arg->Value();
    if (D.Kind == 's' && std::holds_alternative<std::string>(Value)) {
      Pad(Out, std::get<std::string>(Value), D);
    } else if (D.Kind != 's' && std::holds_alternative<std::int64_t>(Value)) {
      Pad(Out, NumberText(std::get<std::int64_t>(Value), D.Kind), D);
    } else if (D.Kind == 's') {
      Pad(Out, NumberText(std::get<std::int64_t>(Value), 'd'), D);
    } else {
      Out.append(Fmt.substr(Start, I - Start));
    }
    ++Arg;
  }
  return Out;
}

std::string IntToStr(std::int64_t Value) {
  return NumberText(Value, 'd');
}

std::int32_t StrToInt(std::string_view Text) {
  std::size_t Pos = Text.empty() || (Text[0] != '-' && Text[0] != '+') ? 0 : 1;
  const bool Negative = Pos == 1 && Text[0] == '-';
  std::int64_t Value = 0;
  const std::size_t Digits = Text.size() - Pos;
  for (; Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '9' && Value <= INT32_MAX; ++Pos)
    Value = Value * 10 + (Text[Pos] - '0');
  if (Negative) Value = -Value;
  if (Digits == 0 || Pos < Text.size() || Value < INT32_MIN || Value > INT32_MAX)
    throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
  return static_cast<std::int32_t>(Value);
}

} // namespace orvik
