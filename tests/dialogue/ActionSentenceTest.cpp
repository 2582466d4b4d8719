// Captions, verb responses, item uses and the script operations on the
// tables.
#include <gtest/gtest.h>

#include "dialogue/BuiltinTexts.h"
#include "tests/dialogue/DatabaseFixture.h"

namespace {

// These are the object ids in the tables; 0x20B00 and 0xA0099, used below, are absent from them
// and drive the not-found paths.
constexpr uint32_t kSentenceDoor = 0x20A01;
constexpr uint32_t kSentenceKey = 0xA0001;
constexpr uint32_t kCoin = 0xA0002;

class ActionSentenceTest : public test::DatabaseFixture {
 protected:
  void SetUp() override {
    // The door's names are picked by its state (0 gives door, 1 gives open door); the links keyed
    // 1 and 3 answer the door's verb slots, the key-to-door link is a use link, and the coin's
    // links keyed 2 and 5 serve any target.
    Fill({.texts = {{.id = 10, .text = "Locked.", .directives = {{2, 0}}},
                    {.id = 11, .text = "Open now.", .directives = {{2, 0}}},
                    {.id = 12, .text = "Third.", .directives = {{2, 0}}},
                    {.id = 20, .text = "Generic two."},
                    {.id = 21, .text = "Generic five."},
                    {.id = 30, .text = ""}},
          .names = {{kSentenceDoor, {"door", "open door"}, 0},
                    {kSentenceKey, {"key"}, 0},
                    {kCoin, {"coin"}, 0}},
          .links = {{1, kSentenceDoor, {10}, "Look at", ""},
                    {3, kSentenceDoor, {10, 11, 12}, "Open", ""},
                    {kSentenceKey, kSentenceDoor, {11}, "Put", "into"},
                    {kCoin, 2, {20}, "Throw", "at"},
                    {kCoin, 5, {21}, "Roll", "to"}}});
  }
  // Checks that the build reports a single line and returns its text; a failed EXPECT here marks
  // the test failed but still returns the line.
  std::u16string Sentence(uint32_t a, uint32_t verb, uint32_t b, uint32_t flags = 0) {
    EXPECT_EQ(database.BuildActionSentence(a, verb, b, flags, response), 1);
    EXPECT_EQ(response.kind, RESPONSE_LINES);
    EXPECT_EQ(response.lineCount, 1);
    return Line();
  }
};

TEST_F(ActionSentenceTest, CaptionsNameTheObjectWithItsVerbOrItsItem) {
  EXPECT_EQ(Sentence(kSentenceDoor, VERB_NAME, 0), u"door");
  EXPECT_EQ(Sentence(kSentenceDoor, VERB_SLOT1, 0), u"Look at door");
  EXPECT_EQ(Sentence(kSentenceDoor, VERB_SLOT3, 0), u"Open door");
  EXPECT_EQ(Sentence(kSentenceDoor, VERB_USE_WITH, 0), u"Use door");
  EXPECT_EQ(Sentence(kSentenceKey, VERB_USE_WITH, kSentenceDoor), u"Put key into door");
  // 0x12 picks Throw from link 2 and 0x10 picks Roll from link 5; 0x01 matches neither coin link,
  // so the sentence is the error text naming the door's id.
  EXPECT_EQ(Sentence(kCoin, VERB_USE_WITH, kSentenceDoor, 0x12), u"Throw coin at door");
  EXPECT_EQ(Sentence(kCoin, VERB_USE_WITH, kSentenceDoor, 0x10), u"Roll coin to door");
  EXPECT_EQ(Sentence(kCoin, VERB_USE_WITH, kSentenceDoor, 0x01),
            u"### No valid links for DestObjectID 0x00020A01 found! ###");
  EXPECT_EQ(Sentence(0x20B00, VERB_NAME, 0), u"### ObjectID 0x00020B00 not found! ###");
  database.SetObjectState(kSentenceDoor, 1);
  EXPECT_EQ(Sentence(kSentenceDoor, VERB_NAME, 0), u"open door");
  // A state the names do not cover shows no name.
  database.SetObjectState(kSentenceDoor, 5);
  EXPECT_EQ(Sentence(kSentenceDoor, VERB_NAME, 0), u"");
  response.lines[0].text = u"kept";
  // VERB_CONTINUE builds nothing and returns 0, leaving the response's earlier line as it was.
  EXPECT_EQ(database.BuildActionSentence(kSentenceDoor, VERB_CONTINUE, 0, 0, response), 0);
  EXPECT_EQ(Line(), u"kept");
}

TEST_F(ActionSentenceTest, UseLinksPreferTheTargetsThenTheItemsThenGenericOnes) {
  EXPECT_EQ(database.FindUseLink(kSentenceKey, kSentenceDoor, 0)->text1, u"Put");
  // Flags 0x12: generic link 2 comes before link 5.
  EXPECT_EQ(database.FindUseLink(kCoin, kSentenceDoor, 0x12)->text1, u"Throw");
  EXPECT_EQ(database.FindUseLink(kCoin, kSentenceDoor, 0x10)->text1, u"Roll");
  // In binary 0x12 is 10010 and 0x10 is 10000; 0x0D is 1101, shares no bit with either, and finds
  // no coin link.
  EXPECT_EQ(database.FindUseLink(kCoin, kSentenceDoor, 0x0D), nullptr);
  EXPECT_EQ(database.FindUseLink(kCoin, 0x20B00, 0x12), nullptr);
  EXPECT_EQ(database.FindUseLink(0xA0099, kSentenceDoor, 0x12), nullptr);
}

TEST_F(ActionSentenceTest, VerbResponsesSkipDisabledTextsAndStayOnTheLastAnswer) {
  // With text 10 disabled the search moves past it to 11, and the cursor keeps index 1, so the
  // next call answers 11 again.
  database.SetTextEnabled(10, 0);
  ASSERT_EQ(database.ExecuteAction(kSentenceDoor, VERB_SLOT3, 0, 0, response), 1);
  EXPECT_EQ(response.kind, RESPONSE_LINES);
  EXPECT_EQ(Line(), u"Open now.");
  EXPECT_EQ(response.lines[0].textId, 11u);
  EXPECT_EQ(response.lines[0].directiveKind, uint32_t(TALK_HERO));
  EXPECT_EQ(database.FindObject(kSentenceDoor)->slots[2].responseCursor, 1);
  database.ExecuteAction(kSentenceDoor, VERB_SLOT3, 0, 0, response);
  EXPECT_EQ(Line(), u"Open now.");
  database.SetTextEnabled(11, 0);
  // Only once 11 is disabled does the cursor move on to 12.
  database.ExecuteAction(kSentenceDoor, VERB_SLOT3, 0, 0, response);
  EXPECT_EQ(Line(), u"Third.");
  // Nothing left: the answer ends any conversation.
  database.SetTextEnabled(12, 0);
  database.MarkVisited(99);
  // It still returns 1 with RESPONSE_NOTHING, and it clears the visited mark set just before.
  EXPECT_EQ(database.ExecuteAction(kSentenceDoor, VERB_SLOT3, 0, 0, response), 1);
  EXPECT_EQ(response.kind, RESPONSE_NOTHING);
  EXPECT_EQ(response.lineCount, 0);
  EXPECT_FALSE(database.IsVisited(99));

  database.SetTextEnabled(11, 1);
  // With 11 enabled again the key's use link answers with it; the error lines name the missing
  // target or object in eight hex digits.
  database.ExecuteAction(kSentenceKey, VERB_USE_WITH, kSentenceDoor, 0, response);
  EXPECT_EQ(Line(), u"Open now.");
  database.ExecuteAction(kCoin, VERB_USE_WITH, kSentenceDoor, 0x01, response);
  EXPECT_EQ(Line(), u"### No valid links for DestObjectID 0x00020A01 found! ###");
  database.ExecuteAction(kSentenceKey, VERB_USE_WITH, 0x20B00, 0, response);
  EXPECT_EQ(Line(), u"### Destination ObjectID 0x00020B00 not found! ###");
  database.ExecuteAction(0, VERB_SLOT1, 0, 0, response);
  EXPECT_EQ(Line(), u"### ObjectID 0x00000000 not found! ###");
  // Neither VERB_NAME nor verb 9 is an action here, so both return 0.
  EXPECT_EQ(database.ExecuteAction(kSentenceDoor, VERB_NAME, 0, 0, response), 0);
  EXPECT_EQ(database.ExecuteAction(kSentenceDoor, 9, 0, 0, response), 0);
}

// The cursor is a byte: a list of 300 disabled answers ends the search at
// the cursor's last value instead of wrapping round for ever.
TEST_F(ActionSentenceTest, TheResponseCursorStopsAtItsLastValue) {
  CLinkEntry link;
  for (uint32_t i = 0; i < 300; ++i) link.responses.push_back(10);
  database.SetTextEnabled(10, 0);
  EXPECT_EQ(database.NextResponse(link), 0u);
  EXPECT_EQ(link.responseCursor, 255);
  // An enabled text at index 255, where the cursor rests, is found on the next call.
  link.responses[255] = 11;
  EXPECT_EQ(database.NextResponse(link), 11u);
  // A short list: past the end the cursor rests behind the last answer.
  CLinkEntry shortList;
  shortList.responses = {10, 10};
  EXPECT_EQ(database.NextResponse(shortList), 0u);
  EXPECT_EQ(shortList.responseCursor, 2);
  EXPECT_EQ(database.NextResponse(shortList), 0u);
}

TEST_F(ActionSentenceTest, TextResponsesSplitLinesAndSayWhatIsMissing) {
  // Text 30 from SetUp is still found below, so this Fill adds to the tables.
  Fill({.texts = {{.id = 40,
                   .text = "One|Two|",
                   .red = 9,
                   .voice = "HERO_L05_0123",
                   .directives = {{0, 0x106C7}, {6, 0}}},
                  {.id = 41, .text = "A|B|C", .directives = {{2, 0}}},
                  {.id = 42, .enabled = 0, .text = "Off", .red = 7}}});
  database.GetTextResponse(40, response);
  EXPECT_EQ(response.kind, RESPONSE_LINES);
  ASSERT_EQ(response.lineCount, 2);
  EXPECT_EQ(response.colour.red, 9);
  // The voice name packs into one value: the speaker part gives 1 in the top byte, L05 gives 5 in
  // bits 16 to 23 and 0123 gives 123 in the low bits.
  const uint32_t voice = (1u << 24) | (5u << 16) | 123u;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(response.lines[i].textId, 40u);
    EXPECT_EQ(response.lines[i].voice, voice);
    EXPECT_EQ(response.lines[i].lineIndex, i);
  }
  EXPECT_EQ(Line(0), u"One");
  EXPECT_EQ(Line(1), u"Two");
  // Directive kinds come out one above the table's values, so 0 gives 1 and 6 gives 7, and the
  // second line takes the second directive.
  EXPECT_EQ(response.lines[0].directiveKind, 1u);
  EXPECT_EQ(response.lines[0].directiveValue, 0x106C7u);
  EXPECT_EQ(response.lines[1].directiveKind, 7u);
  // Lines without a directive are said like a caption.
  database.GetTextResponse(41, response);
  ASSERT_EQ(response.lineCount, 3);
  // Text 41 has only one directive, so its third line gets none.
  EXPECT_EQ(response.lines[2].directiveKind, uint32_t(TALK_NONE));
  EXPECT_EQ(response.lines[2].directiveValue, 0u);

