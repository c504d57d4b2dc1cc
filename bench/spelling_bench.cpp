// Spell checking: a megabyte of English prose checked in full (words per minute beside the
// word scan alone), the first check of the lines on the screen when a page opens (beside the
// paint without checking), and a keystroke with its repaint in a large Pascal text with
// checking on and off. The dictionary is the system's en_US (hunspell-en-us).
#include "bench/editor_corpus.h"
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "runtime/sysutils.h"
#include "spelling/hunspell/hunspell_checker.h"
#include "testing/memory_window_host.h"
#include "testing/recording_canvas.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace orvik;

constexpr std::size_t ProseBytes = 1u << 20;

// English prose from the licences and documents Debian installs, to a mebibyte: varied words,
// as a page of a user's text would have.
const std::string& EnglishProse() {
  static const std::string Text = [] {
    std::string Result;
    const auto Take = [&](const std::filesystem::path& File) {
      std::ifstream In(File, std::ios::binary);
      std::stringstream Content;
      Content << In.rdbuf();
      Result += Content.str();
      Result += '\n';
    };
    std::error_code Error;
    for (const auto& Entry :
         std::filesystem::directory_iterator("/usr/share/common-licenses", Error))
      if (Entry.is_regular_file() && Result.size() < ProseBytes) Take(Entry.path());
    for (const auto& Entry :
         std::filesystem::recursive_directory_iterator("/usr/share/doc", Error)) {
      if (Result.size() >= ProseBytes) break;
      const std::string Name = Entry.path().filename().string();
      if (Entry.is_regular_file() && (Name == "README" || Name == "README.md" || Name == "NEWS"))
        Take(Entry.path());
    }
    Result.resize(std::min(Result.size(), ProseBytes));
    return Result;
  }();
  return Text;
}

std::unique_ptr<TSpellChecker> SystemChecker(benchmark::State& State) {
  const TDictionaryFiles Files{"en_US", "/usr/share/hunspell/en_US.aff",
                               "/usr/share/hunspell/en_US.dic"};
  if (!FileExists(Files.AffixFile)) {
    State.SkipWithError("no en_US dictionary: install hunspell-en-us");
    return nullptr;
  }
  return std::make_unique<THunspellChecker>(Files);
}

struct TPage {
  TMemoryWindowHost Host{800, 600};
  TRecordingCanvas Canvas;
  TOrvikParser Parser{nullptr};
  TOrvik Editor{nullptr};

  explicit TPage(const char* Script) {
    Host.SetFocused(true);
    Editor.SetHost(&Host);
    Editor.SetCanvas(&Canvas);
    Editor.Perform(WM_SIZE, 0, 0);
    if (Script) {
      Parser.SetScript(std::string(ORVIK_SOURCE_DIR "/demo/languages/") + Script);
      Parser.CompileScript();
    }
  }
  void Open(const std::string& Text, bool Highlighted) {
    Editor.SetText(Text);
    if (Highlighted) Editor.SetParser(1, &Parser);
  }
};

std::int64_t CountWords(TOrvik& Editor) {
  std::int64_t Words = 0;
  std::vector<TWordSpan> Spans;
  std::vector<std::uint8_t> Values;
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next) {
    Values.assign(Node->Len, 0);
    FindProseWords(Node->Text, Values.data(), Node->Len, TByteSet::All(),
                   TWordEncoding::Windows1252, Editor.SpellSkipRules(), Spans);
    Words += static_cast<std::int64_t>(Spans.size());
  }
  return Words;
}

// The whole text checked from nothing: no word seen before.
void BM_CheckWholeProse(benchmark::State& State) {
  const std::unique_ptr<TSpellChecker> Checker = SystemChecker(State);
  if (!Checker) return;
  TPage Page(nullptr);
  Page.Open(EnglishProse(), false);
  Page.Editor.SetSpellChecker(Checker.get());
  const std::int64_t Words = CountWords(Page.Editor);
  for (auto _ : State) {
    Page.Editor.RecheckSpelling();
    Page.Editor.CheckAllSpelling();
  }
  State.SetLabel(std::to_string(EnglishProse().size()) + " bytes, " + std::to_string(Words) +
                 " words, " + std::to_string(Page.Editor.Misspellings().Marks().size()) +
                 " marked");
  State.counters["words_per_minute"] = benchmark::Counter(
      static_cast<double>(Words) * 60, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CheckWholeProse)->Unit(benchmark::kMillisecond);

// The reference: the words found in the same lines, none looked up.
void BM_ScanWholeProse(benchmark::State& State) {
  TPage Page(nullptr);
  Page.Open(EnglishProse(), false);
  std::int64_t Words = 0;
  for (auto _ : State) benchmark::DoNotOptimize(Words = CountWords(Page.Editor));
  State.counters["words_per_minute"] = benchmark::Counter(
      static_cast<double>(Words) * 60, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ScanWholeProse)->Unit(benchmark::kMillisecond);

// A Pascal page opened: its first paint, with the lines on the screen checked first (Check)
// or not.
void BM_FirstPaintOfAPage(benchmark::State& State) {
  const bool Check = State.range(0) != 0;
  const std::unique_ptr<TSpellChecker> Checker = SystemChecker(State);
  if (!Checker) return;
  std::string Text;
  while (Text.size() < ProseBytes)
    Text += "{ The prose of a comment, with a mispelled word or two in it. }\r\n"
            "procedure Step(var Count: Integer); begin Count := Count + 1 end;\r\n"
            "const Greeting = 'Hello, wolrd, and welcome';\r\n";
  TPage Page("pascal.orv");
  for (auto _ : State) {
    State.PauseTiming();
    Page.Editor.SetSpellChecker(nullptr);
    Page.Open(Text, true);
    Page.Editor.RescanAll();
    State.ResumeTiming();
    if (Check) Page.Editor.SetSpellChecker(Checker.get());
    Page.Editor.Paint();
  }
  State.SetLabel(Check ? "checked" : "not checked");
}
BENCHMARK(BM_FirstPaintOfAPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A letter typed and taken back, each with its repaint, in the middle of the Pascal corpus with
// checking on or off (the idle checks of the rest already done).
void BM_KeystrokeInLargePascal(benchmark::State& State) {
  const bool Check = State.range(0) != 0;
  const std::string& File = bench::PascalCorpus();
  if (File.empty() || !FileExists(File)) {
    State.SkipWithError("no corpus: bench/make_corpus.sh failed");
    return;
  }
  const std::unique_ptr<TSpellChecker> Checker = SystemChecker(State);
  if (!Checker) return;
  static TPage* Page = [&] {
    auto* Made = new TPage("pascal.orv");
    Made->Editor.LoadFromFile(File);
    Made->Editor.SetParser(1, &Made->Parser);
    Made->Editor.RescanAll();
    return Made;
  }();
  bench::LabelWithSize(State, File);
  TOrvik& Editor = Page->Editor;
  Editor.SetSpellChecker(Check ? Checker.get() : nullptr);
  const std::int32_t Middle = Editor.LineByIndex(Editor.LineCount() / 2).Start;
  Editor.SetSelection(Middle, Middle);
  Editor.Paint();
  for (auto _ : State) {
    Editor.KeyPress('x');
    Editor.Paint();
    std::uint16_t Back = VK_BACK;
    Editor.KeyDown(Back, 0);
    Editor.Paint();
  }
  Editor.ClearUndo();
  Editor.SetSpellChecker(nullptr);
}
BENCHMARK(BM_KeystrokeInLargePascal)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
