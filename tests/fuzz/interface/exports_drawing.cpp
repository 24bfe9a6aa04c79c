// The rows of drawing, text and images: shapes and text on a draw surface (inside a paint, where
// one exists), the surface's offsets and transform, image objects and their drawing, image lists.
#include "kesto/platform/windowing.h"
#include "tests/fuzz/interface/export_table.h"

namespace kesto::tests {

namespace {

using R = std::int64_t;
using A = Arguments;

// The pool gets its surface from FuzzCallback(), which keeps the one that comes with WM_APP_DRAW.
// makeOneOfEach() makes none, so a row may ask for a surface before there has been a paint.
HGUI Draw(A& a) { return a.handle(Kind::kDraw); }
HGUI Image(A& a) { return a.handle(Kind::kImage); }

// Gives either a numeric resource id turned into a KCHAR pointer or an ordinary text, so the
// resource functions meet both forms of name.
const KCHAR* ResourceName(A& a) {
  if (a.in().chance(50)) return KESTO_RESOURCE_ID(a.in().below(300));
  return a.text();
}

// Each row holds a name for reports, the call, the answer owed while the toolkit is stopped, and
// whether the row draws. Rows that end after the call take the defaults of Export for the last
// two. A drawing row can be picked inside a paint and also at any other time, because the session
// lists it twice. Rows are picked by their position, so adding, removing or moving one changes
// which functions a kept input calls.
const Export kDrawing[] = {
    // ---- Shapes ----
    {"_FillRect", [](A& a) -> R { return FUZZ_CALL(_FillRect, Draw(a), a.rect(), a.color()); }, Stopped::kZero, true},
    {"_FrameRect", [](A& a) -> R { return FUZZ_CALL(_FrameRect, Draw(a), a.rect(), a.color()); }, Stopped::kZero, true},
    {"_GradientFill2", [](A& a) -> R { return FUZZ_CALL(_GradientFill2, Draw(a), a.rect(), a.color(), a.color(), a.index()); }, Stopped::kZero, true},
    {"_GradientRound2", [](A& a) -> R { return FUZZ_CALL(_GradientRound2, Draw(a), a.rect(), a.color(), a.color(), a.length(), a.index()); }, Stopped::kZero, true},
    {"_FrameRound", [](A& a) -> R { return FUZZ_CALL(_FrameRound, Draw(a), a.rect(), a.color(), a.length()); }, Stopped::kZero, true},
    {"_FillRound", [](A& a) -> R { return FUZZ_CALL(_FillRound, Draw(a), a.rect(), a.color(), a.length()); }, Stopped::kZero, true},
    {"_FrameFocus", [](A& a) -> R { return FUZZ_CALL(_FrameFocus, Draw(a), a.rect(), a.color()); }, Stopped::kZero, true},
    {"_DrawTriangle", [](A& a) -> R { return FUZZ_CALL(_DrawTriangle, Draw(a), a.point(), a.point(), a.point(), a.color()); }, Stopped::kZero, true},
    {"_DrawLine", [](A& a) -> R { return FUZZ_CALL(_DrawLine, Draw(a), a.coord(), a.coord(), a.coord(), a.coord(), a.length(), a.color()); }, Stopped::kZero, true},
    {"_DrawDot", [](A& a) -> R { return FUZZ_CALL(_DrawDot, Draw(a), a.coord(), a.coord(), a.color()); }, Stopped::kZero, true},

    // ---- Text ----
    {"_DrawText",
     [](A& a) -> R {
       // The number after the text comes from a call of its own; nothing in the row ties it to the
       // text's length.
       return FUZZ_CALL(_DrawText, Draw(a), a.rect(), a.text(), a.index(), a.flags());
     },
     Stopped::kZero, true},
    {"_TextOut",
     [](A& a) -> R {
       return FUZZ_CALL(_TextOut, Draw(a), a.coord(), a.coord(), a.text(), a.index(), a.face(),
                        a.fontSize(), a.color(), a.index());
     },
     Stopped::kZero, true},
    {"_TextOutEx",
     [](A& a) -> R {
       return FUZZ_CALL(_TextOutEx, Draw(a), a.rect(), a.text(), a.index(), a.flags(), a.face(),
                        a.fontSize(), a.color(), a.index());
     },
     Stopped::kZero, true},

    // ---- The draw surface ----
    {"_GetDC", [](A& a) -> R { return _GetDC(Draw(a)) != 0; }, Stopped::kZero, true},
    {"_GetOffsetX", [](A& a) -> R { return _GetOffsetX(Draw(a)); }, Stopped::kZero, true},
    {"_GetOffsetY", [](A& a) -> R { return _GetOffsetY(Draw(a)); }, Stopped::kZero, true},
    {"_SetOffsetX", [](A& a) -> R { return FUZZ_CALL(_SetOffsetX, Draw(a), a.coord()); }, Stopped::kZero, true},
    {"_SetOffsetY", [](A& a) -> R { return FUZZ_CALL(_SetOffsetY, Draw(a), a.coord()); }, Stopped::kZero, true},
    {"_ResetBitmap", [](A& a) -> R { return _ResetBitmap(Draw(a)); }, Stopped::kZero, true},
    {"_Rotate", [](A& a) -> R { return FUZZ_CALL(_Rotate, Draw(a), a.real(), a.real(), a.real(), a.index()); }, Stopped::kZero, true},

    // ---- Images ----
    {"_ImageFile", [](A& a) -> R { return a.pool().keep(Kind::kImage, _ImageFile(a.path())); }},
    {"_ImageResource",
     [](A& a) -> R {
       // The module stays null, while the two names are chosen separately, so a number may stand
       // beside a text. keep() hands the new handle back, which makes it the row's answer too.
       return a.pool().keep(Kind::kImage, FUZZ_CALL(_ImageResource, static_cast<KMODULE>(nullptr),
                                                    ResourceName(a), ResourceName(a)));
     }},
    {"_ImageIcon",
     [](A& a) -> R {
       // The offset runs from -4 to 1 around kIconAsterisk, so neighbouring ids are asked for as
       // well. The other branch passes 0, an icon handle that names nothing.
       const std::uintptr_t icon =
           a.in().chance(80) ? platform::windowing().loadSystemIcon(platform::kIconAsterisk +
                                                                     a.in().between(-4, 1))
                             : 0;
       return a.pool().keep(Kind::kImage, _ImageIcon(icon));
     }},
    {"_CreateImage", [](A& a) -> R { return a.pool().keep(Kind::kImage, FUZZ_CALL(_CreateImage, a.length(), a.length())); }},
    {"_CreateImageFromHGUI", [](A& a) -> R { return a.pool().keep(Kind::kImage, _CreateImageFromHGUI(a.holder())); }},
    {"_ReleaseImage", [](A& a) -> R { return _ReleaseImage(Image(a)); }},
    {"_DrawImage", [](A& a) -> R { return FUZZ_CALL(_DrawImage, Draw(a), Image(a), a.coord(), a.coord()); }, Stopped::kZero, true},
    {"_DrawImageEx", [](A& a) -> R { return FUZZ_CALL(_DrawImageEx, Draw(a), Image(a), a.coord(), a.coord(), a.length(), a.length()); }, Stopped::kZero, true},
    {"_DrawImageEx2",
     [](A& a) -> R {
       return FUZZ_CALL(_DrawImageEx2, Draw(a), Image(a), a.coord(), a.coord(), a.coord(),
                        a.coord(), a.length(), a.length());
     },
     Stopped::kZero, true},
    {"_DrawImageEx3",
     [](A& a) -> R {
       return FUZZ_CALL(_DrawImageEx3, Draw(a), Image(a), a.rect(), a.coord(), a.coord(),
                        a.length(), a.length(), a.number());
     },
     Stopped::kZero, true},
    {"_DrawAnimate", [](A& a) -> R { return FUZZ_CALL(_DrawAnimate, Draw(a), Image(a), a.coord(), a.coord(), a.index()); }, Stopped::kZero, true},
    {"_DrawAnimateEx",
     [](A& a) -> R {
       // The last index is not compared with what _GetImageCount answers, so it may name a frame
       // the image does not have.
       return FUZZ_CALL(_DrawAnimateEx, Draw(a), Image(a), a.coord(), a.coord(), a.length(),
                        a.length(), a.index());
     },
     Stopped::kZero, true},
    {"_GetImageCount", [](A& a) -> R { return _GetImageCount(Image(a)); }},
    {"_SetImageFrame", [](A& a) -> R { return FUZZ_CALL(_SetImageFrame, Image(a), a.index()); }},
    {"_GetImageFrameTimer", [](A& a) -> R { return FUZZ_CALL(_GetImageFrameTimer, Image(a), a.index()); }},
    {"_FillColor", [](A& a) -> R { return FUZZ_CALL(_FillColor, Image(a), a.color()); }},
    {"_DrawToImage",
     [](A& a) -> R {
       // Here the image comes first and the draw surface sixth. The row still counts as a drawing
       // one, since it needs a surface and so has to be picked inside paints.
       return FUZZ_CALL(_DrawToImage, Image(a), a.coord(), a.coord(), a.length(), a.length(),
                        Draw(a), a.coord(), a.coord());
     },
     Stopped::kZero, true},
    {"_PrintImage",
     [](A& a) -> R { return FUZZ_CALL(_PrintImage, a.text(), a.text(), a.text(), a.text(), Image(a)); }},
    {"_SeaveImage",
     [](A& a) -> R {
       static const std::u16string kMimes[] = {u"image/png", u"image/jpeg", u"image/bmp",
                                               u"image/gif", u"image/tiff", u"image/PNG",
                                               u"text/plain"};
       // writePath() and not path(), because the first entries of FuzzPaths() are the tree's own
       // files and must not be overwritten. The arguments go into locals first: C++ leaves the
       // order in which call arguments are evaluated open, and the input's bytes must be spent in
       // one fixed order for an input to replay alike.
       const KCHAR* path = a.writePath();
       const HGUI image = Image(a);
       // The 7 must equal the number of entries in kMimes, or the index runs past the array. Their
       // static storage keeps the c_str() pointers valid after the row returns.
       const KCHAR* mime = a.in().chance(10)
                               ? a.text()
                               : reinterpret_cast<const KCHAR*>(kMimes[a.in().below(7)].c_str());
       return _SeaveImage(path, image, mime);
     }},

    // ---- Image lists ----
    {"_ImageList", [](A& a) -> R { return a.pool().keep(Kind::kImageList, _ImageList()); }},
    {"_DestroyImageList", [](A& a) -> R { return _DestroyImageList(a.handle(Kind::kImageList)); }},
    {"_AddImageToList",
     [](A& a) -> R {
       // makeOneOfEach() makes the well-formed version of this call, with 0, 0, 8, 8 for an 8 by 8
       // image; here the numbers are chosen without looking at the image's size.
       return FUZZ_CALL(_AddImageToList, a.handle(Kind::kImageList), Image(a), a.coord(),
                        a.coord(), a.length(), a.length(), a.number());
     }},
    {"_GetImage", [](A& a) -> R { return FUZZ_CALL(_GetImage, a.handle(Kind::kImageList), a.index()); }},
    {"_DrawImageList", [](A& a) -> R { return FUZZ_CALL(_DrawImageList, Draw(a), a.handle(Kind::kImageList), a.index()); }, Stopped::kZero, true},
    {"_DrawImageListEx",
     [](A& a) -> R {
       return FUZZ_CALL(_DrawImageListEx, Draw(a), a.handle(Kind::kImageList), a.index(),
                        a.coord(), a.coord());
     },
     Stopped::kZero, true},
};

}  // namespace

// The session keeps the addresses of these rows, which works because the array lives as long as
// the program. The span takes its length from the array, so a new row needs no count changed.
std::span<const Export> DrawingExports() { return kDrawing; }

}  // namespace kesto::tests
