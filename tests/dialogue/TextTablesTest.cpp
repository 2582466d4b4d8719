// The three tables of the text archive and loading them from the enciphered
// archive.
#include <gtest/gtest.h>

#include "platform/Secrets.h"
#include "platform/Text.h"
#include "tests/TestSupport.h"
#include "tests/dialogue/DatabaseFixture.h"
#include "tests/resources/MemoryFixture.h"
#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/ContainerWriter.h"

namespace {

class TextTablesTest : public test::DatabaseFixture {};
using tools::LinkRecord;
using tools::ObjectNameRecord;
using tools::TextRecord;
using Ids = std::vector<uint32_t>;

// Two records with id 7 merge into one entry. Follow-ups, directives and both effect lists are
// appended. The later record's text, enabled byte, colour and effect object replace the earlier
// ones.
TEST_F(TextTablesTest, TextRecordsFillEveryFieldAndASecondRecordAppends) {
  Fill({.texts = {
            {.id = 7,
             .followUps = {8, 9},
             .enabled = 1,
             .text = "First|second",
             .red = 1,
             .green = 2,
             .blue = 3,
             .voice = "HERO_L05_0123",
             .directives = {{0, 0x106C7}, {9, 0}, {10, 5}},
             .variableEffects = {{0xE0006, 1}, {0xE0007, 0}},
             .textEffects = {{8, 0}, {9, 1}, {10, 2}},
             .effectObject = 0x20A01,
             .effectState = 1},
            {.id = 7, .followUps = {10}, .enabled = 2, .text = "Later", .directives = {{3, 0}}},
            {.id = 8, .enabled = 2, .text = "Disabled"},
        }});
  const CTextEntry* text = database.FindText(7);
  ASSERT_NE(text, nullptr);
  // Follow-ups 8 and 9 come from the first record and 10 from the second, in record order.
  EXPECT_EQ(text->followUps, (Ids{8, 9, 10}));
  // The second record's text, colour and flag win; lists are appended.
  EXPECT_EQ(text->text, u"Later");
  // The second record's enabled byte of 2 reads as 0, the same rule checked on text 8 below.
  EXPECT_EQ(text->enabled, 0u);
  // The second record sets no colour of its own, yet its colour still replaces 1, 2, 3, leaving
  // 0xFF in every channel.
  EXPECT_EQ(text->colour, (CColour{0xFF, 0xFF, 0xFF}));
  ASSERT_EQ(text->directives.size(), 4u);
  // Directive codes are read into kinds: code 0 reads as kind 1, code 9 as kind 10, and code 6 as
  // kind 7 in the hand-laid test.
  EXPECT_EQ(text->directives[0].kind, 1u);
  EXPECT_EQ(text->directives[0].value, 0x106C7u);
  EXPECT_EQ(text->directives[1].kind, 10u);
  EXPECT_EQ(text->directives[2].kind, 0u) << "a code above 9 has no kind";
  EXPECT_EQ(text->directives[3].kind, 3u);
  ASSERT_EQ(text->variableEffects.size(), 2u);
  // Each effect's operation byte reads back one higher: 1 as 2 and 0 as 1 here, and the text
  // effect's 2 as 3.
  EXPECT_EQ(text->variableEffects[0].operation, 2u);
  EXPECT_EQ(text->variableEffects[1].operation, 1u);
  ASSERT_EQ(text->textEffects.size(), 3u);
  EXPECT_EQ(text->textEffects[2].operation, 3u);
  EXPECT_EQ(text->textEffects[2].target, 10u);
  // The second record carries no effect object, and its zero replaces the first record's 0x20A01.
  EXPECT_EQ(text->effectObject, 0u);
  EXPECT_EQ(database.IsTextEnabled(8), 0u) << "an enabled byte of 2 is disabled";

  // A second ParseTexts on the same database adds to what Fill loaded. Red, green, blue of 1, 2, 3
  // compare equal to CColour{3, 2, 1}, so the aggregate lists the channels blue first, as the
  // field-by-field check in the next test confirms.
  const std::vector<uint8_t> first =
      tools::TextTable({{.id = 9, .text = "x", .red = 1, .green = 2, .blue = 3, .voice = "V"}});
  ASSERT_TRUE(database.ParseTexts(first.data(), first.size()));
  EXPECT_EQ(database.FindText(9)->colour, (CColour{3, 2, 1}));
  EXPECT_EQ(database.FindText(9)->voiceReference, u"V");
}

// One record of each table laid out by hand, byte for byte: the writer
// must produce exactly these bytes and the readers must read them so.
TEST_F(TextTablesTest, RecordsLaidOutByHandAreWrittenAndReadAlike) {
  // Each record opens with a four-byte little-endian length counting the bytes after it: 4 id + 5
  // follow-up + 1 + 6 text + 3 colour + 2 voice + 6 + 6 + 6 + 4 + 1 = 44. Counts are single bytes,
  // and strings end in NUL.
  const std::vector<uint8_t> text = {
      44,   0,    0,    0,              // length
      0x07, 0x01, 0,    0,              // id 0x107
      1,    0x08, 0x01, 0,    0,        // one follow-up: 0x108
      1,                                // enabled
      'H',  'i',  '|',  'y',  'o',  0,  // text
      0x11, 0x22, 0x33,                 // red, green, blue
      'V',  0,                          // voice reference
      1,    6,    0xC7, 0x06, 0x01, 0,  // one directive: code 6, 0x106C7
      1,    0x06, 0,    0x0E, 0,    1,  // one variable effect: 0xE0006, set
      1,    0x08, 0x01, 0,    0,    2,  // one text effect: 0x108, swap
      0x01, 0x0A, 0x02, 0,              // effect object 0x20A01
      3,                                // effect state
  };
  // A count byte, then that many NUL-ended names, then the state byte: 4 + 1 + 2 + 3 + 1 = 11.
  const std::vector<uint8_t> name = {
      11,   0,    0,    0,            // length
      0x01, 0x0A, 0x02, 0,            // id 0x20A01
      2,    'a',  0,    'b', 'c', 0,  // two names
      1,                              // initial state
  };
  // A and B take four bytes each, then the response list and two NUL-ended texts: 4 + 4 + 1 + 4 +
  // 5 + 1 = 19.
  const std::vector<uint8_t> link = {
      19,   0,    0,    0,       // length
      2,    0,    0,    0,       // A: verb slot 2
      0x01, 0x0A, 0x02, 0,       // B: object 0x20A01
      1,    0x07, 0x01, 0,   0,  // one response: 0x107
      'O',  'p',  'e',  'n', 0,  // text 1
      0,                         // text 2
  };
  // The writer must reproduce these bytes exactly, so a change to the record layout has to change
  // the writer and these arrays together.
  EXPECT_EQ(tools::TextTable({{.id = 0x107,
                               .followUps = {0x108},
                               .enabled = 1,
                               .text = "Hi|yo",
                               .red = 0x11,
                               .green = 0x22,
                               .blue = 0x33,
                               .voice = "V",
                               .directives = {{6, 0x106C7}},
                               .variableEffects = {{0xE0006, 1}},
                               .textEffects = {{0x108, 2}},
                               .effectObject = 0x20A01,
                               .effectState = 3}}),
            text);
  EXPECT_EQ(tools::ObjectNameTable({{0x20A01, {"a", "bc"}, 1}}), name);
  EXPECT_EQ(tools::LinkTable({{2, 0x20A01, {0x107}, "Open", ""}}), link);

  // The same hand-laid bytes are then parsed, so reader and writer are held to one layout.
  ASSERT_TRUE(database.ParseTexts(text.data(), text.size()));
  ASSERT_TRUE(database.ParseObjectNames(name.data(), name.size()));
  ASSERT_TRUE(database.ParseLinks(link.data(), link.size()));
  const CTextEntry* t = database.FindText(0x107);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text, u"Hi|yo");
  EXPECT_EQ(t->voiceReference, u"V");
  // The numbers of the entry, field after field.
  std::vector<uint32_t> numbers = {t->enabled,     t->colour.red,   t->colour.green,
                                   t->colour.blue, t->effectObject, t->effectState};
  numbers.insert(numbers.end(), t->followUps.begin(), t->followUps.end());
  for (const CDirective& d : t->directives) numbers.insert(numbers.end(), {d.kind, d.value});
  for (const CEffect& e : t->variableEffects)
    numbers.insert(numbers.end(), {e.target, e.operation});
  for (const CEffect& e : t->textEffects) numbers.insert(numbers.end(), {e.target, e.operation});
  // Directive code 6 reads back as kind 7, and the effect operations 1 and 2 read back as 2 and 3.
  EXPECT_EQ(numbers, (Ids{1, 0x11, 0x22, 0x33, 0x20A01, 3,  // flag, colour, effect object
                          0x108,                            // follow-up
                          7, 0x106C7,                       // directive code 6
                          0xE0006, 2,                       // set the variable
                          0x108, 3}));                      // swap with text 0x108
  const CObjectEntry* door = database.FindObject(0x20A01);
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->names, (std::vector<std::u16string>{u"a", u"bc"}));
  EXPECT_EQ(door->state, 1);
  // Verb slot 2 of the link record lands at index 1 of the object's slots.
  EXPECT_EQ(door->slots[1].responses, Ids{0x107});
  EXPECT_EQ(door->slots[1].text1, u"Open");
  EXPECT_EQ(door->slots[1].text2, u"");
}

