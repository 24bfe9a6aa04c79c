// The setup program's system layer on Windows: the platform layer reads "PACK" 101 itself.
#include <windows.h>

#include "installer/system/setup_system.h"

namespace installer {

std::unique_ptr<InstallerSystem> MakeSetupSystem() { return MakePlatformSystem(); }

bool ModulePackageBytes(std::vector<std::uint8_t>* bytes) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(101), L"PACK");
  if (!found) return false;
  const DWORD size = SizeofResource(nullptr, found);
  HGLOBAL loaded = LoadResource(nullptr, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return false;
  const auto* begin = static_cast<const std::uint8_t*>(data);
  bytes->assign(begin, begin + size);
  return true;
}

}  // namespace installer
