// Links planted below the installation folder are never followed: a package cannot write, cut
// or delete anything outside the folder through a link to a folder or to a file. Each case
// unpacks into "inst" of a link layout (support/link_layout.h), where "link" names the folder
// "outside" and "evil.txt" names "outside/sentinel.txt", and then finds "outside" as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "installer/unpacker.h"
#include "tests/installer/support/link_layout.h"
#include "tests/installer/support/package_bytes.h"
#include "tests/installer/support/test_system.h"

namespace installer::tests {
namespace {

using installer::UNPACK_COMPLETE;
using installer::UNPACK_STOPPED;

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class LinksBelowTheFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    auto layout = MakeLinkLayout(scratch_.host());
    if (!layout) GTEST_SKIP() << "this host gives no symbolic links";
    base_ = *layout;
    system_ = MakeRealSystem(scratch_);
    ASSERT_TRUE(system_->ChangeCurrentDirectory(installer::SystemPathOf(base_ / "inst")));
  }

  int unpack(const PackageBytes& package) {
    std::ofstream(base_ / "pkg.wkp", std::ios::binary | std::ios::trunc) << package.str();
    return installer::UnpackPackage(*system_, "..\\pkg.wkp");
  }

  // Everything in "outside", by name, with its contents.
  std::map<std::string, std::string> outside() const {
    std::map<std::string, std::string> found;
    for (const auto& e : std::filesystem::recursive_directory_iterator(base_ / "outside")) {
      std::string name = e.path().lexically_relative(base_ / "outside").generic_string();
      found[name] = e.is_regular_file() ? Contents(e.path()) : "(folder)";
    }
    return found;
  }

  TestDir scratch_;
  std::filesystem::path base_;
  std::unique_ptr<installer::InstallerSystem> system_;
};

const std::map<std::string, std::string> kUntouched = {{"sentinel.txt", "sentinel"}};

struct LinkCase {
  const char* label;
  PackageBytes package;
  int result;
};

TEST_F(LinksBelowTheFolder, NothingOutsideIsWrittenCutOrDeleted) {
  using P = PackageBytes;
  const std::vector<LinkCase> cases = {
      {"a file through the folder link", P::header(1).file("link\\pwned.txt", "x"),
       UNPACK_STOPPED},
      {"a file replacing one through the folder link",
       P::header(1).file("link\\sentinel.txt", "x"), UNPACK_STOPPED},
      {"a file with its folders through the folder link",
       P::header(1).fileDirs("link\\new\\pwned.txt", true, "x"), UNPACK_STOPPED},
      {"a kind-5 file through the folder link",
       P::header(1).fileDirs("link\\sentinel.txt", false, "x"), UNPACK_STOPPED},
      // INI writes are not looked at: the unpack goes on, the entry is not written.
      {"an INI file through the folder link", P::header(1).ini("link\\x.ini", "S", "K", "V"),
       UNPACK_COMPLETE},
      {"a kind-5 record on the file link", P::header(1).fileDirs("evil.txt", false, "PWN"),
       UNPACK_STOPPED},
      {"an INI entry on the file link", P::header(1).ini(".\\evil.txt", "S", "K", "V"),
       UNPACK_COMPLETE},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(unpack(c.package), c.result);
    EXPECT_EQ(outside(), kUntouched);
    EXPECT_TRUE(ShowsAsLink(base_ / "inst" / "link"));
  }
  // A resource update through the link is refused as well.
  EXPECT_FALSE(system_->WriteResourceA("link\\sentinel.txt", "T", 1, 2052, "d", 2));
  EXPECT_EQ(outside(), kUntouched);
}

