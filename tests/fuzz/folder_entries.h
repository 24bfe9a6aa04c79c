// Emptying a folder between the inputs of a fuzz target, fast and without allocating (a target
// empties its scratch folders thousands of times a second).
#pragma once

#include <string>

namespace installer::tests {

// Removes everything `folder` holds, folders of any mode included (they are given their owner's
// rights first); links are removed, never followed. The folder itself stays.
void RemoveEntriesOf(const std::string& folder);

}  // namespace installer::tests
