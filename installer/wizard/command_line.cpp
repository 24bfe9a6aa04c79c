#include "installer/wizard/command_line.h"

namespace installer {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

// `text` begins with `prefix` (ASCII upper case), in either case.
bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (Upper(text[i]) != prefix[i]) return false;
  }
  return true;
}

// A switch "/NAME=0" or "/NAME=1".
bool ReadFlag(std::u16string_view token, std::u16string_view name, std::optional<bool>* flag) {
  if (token.size() != name.size() + 1 || !StartsWith(token, name)) return false;
  const char16_t value = token.back();
  if (value != u'0' && value != u'1') return false;
  *flag = value == u'1';
  return true;
}

std::u16string_view WithoutQuotes(std::u16string_view text) {
  if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"') {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

}  // namespace

bool NoArguments(std::u16string_view arguments) {
  for (char16_t c : arguments) {
    if (!IsBlank(c)) return false;
  }
  return true;
}

SetupOptions ParseSetupArguments(std::u16string_view arguments) {
  SetupOptions options;
  std::size_t at = 0;
  while (at < arguments.size()) {
    while (at < arguments.size() && IsBlank(arguments[at])) ++at;
    if (at == arguments.size()) break;
    const std::u16string_view rest = arguments.substr(at);
    if (StartsWith(rest, u"/D=")) {
      // The folder is the rest of the line, spaces included; trailing blanks are dropped, and
      // quotes around it too.
      std::u16string_view folder = rest.substr(3);
      while (!folder.empty() && IsBlank(folder.back())) folder.remove_suffix(1);
      options.directory = std::u16string(WithoutQuotes(folder));
      break;
    }
    std::size_t end = at;
    if (arguments[at] == u'"') {
      end = arguments.find(u'"', at + 1);
      end = end == std::u16string_view::npos ? arguments.size() : end + 1;
    } else {
      while (end < arguments.size() && !IsBlank(arguments[end])) ++end;
    }
    const std::u16string_view token = WithoutQuotes(arguments.substr(at, end - at));
    at = end;
    if (StartsWith(token, u"/D=")) {
      // Quoted whole, as a program that quotes an argument with spaces passes it: the folder is
      // the quoted text.
      options.directory = std::u16string(token.substr(3));
    } else if (token.size() == 2 && StartsWith(token, u"/S")) {
      options.unattended = true;
    } else if (token == u"/?") {
      options.help = true;
    } else if (!ReadFlag(token, u"/DESKTOP=", &options.desktopLink) &&
               !ReadFlag(token, u"/QUICKLAUNCH=", &options.quickLaunchLink) &&
               options.notUnderstood.empty()) {
      options.notUnderstood = std::u16string(token);
    }
  }
  return options;
}

}  // namespace installer