TEST_F(LinksBelowTheFolder, ALinkInAFolderWalkedEarlierInTheSameUnpackIsRefused) {
  // "sub" is walked (and may be remembered) by the first records; the link inside it is still
  // refused, whichever record kind crosses it, and so is a name that reaches it another way.
  using P = PackageBytes;
  const std::vector<LinkCase> cases = {
      {"a kind-1 file", P::header(3).file("sub\\a.txt", "a").file("sub\\b.txt", "b")
                            .file("sub\\link\\pwned.txt", "x"),
       UNPACK_STOPPED},
      {"a kind-5 file with its folders",
       P::header(3).fileDirs("sub\\d\\a.txt", true, "a").fileDirs("sub\\d\\b.txt", true, "b")
           .fileDirs("sub\\link\\new\\pwned.txt", true, "x"),
       UNPACK_STOPPED},
      {"a kind-5 file replacing one through the link",
       P::header(2).fileDirs("sub\\a.txt", false, "a")
           .fileDirs("sub\\link\\sentinel.txt", false, "x"),
       UNPACK_STOPPED},
      {"through a folder walked, named another way",
       P::header(2).file("sub\\a.txt", "a").file("sub/./link/pwned.txt", "x"), UNPACK_STOPPED},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(unpack(c.package), c.result);
    EXPECT_EQ(outside(), kUntouched);
    EXPECT_TRUE(ShowsAsLink(base_ / "inst" / "sub" / "link"));
  }
  // The records before the link were written.
  EXPECT_EQ(Contents(base_ / "inst" / "sub" / "b.txt"), "b");
  EXPECT_EQ(Contents(base_ / "inst" / "sub" / "d" / "b.txt"), "b");
}

TEST_F(LinksBelowTheFolder, NothingIsMadeThroughALinkToNothing) {
  // "gone.txt" names "outside/made.txt", which does not exist: under Wine such a link shows no
  // attributes, as a missing name shows none. Making a file of its name must not make the file it
  // names, whether the folder is the current one or one the unpack has walked and holds.
  using P = PackageBytes;
  const std::vector<std::pair<const char*, PackageBytes>> cases = {
      {"kind 1", P::header(1).file("gone.txt", "x")},
      {"kind 5", P::header(1).fileDirs("gone.txt", false, "x")},
      {"kind 1 in a folder walked",
       P::header(2).file("sub\\a.txt", "a").file("sub\\gone.txt", "x")},
      {"kind 5 in a folder walked",
       P::header(2).file("sub\\a.txt", "a").fileDirs("sub\\gone.txt", false, "x")},
  };
  for (const auto& [label, package] : cases) {
    SCOPED_TRACE(label);
    unpack(package);  // replaced by a file (natively, and where Windows shows the link) or refused
    EXPECT_EQ(outside(), kUntouched);
  }
  EXPECT_EQ(Contents(base_ / "inst" / "sub" / "a.txt"), "a");
}

TEST_F(LinksBelowTheFolder, AKindOneRecordReplacesAFileLinkItself) {
  // Kind 1 deletes the old name first: the link goes, its target stays, a new file is made.
  // Wine would delete what the link names, not the link, so there the record is refused. The
  // same in a folder an earlier record walked, where the delete is made inside the held folder.
  using P = PackageBytes;
  const struct {
    const char* link;
    P package;
  } cases[] = {
      {"evil.txt", P::header(1).file("evil.txt", "new")},
      {"sub/evil.txt", P::header(2).file("sub\\a.txt", "a").file("sub\\evil.txt", "new")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    const bool linkShows = ShowsAsLink(base_ / "inst" / c.link);
    const int result = unpack(c.package);
    if (linkShows) {
      EXPECT_EQ(result, UNPACK_COMPLETE);
      EXPECT_EQ(Contents(base_ / "inst" / c.link), "new");
      EXPECT_FALSE(ShowsAsLink(base_ / "inst" / c.link));
    } else {
      EXPECT_EQ(result, UNPACK_STOPPED);
    }
    EXPECT_EQ(outside(), kUntouched);
  }
}

TEST_F(LinksBelowTheFolder, TheFolderItselfMayBeReachedThroughALink) {
  // Only what lies below the current directory is walked without links; the folder the user
  // chose is used as named, here through "chosen".
  ASSERT_TRUE(system_->ChangeCurrentDirectory(installer::SystemPathOf(base_ / "chosen")));
  EXPECT_EQ(unpack(PackageBytes::header(1).fileDirs("d\\a.txt", true, "in")), UNPACK_COMPLETE);
  EXPECT_EQ(Contents(base_ / "inst" / "d" / "a.txt"), "in");
}

}  // namespace
}  // namespace installer::tests
