// Keystrokes on 64 MiB of Pascal sources, plain and highlighted, and inside one comment and
// one string that span 64 MiB of lines: from KeyDown and KeyPress through the edit, the caret
// kept in view and the scroll bars to the end of Changed (and, where the name says so, the
// repaint of the changed line on the Qt raster canvas), beside a character put into and taken
// out of one line held in a plain string. Every benchmark is a round trip: what its keys
// change is undone before the next iteration (outside the timing where the name names one key
// only), and a benchmark that does not leave the text, the line count and the caret as it
// found them stops with an error.
#include "bench/editor_corpus.h"
#include "bench/offscreen_application.h"
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "qt/qt_canvas.h"
#include "runtime/sysutils.h"
#include "testing/memory_window_host.h"

#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace orvik;

// The texts the keys are typed into.
enum TKeyedText { ktPlainCorpus, ktHighlightedCorpus, ktLongComment, ktLongString, ktTextCount };

struct TKeyedEditor {
  TMemoryWindowHost Host{800, 600};
  QImage Image{800, 600, QImage::Format_RGB32};
  TQtCanvas Canvas{&Image};
  std::unique_ptr<TOrvikParser> Parser;
  std::unique_ptr<TOrvik> Editor;
  std::int32_t Length = 0;
  std::int32_t Lines = 0;
};

constexpr std::size_t LongTokenBytes = 64u << 20;

// Opener, then lines of words up to LongTokenBytes, then Closer and a line of code after it.
std::string OneLongToken(const char* Opener, const char* Closer, const char* After) {
  const std::string Line = "Words inside one token that spans every line of the text here\r\n";
  std::string Text = Opener;
  Text.reserve(LongTokenBytes + Line.size() + 64);
  while (Text.size() + Line.size() < LongTokenBytes) Text += Line;
  return Text + Closer + "\r\n" + After + "\r\n";
}

// The editor on a window and the Qt raster canvas, the text loaded and highlighted with the
// demonstration language Script (none for plain text); null without the corpus.
TKeyedEditor* LoadKeyed(TKeyedText Kind) {
  const std::string& File = bench::PascalCorpus();
  const bool FromCorpus = Kind == ktPlainCorpus || Kind == ktHighlightedCorpus;
  if (FromCorpus && (File.empty() || !FileExists(File))) return nullptr;
  bench::OffscreenApplication();
  auto* T = new TKeyedEditor;
  T->Host.SetFocused(true);
  T->Editor = std::make_unique<TOrvik>(nullptr);
  T->Editor->SetHost(&T->Host);
  T->Editor->SetCanvas(&T->Canvas);
  T->Editor->Perform(WM_SIZE, 0, 0);
  if (FromCorpus)
    T->Editor->LoadFromFile(File);
  else if (Kind == ktLongComment)
    T->Editor->SetText(OneLongToken("{", "}", "begin end."));
  else
    T->Editor->SetText(OneLongToken("\"\"\"", "\"\"\"", "print(1)"));
  if (Kind != ktPlainCorpus) {
    const char* Script = Kind == ktLongString ? "python.orv" : "pascal.orv";
    T->Parser = std::make_unique<TOrvikParser>(nullptr);
    T->Parser->SetScript(std::string(ORVIK_SOURCE_DIR "/demo/languages/") + Script);
    T->Parser->CompileScript();
    T->Editor->SetParser(1, T->Parser.get());
    T->Editor->RescanAll();
  }
  T->Length = T->Editor->TextLength();
  T->Lines = T->Editor->LineCount();
  return T;
}

// The first line from the middle of the text on that starts with neither a blank nor a
// line break and holds at least eight characters: Enter there indents nothing, so that
// Backspace joins the line again.
std::int32_t UnindentedMiddle(TOrvik& Editor) {
  for (std::int32_t Line = Editor.LineCount() / 2; Line < Editor.LineCount(); ++Line) {
    const TLineNode& Node = *Editor.LineByIndex(Line).Node;
    if (Node.Len >= 8 && Node.Text[0] != ' ' && Node.Text[0] != '\t' && Node.Text[0] != '\r')
      return Editor.LineByIndex(Line).Start + 4;
  }
  return Editor.TextLength() / 2;
}

