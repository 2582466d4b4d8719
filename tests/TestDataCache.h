#pragma once
// The test data set for a test's own folder. Writing it takes a while (its
// sounds are encoded by an outside program), and every test runs in a
// process of its own, so it is made once per build of the test binary and
// text key, kept beside the binary, and copied from there.
#include <string>

namespace test {

// Writes DIR/Resources as tools::WriteTestDataSet does; false when that
// fails.
bool WriteTestDataSet(const std::string& dir);

}  // namespace test
