#pragma once
// A process that ends with a failure code must have ended by its own choice:
// under a sanitizer, a report also ends it with a failure code (the address
// sanitizer's is 1), which would pass for the expected failure.
#include <gmock/gmock.h>

#include <string>

namespace test {

inline ::testing::Matcher<const std::string&> NoSanitizerReport() {
  using ::testing::HasSubstr;
  return ::testing::Not(::testing::AnyOf(HasSubstr("Sanitizer"), HasSubstr("runtime error")));
}

}  // namespace test
