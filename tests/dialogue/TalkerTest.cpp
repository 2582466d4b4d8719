// The talk controller in a running scene: line timing, skipping, the
// room's line hooks, conversations with choice lists picked by pen, what a
// conversation takes from the player and gives back, and lip sync.
#include <gtest/gtest.h>

#include <set>

#include "dialogue/MissingText.h"
#include "objects/TextLabel.h"
#include "tests/dialogue/TalkerFixture.h"
#include "tools/lib/TestSounds.h"

namespace {

using talktest::TalkFrame;

constexpr uint32_t HeroVoice(uint32_t number) { return 1u << 24 | 5u << 16 | number; }

// Texts of the tests.
constexpr uint32_t kThreeLines = 10;
constexpr uint32_t kVoiced = 11;
constexpr uint32_t kHooked = 12;
constexpr uint32_t kLipSync = 20;
constexpr uint32_t kGreeting = 1;
const std::u16string kLine25 = u"Twenty-five characters ok";
const std::u16string kLine10 = u"Ten chars.";

// Directive codes of the text archive.
constexpr uint8_t kCodeHeroHooked = 6;  // the hero, with the room's line hooks

class SpeakingTest : public talktest::TalkerTest {
 protected:
  tools::TextTables Texts() override {
    return {.texts = {
                {.id = kThreeLines, .text = "Twenty-five characters ok|Ten chars.|Last one"},
                {.id = kVoiced, .text = "Spoken line.|After it.", .voice = "HERO_L05_0011"},
                {.id = kHooked, .text = "Before and after.", .directives = {{kCodeHeroHooked, 0}}},
                {.id = kLipSync, .text = "Loud, quiet, loud.", .voice = "HERO_L05_0020"},
                // A conversation: a greeting, then a choice of two.
                {.id = kGreeting, .followUps = {2, 3}, .text = "Hello."},
                {.id = 2, .followUps = {4}, .text = "Who are you?"},
                {.id = 3, .text = "Bye."},
                {.id = 4, .followUps = {2}, .text = "Nobody."},
            }};
  }
  std::vector<tools::VoiceEntry> Voices() override {
    const auto tone = [](uint32_t frames) { return tools::SoundPart{true, frames, 0.8}; };
    const auto silence = [](uint32_t frames) { return tools::SoundPart{false, frames}; };
    return {
        {HeroVoice(11),
         {tools::MakeMp3(22050, {tone(22050)}), tools::MakeMp3(22050, {tone(4410)})}},
        {HeroVoice(20), {tools::MakeMp3(22050, {tone(11025), silence(13230), tone(11025)})}},
    };
  }