  database.GetTextResponse(30, response);
  // An empty text gives no lines but still records its id in the first line.
  EXPECT_EQ(response.kind, RESPONSE_EMPTY);
  EXPECT_EQ(response.lineCount, 0);
  EXPECT_EQ(response.lines[0].textId, 30u);
  database.GetTextResponse(42, response);
  // A disabled text gives nothing to say, yet its colour is still set.
  EXPECT_EQ(response.kind, RESPONSE_NOTHING);
  EXPECT_EQ(response.colour.red, 7);
  EXPECT_EQ(Line(), u"");
  database.GetTextResponse(43, response);
  // 43 is 0x2B, shown as eight hex digits.
  EXPECT_EQ(Line(), u"### TextID 0x0000002B not found! ###");
}

// A text of more pieces than a response holds is cut, never written past
// the response's lines.
TEST_F(ActionSentenceTest, ALongTextIsCutToTwentyLines) {
  std::string text;
  for (int i = 0; i < 25; ++i) text += "L" + std::to_string(i) + "|";
  Fill({.texts = {{.id = 50, .text = text}}});
  database.GetTextResponse(50, response);
  // The 25 pieces are cut to kMaxTalkLines, and the last one kept is L19 at index 19.
  ASSERT_EQ(response.lineCount, kMaxTalkLines);
  EXPECT_EQ(Line(19), u"L19");
  EXPECT_EQ(response.lines[19].lineIndex, 19);
  CTalkLine lines[kMaxTalkLines];
  // An empty text splits into 0 pieces, and a||b splits into 3 with an empty middle one, while a
  // single trailing bar, as in One|Two| above, adds none.
  EXPECT_EQ(database.SplitLines(lines, u"", u"HERO_L05_0001"), 0);
  EXPECT_EQ(database.SplitLines(lines, u"a||b", u""), 3);
  EXPECT_EQ(lines[1].text, u"");
}

