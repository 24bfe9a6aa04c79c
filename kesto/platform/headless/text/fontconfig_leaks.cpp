// For sanitizer builds: fontconfig, through which the font lookup (font_faces.cpp) finds font
// files, keeps its configuration and font patterns for the life of the process in ways
// LeakSanitizer cannot follow, so they would be reported as leaks at exit although nothing is
// lost. The sanitizer asks for this list at start.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
