// The unpacker against the real system layer of the build, in a fresh folder: one table of
// packages, each with the result, the files and the calls it must give.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "installer/unpacker.h"
#include "tests/installer/support/package_bytes.h"
#include "tests/installer/support/test_system.h"

namespace installer_test {
namespace {

using installer::UNPACK_COMPLETE;
using installer::UNPACK_INCOMPLETE;
using installer::UNPACK_MALFORMED;
using installer::UNPACK_NO_PACKAGE;
using installer::UNPACK_STOPPED;

const std::string kWuliu = "\xce\xef\xc1\xf7";      // 物流 in code page 936
const std::string kShuju = "\xca\xfd\xbe\xdd";      // 数据
const std::string kShuoming = "\xcb\xb5\xc3\xf7";   // 说明

constexpr int kAnyResult = -1;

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
  add({"SeventeenBytesAreIgnored", P::Header(1).RecordHeader(0, 1).Raw("x"), UNPACK_MALFORMED,
       {}, {}, {}, {}, {}});
  add({"EighteenBytesAreRead", P::Header(1).RecordHeader(0, 2).Raw("zz"), UNPACK_COMPLETE, {},
       {}, {}, {}, {}});
  add({"WrongMagic", P().Raw(std::string("WKQ\0", 4)).U32(1).File("a.txt", "abc"),
       UNPACK_MALFORMED, {}, {}, {"a.txt"}, {}, {"CreateAlwaysA"}});
  add({"ZeroRecords", P::Header(0).File("a.txt", "abc"), UNPACK_MALFORMED, {}, {}, {"a.txt"}, {},
       {"CreateAlwaysA"}});
  add({"ThirtyBytePackage", P::Header(1).File("a.txt", "xyz"), UNPACK_COMPLETE, {},
       {{"a.txt", "xyz"}}, {}, {"RemoveFileA a.txt", "CreateAlwaysA a.txt", "write 3"}, {}});
  add({"FewerRecordsThanCounted", P::Header(3).File("a.txt", "1").File("b.txt", "2"),
       UNPACK_MALFORMED, {}, {{"a.txt", "1"}, {"b.txt", "2"}}, {}, {}, {}});
  add({"ShortRecordHeader", P::Header(2).File("a.txt", "1").Raw("\x01\x00\x00\x00\x01"),
       UNPACK_MALFORMED, {}, {{"a.txt", "1"}}, {}, {}, {}});

  // --- kind 1 ---
  add({"ZeroSizeFileStopsAndKeepsTheOldFile",
       P::Header(2).File("keep.txt", "").File("next.txt", "n"), UNPACK_STOPPED,
       {{"keep.txt", "old"}}, {{"keep.txt", "old"}}, {"next.txt"}, {},
       {"RemoveFileA", "CreateAlwaysA"}});
  add({"FileOf4096BytesIsOneChunk", P::Header(1).File("f.bin", Bytes(4096, 'q')),
       UNPACK_COMPLETE, {}, {{"f.bin", Bytes(4096, 'q')}}, {}, {"write 4096"}, {"write 1"}});
  add({"FileOf4097BytesIsTwoChunks", P::Header(1).File("f.bin", Bytes(4097, 'q')),
       UNPACK_COMPLETE, {}, {{"f.bin", Bytes(4097, 'q')}}, {}, {"write 4096", "write 1"}, {}});
  add({"FileReplacesALongerOldFile", P::Header(1).File("f.txt", "new"), UNPACK_COMPLETE,
       {{"f.txt", Bytes(9000, 'o')}}, {{"f.txt", "new"}}, {}, {}, {}});
  // In a folder an earlier record walked (which the Windows layer holds, making new files
  // relative to it), an old file is still replaced whole.
  add({"FileReplacesAnOldFileInAFolderWalkedBefore",
       P::Header(2).File("sub\\a.txt", "a").File("sub\\f.txt", "new"), UNPACK_COMPLETE,
       {{"sub/f.txt", Bytes(9000, 'o')}}, {{"sub/a.txt", "a"}, {"sub/f.txt", "new"}}, {}, {}, {}});
  add({"FileCreatesNoDirectories", P::Header(1).File("sub\\f.txt", "x"), UNPACK_STOPPED, {}, {},
       {"sub"}, {}, {"MakeDirectoryA"}});
  add({"FileDataCutShortStopsAndKeepsWhatWasWritten",
       P::Header(2).RecordHeader(0, 1).Name("f.txt").U32(10).Raw("abc"), UNPACK_STOPPED, {},
       {{"f.txt", "abc"}}, {}, {}, {}});
  add({"FileSubKindIsIgnored", P::Header(1).File("a.txt", "s", 7), UNPACK_COMPLETE, {},
       {{"a.txt", "s"}}, {}, {}, {}});
  add({"FileSizeAllOnesCopiesWhatThereIsAndStops",
       P::Header(1).RecordHeader(0, 1).Name("big.bin").U32(0xFFFFFFFF).Raw("abc"),
       UNPACK_STOPPED, {}, {{"big.bin", "abc"}}, {}, {}, {}});

