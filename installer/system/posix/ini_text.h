// The text of an INI file as WritePrivateProfileStringA edits it, for the stand-ins of the
// system layer on platforms without that call.
#pragma once

#include <string>

namespace installer {

// `content` with `key` of `section` set to `value`, all of them text in code page `codePage`,
// read as Windows reads an INI file:
//   - a line ends at LF, CR LF or a CR alone;
//   - a line that starts with "[" (after blanks) and holds a "]" is a section's header, the name
//     between the "[" and the last "]"; lines before the first header belong to no section;
//   - any other line that is not blank is a key: the text before its first "=" (the whole line
//     when it has none);
//   - names lose their blanks (spaces and tabs) at both ends, and are compared without regard to
//     the case of letters; a name repeated counts only the first time.
// The first such key of the first such section gets the value and keeps its spelling; a key not
// there goes after the section's last line that is not blank; a section not there goes at the
// end. Every other line stays as it was, its line end included; new lines end with "\r\n".
std::string EditedIniText(const std::string& content, const std::string& section,
                          const std::string& key, const std::string& value, unsigned codePage);

}  // namespace installer
