// Elements: the common creation and destruction of every kind, and the plain element.
#include "kesto/core/element.h"

#include <cstdlib>

#include "kesto/core/element_kinds.h"
#include "kesto/core/element_lookup.h"
#include "kesto/core/int_math.h"
#include "kesto/core/popup.h"

namespace kesto {

namespace {

const KCHAR kSongFace[] = {0x5B8B, 0x4F53, 0};  // "宋体"
constexpr KCOLOR kDefaultFontColor = 0xFF020202;
constexpr KCOLOR kBorderColor = 0xFA828282;

// Records in the common creation, from their registration to the end of WM_CREATE. An element
// destroyed meanwhile (by a callback of WM_CREATE, or by code that a platform call of the
// creation runs) keeps its record for the constructor, which frees it after the failed creation.
constexpr int kMaxNesting = 64;
ElementRecord* creating[kMaxNesting];
bool destroyedWhileCreating[kMaxNesting];
int creatingDepth = 0;

int CreatingIndex(const ElementRecord* record) {
  for (int i = 0; i < creatingDepth; ++i)
    if (creating[i] == record) return i;
  return -1;
}

void DestroyChildren(HGUI self) {
  // Each child removes itself from the vector while it is destroyed, so the first item is
  // always the next one in creation order.
  for (PtrVector* v = ChildrenOf(self); v && v->count; v = ChildrenOf(self)) {
    const HGUI child = static_cast<HGUI>(v->items[0]);
    _DestroyHGUI(child);
    v = ChildrenOf(self);
    if (v && v->count && v->items[0] == child) PtrVectorRemoveAt(v, 0);
  }
}

// Takes the element apart after its `destroying` flag is set: children, WM_DESTROY, the sibling
// ring, the parent's children, the window's focus, the handle, the font and the hit region.
// Neighbours and parent are looked up again: a callback may have destroyed them.
void TearDown(HGUI self, ElementRecord* e, bool deliverDestroy) {
  DestroyChildren(self);
  if (deliverDestroy) {
    DeliverMessage(self, WM_DESTROY, 0, 0);
    DestroyChildren(self);  // anything WM_DESTROY created
  }
  DestroyPtrVector(&e->children);
  ElementRecord* prev = LookupElement(e->prevSibling);
  ElementRecord* next = LookupElement(e->nextSibling);
  if (prev && prev != e) prev->nextSibling = e->nextSibling;
  if (next && next != e) next->prevSibling = e->prevSibling;
  if (e->focused) {
    if (WindowRecord* w = HostWindow(e->parent); w && w->focusElement == self)
      w->focusElement = 0;
  }
  UnregisterObject(self);
  if (PtrVector* siblings = ChildrenOf(e->parent)) PtrVectorRemove(siblings, self);
  if (e->hitRegion) platform::rendering().deleteRegion(e->hitRegion);
  if (e->font) platform::rendering().deleteFont(e->font);
  e->hitRegion = nullptr;
  e->font = nullptr;
}

}  // namespace

int KESTO_API DefaultElementPaint(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW) return 0;
  ElementRecord* e = LookupElement(self);
  if (!e) return 0;
  const HGUI draw = static_cast<HGUI>(wParam);
  const KRECT r{0, 0, ElementWidth(*e), ElementHeight(*e)};
  _FillRect(draw, &r, ElementColor(*e, _GetThemeColor()));
  _FrameRect(draw, &r, ElementColor(*e, kBorderColor));
  return 0;
}