  // --- kind 5 ---
  add({"FileDirsCutsALongerOldFile", P::Header(1).FileDirs("f.bin", false, "new"),
       UNPACK_COMPLETE, {{"f.bin", Bytes(5000, 'o')}}, {{"f.bin", "new"}}, {}, {},
       {"MakeDirectoryA"}});
  add({"FileDirsCutsAnOldFileInAFolderWalkedBefore",
       P::Header(2).File("sub\\a.txt", "a").FileDirs("sub\\f.bin", false, "new"),
       UNPACK_COMPLETE, {{"sub/f.bin", Bytes(5000, 'o')}},
       {{"sub/a.txt", "a"}, {"sub/f.bin", "new"}}, {}, {}, {}});
  add({"FileDirsMakesEachDirectoryThenTheFile",
       P::Header(1).FileDirs("d1\\d2\\f.txt", true, "in"), UNPACK_COMPLETE, {},
       {{"d1/d2/f.txt", "in"}}, {},
       {"MakeDirectoryA d1", "MakeDirectoryA d1\\d2", "OpenAlwaysTruncatedA d1\\d2\\f.txt"},
       {"MakeDirectoryA d1\\d2\\f.txt"}});
  add({"FileDirsRunsOfSeparatorsCountAsOne", P::Header(1).FileDirs("d1\\\\d2\\f.txt", true, "x"),
       UNPACK_COMPLETE, {}, {{"d1/d2/f.txt", "x"}}, {},
       {"MakeDirectoryA d1", "MakeDirectoryA d1\\d2"}, {}});
  add({"FileDirsWithoutTheFlagMakesNoDirectory", P::Header(1).FileDirs("d1\\f.txt", false, "x"),
       UNPACK_STOPPED, {}, {}, {"d1"}, {}, {"MakeDirectoryA"}});
  add({"FileDirsOfSizeZeroIsAnEmptyFileAndGoesOn",
       P::Header(2).FileDirs("empty.txt", false, "").File("next.txt", "n"), UNPACK_COMPLETE,
       {{"empty.txt", "old"}}, {{"empty.txt", ""}, {"next.txt", "n"}}, {}, {}, {}});
  add({"FileDirsNegativeSizeIsAnEmptyFile",
       P::Header(2).RecordHeader(0, 5).Name("neg.txt").U32(0).U32(0xFFFFFFFF).File("n.txt", "n"),
       UNPACK_COMPLETE, {}, {{"neg.txt", ""}, {"n.txt", "n"}}, {}, {}, {}});
  add({"FileDirsTakesCeilOfSizeOverChunkReads",
       P::Header(1).FileDirs("f.bin", false, Bytes(8193, 'z')), UNPACK_COMPLETE, {},
       {{"f.bin", Bytes(8193, 'z')}}, {}, {"write 4096", "write 4096", "write 1"}, {}});
  add({"FileDirsDataCutShortIsIncomplete",
       P::Header(1).RecordHeader(0, 5).Name("cut.txt").U32(0).U32(10).Raw("abcd"),
       UNPACK_INCOMPLETE, {}, {{"cut.txt", "abcd"}}, {}, {}, {}});
  add({"ChineseNamesArriveAsTheSameNames",
       P::Header(2)
           .FileDirs(kShuju + "\\" + kWuliu + ".txt", true, "cn")
           .File(kShuju + "\\" + kShuoming + ".txt", "sm"),
       UNPACK_COMPLETE, {}, {{"数据/物流.txt", "cn"}, {"数据/说明.txt", "sm"}}, {}, {}, {}});

