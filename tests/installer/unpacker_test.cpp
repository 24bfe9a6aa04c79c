// The unpacker against the real system layer of the build, in a fresh folder: one table of
// packages, each with the result, the files and the calls it must give.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "installer/unpacker.h"
#include "tests/installer/support/package_bytes.h"
#include "tests/installer/support/test_system.h"

namespace installer::tests {
namespace {

using installer::UNPACK_COMPLETE;
using installer::UNPACK_INCOMPLETE;
using installer::UNPACK_MALFORMED;
using installer::UNPACK_NO_PACKAGE;
using installer::UNPACK_STOPPED;

// Written as escapes because the package holds names in code page 936 while this source is UTF-8.
// The expected file names in the table are the UTF-8 forms of the same text.
const std::string kWuliu = "\xce\xef\xc1\xf7";      // 物流 in code page 936
const std::string kShuju = "\xca\xfd\xbe\xdd";      // 数据
const std::string kShuoming = "\xcb\xb5\xc3\xf7";   // 说明

// Marks a case whose return value is not compared. Its files and calls are still checked.
constexpr int kAnyResult = -1;

// One row of the table. An empty list checks nothing: files that are created but not listed in
// `after` or `absent` go unnoticed. File names are relative to the installation folder, so "../"
// reaches the folder above it.
struct UnpackCase {
  std::string name;
  PackageBytes package;
  int result;
  std::map<std::string, std::string> before;  // files there before the unpack
  std::map<std::string, std::string> after;   // files and their contents after it (UTF-8)
  std::vector<std::string> absent;            // files that must not be there
  std::vector<std::string> calls;             // log lines that must appear, in this order
  std::vector<std::string> noCalls;           // log line beginnings that must not appear
};

std::string Bytes(std::size_t n, char c) { return std::string(n, c); }

std::vector<UnpackCase> Cases() {
  using P = PackageBytes;
  std::vector<UnpackCase> cases;
  auto add = [&](UnpackCase c) { cases.push_back(std::move(c)); };

  // --- the package header ---
  add({"MissingPackageFile", P(), UNPACK_NO_PACKAGE, {}, {}, {}, {}, {}});
  add({"SeventeenBytesAreIgnored", P::header(1).recordHeader(0, 1).raw("x"), UNPACK_MALFORMED,
       {}, {}, {}, {}, {}});
  add({"EighteenBytesAreRead", P::header(1).recordHeader(0, 2).raw("zz"), UNPACK_COMPLETE, {},
       {}, {}, {}, {}});
  add({"WrongMagic", P().raw(std::string("WKQ\0", 4)).u32(1).file("a.txt", "abc"),
       UNPACK_MALFORMED, {}, {}, {"a.txt"}, {}, {"CreateAlwaysA"}});
  add({"ZeroRecords", P::header(0).file("a.txt", "abc"), UNPACK_MALFORMED, {}, {}, {"a.txt"}, {},
       {"CreateAlwaysA"}});
  add({"ThirtyBytePackage", P::header(1).file("a.txt", "xyz"), UNPACK_COMPLETE, {},
       {{"a.txt", "xyz"}}, {}, {"RemoveFileA a.txt", "CreateAlwaysA a.txt", "write 3"}, {}});
  add({"FewerRecordsThanCounted", P::header(3).file("a.txt", "1").file("b.txt", "2"),
       UNPACK_MALFORMED, {}, {{"a.txt", "1"}, {"b.txt", "2"}}, {}, {}, {}});
  add({"ShortRecordHeader", P::header(2).file("a.txt", "1").raw("\x01\x00\x00\x00\x01"),
       UNPACK_MALFORMED, {}, {{"a.txt", "1"}}, {}, {}, {}});

  // --- kind 1 ---
  add({"ZeroSizeFileStopsAndKeepsTheOldFile",
       P::header(2).file("keep.txt", "").file("next.txt", "n"), UNPACK_STOPPED,
       {{"keep.txt", "old"}}, {{"keep.txt", "old"}}, {"next.txt"}, {},
       {"RemoveFileA", "CreateAlwaysA"}});
  add({"FileOf4096BytesIsOneChunk", P::header(1).file("f.bin", Bytes(4096, 'q')),
       UNPACK_COMPLETE, {}, {{"f.bin", Bytes(4096, 'q')}}, {}, {"write 4096"}, {"write 1"}});
  add({"FileOf4097BytesIsTwoChunks", P::header(1).file("f.bin", Bytes(4097, 'q')),
       UNPACK_COMPLETE, {}, {{"f.bin", Bytes(4097, 'q')}}, {}, {"write 4096", "write 1"}, {}});
  add({"FileReplacesALongerOldFile", P::header(1).file("f.txt", "new"), UNPACK_COMPLETE,
       {{"f.txt", Bytes(9000, 'o')}}, {{"f.txt", "new"}}, {}, {}, {}});
  // In a folder an earlier record walked (which the Windows layer holds, making new files
  // relative to it), an old file is still replaced whole.
  add({"FileReplacesAnOldFileInAFolderWalkedBefore",
       P::header(2).file("sub\\a.txt", "a").file("sub\\f.txt", "new"), UNPACK_COMPLETE,
       {{"sub/f.txt", Bytes(9000, 'o')}}, {{"sub/a.txt", "a"}, {"sub/f.txt", "new"}}, {}, {}, {}});
  add({"FileCreatesNoDirectories", P::header(1).file("sub\\f.txt", "x"), UNPACK_STOPPED, {}, {},
       {"sub"}, {}, {"MakeDirectoryA"}});
  add({"FileDataCutShortStopsAndKeepsWhatWasWritten",
       P::header(2).recordHeader(0, 1).name("f.txt").u32(10).raw("abc"), UNPACK_STOPPED, {},
       {{"f.txt", "abc"}}, {}, {}, {}});
  add({"FileSubKindIsIgnored", P::header(1).file("a.txt", "s", 7), UNPACK_COMPLETE, {},
       {{"a.txt", "s"}}, {}, {}, {}});
  add({"FileSizeAllOnesCopiesWhatThereIsAndStops",
       P::header(1).recordHeader(0, 1).name("big.bin").u32(0xFFFFFFFF).raw("abc"),
       UNPACK_STOPPED, {}, {{"big.bin", "abc"}}, {}, {}, {}});

  // --- kind 5 ---
  add({"FileDirsCutsALongerOldFile", P::header(1).fileDirs("f.bin", false, "new"),
       UNPACK_COMPLETE, {{"f.bin", Bytes(5000, 'o')}}, {{"f.bin", "new"}}, {}, {},
       {"MakeDirectoryA"}});
  add({"FileDirsCutsAnOldFileInAFolderWalkedBefore",
       P::header(2).file("sub\\a.txt", "a").fileDirs("sub\\f.bin", false, "new"),
       UNPACK_COMPLETE, {{"sub/f.bin", Bytes(5000, 'o')}},
       {{"sub/a.txt", "a"}, {"sub/f.bin", "new"}}, {}, {}, {}});
  add({"FileDirsMakesEachDirectoryThenTheFile",
       P::header(1).fileDirs("d1\\d2\\f.txt", true, "in"), UNPACK_COMPLETE, {},
       {{"d1/d2/f.txt", "in"}}, {},
       {"MakeDirectoryA d1", "MakeDirectoryA d1\\d2", "OpenAlwaysTruncatedA d1\\d2\\f.txt"},
       {"MakeDirectoryA d1\\d2\\f.txt"}});
  add({"FileDirsRunsOfSeparatorsCountAsOne", P::header(1).fileDirs("d1\\\\d2\\f.txt", true, "x"),
       UNPACK_COMPLETE, {}, {{"d1/d2/f.txt", "x"}}, {},
       {"MakeDirectoryA d1", "MakeDirectoryA d1\\d2"}, {}});
  add({"FileDirsWithoutTheFlagMakesNoDirectory", P::header(1).fileDirs("d1\\f.txt", false, "x"),
       UNPACK_STOPPED, {}, {}, {"d1"}, {}, {"MakeDirectoryA"}});
  add({"FileDirsOfSizeZeroIsAnEmptyFileAndGoesOn",
       P::header(2).fileDirs("empty.txt", false, "").file("next.txt", "n"), UNPACK_COMPLETE,
       {{"empty.txt", "old"}}, {{"empty.txt", ""}, {"next.txt", "n"}}, {}, {}, {}});
  add({"FileDirsNegativeSizeIsAnEmptyFile",
       P::header(2).recordHeader(0, 5).name("neg.txt").u32(0).u32(0xFFFFFFFF).file("n.txt", "n"),
       UNPACK_COMPLETE, {}, {{"neg.txt", ""}, {"n.txt", "n"}}, {}, {}, {}});
  add({"FileDirsTakesCeilOfSizeOverChunkReads",
       P::header(1).fileDirs("f.bin", false, Bytes(8193, 'z')), UNPACK_COMPLETE, {},
       {{"f.bin", Bytes(8193, 'z')}}, {}, {"write 4096", "write 4096", "write 1"}, {}});
  add({"FileDirsDataCutShortIsIncomplete",
       P::header(1).recordHeader(0, 5).name("cut.txt").u32(0).u32(10).raw("abcd"),
       UNPACK_INCOMPLETE, {}, {{"cut.txt", "abcd"}}, {}, {}, {}});
  add({"ChineseNamesArriveAsTheSameNames",
       P::header(2)
           .fileDirs(kShuju + "\\" + kWuliu + ".txt", true, "cn")
           .file(kShuju + "\\" + kShuoming + ".txt", "sm"),
       UNPACK_COMPLETE, {}, {{"数据/物流.txt", "cn"}, {"数据/说明.txt", "sm"}}, {}, {}, {}});

  // --- kind 2 ---
  add({"UpdateSubKindZeroConsumesOnlyItsHeader",
       P::header(2).recordHeader(0, 2).file("a.txt", "a"), UNPACK_COMPLETE, {}, {{"a.txt", "a"}},
       {}, {}, {}});
  add({"UpdateSubKindFourConsumesOnlyItsHeader",
       P::header(2).recordHeader(4, 2).file("a.txt", "a"), UNPACK_COMPLETE, {}, {{"a.txt", "a"}},
       {}, {}, {}});
  add({"UnknownKindConsumesOnlyItsHeader", P::header(2).recordHeader(0, 9).file("a.txt", "a"),
       UNPACK_COMPLETE, {}, {{"a.txt", "a"}}, {}, {}, {}});
  add({"ResourceIsWrittenWithItsTerminatingZero",
       P::header(1).resource("t.exe", 7, "TALVODATA", "abc"), UNPACK_COMPLETE, {}, {}, {},
       {std::string("WriteResourceA t.exe, TALVODATA, 7, 2052, 4, abc") + '\0'}, {}});
  add({"ResourceSubKindTwoIsAlike", P::header(1).resource("t.exe", 8, "X", "d", 2),
       UNPACK_COMPLETE, {}, {}, {}, {std::string("WriteResourceA t.exe, X, 8, 2052, 2, d") + '\0'},
       {}});
  add({"ResourceEntriesOfNoDataAreSkipped",
       P::header(1).recordHeader(1, 2).name("t.exe").u32(2)
           .u32(1).name("A").u32(0)
           .u32(2).name("B").u32(1).raw("b"),
       UNPACK_COMPLETE, {}, {}, {}, {"WriteResourceA t.exe, B, 2"}, {"WriteResourceA t.exe, A"}});
  add({"ResourceIdOutsideIntegerRangeIsPassedOverInStep",
       P::header(2).recordHeader(1, 2).name("t.exe").u32(2)
           .u32(70000).name("A").u32(3).raw("aaa")
           .u32(3).name("B").u32(1).raw("b")
           .file("after.txt", "ok"),
       UNPACK_INCOMPLETE, {}, {{"after.txt", "ok"}}, {}, {"WriteResourceA t.exe, B, 3"},
       {"WriteResourceA t.exe, A"}});
  add({"ResourceLengthAllOnesStops",
       P::header(2).recordHeader(1, 2).name("t.exe").u32(1).u32(1).name("A").u32(0xFFFFFFFF)
           .raw("abcd").file("after.txt", "x"),
       UNPACK_STOPPED, {}, {}, {"after.txt"}, {}, {"WriteResourceA"}});
  add({"IniEntryIsWritten", P::header(1).ini(".\\cfg.ini", "Main", "Server", "10.0.0.1"),
       UNPACK_COMPLETE, {}, {{"cfg.ini", "[Main]\r\nServer=10.0.0.1\r\n"}}, {},
       {"WriteIniEntryA Main, Server, 10.0.0.1, .\\cfg.ini"}, {}});
  add({"IniEntryReplacesTheValueOfTheSameKey", P::header(1).ini("sub\\cfg.ini", "main", "KEY", "new"),
       UNPACK_COMPLETE, {{"sub/cfg.ini", "[Main]\r\nKey=old\r\nOther=1\r\n"}},
       {{"sub/cfg.ini", "[Main]\r\nKey=new\r\nOther=1\r\n"}}, {}, {}, {}});
  add({"IniZeroLengthValueLeavesTheKey",
       P::header(2).ini(".\\cfg.ini", "Main", "Key", "").ini(".\\cfg.ini", "Main", "B", "2"),
       UNPACK_COMPLETE, {{"cfg.ini", "[Main]\r\nKey=old\r\n"}},
       {{"cfg.ini", "[Main]\r\nKey=old\r\nB=2\r\n"}}, {}, {}, {"WriteIniEntryA Main, Key"}});
  add({"IniValueLengthAllOnesStops",
       P::header(2).recordHeader(3, 2).name(".\\cfg.ini").u32(1).name("S").name("K")
           .u32(0xFFFFFFFF).raw("v").file("after.txt", "x"),
       UNPACK_STOPPED, {}, {}, {"cfg.ini", "after.txt"}, {}, {"WriteIniEntryA"}});

  // --- names that would leave the installation directory are refused: the unpack stops ---
  for (std::string bad : {std::string("..\\evil.txt"), std::string("sub\\..\\..\\evil.txt"),
                          std::string("\\evil.txt"), std::string("/evil.txt"),
                          std::string("\\\\server\\share\\evil.txt"), std::string("C:evil.txt"),
                          std::string("...\\evil.txt"), std::string(".. \\evil.txt"),
                          std::string("")}) {
    std::string label = "RefusedFileName_" + std::to_string(cases.size());
    add({label, P::header(2).file(bad, "x").file("after.txt", "a"), UNPACK_STOPPED, {}, {},
         {"../evil.txt", "after.txt"}, {}, {"CreateAlwaysA", "RemoveFileA"}});
  }
  add({"RefusedFileDirsName", P::header(1).fileDirs("..\\d\\evil.txt", true, "x"),
       UNPACK_STOPPED, {}, {}, {"../d"}, {}, {"MakeDirectoryA", "OpenAlwaysTruncatedA"}});
  add({"RefusedResourceTarget", P::header(2).resource("..\\t.exe", 1, "A", "a").file("n", "n"),
       UNPACK_STOPPED, {}, {}, {"n"}, {}, {"WriteResourceA"}});
  add({"RefusedIniFile", P::header(2).ini("C:\\evil.ini", "S", "K", "V").file("n", "n"),
       UNPACK_STOPPED, {}, {}, {"n"}, {}, {"WriteIniEntryA"}});
  // A zero byte in a name field is malformed: read as a string it would be another name.
  add({"NameWithAZeroByteStops",
       P::header(2).file(std::string("..\0abc", 6), "x").file("after.txt", "a"), UNPACK_STOPPED,
       {}, {}, {"after.txt"}, {}, {"CreateAlwaysA", "RemoveFileA"}});
  add({"ANameIsNotCutAtAZeroByte", P::header(1).file(std::string("ok.txt\0..\\..\\x", 14), "x"),
       UNPACK_STOPPED, {}, {}, {"ok.txt"}, {}, {"CreateAlwaysA", "RemoveFileA"}});
  add({"SectionWithAZeroByteStops",
       P::header(1).ini(".\\cfg.ini", std::string("S\0x", 3), "K", "V"), UNPACK_STOPPED, {}, {},
       {"cfg.ini"}, {}, {"WriteIniEntryA"}});

  // --- a component that names a device would open it on Windows: refused on both sides ---
  for (std::string device : {std::string("CON"), std::string("nul.txt"), std::string("AUX .log"),
                             std::string("sub\\COM1\\x.txt"), std::string("lpt9.")}) {
    std::string label = "RefusedDeviceName_" + std::to_string(cases.size());
    add({label, P::header(2).file(device, "x").file("after.txt", "a"), UNPACK_STOPPED, {}, {},
         {"after.txt"}, {}, {"CreateAlwaysA", "RemoveFileA"}});
  }
  add({"RefusedDeviceFolder", P::header(1).fileDirs("COM1\\x.txt", true, "x"), UNPACK_STOPPED,
       {}, {}, {"COM1"}, {}, {"MakeDirectoryA", "OpenAlwaysTruncatedA"}});
  add({"RefusedDeviceIniFile", P::header(2).ini(".\\PRN.ini", "S", "K", "V").file("n", "n"),
       UNPACK_STOPPED, {}, {}, {"n"}, {}, {"WriteIniEntryA"}});

  add({"DotInANameIsFine", P::header(1).fileDirs(".\\d.x\\..f.txt", true, "x"), UNPACK_COMPLETE,
       {}, {{"d.x/..f.txt", "x"}}, {}, {}, {}});

  // --- name lengths outside 0..259 are never read: the unpack stops ---
  // (Whether the host takes so long a name is its own affair: only the reading is checked.)
  add({"NameOf259BytesIsRead", P::header(1).file(Bytes(255, 'n') + ".txt", "x"), kAnyResult,
       {}, {}, {}, {"RemoveFileA " + Bytes(255, 'n') + ".txt"}, {}});
  add({"NameLength260Stops",
       P::header(1).recordHeader(0, 1).u16(260).raw(Bytes(260, 'n')).u32(1).raw("x"),
       UNPACK_STOPPED, {}, {}, {}, {}, {"CreateAlwaysA", "RemoveFileA"}});
  add({"NegativeNameLengthStops",
       P::header(1).recordHeader(0, 5).u16(0x8000).raw(Bytes(40, 'n')), UNPACK_STOPPED, {}, {},
       {}, {}, {"OpenAlwaysTruncatedA"}});
  add({"TypeNameLength260Stops",
       P::header(2).recordHeader(1, 2).name("t.exe").u32(1).u32(1).u16(260).raw(Bytes(270, 't'))
           .file("after.txt", "x"),
       UNPACK_STOPPED, {}, {}, {"after.txt"}, {}, {"WriteResourceA"}});
  add({"NegativeSectionLengthStops",
       P::header(2).recordHeader(3, 2).name(".\\cfg.ini").u32(1).u16(0xFFFF).raw(Bytes(20, 's'))
           .file("after.txt", "x"),
       UNPACK_STOPPED, {}, {}, {"after.txt", "cfg.ini"}, {}, {"WriteIniEntryA"}});
  add({"NameCutShortByTheEndStops", P::header(1).recordHeader(0, 5).u16(30).raw(Bytes(6, 'n')),
       UNPACK_STOPPED, {}, {}, {}, {}, {"OpenAlwaysTruncatedA"}});
  return cases;
}

// Lets the test framework print a failing case by its name instead of dumping the bytes of the
// structure.
void PrintTo(const UnpackCase& c, std::ostream* os) { *os << c.name; }

class UnpackTable : public ::testing::TestWithParam<UnpackCase> {};

TEST_P(UnpackTable, GivesItsResultFilesAndCalls) {
  const UnpackCase& c = GetParam();
  TestDir dir;
  std::filesystem::create_directory(dir.host() / "inst");
  for (const auto& [name, contents] : c.before) dir.write("inst/" + name, contents);
  if (c.name != "MissingPackageFile") {
    dir.write("pkg.wkp", c.package.str());
  }
  auto real = MakeRealSystem(dir);
  RecordingSystem system(*real);
  ASSERT_TRUE(system.ChangeCurrentDirectory(dir.system() + u"\\inst"));

  int result = installer::UnpackPackage(system, "..\\pkg.wkp");
  if (c.result != kAnyResult) {
    EXPECT_EQ(result, c.result);
  }

  for (const auto& [name, contents] : c.after) {
    auto actual = dir.read("inst/" + name);
    ASSERT_TRUE(actual.has_value()) << name;
    EXPECT_EQ(*actual, contents) << name;
  }
  for (const std::string& name : c.absent) EXPECT_FALSE(dir.exists("inst/" + name)) << name;
  std::size_t from = 0;
  for (const std::string& call : c.calls) {
    bool found = false;
    for (std::size_t i = from; i < system.log.size() && !found; ++i) {
      if (system.log[i].rfind(call, 0) == 0) {
        found = true;
        from = i + 1;
      }
    }
    EXPECT_TRUE(found) << "missing, or out of order: " << call;
  }
  for (const std::string& call : c.noCalls) EXPECT_EQ(system.find(call), -1) << call;
}

INSTANTIATE_TEST_SUITE_P(Packages, UnpackTable, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(Unpack, ARecordHeaderWhoseReadFailsIsPassedOverAndReadAgain) {
  TestDir dir;
  dir.write("pkg.wkp", PackageBytes::header(3).file("a.txt", "a").file("b.txt", "b").str());
  auto real = MakeRealSystem(dir);
  RecordingSystem system(*real);
  system.ChangeCurrentDirectory(dir.system());
  system.failRead = 1;  // the first record header; the package header is read 0
  // The failed read takes a record number, not the bytes: both records are applied, and the
  // result tells that a record was not.
  EXPECT_EQ(installer::UnpackPackage(system, "pkg.wkp"), UNPACK_INCOMPLETE);
  EXPECT_EQ(dir.read("a.txt"), "a");
  EXPECT_EQ(dir.read("b.txt"), "b");
}

// A kind-5 record may declare more data than the package holds: the copy ends with the
// package instead of asking for the missing chunks one by one, and the unpack is incomplete.
TEST(Unpack, AFileDirsRecordLongerThanThePackageEndsWithIt) {
  TestDir dir;
  const PackageBytes package =
      PackageBytes::header(1).recordHeader(0, 5).name("a").u32(0).u32(0x7FFFFFFF).raw("xyz");
  dir.write("pkg.wkp", package.str());
  auto real = MakeRealSystem(dir);
  RecordingSystem system(*real);
  system.logReads = true;
  system.ChangeCurrentDirectory(dir.system());
  EXPECT_EQ(installer::UnpackPackage(system, "pkg.wkp"), UNPACK_INCOMPLETE);
  EXPECT_EQ(dir.read("a"), "xyz");
  // The package header, the record header, the name's length and bytes, two fields, one chunk.
  EXPECT_LE(system.count("read "), 8);
}

}  // namespace
}  // namespace installer::tests
