#pragma once
// The visible texts that stand in for missing script data, naming the
// identifier that was not found.
#include <cstdint>
#include <string>

std::u16string MissingObjectText(uint32_t id);
std::u16string MissingDestinationText(uint32_t id);
std::u16string NoLinksText(uint32_t id);
std::u16string MissingTextText(uint32_t id);
