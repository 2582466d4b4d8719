// Where the talk controller puts its texts, and how a character's mouth
// follows the recording.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "graphics/Viewport.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "tests/dialogue/TalkerFixture.h"
#include "tools/lib/TestSounds.h"

namespace {

using scenetest::kCharacterId;
using scenetest::kChestId;
using scenetest::kClipEntry;
using scenetest::kClipId;

constexpr uint32_t kChestSays = 30;
constexpr uint32_t kHeroSays = 31;
constexpr uint32_t kCharacterSays = 32;
constexpr uint32_t kTwoBodies = 33;
constexpr uint32_t kSecondBodyId = 0x20023;
constexpr uint32_t kMouthId = 0x20021;
constexpr uint32_t kListenId = 0x20022;
constexpr uint32_t kVoice = 1u << 24 | 5u << 16 | 32;

class TalkerPresentationTest : public talktest::TalkerTest {
 protected:
  tools::TextTables Texts() override {
    return {.texts = {
                {.id = kChestSays, .text = "A chest speaks.", .directives = {{0, kChestId}}},
                {.id = kHeroSays, .text = "The hero speaks.", .directives = {{2, 0}}},
                {.id = kCharacterSays,
                 .text = "Loud, quiet, loud.",
                 .voice = "HERO_L05_0032",
                 .directives = {{0, kClipId}}},
                {.id = kTwoBodies,
                 .text = "With one body.|With another.",
                 .directives = {{0, kClipId}, {0, kSecondBodyId}}},
            }};
  }
  std::vector<tools::VoiceEntry> Voices() override {
    return {{kVoice,
             {tools::MakeMp3(22050, {{true, 11025, 0.8}, {false, 13230}, {true, 11025, 0.8}})}}};
  }
  POINT AnchorOf(uint32_t text) {
    m_scene->SayAt(text, 1, 0, 0);
    Frame();
    POINT anchor;
    Main().GetSpeakerAnchor(anchor);
    Main().StopNow(&m_sound);
    return anchor;
  }
  // Gives the character a hidden mouth clip for its speaking clip and a
  // hidden listen clip.
  std::pair<CAnimSprite*, CAnimSprite*> AddMouthAndListenClips() {
    auto* group = dynamic_cast<CSpriteGroup*>(m_scene->FindObject(kCharacterId));
    m_scene->AddRoomObject(kClipEntry, kMouthId);
    m_scene->AddRoomObject(kClipEntry, kListenId);
    auto* mouth = dynamic_cast<CAnimSprite*>(m_scene->FindObject(kMouthId));
    auto* listen = dynamic_cast<CAnimSprite*>(m_scene->FindObject(kListenId));
    group->AddChild(mouth);
    group->AddChild(listen);
    dynamic_cast<CAnimSprite*>(m_scene->FindObject(kClipId))->SetMouthClip(kMouthId);
    group->SetListenClip(kListenId);
    mouth->Show(0, 1);
    listen->Show(0, 1);
    return {mouth, listen};
  }
};

TEST_F(TalkerPresentationTest, TextBoxesStayFivePixelsInsideTheScreen) {
  const struct {
    POINT anchor;
    int w, h, scrollX;
    POINT at;
  } cases[] = {
      {{160, 100}, 100, 20, 0, {110, 80}},   {{2, 100}, 100, 20, 0, {5, 80}},  // off the left edge
      {{300, 100}, 100, 20, 0, {215, 80}},                                     // off the right edge
      {{160, 10}, 100, 20, 0, {110, 5}},                                       // above the top
      {{160, 300}, 100, 20, 0, {110, 215}},                                    // below the bottom
      {{260, 100}, 100, 20, 100, {110, 80}},  // a world point, the view scrolled
  };
  CViewport viewport;
  viewport.m_viewWidth = 320;
  viewport.m_viewHeight = 240;
  viewport.m_worldWidth = 640;
  viewport.m_worldHeight = 240;
  m_pd.SetViewport(&viewport);
  for (const auto& c : cases) {
    viewport.SetScrollX(c.scrollX);
    const POINT at = Main().PlaceTextBox(&m_pd, c.anchor, c.w, c.h);
    EXPECT_EQ(at.x, c.at.x) << c.anchor.x << "," << c.anchor.y;
    EXPECT_EQ(at.y, c.at.y) << c.anchor.x << "," << c.anchor.y;
  }
  m_pd.SetViewport(nullptr);
}

TEST_F(TalkerPresentationTest, SubtitlesStandOverTheirSpeaker) {
  POINT anchor = AnchorOf(kChestSays);
  EXPECT_EQ(anchor.x, 400) << "without a talk point: the position";
  EXPECT_EQ(anchor.y, 200);
  dynamic_cast<CSprite*>(m_scene->FindObject(kChestId))->SetTalkPoint(100, 80);
  anchor = AnchorOf(kChestSays);
  EXPECT_EQ(anchor.x, 100);
  EXPECT_EQ(anchor.y, 80);

  PlaceHero(200, 220, 90);
  anchor = AnchorOf(kHeroSays);
  const CSprite* body = Hero().GetCurrentSprite();
  ASSERT_NE(body, nullptr);
  const RECT bounds = body->GetRect();
  EXPECT_EQ(anchor.x, 200);
  EXPECT_EQ(anchor.y, 220 - (bounds.bottom - bounds.top)) << "above the hero's head";
}

// A character speaks with its body while the recording is loud and with its
// mouth while it is quiet, listens between lines, and is given back as it
// was when the conversation ends. Its mouth and its listen clip blink while
// they show.
TEST_F(TalkerPresentationTest, ACharactersMouthFollowsTheRecording) {
  auto* group = dynamic_cast<CSpriteGroup*>(m_scene->FindObject(kCharacterId));
  auto* body = dynamic_cast<CAnimSprite*>(m_scene->FindObject(kClipId));
  ASSERT_NE(group, nullptr);
  ASSERT_NE(body, nullptr);
  auto [mouth, listen] = AddMouthAndListenClips();

  m_scene->SayAt(kCharacterSays, 1, 0, 0);
  std::vector<char> shown;  // 'b' body, 'm' mouth, 'l' listening
  while (Frame(), Main().IsBusy()) {
    ASSERT_LT(shown.size(), 500u);
    const char now = body->m_bVisible != 0 ? 'b' : mouth->m_bVisible != 0 ? 'm' : 'l';
    if (shown.empty() || shown.back() != now) shown.push_back(now);
    if (now == 'm') {
      EXPECT_EQ(mouth->m_nMode, ANIM_BLINK);
    }
    if (now == 'l') {
      EXPECT_NE(listen->m_bVisible.load(), 0);
      EXPECT_EQ(listen->m_nMode, ANIM_BLINK);
    }
    EXPECT_NE(group->IsLocked(), 0);
  }
  // The recording's end is silence too, for the line's closing frame.
  EXPECT_EQ(shown, (std::vector<char>{'b', 'm', 'b', 'm', 'l'}));
  EXPECT_EQ(group->IsLocked(), 0);
  EXPECT_NE(body->m_bVisible.load(), 0) << "the visibility before the conversation";
  EXPECT_EQ(mouth->m_bVisible.load(), 0);
  EXPECT_EQ(listen->m_bVisible.load(), 0);
}

// A character whose next line is spoken by another of its clips puts the
// first away: one body speaks at a time.
TEST_F(TalkerPresentationTest, ACharacterSpeaksWithOneBodyAtATime) {
  auto* group = dynamic_cast<CSpriteGroup*>(m_scene->FindObject(kCharacterId));
  m_scene->AddRoomObject(kClipEntry, kSecondBodyId);
  auto* first = dynamic_cast<CAnimSprite*>(m_scene->FindObject(kClipId));
  auto* second = dynamic_cast<CAnimSprite*>(m_scene->FindObject(kSecondBodyId));
  group->AddChild(second);
  second->Show(0, 1);
  m_scene->SayAt(kTwoBodies, 1, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return second->m_bVisible.load() != 0; }));
  EXPECT_EQ(first->m_bVisible.load(), 0);
  ASSERT_TRUE(RunUntilIdle());
}

