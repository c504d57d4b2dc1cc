// Running orvscript from a test: exit status and what it wrote to stdout and stderr.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace orvik::testing {

struct TRunResult {
  int Status;
  std::string Out;
  std::string Err;
};

inline std::string ReadFile(const std::string& Name) {
  std::ifstream In(Name, std::ios::binary);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

inline TRunResult RunOrvscript(const std::string& Arguments) {
  const std::string Base = ::testing::TempDir() + "orvscript_run_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::string Command = std::string(ORVSCRIPT_PATH) + " " + Arguments + " >" + Base +
                              ".out 2>" + Base + ".err </dev/null";
  const int Raw = std::system(Command.c_str());
  TRunResult Result{WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1, ReadFile(Base + ".out"),
                    ReadFile(Base + ".err")};
  std::remove((Base + ".out").c_str());
  std::remove((Base + ".err").c_str());
  return Result;
}

} // namespace orvik::testing
