// The benchmark corpora: 64 MiB of Free Pascal sources and 32 MiB of HTML pages.
#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace orvik::bench {

// The path of pascal-64m.pas, built by bench/make_corpus.sh when it is missing; empty when
// the script fails.
inline const std::string& PascalCorpus() {
  static const std::string Path = [] {
    std::string Command = std::string("bash ") + ORVIK_SOURCE_DIR + "/bench/make_corpus.sh";
    std::FILE* Pipe = popen(Command.c_str(), "r");
    if (!Pipe) return std::string();
    char Line[4096] = {};
    bool Got = std::fgets(Line, sizeof(Line), Pipe) != nullptr;
    pclose(Pipe);
    std::string Dir = Got ? std::string(Line) : std::string();
    while (!Dir.empty() && (Dir.back() == '\n' || Dir.back() == '\r')) Dir.pop_back();
    return Dir.empty() ? Dir : Dir + "/pascal-64m.pas";
  }();
  return Path;
}

// html-32m.html beside the Pascal corpus; empty when the script fails.
inline std::string HtmlCorpus() {
  const std::string& Pascal = PascalCorpus();
  return Pascal.empty() ? Pascal : Pascal.substr(0, Pascal.rfind('/')) + "/html-32m.html";
}

// Names the file a benchmark reads and the size it has in the benchmark's label, so that a
// rate or a ratio always says what it covers.
inline void LabelWithSize(benchmark::State& State, const std::string& Path) {
  struct stat Info {};
  const bool Found = !Path.empty() && ::stat(Path.c_str(), &Info) == 0;
  const std::string Name = Path.substr(Path.rfind('/') + 1);
  char Size[64];
  std::snprintf(Size, sizeof(Size), Found ? " %lld bytes (%.1f MiB)" : " missing",
                static_cast<long long>(Info.st_size), static_cast<double>(Info.st_size) / 1048576);
  State.SetLabel(Name + Size);
}

} // namespace orvik::bench
