// The rows of the core's functions: start-up and theme, handles, windows and dialogs, messages,
// timers, rectangles, elements and hit testing.
#include "kesto/core/registry.h"
#include "tests/fuzz/interface/export_table.h"
#include "tests/fuzz/interface/fuzz_callbacks.h"
#include "tests/fuzz/interface/interface_session.h"

namespace kesto::tests {

namespace {

using R = std::int64_t;
using A = Arguments;

// Only the address matters; the value is not read here. It has to be an object with static
// storage, so that the address stays valid after the call that received it.
int other = 0;  // an address that stands for a module other than the executable's

// Null in about 70 of 100 draws, otherwise the address of other. An exhausted input takes the
// second, since chance() then fails.
KMODULE Module(A& a) {
  return a.in().chance(70) ? nullptr : reinterpret_cast<KMODULE>(&other);
}

// Theme functions, rectangle helpers and _ZeroDword are marked kAny, as no fixed answer can be
// asked of them while the toolkit is stopped. _UnKesto has no mark, so stopping a second time must
// answer 0. Rows with a single draw call their function directly; those drawing several inside the
// call need FUZZ_CALL for a fixed order.
const Export kCore[] = {
    // ---- Start-up and theme ----
    {"_Kesto", [](A& a) -> R { return _Kesto(Module(a)); }, Stopped::kSkip},
    {"_UnKesto", [](A&) -> R { return StopToolkit(); }},
    {"_SetThemeColor", [](A& a) -> R { return _SetThemeColor(a.color()); }, Stopped::kAny},
    {"_GetThemeColor", [](A&) -> R { return _GetThemeColor(); }, Stopped::kAny},
    {"_SetThemeFrameColor", [](A& a) -> R { return FUZZ_CALL(_SetThemeFrameColor, a.color(), a.color()); }, Stopped::kAny},
    {"_SetThemeFontColor", [](A& a) -> R { return _SetThemeFontColor(a.color()); }, Stopped::kAny},
    {"_GetThemeFontColor", [](A&) -> R { return _GetThemeFontColor(); }, Stopped::kAny},
    {"_SetThemeFontSize", [](A& a) -> R { return _SetThemeFontSize(a.fontSize()); }, Stopped::kAny},
    {"_SetThemeBkImage", [](A& a) -> R { return _SetThemeBkImage(a.handle(Kind::kImage)); }, Stopped::kAny},
    {"_GetThemeBkImage", [](A&) -> R { return _GetThemeBkImage(); }, Stopped::kAny},

    // ---- Handles and types ----
    {"_DestroyHGUI", [](A& a) -> R { return _DestroyHGUI(a.any()); }},
    {"_GetResType", [](A& a) -> R { return _GetResType(a.any()); }},
    {"_IsWindow", [](A& a) -> R { return _IsWindow(a.any()); }},
    {"_IsDialog", [](A& a) -> R { return _IsDialog(a.any()); }},
    {"_IsElement", [](A& a) -> R { return _IsElement(a.any()); }},
    {"_IsDraw", [](A& a) -> R { return _IsDraw(a.any()); }},
    {"_IsImage", [](A& a) -> R { return _IsImage(a.any()); }},
    {"_IsImageList", [](A& a) -> R { return _IsImageList(a.any()); }},
    {"_IsMenu", [](A& a) -> R { return _IsMenu(a.any()); }},
    {"_IsTimer", [](A& a) -> R { return _IsTimer(a.any()); }},
    {"_GetHWND", [](A& a) -> R { return _GetHWND(a.any()); }},
    {"_GetHWINDOW", [](A& a) -> R { return _GetHWINDOW(a.any()); }},
    {"_GetParent", [](A& a) -> R { return _GetParent(a.any()); }},
    {"_ZeroDword",
     [](A& a) -> R {
       // Filled by bytes() and therefore drawn before the call. The pointer can be null while size
       // is not 0. The row answers a plain 0.
       unsigned size = 0;
       void* p = a.bytes(size);
       _ZeroDword(p, size);
       return 0;
     },
     Stopped::kAny},

    // ---- Windows and dialogs ----
    {"_Window",
     [](A& a) -> R {
       // STYLE_SHOW is added to whatever flags were drawn, so every window made here is asked to
       // show. The parent is mostly a live window but may be gone or made up, and the callback may
       // be null. Filing the result under Kind::kWindow is what lets other rows find it.
       return a.pool().keep(Kind::kWindow,
                            FUZZ_CALL(_Window, a.coord(), a.coord(), a.length(), a.length(),
                                      a.text(), a.handle(Kind::kWindow), a.flags() | STYLE_SHOW,
                                      a.callback(), static_cast<KLPARAM>(a.number())));
     }},
    {"_RunWindow",
     [](A& a) -> R {
       // Drawn once and used twice, so RunLoop and _RunWindow are given the same window. A second
       // draw in the lambda could pick a different one.
       const HGUI w = a.handle(Kind::kWindow);
       return RunLoop(w, [w] { return _RunWindow(w); });
     }},
    {"_DialogBox",
     [](A& a) -> R {
       // All six arguments are drawn before the loop runs, ahead of any draws made by callbacks
       // during it. The lambda refers to this tuple, which lives until RunLoop returns. Unlike the
       // constructors, the row files no handle in the pool.
       const auto args = std::tuple{a.length(), a.length(), a.handle(Kind::kWindow), a.flags(),
                                    a.callback(), static_cast<KLPARAM>(a.number())};
       return RunLoop(0, [&args] { return std::apply(_DialogBox, args); });
     }},
    {"_EndDialog", [](A& a) -> R { return FUZZ_CALL(_EndDialog, a.handle(Kind::kDialog), a.number()); }},
    {"_SetMiniSize", [](A& a) -> R { return FUZZ_CALL(_SetMiniSize, a.handle(Kind::kWindow), a.length(), a.length()); }},
    {"_SetIcon", [](A& a) -> R { return FUZZ_CALL(_SetIcon, a.handle(Kind::kWindow), a.handle(Kind::kImage), a.index()); }},

    // ---- Messages ----
    {"_SendMessage",
     [](A& a) -> R {
       // Target, message and the two parameters are drawn in that order, and the message must come
       // before the parameters because both depend on it.
       const HGUI target = a.holder();
       const unsigned message = a.message();
       // A statement of its own, so that one draw is left in the call below; two draws in a plain
       // argument list would have no fixed order.
       const KWPARAM w = a.wParam(message);
       return _SendMessage(target, message, w, a.lParam(message));
     }},
    {"_PostMessage",
     [](A& a) -> R {
       const HGUI target = a.holder();
       unsigned message = a.message();
       // A posted message is handled after this row has returned, when the scratch block of a
       // paint request may already be released. The swap must come before lParam(), which then
       // sees WM_APP_CLICK and makes a plain value and no address.
       if (message == WM_APP_DRAW) message = WM_APP_CLICK;  // its request would be gone
       const KWPARAM w = a.wParam(message);
       return _PostMessage(target, message, w, a.lParam(message));
     }},

    // ---- Timers ----
    {"_SetTimer",
     [](A& a) -> R {
       // The cast turns a negative number into a very long interval: -1 becomes 4294967295. The
       // handle is kept for _KillTimer2, while _KillTimer goes by holder and index. Half the
       // timers or more get no procedure.
       return a.pool().keep(Kind::kTimer,
                            FUZZ_CALL(_SetTimer, a.holder(), a.index(),
                                      static_cast<unsigned>(a.number()), a.timerProc()));
     }},
    {"_KillTimer", [](A& a) -> R { return FUZZ_CALL(_KillTimer, a.holder(), a.index()); }},
    {"_KillTimer2", [](A& a) -> R { return _KillTimer2(a.handle(Kind::kTimer)); }},

    // ---- Painting and rectangles ----
    {"_Redraw",
     [](A& a) -> R {
       // Half the draws ask for the whole to be redrawn, the rest pass any number as the reason.
       // The cast gives the tuple an element of type void* where a bare nullptr would make it
       // std::nullptr_t.
       return FUZZ_CALL(_Redraw, a.holder(), a.in().chance(50) ? REDRAW_WHOLE : a.number(),
                        a.number(), static_cast<void*>(nullptr), a.rect());
     }},
    {"OR_RECT", [](A& a) -> R { return FUZZ_CALL(OR_RECT, a.rect(), a.rect()); }, Stopped::kAny},
    {"AND_RECT", [](A& a) -> R { return FUZZ_CALL(AND_RECT, a.rect(), a.rect()); }, Stopped::kAny},
    {"RcInRc", [](A& a) -> R { return FUZZ_CALL(RcInRc, a.rect(), a.rect()); }, Stopped::kAny},
    {"_ShrinkRect", [](A& a) -> R { return FUZZ_CALL(_ShrinkRect, a.rect(), a.number()); }, Stopped::kAny},

    // ---- Elements ----
    {"_Element",
     [](A& a) -> R {
       // The callback and the number given with it are drawn apart, so an element without a
       // callback can still carry a value.
       return a.pool().keep(Kind::kElement,
                            FUZZ_CALL(_Element, a.coord(), a.coord(), a.length(), a.length(),
                                      a.holder(), a.index(), a.callback(),
                                      static_cast<KLPARAM>(a.number())));
     }},
    {"_GetElePosRc", [](A& a) -> R { return FUZZ_CALL(_GetElePosRc, a.element(), a.rect()); }},
    {"_GetRect", [](A& a) -> R { return FUZZ_CALL(_GetRect, a.holder(), a.rect()); }},
    {"_GetWidth", [](A& a) -> R { return _GetWidth(a.holder()); }},
    {"_GetHeight", [](A& a) -> R { return _GetHeight(a.holder()); }},
    {"_Get_X_Pos", [](A& a) -> R { return _Get_X_Pos(a.holder()); }},
    {"_Get_Y_Pos", [](A& a) -> R { return _Get_Y_Pos(a.holder()); }},
    {"_Move",
     [](A& a) -> R {
       // Position and size come from coord() and length(), so moves far off screen and to negative
       // sizes occur on windows and elements alike.
       return FUZZ_CALL(_Move, a.holder(), a.coord(), a.coord(), a.length(), a.length(),
                        a.index());
     }},
    {"_SetPos",
     [](A& a) -> R {
       // Two handles from holder(): they may be the same object, have different parents, or be of
       // kinds that do not belong together.
       return FUZZ_CALL(_SetPos, a.holder(), a.holder(), a.coord(), a.coord(), a.length(),
                        a.length(), a.flags());
     }},
    {"_GetUserData", [](A& a) -> R { return _GetUserData(a.any()); }},
    {"_SetUserData", [](A& a) -> R { return FUZZ_CALL(_SetUserData, a.any(), a.number()); }},
    {"_GetId", [](A& a) -> R { return _GetId(a.any()); }},
    {"_SetId", [](A& a) -> R { return FUZZ_CALL(_SetId, a.any(), a.index()); }},
    {"_SetH_SliderPos", [](A& a) -> R { return FUZZ_CALL(_SetH_SliderPos, a.holder(), a.number()); }},
    {"_SetV_SliderPos", [](A& a) -> R { return FUZZ_CALL(_SetV_SliderPos, a.holder(), a.number()); }},
    {"_EnableFocus", [](A& a) -> R { return FUZZ_CALL(_EnableFocus, a.element(), a.index()); }},
    {"_FocusEnabled", [](A& a) -> R { return _FocusEnabled(a.element()); }},
    {"_Enable", [](A& a) -> R { return FUZZ_CALL(_Enable, a.holder(), a.index()); }},
    {"_Enabled", [](A& a) -> R { return _Enabled(a.holder()); }},
    {"_IsVisible", [](A& a) -> R { return _IsVisible(a.holder()); }},
    {"_IsShow", [](A& a) -> R { return _IsShow(a.holder()); }},
    {"_Show", [](A& a) -> R { return FUZZ_CALL(_Show, a.holder(), a.index()); }},
    {"_SetFont",
     [](A& a) -> R {
       // The face can be null, and size, colour and flags are unrelated draws, so a bad face can
       // come with a usable size.
       return FUZZ_CALL(_SetFont, a.element(), a.fontSize(), a.face(), a.color(), a.flags());
     }},
    {"_GetFontSize",
     [](A& a) -> R {
       // A font of an element (the platform's handle), or 0.
       const ElementRecord* e = LookupElement(a.element());
       // Reads the font from the element's record, so what is passed is a font in use now or 0,
       // not a made-up handle. When the lookup gives null, chance() is not called, so such a call
       // uses one byte less of the input.
       const uintptr_t font = e && a.in().chance(80) ? reinterpret_cast<uintptr_t>(e->font) : 0;
       // Half the characters are U+7269, which also occurs in the texts of arguments.cpp; the
       // others are below 256, 0 included.
       return _GetFontSize(font, static_cast<KCHAR>(a.in().chance(50) ? 0x7269 : a.in().byte()));
     }},
    {"_IsChecked", [](A& a) -> R { return _IsChecked(a.element()); }},
    {"_CheckElement", [](A& a) -> R { return FUZZ_CALL(_CheckElement, a.element(), a.index()); }},
    {"_GetElement", [](A& a) -> R { return FUZZ_CALL(_GetElement, a.holder(), a.index()); }},
    {"_RegisterCallback", [](A& a) -> R { return FUZZ_CALL(_RegisterCallback, a.holder(), a.callback()); }},
    {"_IsMax", [](A& a) -> R { return _IsMax(a.handle(Kind::kWindow)); }},
    {"_SetTransparent",
     [](A& a) -> R {
       // Colour, number and flags are drawn without regard to each other, and the number may lie
       // outside any sensible range.
       return FUZZ_CALL(_SetTransparent, a.holder(), a.color(), a.number(), a.flags());
     }},
    {"_SetMousePenet", [](A& a) -> R { return FUZZ_CALL(_SetMousePenet, a.element(), a.index()); }},
    {"_SetDefault", [](A& a) -> R { return _SetDefault(a.element()); }},
    {"_SetFocus", [](A& a) -> R { return _SetFocus(a.holder()); }},
    {"_GetText",
     [](A& a) -> R {
       const HGUI h = a.holder();
       int count = 0;
       // Fills count before the call below reads it. The buffer has room for count characters
       // exactly, so a terminating zero has to fit within count.
       KCHAR* buffer = a.textBuffer(count);
       return _GetText(h, buffer, count);
     }},
    {"_GetPassword",
     [](A& a) -> R {
       // Asks mostly for an edit, unlike _GetText, which takes any holder; the other kinds still
       // come up through the fallbacks of handle().
       const HGUI h = a.handle(Kind::kEdit);
       int count = 0;
       KCHAR* buffer = a.textBuffer(count);
       return _GetPassword(h, buffer, count);
     }},
    {"_SetText", [](A& a) -> R { return FUZZ_CALL(_SetText, a.holder(), a.text()); }},
    {"_PtToRela", [](A& a) -> R { return FUZZ_CALL(_PtToRela, a.point(), a.element()); }},

    // ---- Hit testing: its first argument is a window's record itself ----
    {"_GetMouseMove",
     [](A& a) -> R {
       // A record pointer cannot be made up as a handle can, so this is what LookupWindow() gives
       // or null, and no random address. It is looked up right before the call because a window
       // may go in between rows.
       void* record = a.in().chance(85) ? LookupWindow(a.handle(Kind::kWindow)) : nullptr;
       // Cut to 16 bits before packing, as in lParam(): x = -40 becomes 0xFFD8 and cannot spill
       // into the half of y.
       const auto x = static_cast<std::uint16_t>(a.coord());
       const auto y = static_cast<std::uint16_t>(a.coord());
       // Handed over as two 32-bit integers, x then y, or null.
       KPOINT* pair = a.point();
       return _GetMouseMove(record, static_cast<std::uint32_t>(x) | static_cast<std::uint32_t>(y) << 16,
                            reinterpret_cast<std::int32_t*>(pair));
     }},
};

}  // namespace

// Views the array in place, so rows added above are picked up without a count to maintain.
std::span<const Export> CoreExports() { return kCore; }

}  // namespace kesto::tests
