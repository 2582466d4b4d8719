#pragma once
// Writes the three tables of the text archive and the enciphered archive
// that holds them, for tests and the test data set.
//
// Each table is a sequence of records {u32 length L, L bytes of body};
// numbers little-endian, strings single-byte and NUL-terminated, counts one
// byte:
//   texts (entry 0x4000001): u32 id; count, count x u32 follow-up ids;
//     enabled byte; text; red, green, blue bytes; voice reference; count,
//     count x {code byte, u32 value}; count, count x {u32 variable id,
//     operation byte}; count, count x {u32 text id, operation byte}; u32
//     effect object; effect state byte.
//   object names (entry 0x4000002): u32 id; count, count x name; initial
//     state byte.
//   links (entry 0x4000003): u32 A; u32 B; count, count x u32 response ids;
//     text 1; text 2.
// The archive holds each table as a data part (magic 0x0301) of its entry.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct DirectiveRecord {
  uint8_t code = 0;  // 0 to 9
  uint32_t value = 0;
};

struct EffectRecord {
  uint32_t id = 0;
  uint8_t operation = 0;  // variables: 0 clear, 1 set; texts: 0 disable, 1 enable, 2 swap
};

struct TextRecord {
  uint32_t id = 0;
  std::vector<uint32_t> followUps{};
  uint8_t enabled = 1;
  std::string text{};
  uint8_t red = 0xFF, green = 0xFF, blue = 0xFF;
  std::string voice{};
  std::vector<DirectiveRecord> directives{};
  std::vector<EffectRecord> variableEffects{};
  std::vector<EffectRecord> textEffects{};
  uint32_t effectObject = 0;
  uint8_t effectState = 0;
};

struct ObjectNameRecord {
  uint32_t id = 0;
  std::vector<std::string> names;
  uint8_t initialState = 0;
};

struct LinkRecord {
  uint32_t a = 0;
  uint32_t b = 0;
  std::vector<uint32_t> responses;
  std::string text1;
  std::string text2;
};

struct TextTables {
  std::vector<TextRecord> texts{};
  std::vector<ObjectNameRecord> names{};
  std::vector<LinkRecord> links{};
};

std::vector<uint8_t> TextTable(const std::vector<TextRecord>& records);
std::vector<uint8_t> ObjectNameTable(const std::vector<ObjectNameRecord>& records);
std::vector<uint8_t> LinkTable(const std::vector<LinkRecord>& records);

// The archive image with the three tables (the container's plaintext), from
// records or from table bytes as they are.
std::vector<uint8_t> TextArchiveImage(const TextTables& tables);
std::vector<uint8_t> TextArchiveImage(const std::vector<uint8_t>& texts,
                                      const std::vector<uint8_t>& names,
                                      const std::vector<uint8_t>& links);
// The enciphered text archive file.
bool WriteTextArchive(const std::string& path, const TextTables& tables, const uint8_t key[16],
                      const uint8_t iv[16]);

}  // namespace tools