// Link records are filed by the values of A and B. With A = 2, the link lands in the door's
// slots[1]. With A an object id such as 0xA0001 and B the door, it is found by FindLink(door,
// 0xA0001). With B = 3, it lands under object A and is found by FindLink(key, 3).
TEST_F(TextTablesTest, LinksLandOnSlotsGenericLinksAndUseLinks) {
  Fill({.names = {{0xA0001, {"key"}, 0}, {0x20A01, {"door", "open door"}, 1}},
        .links = {
            {2, 0x20A01, {5, 6}, "Open", "x"},
            {0, 0x20A01, {}, "never", ""},
            {0x20A01, 0, {}, "ignored", ""},
            {0xA0001, 3, {7}, "Use", "on"},
            {0xA0001, 0x20A01, {8}, "Put", "into"},
            {4, 0x20B02, {9}, "Four", ""},
            {2, 0x20A01, {10}, "Push", "y"},
        }});
  const CObjectEntry* door = database.FindObject(0x20A01);
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->state, 1);
  EXPECT_EQ(door->names, (std::vector<std::u16string>{u"door", u"open door"}));
  // The second link to slot 2 appends response 10 after 5 and 6, and replaces both texts with
  // "Push" and "y".
  EXPECT_EQ(door->slots[1].responses, (Ids{5, 6, 10}));
  EXPECT_EQ(door->slots[1].text1, u"Push");
  EXPECT_EQ(door->slots[1].text2, u"y");
  // The link with A = 0 does not fill slots[0]; it is reached through FindLink(door, 0) instead.
  EXPECT_EQ(door->slots[0].responses, Ids{});
  EXPECT_EQ(CGameDatabase::FindLink(door, 0xA0001)->responses, (Ids{8}));
  ASSERT_NE(CGameDatabase::FindLink(door, 0), nullptr) << "A = 0 with B > 5 is a link under 0";
  EXPECT_EQ(database.FindObject(0), nullptr) << "B = 0 is ignored";
  EXPECT_EQ(CGameDatabase::FindLink(database.FindObject(0xA0001), 3)->text1, u"Use");
  // A link names an object the names table lacks: it exists without names.
  const CObjectEntry* other = database.FindObject(0x20B02);
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->names.empty());
  EXPECT_EQ(CGameDatabase::FindLink(other, 4)->responses, (Ids{9}));
}