  // --- kind 2 ---
  add({"UpdateSubKindZeroConsumesOnlyItsHeader",
       P::Header(2).RecordHeader(0, 2).File("a.txt", "a"), UNPACK_COMPLETE, {}, {{"a.txt", "a"}},
       {}, {}, {}});
  add({"UpdateSubKindFourConsumesOnlyItsHeader",
       P::Header(2).RecordHeader(4, 2).File("a.txt", "a"), UNPACK_COMPLETE, {}, {{"a.txt", "a"}},
       {}, {}, {}});
  add({"UnknownKindConsumesOnlyItsHeader", P::Header(2).RecordHeader(0, 9).File("a.txt", "a"),
       UNPACK_COMPLETE, {}, {{"a.txt", "a"}}, {}, {}, {}});
  add({"ResourceIsWrittenWithItsTerminatingZero",
       P::Header(1).Resource("t.exe", 7, "TALVODATA", "abc"), UNPACK_COMPLETE, {}, {}, {},
       {std::string("WriteResourceA t.exe, TALVODATA, 7, 2052, 4, abc") + '\0'}, {}});
  add({"ResourceSubKindTwoIsAlike", P::Header(1).Resource("t.exe", 8, "X", "d", 2),
       UNPACK_COMPLETE, {}, {}, {}, {std::string("WriteResourceA t.exe, X, 8, 2052, 2, d") + '\0'},
       {}});
  add({"ResourceEntriesOfNoDataAreSkipped",
       P::Header(1).RecordHeader(1, 2).Name("t.exe").U32(2)
           .U32(1).Name("A").U32(0)
           .U32(2).Name("B").U32(1).Raw("b"),
       UNPACK_COMPLETE, {}, {}, {}, {"WriteResourceA t.exe, B, 2"}, {"WriteResourceA t.exe, A"}});
  add({"ResourceIdOutsideIntegerRangeIsPassedOverInStep",
       P::Header(2).RecordHeader(1, 2).Name("t.exe").U32(2)
           .U32(70000).Name("A").U32(3).Raw("aaa")
           .U32(3).Name("B").U32(1).Raw("b")
           .File("after.txt", "ok"),
       UNPACK_INCOMPLETE, {}, {{"after.txt", "ok"}}, {}, {"WriteResourceA t.exe, B, 3"},
       {"WriteResourceA t.exe, A"}});
  add({"ResourceLengthAllOnesStops",
       P::Header(2).RecordHeader(1, 2).Name("t.exe").U32(1).U32(1).Name("A").U32(0xFFFFFFFF)
           .Raw("abcd").File("after.txt", "x"),
       UNPACK_STOPPED, {}, {}, {"after.txt"}, {}, {"WriteResourceA"}});
  add({"IniEntryIsWritten", P::Header(1).Ini(".\\cfg.ini", "Main", "Server", "10.0.0.1"),
       UNPACK_COMPLETE, {}, {{"cfg.ini", "[Main]\r\nServer=10.0.0.1\r\n"}}, {},
       {"WriteIniEntryA Main, Server, 10.0.0.1, .\\cfg.ini"}, {}});
  add({"IniEntryReplacesTheValueOfTheSameKey", P::Header(1).Ini("sub\\cfg.ini", "main", "KEY", "new"),
       UNPACK_COMPLETE, {{"sub/cfg.ini", "[Main]\r\nKey=old\r\nOther=1\r\n"}},
       {{"sub/cfg.ini", "[Main]\r\nKey=new\r\nOther=1\r\n"}}, {}, {}, {}});
  add({"IniZeroLengthValueLeavesTheKey",
       P::Header(2).Ini(".\\cfg.ini", "Main", "Key", "").Ini(".\\cfg.ini", "Main", "B", "2"),
       UNPACK_COMPLETE, {{"cfg.ini", "[Main]\r\nKey=old\r\n"}},
       {{"cfg.ini", "[Main]\r\nKey=old\r\nB=2\r\n"}}, {}, {}, {"WriteIniEntryA Main, Key"}});
  add({"IniValueLengthAllOnesStops",
       P::Header(2).RecordHeader(3, 2).Name(".\\cfg.ini").U32(1).Name("S").Name("K")
           .U32(0xFFFFFFFF).Raw("v").File("after.txt", "x"),
       UNPACK_STOPPED, {}, {}, {"cfg.ini", "after.txt"}, {}, {"WriteIniEntryA"}});

