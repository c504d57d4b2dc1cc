// The one Qt application of a benchmark program: offscreen, made on first use.
#pragma once

#include <QApplication>
#include <memory>

namespace orvik::bench {

inline QApplication& OffscreenApplication() {
  static int Argc = 1;
  static char Name[] = "orvik_bench";
  static char* Argv[] = {Name, nullptr};
  static std::unique_ptr<QApplication> App = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(Argc, Argv);
  }();
  return *App;
}

} // namespace orvik::bench
