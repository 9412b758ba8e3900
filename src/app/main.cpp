#include <cstdio>

int main() {
  std::puts("Harbour Siege");
  return 0;
}