// The text in an editor on a window as it was loaded (the benchmarks before restored it),
// every line highlighted again, and the caret on an unindented line in the middle of the text
// and of the view; null with the benchmark skipped without the corpus. Each text is made on
// first use.
TKeyedEditor* RestoredEditor(benchmark::State& State, TKeyedText Kind) {
  static TKeyedEditor* Loaded[ktTextCount] = {};
  static bool Tried[ktTextCount] = {};
  if (!Tried[Kind]) {
    Tried[Kind] = true;
    Loaded[Kind] = LoadKeyed(Kind);
  }
  TKeyedEditor* T = Loaded[Kind];
  if (Kind == ktPlainCorpus || Kind == ktHighlightedCorpus)
    bench::LabelWithSize(State, bench::PascalCorpus());
  else if (T)
    State.SetLabel(std::string(Kind == ktLongComment ? "one comment of " : "one string of ") +
                   std::to_string(T->Length) + " characters");
  if (!T) {
    State.SkipWithError("no corpus: bench/make_corpus.sh failed");
    return nullptr;
  }
  if (T->Editor->TextLength() != T->Length || T->Editor->LineCount() != T->Lines) {
    State.SkipWithError("an earlier benchmark left the text changed");
    return nullptr;
  }
  if (T->Parser) T->Editor->RescanAll();
  const std::int32_t Caret = UnindentedMiddle(*T->Editor);
  T->Editor->SetSelection(Caret, Caret);
  // The caret's line in the middle of the view: a caret on its last row would scroll the view
  // on Enter or Down, and the keys back would not scroll it back.
  const std::int32_t Line = T->Editor->FindLine(Caret).Line;
  T->Editor->Perform(EDM_TOPLINE, EDM_WRITE, Line - T->Editor->VisibleLines() / 2);
  return T;
}

void Key(TOrvik& Editor, std::uint16_t Code) {
  Editor.KeyDown(Code, 0);
}

void Type(TOrvik& Editor, std::uint16_t Code, char Typed) {
  Editor.KeyDown(Code, 0);
  Editor.KeyPress(Typed);
}

// Times Keys on the text Kind in every iteration, then runs Restore untimed and empties the undo
// log; stops with an error when the iteration left the text, the line count, the caret or the view
// changed.
template <class TKeys, class TRestore>
void RoundTripIn(benchmark::State& State, TKeyedText Kind, TKeys Keys, TRestore Restore,
                 int KeysPerIteration) {
  TKeyedEditor* T = RestoredEditor(State, Kind);
  if (!T) return;
  TOrvik& Editor = *T->Editor;
  const std::int32_t Caret = Editor.SelStart();
  const std::int32_t Top = Editor.TopLine();
  double Slowest = 0;
  for (auto _ : State) {
    const auto Start = std::chrono::steady_clock::now();
    Keys(Editor);
    const double Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    State.SetIterationTime(Seconds);
    Slowest = std::max(Slowest, Seconds);
    Restore(Editor);
    Editor.ClearUndo();
    if (Editor.TextLength() != T->Length || Editor.LineCount() != T->Lines ||
        Editor.SelStart() != Caret || Editor.SelLength() != 0 || Editor.TopLine() != Top) {
      State.SkipWithError("the keys were not a round trip");
      break;
    }
  }
  State.SetItemsProcessed(KeysPerIteration * State.iterations());
  // The slowest round trip: a key must never be slower than the screen, not only on average.
  State.counters["slowest_us"] = Slowest * 1e6;
}

template <class TKeys, class TRestore>
void RoundTrip(benchmark::State& State, TKeys Keys, TRestore Restore, int KeysPerIteration) {
  RoundTripIn(State, State.range(0) != 0 ? ktHighlightedCorpus : ktPlainCorpus, Keys, Restore,
              KeysPerIteration);
}

void Nothing(TOrvik&) {}

// One letter; Backspace takes it out again outside the timing.
void BM_KeyTypeLetter(benchmark::State& State) {
  RoundTrip(
      State, [](TOrvik& Editor) { Type(Editor, 'A', 'a'); },
      [](TOrvik& Editor) { Key(Editor, VK_BACK); }, 1);
}