  // The time line `text` was shown, from the first frame it ran in to the
  // first frame of whatever came next.
  uint32_t ShownFor(const std::u16string& text) const {
    const std::vector<TalkFrame> frames = FramesOfLine(text);
    if (frames.empty()) return 0;
    for (const TalkFrame& frame : m_log) {
      if (frame.tick > frames.back().tick) return frame.tick - frames.front().tick;
    }
    return 0;
  }
};

TEST(TalkerTimingTest, DisplayTimeFollowsTheTextLength) {
  EXPECT_EQ(CTalker::DisplayTimeOf(u""), 3000u);
  EXPECT_EQ(CTalker::DisplayTimeOf(u"a"), 2000u);
  EXPECT_EQ(CTalker::DisplayTimeOf(kLine10), 2000u);
  EXPECT_EQ(CTalker::DisplayTimeOf(u"Eleven char"), 2100u);
  EXPECT_EQ(CTalker::DisplayTimeOf(kLine25), 3500u);
}

// The text-speed setting reaches the display time, but every line replaces
// it with its own before it starts.
TEST_F(SpeakingTest, LinesStayTheirOwnTimeAtEveryTextSpeed) {
  for (const int textSpeed : {0, 5, 10}) {
    SCOPED_TRACE(textSpeed);
    m_log.clear();
    Main().m_displayTime = uint32_t(textSpeed) * 1000 + 1000;
    m_scene->SayAt(kThreeLines, 0, 160, 200);
    ASSERT_TRUE(RunUntilIdle());
    // Lines end at the first frame after their time has passed (40 ms frames).
    EXPECT_GE(ShownFor(kLine25), 3500u);
    EXPECT_LT(ShownFor(kLine25), 3540u);
    EXPECT_GE(ShownFor(kLine10), 2000u);
    EXPECT_LT(ShownFor(kLine10), 2040u);
    EXPECT_TRUE(FramesOfLine(kLine25).front().drawn);
  }
}

TEST_F(SpeakingTest, ATapEndsASilentLineAtOnceAndASpokenOneAFrameLater) {
  m_scene->SayAt(kThreeLines, 0, 160, 200);
  Frames(5);
  ASSERT_EQ(Main().GetSubtitleLabel()->GetText(), kLine25);
  EXPECT_EQ(Main().SkipLine(), 1) << "occupied while the line runs";
  Frame();
  EXPECT_EQ(Main().GetSubtitleLabel()->GetText(), kLine10) << "the next line in the same update";
  ASSERT_TRUE(RunUntilIdle());

  m_log.clear();
  m_scene->SayAt(kVoiced, 0, 160, 200);
  Frames(5);
  ASSERT_TRUE(Main().IsSpeaking());
  Main().SkipLine();
  Frame();
  EXPECT_EQ(Main().GetSubtitleLabel()->GetText(), u"Spoken line.") << "the closing frame";
  Frame();
  EXPECT_EQ(Main().GetSubtitleLabel()->GetText(), u"After it.");
  EXPECT_LT(ShownFor(u"Spoken line."), 1000u) << "the recording was cut";
}

TEST_F(SpeakingTest, ASpokenLineLastsAsLongAsItsRecording) {
  m_scene->SayAt(kVoiced, 0, 160, 200);
  ASSERT_TRUE(RunUntilIdle());
  // One second of recording against 2000 ms of display time.
  EXPECT_GE(ShownFor(u"Spoken line."), 960u);
  EXPECT_LE(ShownFor(u"Spoken line."), 1200u);
}

TEST_F(SpeakingTest, AMissingTextIsSaidAsTheLineThatNamesIt) {
  m_scene->SayAt(999, 0, 160, 200);
  Frame();
  EXPECT_EQ(Main().GetSubtitleLabel()->GetText(), MissingTextText(999));
  EXPECT_TRUE(m_log.back().drawn);
  ASSERT_TRUE(RunUntilIdle());
  const uint32_t time = CTalker::DisplayTimeOf(MissingTextText(999));
  EXPECT_GE(ShownFor(MissingTextText(999)), time);
  EXPECT_LT(ShownFor(MissingTextText(999)), time + 40);
}

TEST_F(SpeakingTest, RequestsThatDoNotFitAreDropped) {
  // Requested and updated outside the scene's frame, which drops a
  // caption with nothing under the pen.
  auto& main = Main();
  main.Request(TALK_CAPTION_NAME, scenetest::kChestId, 0);
  main.Update(&m_pd, &m_sound);
  EXPECT_EQ(main.GetState(), uint32_t(TS_CAPTION));
  EXPECT_TRUE(main.IsShowingLabel());
  // A text while a caption shows is taken; a caption while it speaks is not.
  m_scene->SayAt(kThreeLines, 0, 160, 200);
  Frame();
  EXPECT_EQ(main.GetState(), uint32_t(TS_TEXT_AT_POSITION));
  main.Request(TALK_CAPTION_NAME, scenetest::kChestId, 0);
  Frame();
  EXPECT_EQ(main.GetState(), uint32_t(TS_TEXT_AT_POSITION));

  // The ambient display only says texts.
  auto& ambient = Ambient();
  for (uint32_t type : {1u, 2u, 5u, 6u, 9u, 12u, 13u}) {
    ambient.Request(type, kThreeLines, 0);
    EXPECT_EQ(ambient.GetState(), uint32_t(TS_IDLE)) << type;
  }
  ambient.Request(TALK_SAY_AT_SPEAKER, kThreeLines, 0);
  EXPECT_EQ(ambient.GetState(), uint32_t(TS_TEXT_START_AT_SPEAKER));
}

// The room's hooks around a marked line: the line waits for the room before
// it starts and again after it ends, and each hook is answered once.
class HookRoom : public scenetest::SceneRoom {
 public:
  int OnLineAction(int lineIndex, uint32_t textId, int lineKind) override {
    calls.push_back({1, lineIndex, textId, lineKind});
    ScriptSleep(200);
    return 1;
  }
  int OnLineDone(int lineIndex, uint32_t textId, int lineKind) override {
    calls.push_back({0, lineIndex, textId, lineKind});
    ScriptSleep(200);
    return 1;
  }
  struct Call {
    int before, line;
    uint32_t text;
    int kind;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
};

TEST_F(SpeakingTest, AMarkedLineRunsBetweenTheRoomsHooks) {
  CRoomManager& manager = *m_scene->GetRoomManager();
  auto* room = new HookRoom;
  room->archive = u"PW06";
  room->setup = scenetest::StandardObjects;
  room->SetOwner(&manager);
  room->SetId(0x7003);
  manager.AddRoom(room, 0x7003);
  manager.ChangeRoom(0x7003, 0);

  m_scene->SayAt(kHooked, 1, 0, 0);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(room->calls, (std::vector<HookRoom::Call>{{1, 0, kHooked, 7}, {0, 0, kHooked, 7}}));
  // Nothing is drawn while the talker waits; the line runs its full time
  // between the hooks.
  std::vector<uint32_t> states;
  for (const TalkFrame& frame : m_log) {
    if (frame.state == TS_WAITING_FOR_ROOM) {
      EXPECT_FALSE(frame.drawn);
    }
    if (states.empty() || states.back() != frame.state) states.push_back(frame.state);
  }
  EXPECT_EQ(states, (std::vector<uint32_t>{TS_WAITING_FOR_ROOM, TS_HOOKED_LINE, TS_WAITING_FOR_ROOM,
                                           TS_TEXT_AT_SPEAKER, TS_ENDING, TS_IDLE}));
  EXPECT_GE(ShownFor(u"Before and after."), 2700u);
}

TEST_F(SpeakingTest, ARoomLeftWhileTheTalkerWaitsReleasesIt) {
  CRoomManager& manager = *m_scene->GetRoomManager();
  auto* room = new HookRoom;
  room->archive = u"PW06";
  room->SetOwner(&manager);
  room->SetId(0x7003);
  manager.AddRoom(room, 0x7003);
  manager.ChangeRoom(0x7003, 0);
  m_scene->SayAt(kHooked, 1, 0, 0);
  Frame();
  ASSERT_TRUE(Main().IsWaitingForRoom());
  manager.ChangeRoom(scenetest::kWideRoom, 0);
  EXPECT_FALSE(Main().IsWaitingForRoom());
  EXPECT_FALSE(Main().IsBusy());
  EXPECT_TRUE(m_scene->IsInputEnabled()) << "the conversation gave the input back";
}

// A conversation: the greeting, a choice list picked by pen, the chosen
// line and its answer, the list again with what is left, and the end.
TEST_F(SpeakingTest, ChoicesArePickedByLiftingThePenOnARow) {
  m_scene->HeroSay(kGreeting);
  Frame();
  EXPECT_FALSE(m_scene->IsInputEnabled());
  EXPECT_FALSE(m_scene->IsCursorShown());
  EXPECT_EQ(Hero().m_nAction, ACTOR_DO_SPEAK);
  ASSERT_TRUE(RunUntil([this] { return Main().GetState() == TS_CHOICES; }));
  Frame();
  EXPECT_TRUE(m_scene->IsCursorShown()) << "the list wants the pen";
  const CTextLabel& second = *Main().GetChoiceLabel(1);
  const CTextLabel& first = *Main().GetChoiceLabel(0);
  EXPECT_EQ(first.GetText(), u"Who are you?");
  EXPECT_EQ(second.GetText(), u"Bye.");
  // Rows stand 5 pixels apart, the last one ending at y = 225.
  EXPECT_EQ(second.m_ptPos.y, 225 - second.GetTextHeight());
  EXPECT_EQ(first.m_ptPos.y, second.m_ptPos.y - 5 - first.GetTextHeight());
  EXPECT_EQ(first.m_ptPos.x, 5);

  const POINT onFirst{first.m_ptPos.x + 2, first.m_ptPos.y + 2};
  Main().SetPointer(onFirst.x, onFirst.y, onFirst.x, onFirst.y, 1);
  Frame();
  EXPECT_EQ(Main().GetState(), uint32_t(TS_CHOICES)) << "pressing only highlights";
  EXPECT_EQ(m_cursor.GetShape(), 2);
  Main().SetPointer(onFirst.x, onFirst.y, onFirst.x, onFirst.y, 3);
  Frame();
  EXPECT_EQ(Main().GetState(), uint32_t(TS_CHOICE_PICKED));
  Frame();
  EXPECT_EQ(Main().GetState(), uint32_t(TS_CONVERSATION));
  EXPECT_EQ(Main().GetSubtitleLabel()->GetText(), u"Who are you?");
  // The answer leads back to the list, which offers what is left.
  ASSERT_TRUE(RunUntil([this] { return Main().GetState() == TS_CHOICES; }));
  Frame();
  EXPECT_FALSE(FramesOfLine(u"Nobody.").empty()) << "the answer was spoken";
  ASSERT_EQ(Main().GetResponse().lineCount, 1);
  const CTextLabel& last = *Main().GetChoiceLabel(0);
  EXPECT_EQ(last.GetText(), u"Bye.");
  Main().SetPointer(last.m_ptPos.x + 2, last.m_ptPos.y + 2, 0, 0, 3);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(FramesOfLine(u"Bye.").empty());
  EXPECT_TRUE(m_scene->IsInputEnabled());
  EXPECT_TRUE(m_scene->IsCursorShown());
  EXPECT_FALSE(Hero().IsLocked());
}

TEST_F(SpeakingTest, TheInputARoomSwitchedDuringAConversationStaysSo) {
  for (const bool roomSwitches : {false, true}) {
    SCOPED_TRACE(roomSwitches);
    m_scene->HeroSay(kThreeLines);
    Frame();
    ASSERT_FALSE(m_scene->IsInputEnabled());
    EXPECT_TRUE(Hero().IsLocked());
    // The room keeps the player out after the conversation.
    if (roomSwitches) m_scene->EnableInput(0, 1);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(m_scene->IsInputEnabled(), !roomSwitches);
    EXPECT_FALSE(m_scene->IsInputSetExplicitly());
    EXPECT_FALSE(Hero().IsLocked());
  }
}

// The hero's mouth follows the recording: talking while it is loud, the
// pause while it is quiet, and the pause once the line is over.
TEST_F(SpeakingTest, TheMouthFollowsTheLevelOfTheRecording) {
  m_scene->SayAt(kLipSync, 1, 0, 0);
  ASSERT_TRUE(RunUntilIdle());
  std::vector<int> actions;
  for (const TalkFrame& frame : FramesOfLine(u"Loud, quiet, loud.")) {
    if (actions.empty() || actions.back() != frame.heroAction) actions.push_back(frame.heroAction);
  }
  EXPECT_EQ(actions,
            (std::vector<int>{ACTOR_DO_SPEAK, ACTOR_DO_PAUSE, ACTOR_DO_SPEAK, ACTOR_DO_PAUSE}));
}

// A walk a script starts while the hero is in a conversation is left alone:
// the hero speaks walking, arrives where he was sent, and the walk's done
// flag comes only there.
TEST_F(SpeakingTest, AWalkBegunDuringTheConversationGoesOnAndArrives) {
  const Point target(560, 200);
  PlaceHero(100, 200, 90);
  Frame();
  // The last line of three, 2 s, ends during the walk.
  m_scene->HeroSay(kThreeLines);
  for (int line = 0; line < 2; ++line) {
    Frame();
    Main().SkipLine();
  }
  Frame();
  ASSERT_EQ(Main().GetResponse().currentLine, 2);
  Hero().SetDestination(target.x, target.y);
  Hero().SetAction(ACTOR_DO_WALK);
  ASSERT_TRUE(RunUntil([this] {
    if (Hero().m_bWalkDone.load() != 0) return true;
    EXPECT_EQ(Hero().m_nAction, ACTOR_DO_WALK);
    return false;
  }));
  EXPECT_EQ(Hero().m_ptPos, target);
  EXPECT_EQ(Hero().m_bActionDone.load(), 1);
  ASSERT_TRUE(RunUntil([this] {
    Main().SkipLine();
    return !Main().IsBusy();
  }));
  EXPECT_FALSE(Hero().IsLocked());
}

// A walk that was running when the conversation began stops for the hero's
// lines, which he speaks with his talking actions, and goes on to where he
// was sent once the conversation gives his action back.
TEST_F(SpeakingTest, AWalkRunningAsTheConversationBeginsWaitsForItsEnd) {
  const Point target(560, 200);
  PlaceHero(100, 200, 90);
  Frame();
  Hero().SetDestination(target.x, target.y);
  Hero().SetAction(ACTOR_DO_WALK);
  Frame();
  m_scene->HeroSay(kThreeLines);
  Frame();
  ASSERT_TRUE(Main().IsBusy());
  const Point stoppedAt = Hero().m_ptPos;
  ASSERT_NE(stoppedAt, target);
  std::set<int> actions;
  ASSERT_TRUE(RunUntil([&] {
    if (!Main().IsBusy()) return true;
    actions.insert(Hero().m_nAction);
    EXPECT_EQ(Hero().m_ptPos, stoppedAt);
    EXPECT_EQ(Hero().m_bWalkDone.load(), 0);
    return false;
  }));
  EXPECT_EQ(actions, (std::set<int>{ACTOR_DO_SPEAK, ACTOR_DO_PAUSE}));
  EXPECT_EQ(Hero().m_nAction, ACTOR_DO_WALK);
  EXPECT_FALSE(Hero().IsLocked());
  ASSERT_TRUE(RunUntil([this] { return Hero().m_bWalkDone.load() != 0; }));
  EXPECT_EQ(Hero().m_ptPos, target);
}

// In a conversation that began mid-walk, once his first line stopped that
// walk, a walk a script starts later (a line's hook sends him on without
// waiting) is left alone by his next line: he speaks walking and arrives.
TEST_F(SpeakingTest, ALaterWalkInAConversationThatBeganMidWalkGoesOn) {
  const Point later(400, 200);
  PlaceHero(100, 200, 90);
  Frame();
  Hero().SetDestination(560, 200);
  Hero().SetAction(ACTOR_DO_WALK);
  Frame();
  m_scene->HeroSay(kThreeLines);
  Frame();
  Main().SkipLine();
  Frame();
  ASSERT_EQ(Main().GetResponse().currentLine, 1);
  ASSERT_EQ(Hero().m_nAction, ACTOR_DO_SPEAK);
  Hero().SetDestination(later.x, later.y);
  Hero().SetAction(ACTOR_DO_WALK);
  Frame();
  Main().SkipLine();
  Frame();
  ASSERT_EQ(Main().GetResponse().currentLine, 2);
  ASSERT_TRUE(RunUntil([this] {
    if (Hero().m_bWalkDone.load() != 0) return true;
    EXPECT_EQ(Hero().m_nAction, ACTOR_DO_WALK);
    return false;
  }));
  EXPECT_EQ(Hero().m_ptPos, later);
  EXPECT_TRUE(Main().IsBusy()) << "he arrived while he spoke";
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(Hero().IsLocked());
}

}  // namespace
