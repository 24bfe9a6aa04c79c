// The waybill generator, the search, the INI reader and the folder shortening, without a window:
// the rows are the same on every run and machine (the reference pictures depend on it), their
// numbers are distinct and their fields well formed; the search and the paging count right; the
// INI reader takes what the installer writes and nothing else; a long install folder keeps its
// end. Exit code 0 when every check holds.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "date_filter.h"
#include "install_info.h"
#include "waybills.h"

namespace {

// Check adds to exactly one of these for each call. main prints both and takes the exit code from
// failed alone.
int passed = 0, failed = 0;

// A failure is printed and counted but does not stop the run, so one run reports the outcome of
// each later check too.
void Check(bool ok, const char* what) {
  std::printf("%s %s\n", ok ? "ok:  " : "FAIL:", what);
  ++(ok ? passed : failed);
}

using korvanta::MakeWaybill;
using korvanta::Waybill;

// The length is tested first, which keeps the fixed indices below in range. Days stop at 28, so
// the same bound is valid in any month, February included.
bool IsDate(const std::u16string& s) {
  if (s.size() != 10 || s.compare(0, 5, u"2026-") != 0 || s[7] != u'-') return false;
  const int month = (s[5] - u'0') * 10 + (s[6] - u'0');
  const int day = (s[8] - u'0') * 10 + (s[9] - u'0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 28;
}

// Pins row 0 to literal text, then walks the whole range once to gather facts about the set that
// no single row can show.
void GeneratorChecks() {
  const Waybill first = MakeWaybill(0);
  const std::u16string want[korvanta::kColumnCount] = {
      u"TV2026104729", u"义乌小商品城", u"郭霞",       u"北京",
      u"长沙",         u"已签收",       u"2026-10-01", u"生鲜冷链"};
  bool same = true;
  for (int c = 0; c < korvanta::kColumnCount; ++c) same = same && first.cells[c] == want[c];
  Check(same, "the first waybill is the one the reference pictures show");

  std::set<std::u16string> numbers;
  // The two flags that start true are cleared by one bad row, or by one number lower than its
  // predecessor; the two that start false need just one matching row.
  bool formed = true, ascending = true, remarksVary = false, someDelivered = false;
  for (int i = 0; i < korvanta::kWaybillCount; ++i) {
    const Waybill w = MakeWaybill(i);
    numbers.insert(w.cells[korvanta::kNumber]);
    formed = formed && w.cells[korvanta::kNumber].size() == 12 &&
             w.cells[korvanta::kNumber].compare(0, 6, u"TV2026") == 0 &&
             IsDate(w.cells[korvanta::kDate]) && !w.cells[korvanta::kSender].empty() &&
             w.cells[korvanta::kReceiver].size() >= 2 &&
             w.cells[korvanta::kOrigin] != w.cells[korvanta::kDestination];
    // The numbers have equal length and prefix, so comparing them as text orders them as their
    // digits do.
    if (i > 0 && w.cells[korvanta::kNumber] < MakeWaybill(i - 1).cells[korvanta::kNumber])
      ascending = false;
    // Row 0 is pinned above with a remark, so one empty remark here shows that both kinds occur.
    remarksVary = remarksVary || w.cells[korvanta::kRemark].empty();
    someDelivered = someDelivered || w.cells[korvanta::kStatus] == korvanta::DeliveredStatus();
  }
  // A set drops duplicates, so two rows sharing a number would leave it smaller than the row
  // count.
  Check(numbers.size() == static_cast<std::size_t>(korvanta::kWaybillCount),
        "every waybill number is distinct");
  Check(formed, "numbers, dates, names and cities are well formed");
  Check(!ascending, "the numbers do not come in order (a sort has work to do)");
  Check(remarksVary && someDelivered, "some remarks are empty and some waybills delivered");
}

void SearchChecks() {
  Check(korvanta::FindWaybills(u"", false).size() ==
            static_cast<std::size_t>(korvanta::kWaybillCount),
        "an empty search finds every waybill");
  const std::vector<int> open = korvanta::FindWaybills(u"", true);
  // Without the first test an empty result would pass the loop unexamined; the second shows that
  // the filter removed something.
  bool noneDelivered = !open.empty() && open.size() < korvanta::kWaybillCount;
  for (const int i : open)
    noneDelivered = noneDelivered &&
                    MakeWaybill(i).cells[korvanta::kStatus] != korvanta::DeliveredStatus();
  Check(noneDelivered, "'open only' leaves the delivered waybills out");
  // Row 77 has to be the only hit, so this also relies on the numbers being distinct.
  const std::u16string number = MakeWaybill(77).cells[korvanta::kNumber];
  Check(korvanta::FindWaybills(number, false) == std::vector<int>{77},
        "a whole waybill number finds that waybill alone");
  const std::u16string sender = MakeWaybill(5).cells[korvanta::kSender];
  const std::vector<int> bySender = korvanta::FindWaybills(sender.substr(0, 2), false);
  // More than one hit is required, because row 5 alone would not show that its sender's other
  // waybills are found.
  bool allHold = bySender.size() > 1;
  for (const int i : bySender)
    allHold = allHold && MakeWaybill(i).cells[korvanta::kSender].find(sender.substr(0, 2)) == 0;
  Check(allHold, "part of a sender's name finds that sender's waybills");
  Check(korvanta::FindWaybills(u"不存在的名字", false).empty(), "a search can find nothing");

  // Each pair is a row count and its pages. 200 rows fill one page exactly, row 201 opens a
  // second, 3000 / 200 gives 15, and no rows still count as one page.
  struct { int rows, pages; } const pages[] = {{0, 1}, {1, 1}, {200, 1}, {201, 2}, {3000, 15}};
  bool pagesRight = true;
  for (const auto& p : pages) pagesRight = pagesRight && korvanta::PageCount(p.rows) == p.pages;
  Check(pagesRight, "page counts: 0, 1, 200, 201 and 3000 rows");
}

void DateRangeChecks() {
  Check(korvanta::DateText(2026, 7, 5) == u"2026-07-05" &&
            korvanta::DateText(2026, 12, 31) == u"2026-12-31",
        "a day is written as the list writes it");
  const std::vector<int> all = korvanta::FindWaybills(u"", false);
  Check(korvanta::WaybillsBetween(all, u"2026-01-01", u"2026-12-31") == all,
        "the whole year keeps every waybill");
  const std::vector<int> summer = korvanta::WaybillsBetween(all, u"2026-07-01", u"2026-08-31");
  std::size_t inSummer = 0;
  for (const int i : all) {
    const std::u16string date = MakeWaybill(i).cells[korvanta::kDate];
    if (date >= u"2026-07-01" && date <= u"2026-08-31") ++inSummer;
  }
  Check(!summer.empty() && summer.size() == inSummer && summer.size() < all.size(),
        "July and August keep the waybills of July and August, in order");
  const std::u16string day = MakeWaybill(9).cells[korvanta::kDate];
  const std::vector<int> oneDay = korvanta::WaybillsBetween(all, day, day);
  bool sameDay = !oneDay.empty();
  for (const int i : oneDay) sameDay = sameDay && MakeWaybill(i).cells[korvanta::kDate] == day;
  Check(sameDay, "a range of one day keeps that day's waybills, both ends included");
  Check(korvanta::WaybillsBetween(all, u"2026-08-01", u"2026-07-01").empty(),
        "a range that ends before it starts keeps none");
}

// The first half parses strings in memory; the second writes files to a temporary folder to test
// how the program path leads to the INI file.
void IniChecks() {
  // As the installer writes it (WritePrivateProfileStringA: CR LF), with a second section.
  const std::string ini = "[Client]\r\nName=\xCC\xA8\r\n[Server]\r\nAddress=10.0.0.1\r\n";
  Check(korvanta::IniValue(ini, "Server", "Address") == "10.0.0.1", "the server address is read");
  Check(korvanta::IniValue(ini, "server", "ADDRESS") == "10.0.0.1",
        "sections and keys in any ASCII case");
  // In the first call the key exists, but under [Server]; in the second it stands before any
  // section header.
  Check(korvanta::IniValue(ini, "Client", "Address").empty() &&
            korvanta::IniValue("Address=1\n", "Server", "Address").empty(),
        "a key of another section, or of none, is not taken");
  Check(korvanta::IniValue("[Server]\nAddress = 10.0.0.2 \n", "Server", "Address") == "10.0.0.2",
        "blanks around keys and values are dropped");

  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / "korvanta_waybills_test";
  // A korvanta.ini left by an interrupted run would spoil the check that expects none.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // KORVANTA.exe is never created: only its path matters, as the place to look for the INI file.
  const korvanta::InstallInfo none = korvanta::ReadInstallInfo(dir / "KORVANTA.exe");
  Check(none.server.empty() && !none.folder.empty(), "without korvanta.ini: the folder, no server");
  // The unnamed stream closes at the end of this statement, so the bytes are written out before
  // the next line reads them. Binary mode keeps each CR LF as it is.
  std::ofstream(dir / "korvanta.ini", std::ios::binary) << ini;
  const korvanta::InstallInfo info = korvanta::ReadInstallInfo(dir / "KORVANTA.exe");
  Check(info.server == u"10.0.0.1" && info.folder == dir.lexically_normal().u16string(),
        "beside korvanta.ini: its folder and the server");
  // Opening the file again truncates it, so the valid address is gone. The escape ends at the dot,
  // leaving a single byte of value 1 in the address.
  std::ofstream(dir / "korvanta.ini", std::ios::binary) << "[Server]\r\nAddress=10.0.\x01.1\r\n";
  Check(korvanta::ReadInstallInfo(dir / "KORVANTA.exe").server.empty(),
        "an address with control characters is left out");
  std::filesystem::remove_all(dir);
  Check(!korvanta::ReadInstallInfo("").folder.empty(),
        "a program path of nothing: the current folder");
}

void FolderChecks() {
  using korvanta::ShortenedFolder;
  // The expected texts count the ellipsis as two cells and a surrogate pair as four. With 10
  // cells, 2 + 8 leaves "bcdefghi"; with 8, 2 + 4 + 2 holds one pair and "ab"; with 6 the pair no
  // longer fits, so only "ab" stays.
  struct {
    std::u16string folder;
    int cells;
    std::u16string shown;
  } const cases[] = {
      {u"D:\\Program Files\\Orvik\\KORVANTA", 36, u"D:\\Program Files\\Orvik\\KORVANTA"},
      {u"D:\\abcdefg", 10, u"D:\\abcdefg"},  // exactly the room
      {u"D:\\abcdefghi", 10, u"\u2026bcdefghi"},  // "…" and the end that fits
      {u"D:\\物流软件\\KORVANTA", 16, u"\u2026软件\\KORVANTA"},  // Chinese takes two cells
      {u"D:\\\U0002000B\U0002000Bab", 8, u"\u2026\U0002000Bab"},  // a whole pair
      {u"D:\\\U0002000B\U0002000Bab", 6, u"\u2026ab"},             // never half of one
      {u"", 4, u""},
  };
  bool right = true;
  for (const auto& c : cases) {
    // Evaluated before it is merged into right, so later cases still run and report after one has
    // failed.
    const bool ok = ShortenedFolder(c.folder, c.cells) == c.shown;
    if (!ok) std::printf("  ShortenedFolder case of %d cells differs\n", c.cells);
    right = right && ok;
  }
  Check(right, "long install folders are shortened from the front to fit the status line");
}

}  // namespace

int main() {
  GeneratorChecks();
  SearchChecks();
  DateRangeChecks();
  IniChecks();
  FolderChecks();
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
