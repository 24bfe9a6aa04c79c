// The waybill generator, search and paging (waybills.h).
#include "waybills.h"

#include <cstdint>
#include <iterator>

namespace korvanta {

namespace {

const char16_t* const kTitles[kColumnCount] = {u"运单号", u"发货人", u"收货人", u"始发地",
                                               u"目的地", u"状态",   u"日期",   u"备注"};

const char16_t* const kCompanies[] = {
    u"苏州恒达电子", u"宁波港联贸易", u"东莞精工模具", u"义乌小商品城",
    u"青岛海润食品", u"成都天府茶业", u"武汉光谷科技", u"厦门鹭岛服饰",
    u"佛山美家家具", u"合肥科讯仪器", u"温州瓯江鞋业", u"昆明云花园艺"};
const char16_t* const kSurnames[] = {u"王", u"李", u"张", u"刘", u"陈", u"杨", u"黄",
                                     u"赵", u"吴", u"周", u"徐", u"孙", u"马", u"朱",
                                     u"胡", u"郭", u"何", u"林", u"罗", u"高"};
const char16_t* const kGivenNames[] = {
    u"伟",   u"芳",   u"娜",   u"秀英", u"敏",   u"静",   u"丽",   u"强",   u"磊",   u"军",
    u"洋",   u"勇",   u"艳",   u"杰",   u"娟",   u"涛",   u"明",   u"超",   u"秀兰", u"霞",
    u"平",   u"刚",   u"桂英", u"建华", u"志强", u"海燕", u"晓东", u"文博", u"雨欣", u"子涵"};
const char16_t* const kCities[] = {u"北京", u"上海", u"广州", u"深圳", u"杭州", u"成都",
                                   u"武汉", u"西安", u"南京", u"重庆", u"天津", u"长沙",
                                   u"郑州", u"沈阳", u"青岛", u"厦门", u"昆明", u"哈尔滨"};
// Most waybills are delivered; the others are on their way or need attention.
const char16_t* const kStatuses[] = {u"已揽收", u"运输中", u"运输中", u"派送中", u"已签收",
                                     u"已签收", u"已签收", u"已签收", u"已签收", u"问题件"};
// Must stay equal to the delivered entry of kStatuses: FindWaybills compares the texts to leave
// delivered waybills out.
const char16_t kDelivered[] = u"已签收";
// Half of the waybills have no remark.
const char16_t* const kRemarks[] = {u"易碎品，轻放", u"生鲜冷链", u"代收货款", u"送货上门",
                                    u"", u"", u"", u""};

// A well-mixed 32-bit value for one field of one waybill.
std::uint32_t Mix(std::uint32_t index, std::uint32_t field) {
  // The fields in use, 1 to 8, stay below 16, so no two fields of the generated waybills start
  // from the same value. The steps after this can each be undone, so different starts also give
  // different results.
  std::uint32_t x = index * 16 + field + 0x9E3779B9u;
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  x *= 0xC2B2AE35u;
  x ^= x >> 16;
  return x;
}

template <std::size_t N>
const char16_t* Pick(const char16_t* const (&table)[N], std::uint32_t value) {
  // An entry repeated in the table is picked more often: the delivered status fills 5 of 10
  // places, so about half the waybills get it.
  return table[value % N];
}

// `value` in decimal with at least `digits` digits.
std::u16string Digits(std::uint32_t value, int digits) {
  std::u16string text;
  // Runs until both the value and the wanted digits are used up: 7 with two digits gives "07",
  // while a longer value keeps all its digits.
  for (; value > 0 || digits > 0; value /= 10, --digits)
    text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
  return text;
}

bool Contains(const std::u16string& text, const std::u16string& part) {
  return text.find(part) != std::u16string::npos;
}

}  // namespace

const char16_t* ColumnTitle(int column) {
  return column >= 0 && column < kColumnCount ? kTitles[column] : u"";
}

const char16_t* DeliveredStatus() { return kDelivered; }

// Depends on the index alone, so callers keep indices and make the waybill again when they need
// it. Index 0 gets the number TV2026104729 and index 1 gets TV2026490848. Changing a table or a
// field number changes the generated data, and with it the reference pictures.
Waybill MakeWaybill(int index) {
  const auto i = static_cast<std::uint32_t>(index);
  Waybill w;
  // 386119 is prime to 10^6, so the six digits differ for the first million indices.
  w.cells[kNumber] =
      u"TV2026" + Digits(static_cast<std::uint32_t>((i * 386119ull + 104729ull) % 1000000ull), 6);
  w.cells[kSender] = Pick(kCompanies, Mix(i, 1));
  w.cells[kReceiver] = std::u16string(Pick(kSurnames, Mix(i, 2))) + Pick(kGivenNames, Mix(i, 3));
  const std::uint32_t origin = Mix(i, 4) % std::size(kCities);
  // A step of 1 to 17 around the 18 cities can reach each of the others; from the last city, a
  // step of 1 wraps to the first.
  const std::uint32_t step = 1 + Mix(i, 5) % (std::size(kCities) - 1);  // never the origin
  w.cells[kOrigin] = kCities[origin];
  w.cells[kDestination] = kCities[(origin + step) % std::size(kCities)];
  w.cells[kStatus] = Pick(kStatuses, Mix(i, 6));
  // One value gives both month and day: 100 gives month 1 + 100 % 12 = 5 and day 1 + 8 % 28 = 9,
  // so 2026-05-09. Days stop at 28 to be valid in February too.
  const std::uint32_t day = Mix(i, 7);
  w.cells[kDate] = u"2026-" + Digits(1 + day % 12, 2) + u"-" + Digits(1 + day / 12 % 28, 2);
  w.cells[kRemark] = Pick(kRemarks, Mix(i, 8));
  return w;
}

// Returns indices in ascending order. The query may stand anywhere in the number, sender or
// receiver, with case counting; an empty one matches every waybill.
std::vector<int> FindWaybills(const std::u16string& query, bool openOnly) {
  std::vector<int> found;
  for (int i = 0; i < kWaybillCount; ++i) {
    const Waybill w = MakeWaybill(i);
    if (openOnly && w.cells[kStatus] == kDelivered) continue;
    if (!query.empty() && !Contains(w.cells[kNumber], query) &&
        !Contains(w.cells[kSender], query) && !Contains(w.cells[kReceiver], query))
      continue;
    found.push_back(i);
  }
  return found;
}

// No rows still make one page, so ShowPage always has a page 0 to clamp to. Otherwise it rounds
// up: kPageSize + 1 rows take two pages.
int PageCount(int rows) { return rows <= kPageSize ? 1 : (rows + kPageSize - 1) / kPageSize; }

}  // namespace korvanta
