// The talk controller in a running scene: line timing, skipping, the
// room's line hooks, conversations with choice lists picked by pen, what a
// conversation takes from the player and gives back, and lip sync.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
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
constexpr uint32_t kSaidByTheCharacter = 13;
constexpr uint32_t kWalkingTalk = 14;
constexpr uint32_t kLipSync = 20;
constexpr uint32_t kGreeting = 1;
const std::u16string kLine25 = u"Twenty-five characters ok";
const std::u16string kLine10 = u"Ten chars.";

// Directive codes of the text archive.
constexpr uint8_t kCodeCharacter = 0;   // a character, by its speaking clip
constexpr uint8_t kCodeHeroHooked = 6;  // the hero, with the room's line hooks

class SpeakingTest : public talktest::TalkerTest {
 protected:
  tools::TextTables Texts() override {
    return {.texts = {
                {.id = kThreeLines, .text = "Twenty-five characters ok|Ten chars.|Last one"},
                {.id = kVoiced, .text = "Spoken line.|After it.", .voice = "HERO_L05_0011"},
                {.id = kHooked, .text = "Before and after.", .directives = {{kCodeHeroHooked, 0}}},
                {.id = kSaidByTheCharacter,
                 .text = "The character speaks.",
                 .directives = {{kCodeCharacter, scenetest::kClipId}}},
                {.id = kWalkingTalk,
                 .text = "First line.|Second line.|Third line.",
                 .directives = {{kCodeHeroHooked, 0}, {kCodeHeroHooked, 0}, {kCodeHeroHooked, 0}}},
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

// A room left while a display talks, with nothing of the room's own
// stopping the talk first: what both displays say ends as the room is
// left. A line that waits for the room's hook is answered by no room any
// more; a character's talk animation holds the room's clips, which the
// room frees as it is left, and the frames after it touch none of them.
TEST_F(SpeakingTest, LeavingARoomEndsWhatTheDisplaysSay) {
  CRoomManager& manager = *m_scene->GetRoomManager();
  auto* room = new HookRoom;
  room->archive = u"PW06";
  room->setup = scenetest::StandardObjects;
  room->SetOwner(&manager);
  room->SetId(0x7003);
  manager.AddRoom(room, 0x7003);
  const auto characterHeld = [this] {
    auto* group = dynamic_cast<CSprite*>(m_scene->FindObject(scenetest::kCharacterId));
    return group != nullptr && group->IsLocked();
  };
  const struct {
    const char* name;
    std::function<void()> say;
    std::function<bool()> talking;
  } cases[] = {
      {"the main display waits for the hook", [this] { m_scene->SayAt(kHooked, 1, 0, 0); },
       [this] { return Main().IsWaitingForRoom(); }},
      {"a character speaks on the main display",
       [this] { m_scene->SayAt(kSaidByTheCharacter, 1, 0, 0); }, characterHeld},
      {"a character speaks on the ambient display",
       [this] { m_scene->SayAmbient(kSaidByTheCharacter, 1, 0, 0, 0); }, characterHeld},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    manager.ChangeRoom(0x7003, 0);
    c.say();
    Frame();
    ASSERT_TRUE(c.talking());
    manager.ChangeRoom(scenetest::kWideRoom, 0);
    for (int frame = 0; frame < 10; ++frame) {
      EXPECT_FALSE(Main().IsBusy());
      EXPECT_FALSE(Ambient().IsBusy());
      Frame();
    }
    EXPECT_TRUE(m_scene->IsInputEnabled()) << "the conversation gave the input back";
    EXPECT_FALSE(Hero().IsLocked());
    EXPECT_FALSE(characterHeld()) << "the new room's character is free";
  }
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

// A room whose hooks send the hero on a walk and wait for it: before line
// `sendAt` he is sent to `to`, before line `waitAt` the hook waits until
// his walk is done (-1: neither).
class WalkingHooksRoom : public scenetest::SceneRoom {
 public:
  int OnLineAction(int lineIndex, uint32_t, int) override {
    CActor& hero = *Scene().GetHero();
    if (lineIndex == sendAt) {
      hero.SetDestination(to.x, to.y);
      hero.SetAction(ACTOR_DO_WALK);
      sent = true;
    }
    if (lineIndex == waitAt) WaitUntil([&hero] { return hero.m_bWalkDone.load() != 0; }, 40);
    return 1;
  }
  int OnLineDone(int, uint32_t, int) override { return 1; }
  int sendAt = -1;
  Point to;
  int waitAt = -1;
  std::atomic<bool> sent = false;
};

// The hero's talking actions against his walks, in a talk of three lines,
// each with the room's hooks. The walk he was on as the talk began stops
// for his lines and goes on once the talk gives his action back; a walk a
// script sends him on meanwhile (a hook, before his first line or later) is
// left alone: he speaks walking, arrives where he was sent, and a hook that
// waits for that walk is not kept waiting. A walk whose target he reached
// before the talk ends leaves him standing, not in his talking pose.
TEST_F(SpeakingTest, TheHerosTalkActionsLeaveTheWalksOfScriptsAlone) {
  CRoomManager& manager = *m_scene->GetRoomManager();
  auto* room = new WalkingHooksRoom;
  room->archive = u"PW05";
  room->SetOwner(&manager);
  room->SetId(0x7004);
  manager.AddRoom(room, 0x7004);
  manager.ChangeRoom(0x7004, 0);
  constexpr Point kStart{100, 200};
  constexpr Point kOwnTarget{400, 200};
  constexpr Point kElsewhere{250, 200};
  const struct {
    const char* name;
    // Walking toward kOwnTarget as the talk begins, or standing.
    bool beganMidWalk = true;
    int sendAt = -1;
    Point to = {};
    int waitAt = -1;
    // He stands still through his lines, from the first: his walk waits.
    bool standsWhileSpeaking = false;
    Point arrivesAt;
    bool arrivesWhileTalking = true;
    // His action in the first frame the talk is over.
    int actionAfterTalk = ACTOR_DO_STOP;
  } rows[] = {
      {.name = "begun standing, a hook sends him on",
       .beganMidWalk = false,
       .sendAt = 1,
       .to = kElsewhere,
       .arrivesAt = kElsewhere},
      {.name = "begun mid-walk, his walk waits for the talk's end",
       .standsWhileSpeaking = true,
       .arrivesAt = kOwnTarget,
       .arrivesWhileTalking = false,
       .actionAfterTalk = ACTOR_DO_WALK},
      {.name = "begun mid-walk, a hook after his first line sends him elsewhere",
       .sendAt = 1,
       .to = kElsewhere,
       .arrivesAt = kElsewhere},
      {.name = "begun mid-walk, the hook before his first line sends him elsewhere",
       .sendAt = 0,
       .to = kElsewhere,
       .arrivesAt = kElsewhere},
      {.name = "begun mid-walk, the hook before his first line waits until his walk arrives",
       .waitAt = 0,
       .arrivesAt = kOwnTarget},
      {.name = "begun mid-walk, the hook before his first line sends him elsewhere, a later one "
               "waits for that walk",
       .sendAt = 0,
       .to = kElsewhere,
       .waitAt = 1,
       .arrivesAt = kElsewhere},
  };
  // A row that hangs stops the test: it comes last.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    room->sendAt = row.sendAt;
    room->to = row.to;
    room->waitAt = row.waitAt;
    room->sent = false;
    PlaceHero(kStart.x, kStart.y, 90);
    Frame();
    if (row.beganMidWalk) {
      Hero().SetDestination(kOwnTarget.x, kOwnTarget.y);
      Hero().SetAction(ACTOR_DO_WALK);
      Frame();
    }
    m_scene->HeroSay(kWalkingTalk);
    std::optional<Point> stoppedAt;
    std::set<int> actionsWhileStopped;
    bool arrivedWhileTalking = false;
    const bool talkEnded = RunUntil(
        [&] {
          if (!Main().IsBusy()) return true;
          const CActor& hero = Hero();
          const bool walkDone = hero.m_bWalkDone.load() != 0;
          // Once a hook sent him, he walks at every frame until he arrives.
          if (room->sent && !walkDone) {
            EXPECT_EQ(hero.m_nAction, ACTOR_DO_WALK);
          }
          if (row.standsWhileSpeaking) {
            if (!stoppedAt && hero.m_nAction == ACTOR_DO_SPEAK) stoppedAt = hero.m_ptPos;
            if (stoppedAt) {
              actionsWhileStopped.insert(hero.m_nAction);
              EXPECT_EQ(hero.m_ptPos, *stoppedAt);
              EXPECT_FALSE(walkDone);
            }
          }
          arrivedWhileTalking = arrivedWhileTalking || (walkDone && hero.m_ptPos == row.arrivesAt);
          return false;
        },
        1500);
    ASSERT_TRUE(talkEnded) << "the talk still holds the hero";
    if (row.standsWhileSpeaking) {
      EXPECT_EQ(actionsWhileStopped, (std::set<int>{ACTOR_DO_SPEAK, ACTOR_DO_PAUSE}));
    }
    EXPECT_EQ(arrivedWhileTalking, row.arrivesWhileTalking);
    EXPECT_EQ(Hero().m_nAction, row.actionAfterTalk);
    EXPECT_FALSE(Hero().IsLocked());
    ASSERT_TRUE(RunUntil([this] { return Hero().m_bWalkDone.load() != 0; }));
    EXPECT_EQ(Hero().m_ptPos, row.arrivesAt);
    EXPECT_EQ(Hero().m_nAction, ACTOR_DO_STOP);
  }
}

}  // namespace
