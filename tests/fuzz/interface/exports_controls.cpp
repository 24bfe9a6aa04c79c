// The rows of the controls: their constructors (which keep what they make in the pool) and their
// operations, each given mostly a control of its own kind.
#include "tests/fuzz/interface/export_table.h"
#include "tests/fuzz/interface/interface_session.h"

namespace kesto::tests {

namespace {

using R = std::int64_t;
using A = Arguments;

// These three shorten the rows below. The handle is mostly of the named kind, but it may be of
// another kind, gone or made up, so no row may count on a valid one.
HGUI List(A& a) { return a.handle(Kind::kList); }
HGUI Combo(A& a) { return a.handle(Kind::kCombo); }
HGUI Box(A& a) { return a.handle(Kind::kFreeBox); }

// An item of a free box as the toolkit hands them out, or a value that is none.
KFREEBOXITEMREF FreeBoxItem(A& a) {
  // Walks as a caller would: the first item, then up to three steps on. The loop also stops at an
  // item of 0, so an empty or short box gives 0 as the item.
  if (a.in().chance(70)) {
    // Held in a variable because a second Box(a) would draw a new handle, and the steps would then
    // go to a different box from the one the walk began in. _NextFreeBoxItem() is passed the box
    // and not the item, so the walk relies on the position the toolkit keeps.
    const HGUI box = Box(a);
    KFREEBOXITEMREF item = _FirstFreeBoxItem(box);
    for (int n = a.in().below(4); n > 0 && item; --n) item = _NextFreeBoxItem(box);
    return item;
  }
  // Either 0 or a word that no walk produced. With no input left both draws end in 0.
  return a.in().chance(50) ? 0 : a.in().word();
}

// A calendar or a date picker: what the date functions take.
HGUI Dated(A& a) { return a.handle(a.in().chance(50) ? Kind::kCalendar : Kind::kDatePicker); }

// An entry of a combo box as the toolkit hands them out, or a value that is none.
KCOMBOITEM ComboItem(A& a) {
  // The same walk as FreeBoxItem(), over a combo box: below(4) gives 0 to 3 steps, so entries past
  // the fourth are not reached this way.
  if (a.in().chance(70)) {
    const HGUI combo = Combo(a);
    KCOMBOITEM item = _FirstComboItem(combo);
    for (int n = a.in().below(4); n > 0 && item; --n) item = _NextComboItem(combo);
    return item;
  }
  return a.in().chance(50) ? 0 : a.in().word();
}

// A row that names no third field expects 0 from a stopped toolkit; _TestMosemoveSubItem is the
// one row here that expects -1. Rows that draw several arguments inside the call use FUZZ_CALL,
// because a braced list is evaluated left to right and a plain argument list has no fixed order.
// The rows for the first and next item compare with 0, so they answer 0 or 1 and not the item
// itself.
const Export kControls[] = {
    // ---- Button, check box, static text, label ----
    {"_Button",
     [](A& a) -> R {
       // The result is filed under Kind::kButton, the kind later draws ask for. A constructor
       // filed under a wrong kind would leave the rows of its own kind with fewer live objects to
       // work on. The parent comes from holder(), so controls are also made inside other controls.
       return a.pool().keep(Kind::kButton, FUZZ_CALL(_Button, a.coord(), a.coord(), a.length(),
                                                     a.length(), a.text(), a.holder(),
                                                     a.index()));
     }},
    {"_Check",
     [](A& a) -> R {
       // Two index() draws end the list, each mostly -2 to 12, so both arguments see zero,
       // negative and positive values independently of each other.
       return a.pool().keep(Kind::kCheck, FUZZ_CALL(_Check, a.coord(), a.coord(), a.length(),
                                                    a.length(), a.text(), a.holder(), a.index(),
                                                    a.index()));
     }},
    {"_SetCheckFontSize", [](A& a) -> R { return FUZZ_CALL(_SetCheckFontSize, a.handle(Kind::kCheck), a.fontSize()); }},
    {"_Static",
     [](A& a) -> R {
       // Takes a position but no size. The face may be null, empty or an unknown name, and the
       // font size may be 0 or negative, each drawn apart from the others.
       return a.pool().keep(Kind::kStatic, FUZZ_CALL(_Static, a.coord(), a.coord(), a.text(),
                                                     a.holder(), a.index(), a.face(),
                                                     a.fontSize(), a.color()));
     }},
    {"_Lable",
     [](A& a) -> R {
       // Like _Static without face and colour, so those two draws must not be made here: an extra
       // draw would shift the meaning of all the input that follows.
       return a.pool().keep(Kind::kLable, FUZZ_CALL(_Lable, a.coord(), a.coord(), a.text(),
                                                    a.holder(), a.index(), a.fontSize()));
     }},

    // ---- Edit ----
    {"_Edit",
     [](A& a) -> R {
       // The flags come last and unfiltered: half the time a low byte, else a single bit or a
       // whole word.
       return a.pool().keep(Kind::kEdit, FUZZ_CALL(_Edit, a.coord(), a.coord(), a.length(),
                                                   a.length(), a.holder(), a.index(), a.flags()));
     }},
    {"_GetCaretPos", [](A& a) -> R { return _GetCaretPos(a.handle(Kind::kEdit)); }},

    // ---- Combo box ----
    {"_ComboBox",
     [](A& a) -> R {
       // Drawn before the coordinates, in a statement of its own, because a second draw may add to
       // it. Moving it into the call would change what existing inputs mean.
       unsigned style = a.flags();
       // Puts a byte into bits 20 to 27, for example 0x05 becomes 0x00500000. flags() alone
       // reaches those bits just through its single-bit and whole-word branches, too seldom to try
       // many combinations.
       if (a.in().chance(60)) style |= a.in().byte() << 20;  // the combo's own bits
       return a.pool().keep(Kind::kCombo, FUZZ_CALL(_ComboBox, a.coord(), a.coord(), a.length(),
                                                    a.length(), a.holder(), a.index(), style));
     }},
    {"_AddToCombo", [](A& a) -> R { return FUZZ_CALL(_AddToCombo, Combo(a), a.text(), a.number(), a.handle(Kind::kImage)); }},
    {"_GetComboValue", [](A& a) -> R { return _GetComboValue(Combo(a)); }},
    {"_ClearComboBox", [](A& a) -> R { return _ClearComboBox(Combo(a)); }},
    {"_RemoveComboItem", [](A& a) -> R { return FUZZ_CALL(_RemoveComboItem, Combo(a), a.index()); }},
    {"_FirstComboItem", [](A& a) -> R { return _FirstComboItem(Combo(a)) != 0; }},
    {"_NextComboItem", [](A& a) -> R { return _NextComboItem(Combo(a)) != 0; }},
    {"_GetComboItemTextEx",
     [](A& a) -> R {
       // The item is fetched right before use, with nothing but the buffer drawn in between, so an
       // item from a live combo box is still current when its text is asked for.
       const KCOMBOITEM item = ComboItem(a);
       int count = 0;
       // textBuffer() sets count through the reference, so it has to finish before count is passed
       // on. Within one plain argument list the compiler could read count first and pass the 0 it
       // started with.
       KCHAR* buffer = a.textBuffer(count);
       return _GetComboItemTextEx(item, buffer, count);
     }},
    {"_GetComboItemCount", [](A& a) -> R { return _GetComboItemCount(Combo(a)); }},
    {"_GetComboItemText",
     [](A& a) -> R {
       // Combo box, index and buffer are drawn in separate statements, which fixes their order
       // without FUZZ_CALL. The index is not held to the number of entries, so texts of entries
       // that do not exist are asked for as well.
       const HGUI combo = Combo(a);
       const int index = a.index();
       int count = 0;
       KCHAR* buffer = a.textBuffer(count);
       return _GetComboItemText(combo, index, buffer, count);
     }},

    // ---- Month calendar and date picker ----
    {"_MonthCal",
     [](A& a) -> R {
       // Takes a position and no size, unlike _DateTime. Filed under one of the two kinds that
       // Dated() chooses between.
       return a.pool().keep(Kind::kCalendar,
                            FUZZ_CALL(_MonthCal, a.coord(), a.coord(), a.holder(), a.index()));
     }},
    {"_DateTime",
     [](A& a) -> R {
       // The other kind that Dated() draws, so what is made here feeds _GetYear, _GetMonth,
       // _GetDay and _SetDate alongside the calendars.
       return a.pool().keep(Kind::kDatePicker, FUZZ_CALL(_DateTime, a.coord(), a.coord(),
                                                         a.length(), a.length(), a.holder(),
                                                         a.index(), a.flags()));
     }},
    {"_GetYear", [](A& a) -> R { return _GetYear(Dated(a)); }},
    {"_GetMonth", [](A& a) -> R { return _GetMonth(Dated(a)); }},
    {"_GetDay", [](A& a) -> R { return _GetDay(Dated(a)); }},
    {"_SetDate", [](A& a) -> R { return FUZZ_CALL(_SetDate, Dated(a), a.number(), a.index(), a.index()); }},

    // ---- Free box ----
    {"_FreeBox",
     [](A& a) -> R {
       // Four lengths in a row, each drawn by itself: a usual value in one can meet a negative or
       // huge value in the next.
       return a.pool().keep(Kind::kFreeBox, FUZZ_CALL(_FreeBox, a.coord(), a.coord(), a.length(),
                                                      a.length(), a.length(), a.length(),
                                                      a.holder(), a.index(), a.flags()));
     }},
    {"_AddToFreeBox", [](A& a) -> R { return FUZZ_CALL(_AddToFreeBox, Box(a), a.text(), a.handle(Kind::kImage), a.number(), a.index()); }},
    {"_ClearFreeBox", [](A& a) -> R { return _ClearFreeBox(Box(a)); }},
    {"_GetFreeBoxStyle", [](A& a) -> R { return _GetFreeBoxStyle(Box(a)); }},
    {"_SetFreeBoxStyle", [](A& a) -> R { return FUZZ_CALL(_SetFreeBoxStyle, Box(a), a.flags()); }},
    {"_SetFreeBoxItemDistance", [](A& a) -> R { return FUZZ_CALL(_SetFreeBoxItemDistance, Box(a), a.coord(), a.coord(), a.length(), a.length()); }},
    {"_LockFreeBoxItem", [](A& a) -> R { return FUZZ_CALL(_LockFreeBoxItem, Box(a), a.index()); }},
    {"_SetFreeBoxItemValue", [](A& a) -> R { return FUZZ_CALL(_SetFreeBoxItemValue, Box(a), a.index(), a.number()); }},
    {"_GetFreeBoxItemValue", [](A& a) -> R { return FUZZ_CALL(_GetFreeBoxItemValue, Box(a), a.index()); }},
    {"_SetFreeBoxItemValue1", [](A& a) -> R { return FUZZ_CALL(_SetFreeBoxItemValue1, Box(a), a.index(), a.number()); }},
    {"_SetFreeBoxItemValue2", [](A& a) -> R { return FUZZ_CALL(_SetFreeBoxItemValue2, Box(a), a.index(), a.number()); }},
    {"_SetFreeBoxItemValue3", [](A& a) -> R { return FUZZ_CALL(_SetFreeBoxItemValue3, Box(a), a.index(), a.number()); }},
    {"_GetFreeBoxItemText",
     [](A& a) -> R {
       const HGUI box = Box(a);
       const int id = a.index();
       int count = 0;
       KCHAR* buffer = a.textBuffer(count);
       return _GetFreeBoxItemText(box, id, buffer, count);
     }},
    {"_FirstFreeBoxItem", [](A& a) -> R { return _FirstFreeBoxItem(Box(a)) != 0; }},
    {"_NextFreeBoxItem", [](A& a) -> R { return _NextFreeBoxItem(Box(a)) != 0; }},
    {"_GetFreeBoxItemValueEx", [](A& a) -> R { return _GetFreeBoxItemValueEx(FreeBoxItem(a)); }},
    {"_GetFreeBoxItemIdEx", [](A& a) -> R { return _GetFreeBoxItemIdEx(FreeBoxItem(a)); }},

    // ---- Tray icons ----
    {"_Pallet",
     [](A& a) -> R {
       // The kind is chosen first and handle() then draws an object of it, so dialogs are tried as
       // owners too. _ModifyPallet and _RemovePallet ask for windows alone.
       const HGUI window = a.handle(a.in().chance(70) ? Kind::kWindow : Kind::kDialog);
       // Mostly the tray message, for which wParam() favours handles; otherwise any message
       // number. The braces give both arms of the choice the type unsigned.
       const unsigned message = a.in().chance(70) ? unsigned{WM_APP_TRAY} : a.message();
       return a.pool().keep(Kind::kPallet, FUZZ_CALL(_Pallet, window, message,
                                                     a.handle(Kind::kImage), a.text(),
                                                     a.index()));
     }},
    {"_ModifyPallet", [](A& a) -> R { return FUZZ_CALL(_ModifyPallet, a.handle(Kind::kWindow), a.index(), a.handle(Kind::kImage), a.text()); }},
    {"_RemovePallet", [](A& a) -> R { return FUZZ_CALL(_RemovePallet, a.handle(Kind::kWindow), a.index()); }},

    // ---- List ----
    {"_List",
     [](A& a) -> R {
       // What is made here supplies List(), on which the rows for columns, items, selection and
       // pages depend. Until one exists those rows run with handles of other kinds or none.
       return a.pool().keep(Kind::kList, FUZZ_CALL(_List, a.coord(), a.coord(), a.length(),
                                                   a.length(), a.holder(), a.index()));
     }},
    {"_AddColumnToList", [](A& a) -> R { return FUZZ_CALL(_AddColumnToList, List(a), a.text(), a.length()); }},
    {"_AddItemToList", [](A& a) -> R { return FUZZ_CALL(_AddItemToList, List(a), a.text(), a.number(), a.number()); }},
    {"_SetItemText", [](A& a) -> R { return FUZZ_CALL(_SetItemText, List(a), a.index(), a.index(), a.text()); }},
    {"_GetListItemText",
     [](A& a) -> R {
       const HGUI list = List(a);
       // Declarators in one declaration are initialised in order, so the row is drawn before the
       // column with every compiler. Neither is held to the size of the list.
       const int row = a.index(), column = a.index();
       int count = 0;
       KCHAR* buffer = a.textBuffer(count);
       return _GetListItemText(list, row, column, buffer, count);
     }},
    {"_ClearList", [](A& a) -> R { return _ClearList(List(a)); }},
    {"_DeleteListItem", [](A& a) -> R { return FUZZ_CALL(_DeleteListItem, List(a), a.index()); }},
    {"_DeleteListSel", [](A& a) -> R { return _DeleteListSel(List(a)); }},
    {"_LockFirstHeader", [](A& a) -> R { return FUZZ_CALL(_LockFirstHeader, List(a), a.index()); }},
    {"_LockFirstHeadered", [](A& a) -> R { return _LockFirstHeadered(List(a)); }},
    {"_GetSelCount", [](A& a) -> R { return _GetSelCount(List(a)); }},
    {"_GetListItemCount", [](A& a) -> R { return _GetListItemCount(List(a)); }},
    {"_GetListSubItemCount", [](A& a) -> R { return _GetListSubItemCount(List(a)); }},
    {"_GetListAllSelect",
     [](A& a) -> R {
       const HGUI list = List(a);
       int count = 0;
       // Room for exactly count integers, up to 40. The count may be smaller than the selection,
       // zero or negative, and the buffer may be null, so the function has to go by what it is
       // given.
       int* indices = a.intBuffer(count);
       return _GetListAllSelect(list, indices, count);
     }},
    {"_SelListItem", [](A& a) -> R { return FUZZ_CALL(_SelListItem, List(a), a.index(), a.index()); }},
    {"_CancelListSelect", [](A& a) -> R { return _CancelListSelect(List(a)); }},
    {"_TestMouseMoveSelect", [](A& a) -> R { return FUZZ_CALL(_TestMouseMoveSelect, List(a), a.in().word()); }},
    {"_TestMosemoveSubItem", [](A& a) -> R { return FUZZ_CALL(_TestMosemoveSubItem, List(a), a.in().word()); }, Stopped::kMinusOne},
    {"_GetListPageCount", [](A& a) -> R { return _GetListPageCount(List(a)); }},
    {"_SetLsitPageCount", [](A& a) -> R { return FUZZ_CALL(_SetLsitPageCount, List(a), a.number()); }},
    {"_GetCurrentPage", [](A& a) -> R { return _GetCurrentPage(List(a)); }},
    {"_SetCurrentPage", [](A& a) -> R { return FUZZ_CALL(_SetCurrentPage, List(a), a.number()); }},
    {"_EnableListPage", [](A& a) -> R { return FUZZ_CALL(_EnableListPage, List(a), a.index()); }},

    // ---- Menus ----
    {"_Menu",
     [](A& a) -> R {
       // Needs no parent: the menu meets a window later, when _PopupMenu is given a holder.
       return a.pool().keep(Kind::kMenu, FUZZ_CALL(_Menu, a.length(), a.index(), a.face(),
                                                   a.fontSize(), a.color()));
     }},
    {"_AddMenuItem",
     [](A& a) -> R {
       // Menu and image are drawn through handle() one after the other, so a good menu can meet a
       // bad image and the reverse.
       return FUZZ_CALL(_AddMenuItem, a.handle(Kind::kMenu), a.handle(Kind::kImage), a.text(),
                        a.number(), a.number());
     }},
    {"_DestroyMenu", [](A& a) -> R { return _DestroyMenu(a.handle(Kind::kMenu)); }},
    {"_PopupMenu", [](A& a) -> R { return FUZZ_CALL(_PopupMenu, a.handle(Kind::kMenu), a.holder(), a.coord(), a.coord()); }},
    {"_PopupSysMenu", [](A& a) -> R { return FUZZ_CALL(_PopupSysMenu, a.holder(), a.coord(), a.coord()); }},

    // ---- Message box ----
    {"_MessageBox",
     [](A& a) -> R {
       // Drawn before the loop starts, so the box's arguments stand ahead of anything that runs
       // during the loop and draws from the same input. The braces keep the four draws in order.
       const auto args = std::tuple{a.holder(), a.text(), a.text(), a.flags()};
       // The lambda holds args by reference, which works because args outlives the call to
       // RunLoop. The first argument is 0 where _RunWindow passes its window, since no handle is
       // known beforehand.
       return RunLoop(0, [&args] { return std::apply(_MessageBox, args); });
     }},

    // ---- Slider and slider bar ----
    {"_Slider",
     [](A& a) -> R {
       // Two holders are drawn, independently, so they may be the same object, unrelated ones, or
       // one of them invalid.
       return a.pool().keep(Kind::kSlider, FUZZ_CALL(_Slider, a.coord(), a.coord(), a.length(),
                                                     a.length(), a.holder(), a.holder(),
                                                     a.index(), a.index()));
     }},
    {"_SetSliderMaxPos", [](A& a) -> R { return FUZZ_CALL(_SetSliderMaxPos, a.handle(Kind::kSlider), a.number()); }},
    {"_SliderBar",
     [](A& a) -> R {
       // Takes one holder where _Slider takes two. Its handles serve both _SetSliderRange and
       // _SetSliderBarPos, while _SetSliderMaxPos works on Kind::kSlider.
       return a.pool().keep(Kind::kSliderBar, FUZZ_CALL(_SliderBar, a.coord(), a.coord(),
                                                        a.length(), a.length(), a.holder(),
                                                        a.index(), a.index()));
     }},
    {"_SetSliderRange", [](A& a) -> R { return FUZZ_CALL(_SetSliderRange, a.handle(Kind::kSliderBar), a.number()); }},
    {"_SetSliderBarPos", [](A& a) -> R { return FUZZ_CALL(_SetSliderBarPos, a.handle(Kind::kSliderBar), a.number()); }},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed, and it stays
// valid as long as the program runs.
std::span<const Export> ControlExports() { return kControls; }

}  // namespace kesto::tests
