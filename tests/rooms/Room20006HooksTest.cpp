// Room 0x20006's line hooks one at a time, as the talk controller posts
// them: the clips they play (passes, rate, direction, frames), the clips
// they rebuild from other pictures, and every text of a hook that several
// texts share.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "tests/rooms/HookedShows.h"
#include "tests/rooms/Room20006Fixture.h"
#include "tests/rooms/RoomTables.h"

namespace kit {
namespace {

// How a clip was last set to play.
struct Playback {
  uint32_t clip;
  int fps;
  uint32_t repeat;
  int direction = 0;
  std::vector<int> frames = {};
};

// A clip rebuilt from another picture of the archive.
struct Rebuilt {
  uint32_t clip;
  uint32_t entry;
  Point pos;
  int layer;
};

struct HookCase {
  const char* name;
  bool before;
  uint32_t text;
  int line = 0;
  VarValues vars = {};
  std::vector<Playback> played = {};
  std::optional<Rebuilt> rebuilt = {};
  std::vector<tables::Mouth> mouths = {};
};

TEST_F(Room20006Test, TheHooksPlayAndRebuildTheirClips) {
  const HookCase cases[] = {
      {.name = "before 11149: the host hands over",
       .before = true,
       .text = 11149,
       .played = {{0x20B14, 4, 1}}},
      {.name = "before 11157", .before = true, .text = 11157, .played = {{0x20B10, 4, 3}}},
      {.name = "before 11532: the keeper's activity",
       .before = true,
       .text = 11532,
       .played = {{0x20B49, 1, 30}}},
      {.name = "before 11015: the host's pose from the other picture",
       .before = true,
       .text = 11015,
       .vars = kConditionsA,
       .rebuilt = Rebuilt{0x20B87, 0x80B8A, {195, 30}, 0}},
      {.name = "after 11016: and back",
       .before = false,
       .text = 11016,
       .vars = kConditionsA,
       .rebuilt = Rebuilt{0x20B87, 0x80B87, {195, 30}, 0}},
      {.name = "after 11154", .before = false, .text = 11154, .played = {{0x20B12, 4, 1}}},
      {.name = "after 11162", .before = false, .text = 11162, .played = {{0x20B42, 10, 1}}},
      {.name = "after 11161",
       .before = false,
       .text = 11161,
       .played = {{0x20B8D, 10, 1, 0, {1, 1, 1, 1}}}},
      {.name = "after 11150",
       .before = false,
       .text = 11150,
       .played = {{0x20B85, 10, 1, 0, {1, 2, 1, 2}}}},
      {.name = "after 11152: backward",
       .before = false,
       .text = 11152,
       .played = {{0x20B82, 8, 1, 1}}},
      {.name = "after 11260: the keeper turns away",
       .before = false,
       .text = 11260,
       .played = {{0x20B15, 5, 1, 0}},
       .rebuilt = Rebuilt{0x20B58, 0x80B6D, {451, 46}, 34}},
      {.name = "after 11266: and back",
       .before = false,
       .text = 11266,
       .played = {{0x20B15, 8, 1, 1}},
       .rebuilt = Rebuilt{0x20B58, 0x80B58, {451, 46}, 35},
       .mouths = {{0x20B2F, 0x20B6D}}},
      {.name = "after 11311: back too",
       .before = false,
       .text = 11311,
       .played = {{0x20B15, 8, 1, 1}},
       .rebuilt = Rebuilt{0x20B58, 0x80B58, {451, 46}, 35}},
      {.name = "after 11450",
       .before = false,
       .text = 11450,
       .rebuilt = Rebuilt{0x20B58, 0x80B58, {451, 46}, 35},
       .mouths = {{0x20B2C, 0x20B77}}},
  };
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnterHub(c.vars);
    Frames(2);
    Hook(c.before, c.text, c.line, 300);
    for (const Playback& p : c.played) {
      CAnimSprite* clip = Clip(p.clip);
      ASSERT_NE(clip, nullptr) << std::hex << p.clip;
      EXPECT_EQ(clip->GetFps(), p.fps) << std::hex << p.clip;
      EXPECT_EQ(clip->m_nRepeat, p.repeat) << std::hex << p.clip;
      EXPECT_EQ(clip->m_nDirection, p.direction) << std::hex << p.clip;
      if (!p.frames.empty()) {
        EXPECT_EQ(clip->m_vFrameList, p.frames) << std::hex << p.clip;
        EXPECT_EQ(clip->m_nMode, ANIM_LIST) << std::hex << p.clip;
      }
    }
    if (c.rebuilt) {
      const tables::Made made[] = {{c.rebuilt->clip, c.rebuilt->entry}};
      tables::ExpectMadeFrom(Scene(), made);
      EXPECT_EQ(Object(c.rebuilt->clip).pos, c.rebuilt->pos);
      EXPECT_EQ(Object(c.rebuilt->clip).layer, c.rebuilt->layer);
    }
    tables::ExpectMouthClips(Scene(), c.mouths);
  }
}

// A hook's step between two of its clip's frames comes at its frame, while
// the clip plays: the host's picture goes as its clip shows frame 2, the
// hero gestures toward the host at the first frame of a clip played by a
// frame list (its first entry), or at frame 3 of the turn played backward.
TEST_F(Room20006Test, TheHooksStepInAtTheirClipsFrame) {
  const struct {
    const char* name;
    uint32_t text;
    uint32_t clip;
    bool gesture;
    int frame;
    int listIndex;
  } cases[] = {
      {"after 11154: the picture goes", 11154, 0x20B12, false, 2, 0},
      {"after 11161: the hero gestures", 11161, 0x20B8D, true, 1, 0},
      {"after 11150: the hero gestures", 11150, 0x20B85, true, 1, 0},
      {"after 11152: the hero gestures", 11152, 0x20B82, true, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EnterHub();
    Frames(2);
    ASSERT_TRUE(Object(0x10623).visible);
    std::optional<std::pair<int, int>> at;
    everyFrame = [&] {
      const bool stepped =
          c.gesture ? Scene().GetHero()->m_nAction == ACTOR_DO_GESTURE_4 : !Object(0x10623).visible;
      if (!at && stepped) {
        EXPECT_EQ(Clip(c.clip)->m_bFinished, 0);
        at = std::pair{Object(c.clip).frame, int(Clip(c.clip)->m_nListIndex)};
      }
    };
    Hook(false, c.text, 0, 300);
    everyFrame = nullptr;
    EXPECT_EQ(at, (std::pair{c.frame, c.listIndex}));
  }
}

// What a line hands the hero comes once he has reached for it, each item
// after a gesture of its own: the hero says the line, and the conversation
// holds him. He fetches the keeper's picture where it lies, at its walk
// point and facing it, before he takes it on to the keeper.
TEST_F(Room20006Test, TheHeroReachesForEachThingALineHandsHim) {
  struct Given {
    std::string item;
    int gesture;
    std::optional<Point> at = {};
    std::optional<int> facing = {};
  };
  const struct {
    uint32_t text;
    std::vector<Given> given;
  } cases[] = {
      {11048, {{"item+ 0xa0125", ACTOR_DO_GESTURE_4}}},
      {11567, {{"item+ 0xa0123", ACTOR_DO_GESTURE_3}, {"item+ 0xa0126", ACTOR_DO_GESTURE_3}}},
      {11559, {{"item+ 0xa0121", ACTOR_DO_GESTURE_4}}},
      {11492, {{"item+ 0xa0128", ACTOR_DO_GESTURE_4}}},
      {11532, {{"item+ 0xa0122", ACTOR_DO_GESTURE_4, OnWalkGrid({385, 143}), 180}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EnterHub();
    Frames(2);
    journal.clear();
    // Each item as it comes, with the gesture the hero began since the
    // item before it (0: none), and where he stood and faced as he began
    // it.
    std::vector<Given> given;
    Given reach{.gesture = 0};
    int action = Scene().GetHero()->m_nAction;
    everyFrame = [&] {
      const int now = Scene().GetHero()->m_nAction;
      if (now != action && now >= ACTOR_DO_GESTURE_3 && now <= ACTOR_DO_GESTURE_5) {
        reach = {.gesture = now, .at = Hero().pos, .facing = Hero().facing};
      }
      action = now;
      const std::vector<std::string> items = Journal("item+");
      for (size_t i = given.size(); i < items.size(); ++i) {
        reach.item = items[i];
        given.push_back(reach);
        reach = {.gesture = 0};
      }
    };
    Say(c.text);
    ASSERT_TRUE(RunUntilTalkDone());
    everyFrame = nullptr;
    ASSERT_EQ(given.size(), c.given.size());
    for (size_t i = 0; i < given.size(); ++i) {
      EXPECT_EQ(given[i].item, c.given[i].item);
      EXPECT_EQ(given[i].gesture, c.given[i].gesture) << c.given[i].item;
      if (c.given[i].at) EXPECT_EQ(given[i].at, c.given[i].at) << c.given[i].item;
      if (c.given[i].facing) EXPECT_EQ(given[i].facing, c.given[i].facing) << c.given[i].item;
    }
  }
}

// After 11450 the keeper is back at its work: its work clips show again,
// whatever hid them before.
TEST_F(Room20006Test, TheKeeperGoesBackToWorkAfter11450) {
  EnterHub();
  Frames(2);
  for (uint32_t id : {0x20B27u, 0x20B49u}) Clip(id)->Show(0, 1);
  Hook(false, 11450, 0, 5);
  EXPECT_TRUE(Object(0x20B27).visible);
  EXPECT_TRUE(Object(0x20B49).visible);
}

// A hook that several texts share runs for each of them: the keeper's nod
// before its lines, its turn away and back after them, the follow-ups and
// the host's question.
TEST_F(Room20006Test, EveryTextOfASharedHookRunsIt) {
  for (uint32_t text :
       {11262u, 11264u, 11298u, 11300u, 11302u, 11303u, 11305u, 11311u, 11524u, 11527u, 11530u}) {
    SCOPED_TRACE(text);
    EnterHub();
    Frames(2);
    Hook(true, text, 0, 0);
    EXPECT_TRUE(RunUntil([this] { return Object(0x20B24).visible; }, 5)) << "the nod";
  }
  for (uint32_t text : {11260u, 11296u, 11304u, 11523u}) {
    SCOPED_TRACE(text);
    EnterHub();
    Frames(2);
    Hook(false, text, 0, 0);
    EXPECT_TRUE(RunUntil([this] { return Object(0x20B15).visible; }, 5)) << "the turn";
    Frames(100);
    const tables::Made made[] = {{0x20B58, 0x80B6D}};
    tables::ExpectMadeFrom(Scene(), made);
  }
  for (uint32_t text : {11266u, 11303u, 11530u}) {
    SCOPED_TRACE(text);
    EnterHub();
    Frames(2);
    Hook(false, text, 0, 100);
    const tables::Mouth mouths[] = {{0x20B2F, 0x20B6D}};
    tables::ExpectMouthClips(Scene(), mouths);
  }
  for (uint32_t text : {11441u, 11443u, 11447u}) {
    SCOPED_TRACE(text);
    EnterHub();
    Frames(2);
    journal.clear();
    Hook(false, text, 0, 5);
    EXPECT_EQ(Journal("line"), Lines{"line 11448:0"});
  }
  for (uint32_t text : {61u, 92u, 94u}) {
    SCOPED_TRACE(text);
    // The pending story step sets the flag and switches the question on.
    VarValues vars = kConditionsA;
    vars.push_back({0xB0018, 1});
    EnterHub(vars);
    Frames(2);
    ASSERT_EQ(Var(0xE0000027), 1);
    journal.clear();
    Hook(true, text, 0, 5);
    EXPECT_EQ(Journal("line"), Lines{"line 11148:0"});
  }
}

class Room20006HookedShowsTest : public HookedShowsTest {
 protected:
  void SetUp() override {
    HookedShowsTest::SetUp();
    tracks.push_back({0xC0001, 0x2000001});
  }
  void Check(const std::vector<HookedShow>& rows) {
    CheckHookedShows(
        {.name = "the hub", .savedGames = true, .room = kHub, .vars = {{VarNewGameArrival, 0}}},
        rows);
  }
};

// The host's and the keeper's gestures inside a conversation that holds
// them: each shows while it plays, and a hook before a line puts it away
// before the line.
TEST_F(Room20006HookedShowsTest, TheCharactersGesturesReachThemWhileAConversationHoldsThem) {
  using ::room20006::kHost;
  using ::room20006::kHostPose;
  using ::room20006::kKeeper;
  using ::room20006::kKeeperRest;
  using ::room20006::kKeeperTurn;
  using ::room20006::kKeeperWaiting;
  constexpr uint32_t kHostSpeaks = 0x20B07;
  constexpr uint32_t kKeeperSpeaks = 0x20B2B;
  const std::vector<HookedShow> rows = {
      {.name = "before 11149: the host takes the item",
       .text = 11149,
       .line = 0,
       .speaker = 0,
       .shown = {0x20B14, kHostPose},
       .hiddenMeanwhile = {0x20B33, 0x20B68},
       .hiddenOnceSaid = {0x20B14, 0x20B33, 0x20B68},
       .shownOnceSaid = {kHostPose},
       .held = kHost},
      {.name = "before 11157: three gestures",
       .text = 11157,
       .line = 0,
       .speaker = kHostSpeaks,
       .shown = {0x20B10, 0x20B81},
       .hiddenOnceSaid = {0x20B10},
       .held = kHost},
      {.name = "before 11015: the other pose put away",
       .text = 11015,
       .line = 0,
       .speaker = kHostSpeaks,
       .hiddenOnceSaid = {kHostPose},
       .vars = kConditionsA,
       .held = kHost},
      {.name = "after 11016, said by the hero: the pose taken back",
       .text = 11016,
       .line = 0,
       .speaker = 0,
       .shown = {0x20B68},
       .hiddenAtEnd = {kHostPose},
       .afterLine = true,
       .vars = kConditionsA,
       .held = kHost,
       .preHidden = {0x20B68}},
      {.name = "before 11532: the keeper's activity while the hero fetches",
       .text = 11532,
       .line = 0,
       .speaker = 0,
       .shown = {0x20B27, kKeeperRest},
       .hiddenMeanwhile = {kKeeperRest},
       .hiddenOnceSaid = {0x20B27, 0x20B49},
       .shownOnceSaid = {kKeeperRest},
       .held = kKeeper,
       .preShown = {kKeeperRest},
       .preHidden = {0x20B27, 0x20B49}},
      {.name = "before 11527: the keeper nods",
       .text = 11527,
       .line = 0,
       .speaker = kKeeperSpeaks,
       .shown = {0x20B24},
       .hiddenMeanwhile = {kKeeperRest},
       .hiddenOnceSaid = {0x20B24},
       .held = kKeeper,
       .preShown = {kKeeperRest}},
      {.name = "before 12156: the waiting keeper nods",
       .text = 12156,
       .line = 0,
       .speaker = kKeeperSpeaks,
       .shown = {0x20B24},
       .hiddenMeanwhile = {kKeeperWaiting},
       .hiddenOnceSaid = {0x20B24},
       .shownOnceSaid = {kKeeperWaiting},
       .held = kKeeper,
       .preShown = {kKeeperWaiting}},
      {.name = "after 11154: the host takes its picture",
       .text = 11154,
       .line = 0,
       .speaker = kHostSpeaks,
       .shown = {0x20B12, 0x20B81},
       .hiddenMeanwhile = {0x20B85},
       .hiddenAtEnd = {0x20B12},
       .afterLine = true,
       .held = kHost,
       .preShown = {0x20B85}},
      {.name = "after 11162: the short gesture",
       .text = 11162,
       .line = 0,
       .speaker = kHostSpeaks,
       .shown = {0x20B42, 0x20B8A},
       .hiddenMeanwhile = {0x20B8B},
       .hiddenAtEnd = {0x20B42},
       .afterLine = true,
       .held = kHost,
       .preShown = {0x20B8B}},
      {.name = "after 11161: the host hands over its picture",
       .text = 11161,
       .line = 0,
       .speaker = kHostSpeaks,
       .shown = {0x20B8D},
       .hiddenMeanwhile = {0x20B81, 0x20B89},
       .afterLine = true,
       .held = kHost,
       .preShown = {0x20B81, 0x20B89}},
      {.name = "after 11150: the host beckons",
       .text = 11150,
       .line = 0,
       .speaker = kHostSpeaks,
       .shown = {0x20B85},
       .hiddenMeanwhile = {0x20B81},
       .afterLine = true,
       .held = kHost,
       .preShown = {0x20B81}},
      {.name = "after 11152: the host turns to the hero",
       .text = 11152,
       .line = 0,
       .speaker = kHostSpeaks,
       .shown = {0x20B82, 0x20B85},
       .hiddenMeanwhile = {0x20B85},
       .hiddenAtEnd = {0x20B82},
       .afterLine = true,
       .held = kHost,
       .preShown = {0x20B85}},
      {.name = "after 11260: the keeper turns away",
       .text = 11260,
       .line = 0,
       .speaker = kKeeperSpeaks,
       .shown = {kKeeperTurn, kKeeperRest},
       .hiddenMeanwhile = {0x20B6B},
       .hiddenAtEnd = {kKeeperTurn},
       .afterLine = true,
       .held = kKeeper,
       .preShown = {0x20B6B}},
      {.name = "after 11266: the keeper turns back",
       .text = 11266,
       .line = 0,
       .speaker = kKeeperSpeaks,
       .shown = {kKeeperTurn, kKeeperRest},
       .hiddenAtEnd = {kKeeperTurn},
       .afterLine = true,
       .held = kKeeper},
      {.name = "after 11450: the keeper back at work",
       .text = 11450,
       .line = 0,
       .speaker = kKeeperSpeaks,
       .shown = {0x20B27, 0x20B49},
       .afterLine = true,
       .held = kKeeper,
       .preHidden = {0x20B27, 0x20B49}},
  };
  Check(rows);
}

}  // namespace
}  // namespace kit
