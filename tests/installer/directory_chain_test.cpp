// The directory chain: which directories are asked for, in which order, and that they are made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/directory_chain.h"
#include "tests/installer/support/test_system.h"

namespace installer::tests {
namespace {

struct ChainCase {
  std::u16string path;
  std::vector<std::string> made;  // MakeDirectoryW calls, in order
};

TEST(DirectoryChain, CreatesEachPartOfThePathInTurn) {
  const std::vector<ChainCase> cases = {
      {u"D:\\Program Files\\", {"D:", "D:\\Program Files"}},
      {u"D:\\a\\b\\c", {"D:", "D:\\a", "D:\\a\\b", "D:\\a\\b\\c"}},
      {u"D:\\\\a\\\\\\b\\\\", {"D:", "D:\\a", "D:\\a\\b"}},  // doubled separators count as one
      {u"\\\\\\", {}},                                       // only separators: nothing
      {u"\\lead\\x", {"lead", "lead\\x"}},                   // a leading separator is not kept
      {u"", {}},
  };
  for (const ChainCase& c : cases) {
    TestDir dir;
    auto real = MakeRealSystem(dir);
    RecordingSystem system(*real);
    system.forwardMakeDirectoryW = false;  // drive D: is a real one under Wine
    EXPECT_EQ(installer::CreateDirectoryChain(system, c.path), 0);
    std::vector<std::string> made;
    for (const std::string& line : system.log) made.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(made, c.made) << ToUtf8(c.path);
  }
}

TEST(DirectoryChain, MakesThreeDirectoriesBelowAnExistingOneAndLeavesExistingOnes) {
  TestDir dir;
  auto system = MakeRealSystem(dir);
  std::filesystem::create_directories(dir.host() / "one" / "keep");
  std::u16string path = dir.system() + u"\\one\\two\\three\\";
  EXPECT_EQ(installer::CreateDirectoryChain(*system, path), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir.host() / "one" / "two" / "three"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.host() / "one" / "keep"));
}

}  // namespace
}  // namespace installer::tests