TEST_F(ActionSentenceTest, ScriptOperationsIgnoreIdentifiersTheTablesLack) {
  // Each of these three calls names an id the tables lack and changes nothing, as the lookups
  // below show.
  database.SetTextEnabled(999, 1);
  database.SetObjectState(0x20B00, 1);
  database.SetVerbText3(0x20B00, 10);
  EXPECT_EQ(database.FindText(999), nullptr);
  EXPECT_EQ(database.FindObject(0x20B00), nullptr);
  EXPECT_EQ(database.IsTextEnabled(999), 0u);
  // SetVerbText3 sets slot 3's verb from the built-in texts: 11 reads Close, and 7 has no built-in
  // text, so that verb is the placeholder.
  database.SetVerbText3(kSentenceDoor, 11);
  EXPECT_EQ(Sentence(kSentenceDoor, VERB_SLOT3, 0), u"Close door");
  database.SetVerbText3(kSentenceDoor, 7);
  EXPECT_EQ(Sentence(kSentenceDoor, VERB_SLOT3, 0), u"*** NoText! *** door");
}

TEST(BuiltinTextsTest, NumbersFourToTwentyHaveTextsTheRestNone) {
  EXPECT_EQ(CBuiltinTexts::GetText(4), u"You are going to overwrite a saved game!");
  EXPECT_EQ(CBuiltinTexts::GetText(6),
            u"This change will take effect only after a restart of the game!");
  EXPECT_EQ(CBuiltinTexts::GetText(10), u"Open");
  EXPECT_EQ(CBuiltinTexts::GetText(20), u"Push");
  // 7, 8 and 9 fall inside four to twenty, yet they also give the placeholder.
  for (uint32_t id : {0u, 3u, 7u, 8u, 9u, 21u, 0xFFFFFFFFu}) {
    EXPECT_EQ(CBuiltinTexts::GetText(id), u"*** NoText! ***") << id;
  }
}

}  // namespace
