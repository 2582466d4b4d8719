/*
 * Builds the placeholder texts shown for missing script data: each puts a fixed phrase and the
 * identifier, as eight uppercase hex digits, between "###" markers and widens it from UTF-8.
 */
#include "dialogue/MissingText.h"

#include <cstdio>

#include "platform/Text.h"

namespace {

std::u16string Format(const char* what, uint32_t id, const char* tail) {
  char text[96];
  std::snprintf(text, sizeof text, "### %s 0x%08X %s ###", what, id, tail);
  return Utf8ToWide(text);
}

}  // namespace

std::u16string MissingObjectText(uint32_t id) { return Format("ObjectID", id, "not found!"); }

std::u16string MissingDestinationText(uint32_t id) {
  return Format("Destination ObjectID", id, "not found!");
}

std::u16string NoLinksText(uint32_t id) {
  return Format("No valid links for DestObjectID", id, "found!");
}

std::u16string MissingTextText(uint32_t id) { return Format("TextID", id, "not found!"); }
