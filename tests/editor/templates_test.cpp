// TTemplates: kept in name order without regard to case, replaced by name, found by a prefix.
#include "editor/templates.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvik {
namespace {

std::vector<std::string> Names(const TTemplates& Templates) {
  std::vector<std::string> R;
  for (const TTemplate& T : Templates.Items()) R.push_back(T.Name);
  return R;
}

TEST(Templates, AreKeptInNameOrderAndReplacedByName) {
  TTemplates Templates;
  EXPECT_TRUE(Templates.Empty());
  Templates.Add({"while", "loop", "while | do"});
  Templates.Add({"Begin", "block", "begin |end;"});
  Templates.Add({"case", "choice", "case | of"});
  EXPECT_EQ(Names(Templates), (std::vector<std::string>{"Begin", "case", "while"}));
  // A name that differs only in case replaces the template of that name.
  Templates.Add({"BEGIN", "other block", "BEGIN | END"});
  EXPECT_EQ(Names(Templates), (std::vector<std::string>{"BEGIN", "case", "while"}));
  EXPECT_EQ(Templates.Items()[0].Replacement, "BEGIN | END");
  Templates.Clear();
  EXPECT_TRUE(Templates.Empty());
}

TEST(Templates, APrefixFindsTheFirstNameItStarts) {
  TTemplates Templates;
  for (const char* Name : {"procedure", "program", "property", "case"})
    Templates.Add({Name, "", Name});
  const struct {
    const char* Prefix;
    const char* Found; // null: nothing
  } Cases[] = {
      {"pro", "procedure"},     {"PROG", "program"},    {"prop", "property"}, {"c", "case"},
      {"property", "property"}, {"propertyx", nullptr}, {"x", nullptr},       {"", nullptr},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Prefix);
    const TTemplate* Found = Templates.FindPrefix(C.Prefix);
    if (!C.Found) {
      EXPECT_EQ(Found, nullptr);
    } else {
      ASSERT_NE(Found, nullptr);
      EXPECT_EQ(Found->Name, C.Found);
    }
  }
}

} // namespace
} // namespace orvik
