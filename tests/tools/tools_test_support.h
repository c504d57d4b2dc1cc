// Running orvscript from a test: exit status and what it wrote to stdout and stderr.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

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

// A file name in the temporary folder that no other test, and no other run of the tests
// on this machine, uses at the same time.
inline std::string TestTempPath(const std::string& Suffix) {
  const auto* Test = ::testing::UnitTest::GetInstance()->current_test_info();
  return ::testing::TempDir() + "orvik_" + std::to_string(getpid()) + "_" +
         Test->test_suite_name() + "_" + Test->name() + "_" + Suffix;
}

// Runs orvscript with Arguments (which may redirect its standard input) and the environment
// settings Environment ("NAME=VALUE ...") added.
inline TRunResult RunOrvscript(const std::string& Arguments, const std::string& Environment = "") {
  const std::string Base = TestTempPath("run");
  const std::string Command = Environment + " " + ORVSCRIPT_PATH + " </dev/null " + Arguments +
                              " >" + Base + ".out 2>" + Base + ".err";
  const int Raw = std::system(Command.c_str());
  TRunResult Result{WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1, ReadFile(Base + ".out"),
                    ReadFile(Base + ".err")};
  std::remove((Base + ".out").c_str());
  std::remove((Base + ".err").c_str());
  return Result;
}

} // namespace orvik::testing
