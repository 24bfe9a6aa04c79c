/* The List's painted states in one window, for the scene test, the reference pictures and the
 * pictures in docs/: a waybill list sorted by its first column, three rows selected, the header
 * hovered over its third column, moved sideways under its pinned first column, with both scroll
 * bars and the pager showing page 3 of 12; a short list with the pager's next button hovered and
 * an empty cell; and a translucent list without pager and without a pinned column, scrolled down
 * under its header. Written against the public header only: states come from the messages the
 * lists handle. */
#ifndef KESTO_TESTS_LIST_SCENE_H
#define KESTO_TESTS_LIST_SCENE_H

#include <stdio.h>

#include "kesto/kesto.h"

namespace kesto::tests::list_scene {

enum { kWidth = 640, kHeight = 520 };

inline KLPARAM Point(int x, int y) { return static_cast<KLPARAM>((y << 16) | (x & 0xFFFF)); }

/* A UTF-16 copy of an ASCII text, for numbers made with snprintf. */
struct Text {
  KCHAR chars[32];
  explicit Text(const char* ascii) {
    int i = 0;
    for (; ascii[i] && i < 31; ++i) chars[i] = static_cast<KCHAR>(ascii[i]);
    chars[i] = 0;
  }
};

/* The waybill columns and rows: number, sender, receiver, state, date, weight, remark. */
inline void Waybills(HGUI list, int rows, int firstNumber) {
  static const KCHAR* const kTitles[] = {KTEXT("运单号"), KTEXT("发货人"), KTEXT("收货人"),
                                         KTEXT("状态"),   KTEXT("日期"),   KTEXT("重量"),
                                         KTEXT("备注")};
  static const int kWidths[] = {110, 90, 90, 70, 110, 80, 150};
  static const KCHAR* const kPeople[] = {KTEXT("王芳"), KTEXT("李强"), KTEXT("张伟"),
                                         KTEXT("刘洋"), KTEXT("陈静"), KTEXT("赵磊")};
  static const KCHAR* const kStates[] = {KTEXT("已发货"), KTEXT("运输中"), KTEXT("已签收")};
  static const KCHAR* const kRemarks[] = {KTEXT("易碎品 轻放"), KTEXT(""), KTEXT("上午送达"),
                                          KTEXT("Fragile & dry")};
  for (int c = 0; c < 7; ++c) _AddColumnToList(list, kTitles[c], kWidths[c]);
  for (int r = 0; r < rows; ++r) {
    char buffer[32];
    /* Numbers out of order, so that the sort shows. */
    snprintf(buffer, sizeof buffer, "YD%06d", firstNumber + (r * 7919) % 1000);
    const int row = _AddItemToList(list, Text(buffer).chars, 0, r) - 1;
    _SetItemText(list, row, 1, kPeople[r % 6]);
    _SetItemText(list, row, 2, kPeople[(r * 5 + 2) % 6]);
    _SetItemText(list, row, 3, kStates[r % 3]);
    snprintf(buffer, sizeof buffer, "2026-%02d-%02d", 1 + r % 12, 1 + (r * 3) % 28);
    _SetItemText(list, row, 4, Text(buffer).chars);
    snprintf(buffer, sizeof buffer, "%d.%d kg", 1 + (r * 13) % 40, r % 10);
    _SetItemText(list, row, 5, Text(buffer).chars);
    if (r % 5 != 4) _SetItemText(list, row, 6, kRemarks[r % 4]);
  }
}

enum { kShortWidth = 300, kShortHeight = 185 };

/* A short list of `parent` at (x, y): four waybills and a row without a second cell, the pager
 * on page 1 of 2 with its next button hovered; 0 when it cannot be made. */
inline HGUI ShortList(HGUI parent, int x, int y, int id) {
  const HGUI list = _List(x, y, kShortWidth, kShortHeight, parent, id);
  if (!list) return 0;
  Waybills(list, 4, 500);
  _AddItemToList(list, KTEXT("YD-EMPTY"), 0, 0);
  _SetLsitPageCount(list, 2);
  _SetCurrentPage(list, 1);
  _SendMessage(list, WM_MOUSEMOVE, 0, Point(170, 178));
  return list;
}

/* Builds the window at (x, y), shown; the caller paints it. */
inline HGUI Build(int x, int y) {
  const HGUI w = _Window(x, y, kWidth, kHeight, KTEXT("Lists"), 0, STYLE_SHOW, nullptr, 0);
  if (!w) return 0;

  /* The waybill list: sorted, selected, hovered, scrolled sideways, both bars, the pager. */
  const HGUI big = _List(10, 10, 620, 300, w, 1);
  Waybills(big, 40, 100);
  _SetLsitPageCount(big, 12);
  _SetCurrentPage(big, 3);
  _SendMessage(big, WM_APP_CLICK, 0, Point(40, 10)); /* sorts by the number, ascending */
  _SelListItem(big, 2, 1);
  _SelListItem(big, 3, 1);
  _SelListItem(big, 6, 1);
  _SendMessage(_GetElement(big, 1), WM_APP_SCROLL, 60, 0); /* the columns move left */
  _SendMessage(big, WM_MOUSEMOVE, 0, Point(300, 12));      /* over the fourth column */

  ShortList(w, 10, 325, 2);

  /* Translucent, no pager, nothing pinned, scrolled down under its header. */
  const HGUI plain = _List(325, 325, 305, 185, w, 3);
  _EnableListPage(plain, 0);
  _LockFirstHeader(plain, 0);
  Waybills(plain, 20, 900);
  _SelListItem(plain, 4, 1);
  _SendMessage(_GetElement(plain, 2), WM_APP_SCROLL, 30, 0);
  _SetTransparent(plain, 0, 210, 0);
  return w;
}

}  // namespace kesto::tests::list_scene

#endif
