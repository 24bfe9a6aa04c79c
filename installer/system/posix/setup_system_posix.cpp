// The setup program's system layer natively: the POSIX stand-in, its package the "PACK" 101
// entry of the program's module-resource table.
#include "installer/system/posix/posix_system.h"
#include "installer/system/setup_system.h"
#include "kesto/platform/headless/module_resources.h"
#include "kesto/platform/windowing.h"

namespace installer {

bool ModulePackageBytes(std::vector<std::uint8_t>* bytes) {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  if (!kesto::platform::headless::FindModuleResource(
          kesto::platform::windowing().executableModule(), KESTO_RESOURCE_ID(101), KTEXT("PACK"), data, size)) {
    return false;
  }
  bytes->assign(data, data + size);
  return true;
}

std::unique_ptr<InstallerSystem> MakeSetupSystem() {
  auto system = std::make_unique<PosixSystem>();
  std::vector<std::uint8_t> package;
  if (ModulePackageBytes(&package)) system->SetPackageBytes(std::move(package));
  return system;
}

}  // namespace installer
