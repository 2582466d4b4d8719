// Writes the test data set: a program folder whose Resources hold the
// archives the game opens. Usage: pemblet_make_testdata DIR, or
// pemblet_make_testdata --archives DIR to write only the archives that do
// not depend on the text key into DIR itself (the build's copy for tests).
#include <cstdio>
#include <cstring>

#include "tools/lib/TestDataSet.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--archives") == 0) {
    if (tools::WriteTestDataArchives(argv[2])) return 0;
    std::fprintf(stderr, "cannot write the test data archives into %s\n", argv[2]);
    return 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s [--archives] DIR\n", argv[0]);
    return 2;
  }
  if (!tools::WriteTestDataSet(argv[1])) {
    std::fprintf(stderr, "cannot write the test data set into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
