// Reading and writing form descriptions.
#include "runtime/form_description.h"

#include "runtime/format.h"
#include "runtime/strings.h"

namespace orvik {

namespace {

constexpr std::size_t HexBytesPerLine = 32;
constexpr int MaxIntegerDigits = 18;

bool IsNameChar(char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_' ||
         C == '.';
}

int HexValue(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

class TFormReader {
public:
  explicit TFormReader(std::string_view Text) : T(Text) {}

  TFormObject ReadRoot() {
    TFormObject Root = ReadObject(1);
    SkipBlank();
    if (P < T.size()) Fail("text after the last \"end\"");
    return Root;
  }

private:
  [[noreturn]] void Fail(const std::string& What) const {
    throw EFormError(Format("Form description, line %d: %s", {Line, What}));
  }

  void SkipBlank() {
    while (P < T.size()) {
      const char C = T[P];
      if (C == '\n') ++Line;
      if (C != ' ' && C != '\t' && C != '\r' && C != '\n') return;
      ++P;
    }
  }

  std::string Name() {
    SkipBlank();
    const std::size_t Start = P;
    while (P < T.size() && IsNameChar(T[P])) ++P;
    if (P == Start) Fail("a name expected");
    return std::string(T.substr(Start, P - Start));
  }

  void Expect(char C) {
    SkipBlank();
    if (P >= T.size() || T[P] != C) Fail(std::string("\"") + C + "\" expected");
    ++P;
  }

  TFormObject ReadObject(int Depth) {
    if (Depth > MaxFormNesting) Fail("objects nested too deeply");
    if (Name() != "object") Fail("\"object\" expected");
    TFormObject Object;
    Object.Name = Name();
    Expect(':');
    Object.ClassName = Name();
    while (true) {
      SkipBlank();
      const std::size_t Mark = P;
      const int MarkLine = Line;
      const std::string Word = Name();
      if (Word == "end") return Object;
      if (Word == "object") {
        P = Mark;
        Line = MarkLine;
        Object.Children.push_back(ReadObject(Depth + 1));
        continue;
      }
      TFormProperty Property;
      Property.Name = Word;
      Expect('=');
      ReadValue(Property);
      Object.Properties.push_back(std::move(Property));
    }
  }

  void ReadValue(TFormProperty& Property) {
    SkipBlank();
    if (P >= T.size()) Fail("a value expected");
    const char C = T[P];
    if (C == '\'' || C == '#') {
      Property.Kind = TFormProperty::fpString;
      Property.Text = ReadString();
    } else if (C == '{') {
      Property.Kind = TFormProperty::fpBinary;
      Property.Data = ReadBinary();
    } else if (C == '-' || (C >= '0' && C <= '9')) {
      Property.Kind = TFormProperty::fpInteger;
      Property.Integer = ReadInteger();
    } else {
      const std::string Word = Name();
      if (!SameText(Word, "True") && !SameText(Word, "False")) Fail("a value expected");
      Property.Kind = TFormProperty::fpBoolean;
      Property.Boolean = SameText(Word, "True");
    }
  }

  // 'text' with '' for an apostrophe, joined with #n for other character codes.
  std::string ReadString() {
    std::string Result;
    while (P < T.size() && (T[P] == '\'' || T[P] == '#')) {
      if (T[P] == '#') {
        ++P;
        const std::size_t Start = P;
        int Code = 0;
        while (P < T.size() && T[P] >= '0' && T[P] <= '9' && P - Start < 3)
          Code = Code * 10 + (T[P++] - '0');
        if (P == Start || Code > 255) Fail("a character code of 0..255 expected");
        Result += static_cast<char>(Code);
        continue;
      }
      ++P;
      while (true) {
        if (P >= T.size() || T[P] == '\n') Fail("unterminated string");
        if (T[P] == '\'') {
          if (P + 1 < T.size() && T[P + 1] == '\'') {
            Result += '\'';
            P += 2;
            continue;
          }
          ++P;
          break;
        }
        Result += T[P++];
      }
    }
    return Result;
  }

  std::int64_t ReadInteger() {
    const bool Negative = T[P] == '-';
    if (Negative) ++P;
    std::int64_t Value = 0;
    int Digits = 0;
    while (P < T.size() && T[P] >= '0' && T[P] <= '9') {
      if (++Digits > MaxIntegerDigits) Fail("number too large");
      Value = Value * 10 + (T[P++] - '0');
    }
    if (Digits == 0) Fail("digits expected");
    return Negative ? -Value : Value;
  }

  std::vector<std::uint8_t> ReadBinary() {
    ++P;
    std::vector<std::uint8_t> Data;
    while (true) {
      SkipBlank();
      if (P >= T.size()) Fail("unterminated binary data");
      if (T[P] == '}') {
        ++P;
        return Data;
      }
      const int High = HexValue(T[P]);
      const int Low = P + 1 < T.size() ? HexValue(T[P + 1]) : -1;
      if (High < 0 || Low < 0) Fail("hexadecimal digits expected");
      Data.push_back(static_cast<std::uint8_t>(High * 16 + Low));
      P += 2;
    }
  }

  std::string_view T;
  std::size_t P = 0;
  int Line = 1;
};

std::string QuotedText(const std::string& Text) {
  std::string Result;
  bool Open = false;
  for (const char C : Text) {
    const auto Code = static_cast<std::uint8_t>(C);
    if (Code < 32) {
      if (Open) Result += '\'';
      Open = false;
      Result += '#';
      Result += std::to_string(Code);
      continue;
    }
    if (!Open) Result += '\'';
    Open = true;
    Result += C == '\'' ? "''" : std::string(1, C);
  }
  if (Open) Result += '\'';
  return Result.empty() ? "''" : Result;
}

void WriteObject(const TFormObject& Object, const std::string& Indent, std::string& Out) {
  Out += Indent + "object " + Object.Name + ": " + Object.ClassName + "\n";
  const std::string Inner = Indent + "  ";
  static const char Digits[] = "0123456789ABCDEF";
  for (const TFormProperty& Property : Object.Properties) {
    Out += Inner + Property.Name + " = ";
    switch (Property.Kind) {
    case TFormProperty::fpString:
      Out += QuotedText(Property.Text);
      break;
    case TFormProperty::fpInteger:
      Out += std::to_string(Property.Integer);
      break;
    case TFormProperty::fpBoolean:
      Out += Property.Boolean ? "True" : "False";
      break;
    case TFormProperty::fpBinary:
      Out += "{";
      for (std::size_t I = 0; I < Property.Data.size(); ++I) {
        if (I % HexBytesPerLine == 0) Out.append("\n").append(Inner).append("  ");
        Out += Digits[Property.Data[I] >> 4];
        Out += Digits[Property.Data[I] & 15];
      }
      Out += "}";
      break;
    }
    Out += "\n";
  }
  for (const TFormObject& Child : Object.Children) WriteObject(Child, Inner, Out);
  Out += Indent + "end\n";
}

} // namespace

const TFormProperty* TFormObject::FindProperty(std::string_view PropertyName) const {
  for (const TFormProperty& Property : Properties)
    if (SameText(Property.Name, PropertyName)) return &Property;
  return nullptr;
}

const TFormObject* TFormObject::FindChild(std::string_view ChildName) const {
  for (const TFormObject& Child : Children)
    if (SameText(Child.Name, ChildName)) return &Child;
  return nullptr;
}

TFormObject ReadFormDescription(std::string_view Text) {
  return TFormReader(Text).ReadRoot();
}

std::string WriteFormDescription(const TFormObject& Object) {
  std::string Out;
  WriteObject(Object, "", Out);
  return Out;
}

} // namespace orvik