// One letter inside the comment or the string that spans the text, in its middle; Backspace
// takes it out again outside the timing.
void TypeLetterInside(benchmark::State& State, TKeyedText Kind) {
  RoundTripIn(
      State, Kind, [](TOrvik& Editor) { Type(Editor, 'A', 'a'); },
      [](TOrvik& Editor) { Key(Editor, VK_BACK); }, 1);
}
void BM_KeyTypeLetterInLongComment(benchmark::State& State) {
  TypeLetterInside(State, ktLongComment);
}
void BM_KeyTypeLetterInLongString(benchmark::State& State) {
  TypeLetterInside(State, ktLongString);
}

// One letter and the repaint of what it changed, as the window shows it; Backspace and the
// repaint after it are outside the timing.
void BM_KeyTypeLetterAndRepaint(benchmark::State& State) {
  RoundTrip(
      State,
      [](TOrvik& Editor) {
        Type(Editor, 'A', 'a');
        Editor.Paint();
      },
      [](TOrvik& Editor) {
        Key(Editor, VK_BACK);
        Editor.Paint();
      },
      1);
}

// Two keys per iteration: a letter and Backspace.
void BM_KeyTypeThenBackspace(benchmark::State& State) {
  RoundTrip(
      State,
      [](TOrvik& Editor) {
        Type(Editor, 'A', 'a');
        Key(Editor, VK_BACK);
      },
      Nothing, 2);
}

// Two keys per iteration: Enter splits an unindented line, Backspace joins it again.
void BM_KeyEnterThenBackspace(benchmark::State& State) {
  RoundTrip(
      State,
      [](TOrvik& Editor) {
        Type(Editor, VK_RETURN, '\r');
        Key(Editor, VK_BACK);
      },
      Nothing, 2);
}

// Two keys per iteration: Down and Up move the caret a line and back.
void BM_KeyDownThenUp(benchmark::State& State) {
  RoundTrip(
      State,
      [](TOrvik& Editor) {
        Key(Editor, VK_DOWN);
        Key(Editor, VK_UP);
      },
      Nothing, 2);
}

// Two keys per iteration: Page Down and Page Up. Page Up moves one line fewer than Page Down,
// so the caret and the view are put back outside the timing.
void BM_KeyPageDownThenUp(benchmark::State& State) {
  std::int32_t Caret = 0;
  std::int32_t Top = 0;
  RoundTrip(
      State,
      [&](TOrvik& Editor) {
        Caret = Editor.SelStart();
        Top = Editor.TopLine();
        Key(Editor, VK_NEXT);
        Key(Editor, VK_PRIOR);
      },
      [&](TOrvik& Editor) {
        Editor.Perform(EDM_TOPLINE, EDM_WRITE, Top);
        Editor.SetSelection(Caret, Caret);
      },
      2);
}

// The reference: a character put into the middle of a 60-character line and taken out.
void BM_ReferenceStringInsertErase(benchmark::State& State) {
  std::string Line(60, 'x');
  for (auto _ : State) {
    Line.insert(Line.begin() + 30, 'a');
    benchmark::DoNotOptimize(Line.data());
    Line.erase(Line.begin() + 30);
    benchmark::ClobberMemory();
  }
  State.SetItemsProcessed(2 * State.iterations());
}

void KeystrokeRuns(benchmark::internal::Benchmark* B) {
  B->UseManualTime()->Repetitions(9)->ReportAggregatesOnly(true);
}

void KeystrokeArgs(benchmark::internal::Benchmark* B) {
  KeystrokeRuns(B->ArgName("highlighted")->Arg(0)->Arg(1));
}

} // namespace

BENCHMARK(BM_KeyTypeLetter)->Apply(KeystrokeArgs);
BENCHMARK(BM_KeyTypeLetterInLongComment)->Apply(KeystrokeRuns);
BENCHMARK(BM_KeyTypeLetterInLongString)->Apply(KeystrokeRuns);
BENCHMARK(BM_KeyTypeLetterAndRepaint)->Apply(KeystrokeArgs);
BENCHMARK(BM_KeyTypeThenBackspace)->Apply(KeystrokeArgs);
BENCHMARK(BM_KeyEnterThenBackspace)->Apply(KeystrokeArgs);
BENCHMARK(BM_KeyDownThenUp)->Apply(KeystrokeArgs);
BENCHMARK(BM_KeyPageDownThenUp)->Apply(KeystrokeArgs);
BENCHMARK(BM_ReferenceStringInsertErase)->Repetitions(9)->ReportAggregatesOnly(true);