  // --- names that would leave the installation directory are refused: the unpack stops ---
  for (std::string bad : {std::string("..\\evil.txt"), std::string("sub\\..\\..\\evil.txt"),
                          std::string("\\evil.txt"), std::string("/evil.txt"),
                          std::string("\\\\server\\share\\evil.txt"), std::string("C:evil.txt"),
                          std::string("...\\evil.txt"), std::string(".. \\evil.txt"),
                          std::string("")}) {
    std::string label = "RefusedFileName_" + std::to_string(cases.size());
    add({label, P::Header(2).File(bad, "x").File("after.txt", "a"), UNPACK_STOPPED, {}, {},
         {"../evil.txt", "after.txt"}, {}, {"CreateAlwaysA", "RemoveFileA"}});
  }
  add({"RefusedFileDirsName", P::Header(1).FileDirs("..\\d\\evil.txt", true, "x"),
       UNPACK_STOPPED, {}, {}, {"../d"}, {}, {"MakeDirectoryA", "OpenAlwaysTruncatedA"}});
  add({"RefusedResourceTarget", P::Header(2).Resource("..\\t.exe", 1, "A", "a").File("n", "n"),
       UNPACK_STOPPED, {}, {}, {"n"}, {}, {"WriteResourceA"}});
  add({"RefusedIniFile", P::Header(2).Ini("C:\\evil.ini", "S", "K", "V").File("n", "n"),
       UNPACK_STOPPED, {}, {}, {"n"}, {}, {"WriteIniEntryA"}});
  // A zero byte in a name field is malformed: read as a string it would be another name.
  add({"NameWithAZeroByteStops",
       P::Header(2).File(std::string("..\0abc", 6), "x").File("after.txt", "a"), UNPACK_STOPPED,
       {}, {}, {"after.txt"}, {}, {"CreateAlwaysA", "RemoveFileA"}});
  add({"ANameIsNotCutAtAZeroByte", P::Header(1).File(std::string("ok.txt\0..\\..\\x", 14), "x"),
       UNPACK_STOPPED, {}, {}, {"ok.txt"}, {}, {"CreateAlwaysA", "RemoveFileA"}});
  add({"SectionWithAZeroByteStops",
       P::Header(1).Ini(".\\cfg.ini", std::string("S\0x", 3), "K", "V"), UNPACK_STOPPED, {}, {},
       {"cfg.ini"}, {}, {"WriteIniEntryA"}});

  // --- a component that names a device would open it on Windows: refused on both sides ---
  for (std::string device : {std::string("CON"), std::string("nul.txt"), std::string("AUX .log"),
                             std::string("sub\\COM1\\x.txt"), std::string("lpt9.")}) {
    std::string label = "RefusedDeviceName_" + std::to_string(cases.size());
    add({label, P::Header(2).File(device, "x").File("after.txt", "a"), UNPACK_STOPPED, {}, {},
         {"after.txt"}, {}, {"CreateAlwaysA", "RemoveFileA"}});
  }
  add({"RefusedDeviceFolder", P::Header(1).FileDirs("COM1\\x.txt", true, "x"), UNPACK_STOPPED,
       {}, {}, {"COM1"}, {}, {"MakeDirectoryA", "OpenAlwaysTruncatedA"}});
  add({"RefusedDeviceIniFile", P::Header(2).Ini(".\\PRN.ini", "S", "K", "V").File("n", "n"),
       UNPACK_STOPPED, {}, {}, {"n"}, {}, {"WriteIniEntryA"}});

  add({"DotInANameIsFine", P::Header(1).FileDirs(".\\d.x\\..f.txt", true, "x"), UNPACK_COMPLETE,
       {}, {{"d.x/..f.txt", "x"}}, {}, {}, {}});

