#pragma once
// The few texts that are part of the program rather than of the text
// archive: the three message boxes' texts (4 to 6) and the verb words that
// rooms put into verb slot 3 (10 to 20).
#include <cstdint>
#include <string>

#include "resources/Resource.h"

class CBuiltinTexts : public CResource {
 public:
  // "*** NoText! ***" for a number without a text. The table is fixed, so
  // it needs no instance.
  static std::u16string GetText(uint32_t id);
};
