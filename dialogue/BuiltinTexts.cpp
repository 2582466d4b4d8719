/*
 * Maps built-in text numbers to a fixed table that starts at number 4. Numbers below 4, past the
 * table's end, or landing on a null slot give a marker text.
 */
#include "dialogue/BuiltinTexts.h"

#include <iterator>

namespace {

constexpr uint32_t kFirstText = 4;
constexpr const char16_t* kTexts[] = {
    u"You are going to overwrite a saved game!",
    u"You are now leaving Drovelund!",
    u"This change will take effect only after a restart of the game!",
    nullptr,
    nullptr,
    nullptr,
    u"Open",
    u"Close",
    u"Use",
    u"Knock on",
    u"Hold hands with",
    u"Caress",
    u"Fondle",
    u"Grope",
    u"Touch",
    u"Rub",
    u"Push",
};

}  // namespace

std::u16string CBuiltinTexts::GetText(uint32_t id) {
  // For example, id 10 gives index 6, which is "Open"; id 7 lands on a null slot.
  const uint32_t index = id - kFirstText;
  if (id < kFirstText || index >= std::size(kTexts) || kTexts[index] == nullptr) {
    return u"*** NoText! ***";
  }
  return kTexts[index];
}