// The talker blinks a character's mouth and listen clip while it speaks and
// listens; once the conversation is over a room script that plays them a
// number of times must see them end, which a blink never does. A mode that
// a script gives a clip while the character listens is the script's own.
TEST_F(TalkerPresentationTest, ClipsBlinkedInAConversationPlayTheirOwnWayAfterIt) {
  auto [mouth, listen] = AddMouthAndListenClips();
  mouth->SetRange(2, 4);
  mouth->SetMode(ANIM_RANGE);
  listen->SetFrameList({1, 3, 2});

  const struct {
    CAnimSprite* clip;
    int setWhileListening;  // -1 none
    int mode;
  } cases[] = {
      {mouth, -1, ANIM_RANGE},
      {listen, -1, ANIM_ALL},
      {listen, ANIM_LIST, ANIM_LIST},
  };
  for (const auto& c : cases) {
    const auto id = std::to_string(c.clip->GetId()) + " " + std::to_string(c.setWhileListening);
    m_scene->SayAt(kCharacterSays, 1, 0, 0);
    for (int frame = 0; Frame(), Main().IsBusy(); ++frame) {
      ASSERT_LT(frame, 500) << id;
      if (listen->m_bVisible != 0 && c.setWhileListening >= 0) c.clip->SetMode(c.setWhileListening);
    }
    EXPECT_EQ(c.clip->m_nMode, c.mode) << id;
    c.clip->Show(1, 1);
    c.clip->SetRepeatCount(2);
    c.clip->Play(PLAY_PLAYING);
    int frames = 0;
    while (c.clip->m_bFinished == 0 && frames < 100) Frame(), ++frames;
    EXPECT_NE(c.clip->m_bFinished.load(), 0) << id << " still plays";
    c.clip->Show(0, 1);
  }
}

}  // namespace
