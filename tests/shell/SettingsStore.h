#pragma once
// Reads and writes the game's settings key directly, as another program
// (or an earlier run) would have left it.
#include <gtest/gtest.h>

#include "platform/Registry.h"

namespace test {

inline constexpr char16_t kSettingsKey[] = u"Software\\Q-Varnex\\PembletWistaine PDA";

inline void StoreSetting(const char16_t* name, uint32_t value) {
  CRegKey key;
  ASSERT_TRUE(key.Create(kSettingsKey));
  ASSERT_TRUE(key.SetDWORDValue(name, value));
}

inline uint32_t StoredSetting(const char16_t* name) {
  CRegKey key;
  uint32_t value = 0xDEAD;
  EXPECT_TRUE(key.Create(kSettingsKey));
  EXPECT_TRUE(key.QueryDWORDValue(name, value)) << "missing value";
  return value;
}

}  // namespace test
