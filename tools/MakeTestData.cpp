// Writes the test data set: a program folder whose Resources hold the 45
// archives the game opens. Usage: pemblet_make_testdata DIR
#include <cstdio>

#include "tools/lib/TestDataSet.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  if (!tools::WriteTestDataSet(argv[1])) {
    std::fprintf(stderr, "cannot write the test data set into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
