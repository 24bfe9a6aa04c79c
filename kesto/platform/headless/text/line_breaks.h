// Where a line of text may break, as Uniscribe's ScriptBreak marks it (fSoftBreak), which
// DrawTextExW's word breaking asks: after spaces, before and after ideographs, after hyphens;
// never before closing punctuation, after opening punctuation, around quotes and no-break
// spaces, inside numbers or within a run of letters. These are the pair rules of the Unicode
// line breaking algorithm for the classes a Latin and Chinese interface meets; scripts that
// need a dictionary (Thai and the like) break only at spaces.
#pragma once

#include <vector>

namespace kesto::platform::headless {

// One flag per unit: a break is allowed before text[i] (never before the first).
std::vector<bool> SoftBreaks(const char16_t* text, int length);

}  // namespace kesto::platform::headless
