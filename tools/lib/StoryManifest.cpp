/*
 * StoryTexts walks every room of AllStoryRooms in list order. Each row contributes its names, one
 * link to its first text, and one TextRecord per text, which Record builds from the StoryText
 * fields.
 */
#include "tools/lib/StoryManifest.h"

#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Directive codes: 0 a character speaks, 2 the hero with talk variant 0;
// 1 and 6 the same with the room's line hooks.
constexpr uint8_t kCharacterSays = 0;
constexpr uint8_t kHeroSays = 2;
constexpr uint8_t kCharacterSaysHooked = 1;
constexpr uint8_t kHeroSaysHooked = 6;

TextRecord Record(const StoryText& text) {
  TextRecord record{.id = text.id,
                    .followUps = text.followUps,
                    .enabled = uint8_t(text.enabled ? 1 : 0),
                    .text = text.words,
                    .voice = text.voice};
  // Speaker 0, the hero, takes code 2 or 6; any other speaker takes 0 or 1, and hooked picks the
  // second code of each pair.
  const uint8_t code = text.speaker == 0 ? (text.hooked ? kHeroSaysHooked : kHeroSays)
                                         : (text.hooked ? kCharacterSaysHooked : kCharacterSays);
  // The directives are built from the words, the chosen code and the speaker clip.
  record.directives = LineDirectives(text.words, code, text.speaker);
  // Each raised variable gets an effect setting it to 1.
  for (uint32_t variable : text.raises) record.variableEffects.push_back({variable, 1});
  // Disable effects are added before enable effects, each list in its given order.
  for (uint32_t id : text.disables) record.textEffects.push_back({id, 0});
  for (uint32_t id : text.enables) record.textEffects.push_back({id, 1});
  return record;
}

}  // namespace

std::vector<StoryRoom> AllStoryRooms() {
  // This order is the order in which texts, names and links leave StoryTexts; a room function
  // missing from this list contributes nothing.
  return {StoryRoom20006(),  StoryRoom20007(),   StoryRoom20008(),  StoryRoom20009(),
          StoryRoom2000A(),  StoryRoom2000B(),   StoryRoom80003(),  StoryRoom40001(),
          StoryRoom20003(),  StoryRoom100002(),  StoryRoom10006(),  StoryRoom20001(),
          StoryRoom20002(),  StoryRoom20005(),   StoryRoom20004(),  StoryRoom400002(),
          StoryRoom80001(),  StoryRoom400006(),  StoryRoom800003(), StoryRoom800001(),
          StoryRoom800002(), StoryRoom1000001(), StoryRoom800006(), StoryRoom800007(),
          StoryRoom800005(), StoryRoom10002(),   StoryRoom10004(),  StoryRoom10003(),
          StoryRoom400001(), StoryRoom10005()};
}

TextTables StoryTexts() {
  TextTables tables;
  for (const StoryRoom& room : AllStoryRooms()) {
    for (const StoryRow& row : room.rows) {
      // A name goes in each time a row gives one, so a name repeated across rows appears more than
      // once.
      if (row.name != nullptr) tables.names.push_back({row.character, {row.name}, 0});
      if (row.itemName != nullptr) tables.names.push_back({row.item, {row.itemName}, 0});
      // A row without texts adds only its names.
      if (row.texts.empty()) continue;
      if (row.verb == kStoryUseWith) {
        // A use-with link is keyed by the item and the character and labelled "Use" ... "with".
        tables.links.push_back({row.item, row.character, {row.texts.front().id}, "Use", "with"});
      } else if (row.verb != kStorySaid) {
        // Talk and use links are keyed by the verb itself; any verb other than kStoryUse is
        // labelled "Talk to".
        tables.links.push_back({row.verb,
                                row.character,
                                {row.texts.front().id},
                                row.verb == kStoryUse ? "Use" : "Talk to",
                                ""});
      }
      for (const StoryText& text : row.texts) tables.texts.push_back(Record(text));
    }
  }
  return tables;
}

}  // namespace tools