HGUI CreateElementCommon(ElementRecord* record, int x, int y, int width, int height, HGUI parent,
                         KCALLBACK classCallback, KCALLBACK userCallback, int id, int kind,
                         KLPARAM creationParam) {
  if (!record || !parent || !Toolkit().started) return 0;
  PtrVector* siblings = ChildrenOf(parent);
  if (!siblings) return 0;
  record->resType = RES_ELEMENT;
  const HGUI self = RegisterObject(record);
  if (!self) return 0;
  record->children = NewPtrVector();
  if (!record->children) {
    UnregisterObject(self);
    return 0;
  }
  record->left = x;
  record->top = y;
  record->right = AddSat(x, width);
  record->bottom = AddSat(y, height);
  record->kind = kind;
  record->id = id;
  record->classCallback = classCallback;
  record->userCallback = userCallback;
  record->enabled = 1;
  record->visible = 1;
  record->alpha = 255;
  record->paintRequest.reason = REDRAW_WHOLE;
  if (!PtrVectorAppend(siblings, self)) {
    DestroyPtrVector(&record->children);
    UnregisterObject(self);
    return 0;
  }
  if (siblings->count == 1) {
    record->prevSibling = record->nextSibling = self;
  } else {
    const HGUI last = static_cast<HGUI>(siblings->items[siblings->count - 2]);
    const HGUI first = static_cast<HGUI>(siblings->items[0]);
    ElementRecord* l = LookupElement(last);
    ElementRecord* f = LookupElement(first);
    if (l) l->nextSibling = self;
    record->prevSibling = last;
    record->nextSibling = first;
    if (f) f->prevSibling = self;
  }
  record->parent = parent;

  if (creatingDepth == kMaxNesting) {
    record->destroying = 1;
    TearDown(self, record, false);
    return 0;
  }
  const int slot = creatingDepth++;
  creating[slot] = record;
  destroyedWhileCreating[slot] = false;
  _SetFont(self, 15, kSongFace, kDefaultFontColor, 0);
  const int result =
      destroyedWhileCreating[slot] ? 0 : DeliverMessage(self, WM_CREATE, 0, creationParam);
  const bool destroyed = destroyedWhileCreating[slot];
  --creatingDepth;
  if (destroyed) return 0;
  if (result != 0) {
    record->destroying = 1;
    TearDown(self, record, false);
    return 0;
  }
  return self;
}

ElementRecord* DestroyElementCommon(HGUI element) {
  ElementRecord* e = LookupElement(element);
  if (!e || e->destroying) return nullptr;
  e->destroying = 1;
  // A pop-up never outlives its owner. Closing it may run callbacks: the record is found again.
  PopupOwnerGoing(element);
  if (LookupElement(element) != e) return nullptr;
  const int creatingSlot = CreatingIndex(e);
  TearDown(element, e, creatingSlot < 0);
  if (creatingSlot >= 0) {
    destroyedWhileCreating[creatingSlot] = true;
    return nullptr;  // the constructor frees the record after its failed creation
  }
  return e;
}

HGUI CreateElementOfKind(const ElementKind& kind, const ElementPlace& place,
                         KCALLBACK userCallback, KLPARAM creationParam, ControlFinish finish,
                         void* context) {
  // A descriptor serves only from its row of the kind table, whose size the record gets.
  if (!Toolkit().started || FindElementKind(kind.kind) != &kind) return 0;
  ElementRecord* record = NewElementRecord(kind.kind);
  if (!record) return 0;
  const HGUI self =
      CreateElementCommon(record, place.x, place.y, place.width, place.height, place.parent,
                          kind.classCallback, userCallback, place.id, kind.kind, creationParam);
  if (!self) {
    std::free(record);
    return 0;
  }
  if (finish) {
    record = LookupElement(self);
    if (!record || !finish(self, record, context)) {
      DestroyElement(self);  // the kind's fields as far as they were made, then the record
      return 0;
    }
  }
  return LookupElement(self) ? self : 0;
}

int DestroyElement(HGUI element) {
  ElementRecord* e = LookupElement(element);
  if (!e || e->destroying) return 0;
  const ElementKind* kind = FindElementKind(e->kind);
  if (!kind) return 0;
  if (ElementRecord* record = DestroyElementCommon(element)) {
    if (kind->releaseFields) kind->releaseFields(record);
    std::free(record);
  }
  return 1;
}

}  // namespace kesto

extern "C" HGUI KESTO_API _Element(int x, int y, int width, int height, HGUI parent, int id,
                                   KCALLBACK callback, KLPARAM param) {
  const kesto::ElementKind* plain = kesto::FindElementKind(KIND_ELEMENT);
  return kesto::CreateElementOfKind(*plain, {x, y, width, height, parent, id}, callback, param,
                                    nullptr, nullptr);
}
