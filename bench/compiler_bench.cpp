// Compiling the demonstration HTML and Object Pascal scripts and a generated script of 600
// words, beside reading the same script's tokens with the script lexer alone.
#include "highlighter/orvik_parser.h"
#include "highlighter/orvscript_lexer.h"
#include "lexer/input_stream.h"
#include "runtime/streams.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace {

// Measures how fast a language script is compiled, in scripts and bytes per second. The text comes
// from a demo file or from GeneratedScript and is complete before timing starts. Compile then
// feeds it from a memory stream to one parser that serves all iterations of a run. The token scan
// reads the same generated text without a parser, so its time can be set against that of the
// generated compilation.
std::string ReadScript(const std::string& Name) {
  orvik::TMemoryStream Stream;
  Stream.LoadFromFile(std::string(ORVIK_SOURCE_DIR "/demo/languages/") + Name);
  return std::string(reinterpret_cast<const char*>(Stream.Memory()),
                     static_cast<std::size_t>(Stream.Size()));
}

// Words of several states, handlers, tokens, styles and keys, as a large language has them.
std::string GeneratedScript() {
  std::string Script = "%%language name = 'Generated' case = __insensitive anchor = [0 1]\r\n"
                       "%%words\r\n";
  // Spreads the words over states 1 to 40 and three bracketed pairs: word 41 gets state 2 (1 + 41
  // % 40) and [0 3] (1 + 41 % 3).
  for (int I = 0; I < 600; ++I)
    Script += "'word" + std::to_string(I) + "' '[^a-z0-9_]' " + std::to_string(1 + I % 40) +
              " [0 " + std::to_string(1 + I % 3) + "]\r\n";
  Script += "'{' '' 41 '(*' '' 42\r\n%%handler\r\n41 '[^}]' ? '}' _use_\r\n"
            "42 '[^*]' ? '*)' _use_\r\n%%tokens\r\n1 __STD_IDENTIFIER\r\n2 __STD_NUMBER_OR_FP\r\n"
            "3 '[\\s\\t]' '[\\s\\t]' '[^\\s\\t]' 0\r\nInState 2 ( 4 '#' '[0-9]' '[^0-9]' 0 )\r\n"
            "%%map\r\n";
  // Runs to 42 like the loop below, since the two comment openers use states 41 and 42 beyond the
  // words' 1 to 40.
  for (int I = 1; I <= 42; ++I) Script += std::to_string(I) + " " + std::to_string(I) + "\r\n";
  Script += "%%effects\r\n";
  for (int I = 1; I <= 42; ++I)
    Script += std::to_string(I) + " [fsBold] " + std::to_string(I * 1000) + " clWhite\r\n";
  Script += "%%states\r\n41 ( + 1 ) 42 ( - 1 )\r\n%%keys\r\n40 ([ctrl] 'D') 'Delete line'\r\n";
  return Script;
}

void Compile(benchmark::State& State, const std::string& Script) {
  orvik::TOrvikParser Parser(nullptr);
  orvik::TMemoryStream Source;
  Source.Write(Script.data(), static_cast<std::int64_t>(Script.size()));
  for (auto _ : State) {
    // Write leaves the position at the end of the data, so the stream is rewound before each
    // compilation, the first included.
    Source.SetPosition(0);
    Parser.CompileStream(Source);
    benchmark::DoNotOptimize(Parser.Keywords().WordList().Count());
  }
  // One item is one whole script, so the item rate reads as compilations per second.
  State.SetItemsProcessed(State.iterations());
  State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Script.size()));
}

void BM_CompileHtml(benchmark::State& State) {
  Compile(State, ReadScript("html.orv"));
}
void BM_CompilePascal(benchmark::State& State) {
  Compile(State, ReadScript("pascal.orv"));
}
void BM_CompileGenerated(benchmark::State& State) {
  Compile(State, GeneratedScript());
}

// The lower bound of a compilation: the script lexer's tokens with no tables filled.
void BM_ScanGeneratedTokens(benchmark::State& State) {
  const std::string Script = GeneratedScript();
  for (auto _ : State) {
    // A scan uses its input up, so the input and the lexer are made anew inside the timing.
    auto Input = orvik::TInputStream::CreateFromText(Script, "bench");
    orvik::TORVScript_Lexer Lexer(*Input);
    Lexer.Context = 1023;
    std::int64_t Tokens = 0;
    while (Lexer.Scan() != orvik::lkEndOfInput) ++Tokens;
    benchmark::DoNotOptimize(Tokens);
  }
  State.SetItemsProcessed(State.iterations());
  State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Script.size()));
}

} // namespace

BENCHMARK(BM_CompileHtml);
BENCHMARK(BM_CompilePascal);
BENCHMARK(BM_CompileGenerated);
BENCHMARK(BM_ScanGeneratedTokens);
