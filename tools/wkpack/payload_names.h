// The package name of a payload file: its path below the root in the installer's code page, "\"
// between the parts, or the reason Windows cannot hold it, said in the packager's terms.
#pragma once

#include <filesystem>
#include <string>

namespace wkpack {

// Sets `*name` to the package bytes of `relative` and returns true; or sets `*problem` to
// "PATH: reason" (the character, the part, what Windows would do with it) and returns false.
bool PackageNameOf(const std::filesystem::path& relative, unsigned codePage, std::string* name,
                   std::string* problem);

// `text` with its control characters written as \xNN, for a message.
std::string Visible(const std::string& text);

}  // namespace wkpack
