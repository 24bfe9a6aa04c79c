// The demo package's main program: it only says that it runs.
#include <cstdio>

int main() {
  std::puts("KORVANTA demo program: installed and running");
  return 0;
}
