// TPreProc: the C-like preprocessor that runs before every token of its owning lexer.
#pragma once

#include "lexer/hash_table.h"
#include "lexer/input_stream.h"
#include "lexer/lexer.h"
#include "runtime/events.h"
#include "runtime/strings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// The stored form of a macro; the Data of its macro-table entry.
struct TMacroRec : TObject {
  // Byte values of Body from 128 up are codes, not text.
  static constexpr std::uint8_t FirstParamByte = 128;
  static constexpr int MaxParams = 122;
  static constexpr std::uint8_t PasteMark = 250;
  // Stands before a text byte of 128 or above, which then stands for itself.
  static constexpr std::uint8_t LiteralMark = 251;

  // Number of parameters minus one; -1 for a macro without parameter list.
  std::int32_t LastParam = -1;
  // Replacement text: byte 128 + i is parameter i, 250 a paste mark, 251 quotes the next byte.
  std::string Body;
  bool Undefined = false;
};

// One open conditional block.
struct TCondLevel {
  // Skipping as it was when the block was opened.
  bool WasSkipping = false;
  // "#ifdef" or "#ifndef" and the tested name, for the error at an unclosed block.
  std::string Directive;
  std::string Name;
};

enum class TInputKind { File, Text };

class TPreProc : public TObject {
public:
  // Deep enough for any real script; beyond it a runaway include or expansion is reported.
  static constexpr std::size_t MaxInputDepth = 256;

  static constexpr std::int32_t tkNumberSign = 101;
  static constexpr std::int32_t tkInclude = 102;
  static constexpr std::int32_t tkDefine = 103;
  static constexpr std::int32_t tkUndef = 104;
  static constexpr std::int32_t tkIfdef = 106;
  static constexpr std::int32_t tkIfndef = 107;
  static constexpr std::int32_t tkElse = 108;
  static constexpr std::int32_t tkEndif = 109;
  static constexpr std::int32_t tkLParen = 110;
  static constexpr std::int32_t tkRParen = 111;
  static constexpr std::int32_t tkComma = 112;
  static constexpr std::int32_t tkContinuation = 113;
  static constexpr std::int32_t tkPaste = 250;

  // Reads Input without owning it and switches on its line history.
  explicit TPreProc(TInputStream& Input);
  ~TPreProc() override;

  // Acts on directives and macro calls at the current position and returns at the first
  // character of the next ordinary token.
  void Process();
  void DefineMacro(std::string_view Name, std::int32_t LastParam, std::string_view Body);
  bool IsDefined(std::string_view Name) const;
  void Undefine(std::string_view Name);
  // A call of the macro Name (as written); the current position is after the name.
  void ExpandMacro(const std::string& Name);
  // Starts reading an included file (Text is its name) or a macro expansion (Text is the text).
  void PushInput(const std::string& Text, const std::string& Reference, TInputKind Kind);
  void SetStream(TInputStream& Input);

  TInputStream* Stream;
  // The directive lexer, on the same input.
  std::unique_ptr<TLexer> Lexer;
  bool Skipping = false;
  std::vector<TCondLevel> CondStack;
  TNotifyEvent OnStreamChange;
  // Suspended inputs, outermost first; the first is the caller's.
  std::vector<TInputStream*> InputStack;
  // Parameter names while a #define is read, arguments while a macro is expanded.
  TStringList Params;
  std::unique_ptr<THashTable> Macros;
  // Prefix of file names written in angle brackets.
  std::string IncludeDir;
  std::int32_t Token = 0;
  // Bounds on all the macro expansion of this preprocessor's life: far beyond any real
  // script, they stop definitions whose expansion grows exponentially.
  std::int64_t MaxExpansions = 1 << 20;
  std::int64_t MaxExpansionBytes = 64 << 20;

private:
  class TDirectiveScope;

  void ReadToken() { Token = Lexer->Scan(); }
  bool HandleNumberSign();
  bool ReadSkippedDirectiveWord();
  bool ExpandIfDefined();
  void PerformDirective();
  void SkipBlanks();
  void DiscardRestOfLine();
  void SwitchTo(TInputStream& Input);
  void PopInput();
  [[noreturn]] void UnclosedBlock() const;

  void DoInclude();
  std::string ReadIncludeName();
  void DoDefine();
  void ReadParameterList();
  std::string ReadBody();
  void DoUndef();
  void DoIfdef(bool Negated);
  void DoElse();
  void DoEndif();

  void ReadArguments(const std::string& Name, std::int32_t LastParam);
  std::string ReadArgument();
  void Expand(const TMacroRec& Macro, const std::string& Name);
  std::string Substitute(const TMacroRec& Macro, const std::string& Name,
                         const std::string& Reference) const;
  TMacroRec* Lookup(std::string_view Name) const;

  void CheckExpansionBytes(std::size_t Pending, const std::string& Reference) const;

  // An input this preprocessor created; a macro expansion also holds the stream of its text.
  struct TOwnedInput {
    std::unique_ptr<TMemoryStream> Text;
    std::unique_ptr<TInputStream> Input;
  };
  TOwnedInput TextInput(const std::string& Text, const std::string& Reference);

  // The inputs this preprocessor created, in the order of InputStack after the first.
  std::vector<TOwnedInput> OwnedInputs;
  // Finished expansion inputs kept for the next expansions, which are many and short.
  std::vector<TOwnedInput> SpareInputs;
  std::string NameBuffer;
  std::int64_t Expansions = 0;
  std::int64_t ExpansionBytes = 0;
};

} // namespace orvik
