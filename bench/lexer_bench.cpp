// Scanning a generated script of several MiB with the preprocessor, beside a plain byte loop.
#include "lexer/lexer_preproc.h"
#include "runtime/streams.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace {

constexpr std::size_t ScriptBytes = 8 << 20;

constexpr std::uint32_t ScriptOptions =
    orvik::loStrings | orvik::loEscapes | orvik::loContinuation | orvik::loWhiteSpace |
    orvik::loSpaceRuns | orvik::loTabs | orvik::loNewLines | orvik::loIdentifiers |
    orvik::loRadixPrefixes | orvik::loIntegers | orvik::loComments | orvik::loSlashStarComments |
    orvik::loSlashSlashComments;

// Sections with keys, word lists, strings, comments, numbers and macro uses, repeated.
std::string GenerateScript() {
  std::string Text = "#define PAIR(a, b) (a + b)\r\n#define JOIN(a, b) a ## b\r\n"
                     "#define SHADE clNavy\r\n";
  // The size is tested before a block is added, so the text ends with a whole block and runs
  // slightly past ScriptBytes.
  for (unsigned Block = 0; Text.size() < ScriptBytes; ++Block) {
    const std::string N = std::to_string(Block);
    // The block number varies the text: block 7 holds JOIN(ident, 7) and value_7, for example.
    Text += "%%language\r\n"
            "name = 'Language number " +
            N +
            "'\r\n"
            "options = __OPT_WORDWRAP + __OPT_AUTOINDENT + " +
            N +
            "\r\n"
            "/* Block comment number " +
            N +
            ": words, words and more words. */\r\n"
            "%%words\r\n"
            "begin end if then else while do repeat until // keywords of block " +
            N +
            "\r\n"
            "'a string with \\' escape\\n' 'second\\x41string' " +
            N +
            " 4096 65535\r\n"
            "%%effects\r\n"
            "(clRed, SHADE, PAIR(" +
            N + ", 7), JOIN(ident, " + N +
            "))\r\n"
            "\tvalue_" +
            N + " = PAIR(clWhite, clBlack) + 12345\r\n";
  }
  return Text;
}

// Made on the first call and never freed. Writing moves the stream's position, so a reader has to
// rewind it first, while BM_PlainByteLoop goes through Memory and needs no rewind.
orvik::TMemoryStream& Script() {
  static orvik::TMemoryStream* Stream = [] {
    const std::string Text = GenerateScript();
    auto* S = new orvik::TMemoryStream;
    S->WriteBuffer(Text.data(), static_cast<std::int64_t>(Text.size()));
    return S;
  }();
  return *Stream;
}

void SetUpScriptLexer(orvik::TLexer& Lexer) {
  Lexer.Options = ScriptOptions;
  Lexer.SetSkipKinds(orvik::KindSetOf(
      {orvik::lkSpaces, orvik::lkNewLine, orvik::lkTab, orvik::lkWhiteSpace, orvik::lkComment}));
  // Every mask passed to AddKeyword below shares at least one bit with this value: 0x3FF all ten,
  // 2 a single one, 0x3FE all but the lowest.
  Lexer.Context = 0x3FF;
  const char* Sections[] = {"%%language", "%%words", "%%effects", "%%tokens", "%%map"};
  // One counter runs through the three loops so that no code repeats: sections take 20 to 24, the
  // words 25 to 28 and the signs 29 to 36.
  std::uint8_t Code = 20;
  for (const char* Word : Sections) Lexer.AddKeyword(Code++, Word, 0x3FF, 1);
  for (const char* Word : {"name", "options", "case", "gutter"})
    Lexer.AddKeyword(Code++, Word, 2, 1);
  for (const char* Sign : {"=", "(", ")", ",", "+", "-", "[", "]"})
    Lexer.AddKeyword(Code++, Sign, 0x3FE, 0);
  // A lexer without a preprocessor has no macro table to fill, and the reference below must not be
  // bound to null.
  if (!Lexer.PreProc) return;
  orvik::TPreProc& PreProc = *Lexer.PreProc;
  PreProc.DefineMacro("clRed", -1, "255");
  // The generated script defines SHADE as clNavy, so that use leads through two macros to 8388608.
  PreProc.DefineMacro("clNavy", -1, "8388608");
  PreProc.DefineMacro("clWhite", -1, "16777215");
  PreProc.DefineMacro("clBlack", -1, "0");
  PreProc.DefineMacro("__OPT_WORDWRAP", -1, "1024");
  PreProc.DefineMacro("__OPT_AUTOINDENT", -1, "2048");
}

void BM_PlainByteLoop(benchmark::State& State) {
  auto& S = Script();
  const std::uint8_t* Data = S.Memory();
  const std::int64_t Size = S.Size();
  for (auto _ : State) {
    std::uint32_t Sum = 0;
    for (std::int64_t I = 0; I < Size; ++I) {
      Sum += Data[I];
      // Inside the loop, this forces the sum to be produced after every byte; after the loop, the
      // compiler could add many bytes at once.
      benchmark::DoNotOptimize(Sum);
    }
  }
  State.SetBytesProcessed(State.iterations() * Size);
}

// Scans the whole script with a lexer of class L; TLexer alone reads directives as tokens.
template <typename L> void ScanScript(benchmark::State& State) {
  auto& S = Script();
  std::int64_t Tokens = 0;
  for (auto _ : State) {
    S.SetPosition(0);
    orvik::TInputStream Input(S);
    // A new lexer for each pass keeps macros and other state from reaching the next one; its
    // construction and setup are therefore timed too.
    L Lexer(Input);
    SetUpScriptLexer(Lexer);
    while (Lexer.Scan() != orvik::lkEndOfInput) ++Tokens;
  }
  State.SetBytesProcessed(State.iterations() * S.Size());
  // Tokens adds up over all iterations, and kIsRate divides it by the run's time, giving tokens
  // per second.
  State.counters["tokens"] =
      benchmark::Counter(static_cast<double>(Tokens), benchmark::Counter::kIsRate);
}

void BM_Scan(benchmark::State& State) {
  ScanScript<orvik::TLexerPreProc>(State);
}
// Both scans count the same script bytes, so their byte rates compare directly; token rates also
// depend on how each class treats directives and macros.
void BM_ScanWithoutPreProc(benchmark::State& State) {
  ScanScript<orvik::TLexer>(State);
}

} // namespace

BENCHMARK(BM_PlainByteLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanWithoutPreProc)->Unit(benchmark::kMillisecond);