// A 2047-byte name is kept, while a 2048-byte one becomes the error text. Reading still goes on to
// the third name and the state byte.
TEST_F(TextTablesTest, OverLongStringsBecomeAnErrorTextAndTheRecordGoesOn) {
  Fill({.names = {{0x20A01, {std::string(2047, 'a'), std::string(2048, 'b'), "end"}, 2}}});
  const CObjectEntry* object = database.FindObject(0x20A01);
  ASSERT_EQ(object->names.size(), 3u);
  EXPECT_EQ(object->names[0].size(), 2047u);
  EXPECT_EQ(object->names[1], u"***ERROR: MakeWideString***");
  EXPECT_EQ(object->names[2], u"end");
  EXPECT_EQ(object->state, 2);
  EXPECT_EQ(CGameDatabase::MakeWideString(nullptr), u"***ERROR: MakeWideString***");
  // The single byte 0xE9 widens to U+00E9, one character per byte.
  EXPECT_EQ(CGameDatabase::MakeWideString("caf\xE9"), u"caf\u00E9");
}

// Tables whose framing is broken: each reader refuses them instead of
// reading past the record or the table.
TEST_F(TextTablesTest, DamagedTablesAreRefused) {
  // Each table holds one small intact record; every case patches or cuts its own copy.
  const std::vector<uint8_t> text = tools::TextTable({{.id = 1, .followUps = {2}, .text = "t"}});
  const std::vector<uint8_t> name = tools::ObjectNameTable({{0x20A01, {"door"}, 0}});
  const std::vector<uint8_t> link = tools::LinkTable({{1, 0x20A01, {3}, "Look", ""}});
  using Parse = bool (CGameDatabase::*)(const uint8_t*, size_t);
  struct Case {
    const char* what;
    Parse parse;
    std::vector<uint8_t> table;
    size_t patchAt;  // a byte to change (SIZE_MAX: none)
    uint8_t value;
    size_t cutTo;  // the table's length (SIZE_MAX: whole)
  };
  // In the text table the follow-up count sits at byte 8, after length and id. The "t" sits at
  // byte 14 with its NUL at 15, so a length of 11 ends the record on the "t". In the link table
  // the response count is byte 12, and a length of 18 drops the NUL of the empty text 2. In the
  // name table, one short drops the state byte.
  const Case cases[] = {
      {"length field cut short", &CGameDatabase::ParseTexts, text, SIZE_MAX, 0, 2},
      {"record longer than the table", &CGameDatabase::ParseTexts, text, 0, 0xF0, SIZE_MAX},
      {"body shorter than the id", &CGameDatabase::ParseTexts, text, 0, 3, SIZE_MAX},
      {"follow-up count past the record", &CGameDatabase::ParseTexts, text, 8, 200, SIZE_MAX},
      {"text without its NUL", &CGameDatabase::ParseTexts, text, 0, 11, SIZE_MAX},
      {"name count past the record", &CGameDatabase::ParseObjectNames, name, 8, 9, SIZE_MAX},
      {"record length one short", &CGameDatabase::ParseObjectNames, name, 0, uint8_t(name[0] - 1),
       SIZE_MAX},
      {"response count past the record", &CGameDatabase::ParseLinks, link, 12, 50, SIZE_MAX},
      {"text 2 without its NUL", &CGameDatabase::ParseLinks, link, 0, 18, SIZE_MAX},
      {"table cut inside a record", &CGameDatabase::ParseLinks, link, SIZE_MAX, 0, link.size() - 1},
  };
  // Each case parses into a fresh database built with no game state, so one refusal leaves nothing
  // behind for the next.
  for (const Case& c : cases) {
    std::vector<uint8_t> table = c.table;
    if (c.patchAt != SIZE_MAX) table[c.patchAt] = c.value;
    if (c.cutTo != SIZE_MAX) table.resize(c.cutTo);
    CGameDatabase fresh(nullptr);
    EXPECT_FALSE((fresh.*c.parse)(table.data(), table.size())) << c.what;
  }
  // The intact tables pass, and an empty table is no damage.
  EXPECT_TRUE(database.ParseTexts(text.data(), text.size()));
  EXPECT_TRUE(database.ParseObjectNames(name.data(), name.size()));
  EXPECT_TRUE(database.ParseLinks(link.data(), link.size()));
  // A table of zero bytes has no record to frame and passes.
  EXPECT_TRUE(database.ParseLinks(link.data(), 0));
}

