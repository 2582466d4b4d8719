// One dialogue step at a time: effects, follow-ups spoken at once or offered
// as a list, and the way back to earlier lists.
#include <gtest/gtest.h>

#include "tests/dialogue/DatabaseFixture.h"

namespace {

using Ids = std::vector<uint32_t>;

class DialogueWalkTest : public test::DatabaseFixture {
 protected:
  // Steps on from `current` and returns the ids of the lines offered.
  Ids Step(uint32_t current, uint32_t verb) {
    response.currentTextId = current;
    EXPECT_EQ(database.ExecuteAction(0, verb, 0, 0, response), 1);
    Ids ids;
    for (int i = 0; i < response.lineCount; ++i) ids.push_back(response.lines[i].textId);
    return ids;
  }
};

// A node with two choices shows a list; when the chosen branch runs dry the
// walk returns to the node, which shows its last choice as a one-row list.
TEST_F(DialogueWalkTest, AListNodeComesBackWhenABranchRunsDry) {
  Fill({.texts = {{.id = 1, .followUps = {2, 3}, .text = "Hello."},
                  {.id = 2,
                   .followUps = {4},
                   .text = "Who are you?",
                   .red = 2,
                   .voice = "SPEAKER02_L01_0002",
                   .directives = {{3, 0}}},
                  {.id = 3, .text = "Bye.", .red = 3},
                  {.id = 4, .followUps = {2}, .text = "Nobody.|Really."}}});
  EXPECT_EQ(Step(1, VERB_CONTINUE), (Ids{2, 3}));
  EXPECT_EQ(response.kind, RESPONSE_CHOICES);
  EXPECT_EQ(response.colour.red, 3) << "the last choice's colour remains";
  EXPECT_EQ(Line(0), u"Who are you?");
  EXPECT_EQ(response.lines[0].voice, (2u << 24) | (1u << 16) | 2u);
  EXPECT_EQ(response.lines[0].directiveKind, 3u);
  // The player picks 2: its only follow-up is spoken at once, whole lines.
  EXPECT_EQ(Step(2, VERB_CHOSEN), (Ids{4, 4}));
  EXPECT_EQ(response.kind, RESPONSE_LINES);
  EXPECT_TRUE(database.IsVisited(2));
  // 4 leads only to 2, already chosen: back to 1, which shows 3 alone.
  EXPECT_EQ(Step(4, VERB_CONTINUE), (Ids{3}));
  EXPECT_EQ(response.kind, RESPONSE_CHOICES);
  // 3 has no follow-ups: the end, and the bookkeeping is emptied.
  EXPECT_EQ(Step(3, VERB_CHOSEN), Ids{});
  EXPECT_EQ(response.kind, RESPONSE_NOTHING);
  EXPECT_FALSE(database.IsVisited(2));
  EXPECT_EQ(database.PopNode(false), nullptr);
  EXPECT_FALSE(database.IsChoiceNode(database.FindText(1)));
}

TEST_F(DialogueWalkTest, ATextWithoutFollowUpsEndsEvenWithListsLeftBehind) {
  Fill({.texts = {{.id = 1, .followUps = {2, 3}, .text = "Hello."},
                  {.id = 2, .text = "Stop."},
                  {.id = 3, .text = "Other."}}});
  EXPECT_EQ(Step(1, VERB_CONTINUE), (Ids{2, 3}));
  EXPECT_EQ(Step(2, VERB_CHOSEN), Ids{});
  EXPECT_EQ(response.kind, RESPONSE_NOTHING);
  EXPECT_EQ(database.PopNode(false), nullptr);
}

TEST_F(DialogueWalkTest, OneChoiceIsSpokenAtOnceAndMoreThanTwentyToo) {
  tools::TextRecord many{.id = 1, .text = "Many."};
  tools::TextTables tables;
  for (uint32_t id = 100; id < 121; ++id) {
    many.followUps.push_back(id);
    tables.texts.push_back({.id = id, .text = "Choice"});
  }
  tables.texts.push_back(many);
  tables.texts.push_back({.id = 2, .followUps = {0, 3, 4}, .text = "One."});
  tables.texts.push_back({.id = 3, .text = "Three."});
  tables.texts.push_back({.id = 4, .enabled = 0, .text = "Off."});
  Fill(tables);
  EXPECT_EQ(Step(1, VERB_CONTINUE), (Ids{100}));
  EXPECT_EQ(response.kind, RESPONSE_LINES);
  EXPECT_EQ(Step(2, VERB_CONTINUE), (Ids{3}));
  EXPECT_EQ(response.kind, RESPONSE_LINES);
  uint32_t out[20];
  EXPECT_EQ(database.CollectChoices(*database.FindText(1), out, 20, 1), -1);
  EXPECT_EQ(out[19], 119u);
  // Without force, a disabled node offers nothing.
  database.SetTextEnabled(1, 0);
  EXPECT_EQ(database.CollectChoices(*database.FindText(1), out, 20, 0), 0);
}

TEST_F(DialogueWalkTest, EffectsFireWhenTheDialogueMovesOnAndEndStillAppliesThem) {
  state.SetVar(0xE0007, 5);
  Fill({.texts = {{.id = 1,
                   .followUps = {2},
                   .text = "Effects.",
                   .variableEffects = {{0xE0006, 1}, {0xE0007, 0}, {0xE0008, 7}},
                   .textEffects = {{2, 0}, {3, 1}, {4, 2}, {999, 1}},
                   .effectObject = 0x20A01,
                   .effectState = 1},
                  {.id = 2, .text = "Two."},
                  {.id = 3, .enabled = 0, .text = "Three."},
                  {.id = 4, .enabled = 0, .text = "Four."}},
        .names = {{0x20A01, {"door", "open door"}, 0}}});
  EXPECT_EQ(Step(1, VERB_END), Ids{});
  EXPECT_EQ(response.kind, RESPONSE_NOTHING);
  EXPECT_EQ(state.GetVar(0xE0006), 1);
  EXPECT_EQ(state.GetVar(0xE0007), 0);
  EXPECT_FALSE(state.HasVar(0xE0008)) << "an unknown operation does nothing";
  EXPECT_EQ(database.IsTextEnabled(2), 0u);
  EXPECT_EQ(database.IsTextEnabled(3), 1u);
  // The swap: text 4 takes text 1's flag and text 1 text 4's.
  EXPECT_EQ(database.IsTextEnabled(4), 1u);
  EXPECT_EQ(database.IsTextEnabled(1), 0u);
  EXPECT_EQ(database.FindObject(0x20A01)->state, 1);
  EXPECT_EQ(database.FindText(999), nullptr);

  // A step from a text that does not exist says so and ends nothing else.
  EXPECT_EQ(Step(77, VERB_CONTINUE), Ids{});
  EXPECT_EQ(response.kind, RESPONSE_NOTHING);
  EXPECT_EQ(Line(), u"### TextID 0x0000004D not found! ###");
}

}  // namespace