  // --- name lengths outside 0..259 are never read: the unpack stops ---
  // (Whether the host takes so long a name is its own affair: only the reading is checked.)
  add({"NameOf259BytesIsRead", P::Header(1).File(Bytes(255, 'n') + ".txt", "x"), kAnyResult,
       {}, {}, {}, {"RemoveFileA " + Bytes(255, 'n') + ".txt"}, {}});
  add({"NameLength260Stops",
       P::Header(1).RecordHeader(0, 1).U16(260).Raw(Bytes(260, 'n')).U32(1).Raw("x"),
       UNPACK_STOPPED, {}, {}, {}, {}, {"CreateAlwaysA", "RemoveFileA"}});
  add({"NegativeNameLengthStops",
       P::Header(1).RecordHeader(0, 5).U16(0x8000).Raw(Bytes(40, 'n')), UNPACK_STOPPED, {}, {},
       {}, {}, {"OpenAlwaysTruncatedA"}});
  add({"TypeNameLength260Stops",
       P::Header(2).RecordHeader(1, 2).Name("t.exe").U32(1).U32(1).U16(260).Raw(Bytes(270, 't'))
           .File("after.txt", "x"),
       UNPACK_STOPPED, {}, {}, {"after.txt"}, {}, {"WriteResourceA"}});
  add({"NegativeSectionLengthStops",
       P::Header(2).RecordHeader(3, 2).Name(".\\cfg.ini").U32(1).U16(0xFFFF).Raw(Bytes(20, 's'))
           .File("after.txt", "x"),
       UNPACK_STOPPED, {}, {}, {"after.txt", "cfg.ini"}, {}, {"WriteIniEntryA"}});
  add({"NameCutShortByTheEndStops", P::Header(1).RecordHeader(0, 5).U16(30).Raw(Bytes(6, 'n')),
       UNPACK_STOPPED, {}, {}, {}, {}, {"OpenAlwaysTruncatedA"}});
  return cases;
}

void PrintTo(const UnpackCase& c, std::ostream* os) { *os << c.name; }

class UnpackTable : public ::testing::TestWithParam<UnpackCase> {};

TEST_P(UnpackTable, GivesItsResultFilesAndCalls) {
  const UnpackCase& c = GetParam();
  TestDir dir;
  std::filesystem::create_directory(dir.host() / "inst");
  for (const auto& [name, contents] : c.before) dir.Write("inst/" + name, contents);
  if (c.name != "MissingPackageFile") {
    dir.Write("pkg.wkp", c.package.str());
  }
  auto real = MakeRealSystem(dir);
  RecordingSystem system(*real);
  ASSERT_TRUE(system.ChangeCurrentDirectory(dir.system() + u"\\inst"));

  int result = installer::UnpackPackage(system, "..\\pkg.wkp");
  if (c.result != kAnyResult) {
    EXPECT_EQ(result, c.result);
  }

  for (const auto& [name, contents] : c.after) {
    auto actual = dir.Read("inst/" + name);
    ASSERT_TRUE(actual.has_value()) << name;
    EXPECT_EQ(*actual, contents) << name;
  }
  for (const std::string& name : c.absent) EXPECT_FALSE(dir.Exists("inst/" + name)) << name;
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
  for (const std::string& call : c.noCalls) EXPECT_EQ(system.Find(call), -1) << call;
}

INSTANTIATE_TEST_SUITE_P(Packages, UnpackTable, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(Unpack, ARecordHeaderWhoseReadFailsIsPassedOverAndReadAgain) {
  TestDir dir;
  dir.Write("pkg.wkp", PackageBytes::Header(3).File("a.txt", "a").File("b.txt", "b").str());
  auto real = MakeRealSystem(dir);
  RecordingSystem system(*real);
  system.ChangeCurrentDirectory(dir.system());
  system.failRead = 1;  // the first record header; the package header is read 0
  // The failed read takes a record number, not the bytes: both records are applied, and the
  // result tells that a record was not.
  EXPECT_EQ(installer::UnpackPackage(system, "pkg.wkp"), UNPACK_INCOMPLETE);
  EXPECT_EQ(dir.Read("a.txt"), "a");
  EXPECT_EQ(dir.Read("b.txt"), "b");
}

// A kind-5 record may declare more data than the package holds: the copy ends with the
// package instead of asking for the missing chunks one by one, and the unpack is incomplete.
TEST(Unpack, AFileDirsRecordLongerThanThePackageEndsWithIt) {
  TestDir dir;
  const PackageBytes package =
      PackageBytes::Header(1).RecordHeader(0, 5).Name("a").U32(0).U32(0x7FFFFFFF).Raw("xyz");
  dir.Write("pkg.wkp", package.str());
  auto real = MakeRealSystem(dir);
  RecordingSystem system(*real);
  system.logReads = true;
  system.ChangeCurrentDirectory(dir.system());
  EXPECT_EQ(installer::UnpackPackage(system, "pkg.wkp"), UNPACK_INCOMPLETE);
  EXPECT_EQ(dir.Read("a"), "xyz");
  // The package header, the record header, the name's length and bytes, two fields, one chunk.
  EXPECT_LE(system.Count("read "), 8);
}

}  // namespace
}  // namespace installer_test
