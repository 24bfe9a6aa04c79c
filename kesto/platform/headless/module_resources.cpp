// Finding a native program's module resources by name and type.
#include "kesto/platform/headless/module_resources.h"

#include <cstdint>
#include <string>
#include <vector>

#include "kesto/platform/headless/display/display.h"

namespace kesto::platform::headless {

namespace {

struct Table {
  const ModuleResource* entries;
  std::size_t count;
};

std::vector<Table>& Tables() {
  static std::vector<Table> all;  // filled before main, by the programs' static tables
  return all;
}

// A resource name or type as the lookup takes it: an identifier, or a string in capitals.
struct Key {
  bool isId = false;
  std::uint16_t id = 0;
  std::string text;
};

bool MakeKey(const KCHAR* value, Key& key) {
  const auto raw = reinterpret_cast<std::uintptr_t>(value);
  if (raw < 0x10000) {
    if (raw == 0) return false;
    key.isId = true;
    key.id = static_cast<std::uint16_t>(raw);
    return true;
  }
  if (value[0] == u'#') {
    unsigned long id = 0;
    const KCHAR* c = value + 1;
    if (!*c) return false;
    for (; *c; ++c) {
      if (*c < u'0' || *c > u'9') return false;
      id = id * 10 + static_cast<unsigned long>(*c - u'0');
      if (id > 0xFFFF) return false;
    }
    key.isId = true;
    key.id = static_cast<std::uint16_t>(id);
    return true;
  }
  for (const KCHAR* c = value; *c; ++c) {
    // The table's names are ASCII; any other character matches nothing.
    if (*c > 0x7F) return false;
    char ch = static_cast<char>(*c);
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    key.text.push_back(ch);
  }
  return true;
}

bool Matches(const Key& key, const char* text, std::uint16_t id) {
  return key.isId ? !text && id == key.id : text && key.text == text;
}

}  // namespace

ModuleResourceTable::ModuleResourceTable(const ModuleResource* entries, std::size_t count) {
  Tables().push_back(Table{entries, count});
}

bool FindModuleResource(KMODULE module, const KCHAR* name, const KCHAR* type,
                        const unsigned char*& data, std::size_t& size) {
  if (module != display().executableModule()) return false;
  Key nameKey, typeKey;
  if (!MakeKey(name, nameKey) || !MakeKey(type, typeKey)) return false;
  for (const Table& table : Tables()) {
    for (std::size_t i = 0; i < table.count; ++i) {
      const ModuleResource& r = table.entries[i];
      if (Matches(nameKey, r.name, r.nameId) && Matches(typeKey, r.type, r.typeId)) {
        data = r.begin;
        size = static_cast<std::size_t>(r.end - r.begin);
        return true;
      }
    }
  }
  return false;
}

}  // namespace kesto::platform::headless
