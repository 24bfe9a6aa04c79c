// The four views of the calendar, each rendered into a 160 x 160 image with the primitives and
// _TextOut in the Song face: the days of the month under the weekday row, the twelve months, the
// twelve years around a decade and the decades of a century. The selected cell of each carries a
// light rounded highlight with a dotted frame; cells outside the month, decade or century are
// grey. The header (arrows and the date) is painted over the view by calendar_paint.cpp.
#include "kesto/controls/calendar/calendar.h"

namespace kesto {

const KCHAR kCalendarFace[] = {0x5B8B, 0x4F53, 0};  // 宋体

namespace {

constexpr KCOLOR kBlack = 0xFF000000, kSelectedText = 0xFF64C8FF;
constexpr KCOLOR kDayGrey = 0xFF828282, kCellGrey = 0xFF969696;
constexpr int kDayWidth = 23, kDayHeight = 17, kDayGridTop = 50;
constexpr int kCell = 40, kCellGridTop = 40, kCellColumns = 4, kCellCount = 12;
constexpr int kTextSize = 9, kTitleSize = 10;
constexpr int kRegular = 0, kBold = 1;

void Text(HGUI image, int x, int y, const CalendarText& text, int size, KCOLOR color,
          int style = kRegular) {
  _TextOut(image, x, y, text.c_str(), -1, kCalendarFace, size, color, style);
}

// The highlight of the selected cell of the day view.
void DayHighlight(HGUI image, KRECT r) {
  _GradientRound2(image, &r, 0x1E96C8FA, 0x3296C8D2, 3, 1);
  _FrameRound(image, &r, 0xFFA0C8FF, 3);
  _ShrinkRect(&r, 2);
  _FrameFocus(image, &r, kBlack);
}

// The highlight of the selected cell of the month, year and decade views: the rounded ground,
// then (after the text, where the view says so) the dotted frame.
void CellGround(HGUI image, const KRECT& r) {
  _GradientRound2(image, &r, 0x1E96C8FA, 0x1E96C8D2, 3, 1);
  _FrameRound(image, &r, 0x64A0C8FF, 3);
}
void CellFocus(HGUI image, KRECT r) {
  _ShrinkRect(&r, 2);
  _FrameFocus(image, &r, 0x64000000);
}

// Cell c (0-based, row by row) of the 4 x 3 grid.
KRECT CellRect(int c) {
  const int x = kCell * (c % kCellColumns), y = kCellGridTop + kCell * (c / kCellColumns);
  return {x, y, x + kCell, y + kCell};
}

// "1990 - 1999", a view's range title; the header covers it unless a zoom shows it.
void RangeTitle(HGUI image, int from, int to) {
  CalendarText text = Decimal(from);
  for (const KCHAR c : {KCHAR(' '), KCHAR('-'), KCHAR(' ')}) text += c;
  Text(image, 40, 4, text + Decimal(to), kTitleSize, kBlack);
}

void RenderDays(HGUI image, const CalendarRecord& c) {
  _DrawLine(image, 5, kDayGridTop, 155, kDayGridTop, 1, 0xFF8CBEE6);
  static const KCHAR kWeekdays[] = {0x65E5, 0x4E00, 0x4E8C, 0x4E09, 0x56DB, 0x4E94, 0x516D};
  for (int i = 0; i < kGridColumns; ++i)
    Text(image, kDayWidth * i + 3, 35, CalendarText(1, kWeekdays[i]), kTitleSize, kBlack);
  for (int g = 0; g < kGridCells; ++g) {
    const int x = kDayWidth * (g % kGridColumns), y = kDayGridTop + kDayHeight * (g / kGridColumns);
    KCOLOR color = g < c.firstCell || g > c.lastCell ? kDayGrey : kBlack;
    if (g == c.dayCell) {
      DayHighlight(image, {x, y, x + kDayWidth, y + kDayHeight});
      color = kSelectedText;
    }
    const int number = c.cells[g];
    Text(image, x + (number < 10 ? 6 : 3), y + 2, Decimal(number), kTextSize, color);
  }
}

void RenderMonths(HGUI image, const CalendarRecord& c) {
  // 一月 ... 十二月.
  static const KCHAR kNumerals[] = {0x4E00, 0x4E8C, 0x4E09, 0x56DB, 0x4E94,
                                    0x516D, 0x4E03, 0x516B, 0x4E5D, 0x5341};
  constexpr KCHAR kTen = 0x5341, kMonthSign = 0x6708;
  for (int n = 0; n < kCellCount; ++n) {
    CalendarText name =
        n < 10 ? CalendarText(1, kNumerals[n]) : CalendarText{kTen, kNumerals[n - 10]};
    name += kMonthSign;
    const KRECT r = CellRect(n);
    KCOLOR color = kBlack;
    if (n == c.monthCell) {
      CellGround(image, r);
      CellFocus(image, r);
      color = kSelectedText;
    }
    Text(image, r.left + (name.size() == 3 ? 1 : 7), r.top + 15, name, kTextSize, color);
  }
}

void RenderYears(HGUI image, const CalendarRecord& c) {
  RangeTitle(image, c.decadeBase + 1, c.decadeBase + 10);
  for (int n = 0; n < kCellCount; ++n) {
    const KRECT r = CellRect(n);
    KCOLOR color = n == 0 || n == kCellCount - 1 ? kCellGrey : kBlack;
    int style = kRegular;
    if (n == c.yearCell) {
      CellGround(image, r);
      CellFocus(image, r);
      color = kSelectedText;
      style = kBold;
    }
    Text(image, r.left + 6, r.top + 15, Decimal(c.decadeBase + n), kTextSize, color, style);
  }
}

void RenderDecades(HGUI image, const CalendarRecord& c) {
  RangeTitle(image, c.centuryBase + 1, c.centuryBase + 100);
  for (int n = 0; n < kCellCount; ++n) {
    const int first = c.centuryBase - 9 + 10 * n;
    if (first >= kLastCalendarYear + 1) break;  // no decade past the 2090s
    if (first < kFirstCalendarYear) continue;   // nor before the 1900s
    const KRECT r = CellRect(n);
    KCOLOR color = n == 0 || n == kCellCount - 1 ? kCellGrey : kBlack;
    int style = kRegular;
    const bool selected = n == c.decadeCell;
    if (selected) {
      CellGround(image, r);
      color = kSelectedText;
      style = kBold;
    }
    // "1990-" over "1999". The line feed alone breaks the line: GDI+ breaks a carriage return
    // and line feed there alike, but Wine's draws the carriage return as a box.
    const CalendarText text = Decimal(first) + KCHAR('-') + KCHAR('\n') + Decimal(first + 9);
    Text(image, r.left + 5, r.top + 7, text, kTextSize, color, style);
    if (selected) CellFocus(image, r);
  }
}

}  // namespace

CalendarText Decimal(int value, int digits) {
  CalendarText text;
  const bool negative = value < 0;
  // Digits from the lowest, in a wider type so that the most negative int has its own.
  long long n = negative ? -static_cast<long long>(value) : value;
  do {
    text.insert(text.begin(), static_cast<KCHAR>('0' + n % 10));
    n /= 10;
  } while (n > 0 || static_cast<int>(text.size()) < digits);
  if (negative) text.insert(text.begin(), KCHAR('-'));
  return text;
}

CalendarText HeaderText(const CalendarRecord& c) {
  constexpr KCHAR kYearSign = 0x5E74, kMonthSign = 0x6708, kDaySign = 0x65E5;
  return Decimal(c.year, 4) + kYearSign + Decimal(c.month, 2) + kMonthSign + Decimal(c.day, 2) +
         kDaySign;
}

void RenderView(HGUI image, const CalendarRecord& c, int view) {
  switch (view) {
    case kViewDays:
      RenderDays(image, c);
      break;
    case kViewMonths:
      RenderMonths(image, c);
      break;
    case kViewYears:
      RenderYears(image, c);
      break;
    case kViewDecades:
      RenderDecades(image, c);
      break;
    default:
      break;
  }
}

}  // namespace kesto
