// The module resources of a native program: the headless stand-in for the resource section of a
// Windows executable. kesto_add_resources (cmake/KestoResources.cmake) turns the resource list a
// Windows build compiles with windres into a table linked into the program, which registers
// itself here before main; FindResourceW's lookup is then findModuleResource.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kesto/kesto.h"

namespace kesto::platform::headless {

// One resource. A name or type is an integer identifier (`...Id`, with the text null) or a
// string, kept in capitals as resource compilers keep them.
struct ModuleResource {
  const char* name;
  std::uint16_t nameId;
  const char* type;
  std::uint16_t typeId;
  const unsigned char* begin;
  const unsigned char* end;
};

// Registers a program's table for the life of the process (the table is static data).
class ModuleResourceTable {
 public:
  ModuleResourceTable(const ModuleResource* entries, std::size_t count);
};

// The bytes of the resource with this name and type in the executable's own module, found as
// FindResourceW finds them: a value below 0x10000 is an integer identifier, "#123" is the
// identifier 123, any other string is compared without regard to ASCII letter case. False when
// there is no such resource (or the module is not the executable's).
bool FindModuleResource(KMODULE module, const KCHAR* name, const KCHAR* type,
                        const unsigned char*& data, std::size_t& size);

}  // namespace kesto::platform::headless