// Archives are written into a temporary directory, and each database in these tests is built on
// m_state.
class TextArchiveTest : public test::MemoryFixture {
 protected:
  // Writes the archive enciphered with the key the program uses.
  std::u16string Write(const std::vector<uint8_t>& image) {
    // The key is fetched on every call and passed as keyText and iv, then handed to
    // ClearTextArchiveKey once the container is written.
    TextArchiveKey key;
    EXPECT_TRUE(GetTextArchiveKey(key));
    // Every call writes to the same file name and returns that path as UTF-16 for Load.
    const std::string path = m_dir / "PW41.mrf";
    EXPECT_TRUE(
        tools::WriteContainer(path, image, reinterpret_cast<const uint8_t*>(key.keyText), key.iv));
    ClearTextArchiveKey(key);
    return Utf8ToWide(path);
  }
  // There is one record per table, and the link points verb slot 1 of the door at text 100, so
  // Load's result can be checked through the object.
  static tools::TextTables Tables() {
    return {.texts = {{.id = 100, .text = "A door.", .voice = "HERO_L05_0001"}},
            .names = {{0x20A01, {"door"}, 0}},
            .links = {{1, 0x20A01, {100}, "Look at", ""}}};
  }

  test::TempDir m_dir;
  CGameState m_state;
};

