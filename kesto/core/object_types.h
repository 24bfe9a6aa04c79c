// The resource types: one row per type with what _DestroyHGUI does to an object of it and what
// the shutdown walk of _UnKesto does first, so that neither names the types itself. A new type
// (menus, for one) is one row in object_types.cpp.
#pragma once

#include "kesto/kesto.h"

namespace kesto {

struct ResourceType {
  int resType;
  const char* name;
  // _DestroyHGUI on an object of this type: 1 when it went. nullptr: such objects are not
  // destroyed through a handle (draw surfaces go with their paint) and the answer is 0.
  int (*destroy)(HGUI h);
  // The shutdown walk's first action on a slot of this type. nullptr: nothing first; whatever
  // is still registered afterwards goes through _DestroyHGUI.
  void (*shutDown)(HGUI h);
};

// The row of a resource type; nullptr for a type without one.
const ResourceType* FindResourceType(int resType);

}  // namespace kesto
