// What the objects a toolkit fuzzer makes run when the toolkit calls them: one callback for every
// window and element, one timer function. Inside a paint the callback draws on the surface with
// the drawing functions; at other messages it may call any function, destroying what it is
// called for included, and answer 0 or not. Both read their choices from the running session.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kesto/kesto.h"

namespace kesto::tests {

int KESTO_API FuzzCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam);
int KESTO_API FuzzTimerProc(HGUI target, int id, HGUI timer);

// Paths for the functions that read or write files: pictures of the tree's fixtures (read only),
// then a folder of the session's own (removed at exit), files to write in it, a missing folder.
const std::vector<std::u16string>& FuzzPaths();
// The first of FuzzPaths() that may be written: the ones before it are the tree's own files.
inline constexpr std::size_t kFirstWritablePath = 4;

}  // namespace kesto::tests