TEST_F(TextArchiveTest, LoadReadsTheThreeTablesAndBuildsTheKeyMaps) {
  CGameDatabase database(&m_state);
  ASSERT_TRUE(database.Load(Write(tools::TextArchiveImage(Tables()))));
  EXPECT_EQ(database.GetTextCount(), 1u);
  ASSERT_NE(database.FindObject(0x20A01), nullptr);
  EXPECT_EQ(database.FindObject(0x20A01)->slots[0].text1, u"Look at");
  // Load builds a map from voice references to ids; this reference maps to the id composed on the
  // right.
  EXPECT_EQ(database.GetVoiceId(u"HERO_L05_0001"), (1u << 24) | (5u << 16) | 1u);
  // Clear empties the objects and the voice map, so the same lookup then gives 0.
  database.Clear();
  EXPECT_EQ(database.GetObjectCount(), 0u);
  EXPECT_EQ(database.GetVoiceId(u"HERO_L05_0001"), 0u);
}

// A text archive that is missing, enciphered with another key, without one
// of its tables or with a damaged table fails the load and leaves the
// tables empty.
TEST_F(TextArchiveTest, BadArchivesFailTheLoadAndLeaveTheTablesEmpty) {
  const tools::TextTables tables = Tables();
  std::vector<uint8_t> brokenLinks = tools::LinkTable(tables.links);
  // Raising the record's length by one makes it claim a byte the table lacks, the parser's "record
  // longer than the table" case.
  brokenLinks[0] += 1;
  const std::vector<uint8_t> texts = tools::TextTable(tables.texts);
  const std::vector<uint8_t> names = tools::ObjectNameTable(tables.names);
  // The archive holds the text and name tables but no link table entry.
  tools::ArchiveWriter twoTables;
  twoTables.AddEntry(kTextTableEntry, 0, {tools::DataPart(0x0301, texts)});
  twoTables.AddEntry(kObjectNameTableEntry, 0, {tools::DataPart(0x0301, names)});
  struct Case {
    const char* what;
    std::u16string path;
  };
  // The correct tables are written with this key and an all-zero IV instead of the program's key.
  const uint8_t otherKey[16] = {'O', 't', 'h', 'e', 'r', 'K', 'e', 'y',
                                'O', 't', 'h', 'e', 'r', 'K', 'e', 'y'};
  const uint8_t otherIv[16] = {};
  const std::string foreign = m_dir / "foreign.mrf";
  ASSERT_TRUE(tools::WriteContainer(foreign, tools::TextArchiveImage(tables), otherKey, otherIv));
  const Case cases[] = {
      {"missing file", Utf8ToWide(m_dir / "none.mrf")},
      {"another key", Utf8ToWide(foreign)},
      {"no link table", Write(twoTables.Build())},
      {"damaged link table", Write(tools::TextArchiveImage(texts, names, brokenLinks))},
  };
  // Even when the texts and names parsed before the links failed, the failed load leaves both
  // counts at zero.
  for (const Case& c : cases) {
    CGameDatabase database(&m_state);
    EXPECT_FALSE(database.Load(c.path)) << c.what;
    EXPECT_EQ(database.GetObjectCount(), 0u) << c.what;
    EXPECT_EQ(database.GetTextCount(), 0u) << c.what;
  }
  // A key setting that cannot be parsed makes the archive unreadable.
  const std::u16string good = Write(tools::TextArchiveImage(tables));
  // While badKey lives, the setting holds a value that is no key, and loading the archive written
  // with the good key fails.
  test::ScopedEnv badKey("PEMBLET_TEXT_KEY", "not a key");
  CGameDatabase database(&m_state);
  EXPECT_FALSE(database.Load(good));
}

}  // namespace
