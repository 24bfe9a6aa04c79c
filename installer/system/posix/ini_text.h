// The text of an INI file as WritePrivateProfileStringA edits it, for the stand-ins of the
// system layer on platforms without that call.
#pragma once

#include <string>

namespace installer {

// `content` with `key` of `section` set to `value`: the first such key of the section (names
// compared without regard to ASCII case) gets the value and keeps its spelling; a key not there
// goes after the section's last line that is not blank; a section not there goes at the end.
// Lines keep their own ends; new lines end with "\r\n".
std::string EditedIniText(const std::string& content, const std::string& section,
                          const std::string& key, const std::string& value);

}  // namespace installer
