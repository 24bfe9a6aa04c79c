// setup.exe's command line, for rollouts:
//
//   setup.exe [/S] [/DESKTOP=0|1] [/QUICKLAUNCH=0|1] [/D=<folder>]   and   setup.exe /?
//
// /S installs with no window at all; /D= takes the rest of the command line as the folder,
// spaces included, as installers on Windows conventionally do (so it comes last), or the quoted
// text when the whole switch is quoted ("/D=C:\Program Files\Talvo"); /DESKTOP and
// /QUICKLAUNCH choose the two shortcuts. What is not given is the wizard's default. Without /S
// the same switches preset the wizard's page 1. The switches' names are taken in either case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace installer {

struct SetupOptions {
  bool unattended = false;  // /S
  bool help = false;        // /?
  std::optional<std::u16string> directory;
  std::optional<bool> desktopLink;
  std::optional<bool> quickLaunchLink;
  // The first argument that is not one of the above, or empty.
  std::u16string notUnderstood;
};

// The arguments after the program's name, as Windows passes them (one string).
SetupOptions ParseSetupArguments(std::u16string_view arguments);

// True when there are no arguments at all: setup then reads nothing of its command line.
bool NoArguments(std::u16string_view arguments);

}  // namespace installer
