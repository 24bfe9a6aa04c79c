// What the headless rendering backend tells tests beyond the rendering contract.
#pragma once

namespace kesto::platform::headless {

// startup() calls not yet matched by shutdown().
int renderingStartups();

}  // namespace kesto::platform::headless
