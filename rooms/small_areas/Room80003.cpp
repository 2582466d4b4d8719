// Room 0x80003's set-up: what it declares, the objects Enter builds from its
// tables, and Start, which rebuilds the main character's idle clip, the
// pictures and the texts from the variables and greets the hero who comes
// in from room 0x80002.
#include "rooms/small_areas/Room80003.h"

#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room80003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room80003 {
namespace {

// Clips and pictures from the entries of their own numbers, in the order
// Enter makes them.
constexpr uint32_t kClips[] = {
    kStandIn,      kListen,         kHandsOver,   kHandsOverEnd,   0x21305,           kFirstIdle,
    kChainEnd,     kSecondIdleClip, kChainKnocks, kChainMiddle,    kTalking,          kChainStart,
    0x2130D,       kLongClip,       kEffect,      kAmbient,        kChainAnimation,   0x21311,
    kReversedClip, 0x21314,         kDouble,      0x21316,         0x21317,           0x21318,
    0x21319,       0x2131A,         0x2131B,      kHandsOverAgain, kHandsOverAgainEnd};
// Four pictures, added by BuildObjects right after the clips. Start and the hooks later show, hide
// or swap kTakeable, kReplaced and kShadow.
constexpr uint32_t kPictures[] = {kPicture, kTakeable, kReplaced, kShadow};

// Made from their own entries; the ambient sound and the second idle clip's
// play without end.
constexpr steps::SoundRow kSounds[] = {
    {kAmbientSound, 0}, {0xD0222, 1}, {kGestureSound, 1}, {kKnockSound, 1}, {kSecondIdleSound, 0}};

// The main character's group as AddCharacters builds it. Several hooks swap kListen back in after
// a chain or a reach, so it is the clip the group most often returns to.
constexpr uint32_t kMainClips[] = {
    kListen,   kHandsOver,      kHandsOverEnd,      0x21305,      kFirstIdle,
    kChainEnd, kSecondIdleClip, kChainKnocks,       kChainMiddle, kTalking,
    0x21317,   0x21318,         kChainStart,        0x2130D,      0x21319,
    0x2131A,   kHandsOverAgain, kHandsOverAgainEnd, kLongClip};
// The second character's group. 0x2131B is named again as this row's clip in kCharacters and as
// the partner of 0x21316 in kMouths.
constexpr uint32_t kSecondClips[] = {0x2131B, 0x21314, kDouble, 0x21316};

// Each row ties a character object to its clip list and to one clip from that list. Only the main
// character's row also gives a point.
constexpr steps::CharacterRow kCharacters[] = {
    {kMain, kMainClips, kListen, POINT{276, 67}},
    {kSecond, kSecondClips, 0x2131B},
};

// Each pair links clips from the character lists: kTalking with kListen for the main character,
// and 0x21316 with 0x2131B for the second one.
constexpr steps::MouthRow kMouths[] = {
    {kTalking, kListen}, {0x21317, 0x21319}, {0x21318, 0x2131A}, {0x21316, 0x2131B}};

// Thirteen hotspots, 0xE1201 to 0xE120D, each with a point and three further values. All thirteen
// appear again in kInteractive and in kWalkPoints.
constexpr steps::HotspotRow kHotspots[] = {
    {0xE1201, {39, 126}, 61, 18, 0},  {0xE1202, {125, 45}, 67, 130, 10},
    {0xE1203, {138, 97}, 17, 14, 30}, {0xE1204, {119, 127}, 7, 41, 0},
    {0xE1205, {187, 142}, 33, 49, 0}, {0xE1206, {19, 85}, 9, 7, 0},
    {0xE1207, {0, 35}, 16, 13, 0},    {0xE1208, {20, 36}, 14, 12, 0},
    {0xE1209, {0, 0}, 77, 30, 0},     {0xE120A, {232, 110}, 78, 77, 0},
    {0xE120B, {240, 25}, 80, 102, 0}, {0xE120C, {50, 45}, 40, 23, 0},
    {0xE120D, {2, 57}, 32, 13, 0},
};

// What the player can point at: the main character, five clips and pictures, and every hotspot.
// kSecond is not here. kTakeable can be taken out again by Start or by HeroPutsThePictureBack.
constexpr uint32_t kInteractive[] = {
    kMain,   kLongClip, kAmbient, kReversedClip, kPicture, kTakeable, 0xE1201,
    0xE1202, 0xE1203,   0xE1204,  0xE1205,       0xE1206,  0xE1207,   0xE1208,
    0xE1209, 0xE120A,   0xE120B,  0xE120C,       0xE120D,
};

// Priority on, behind the planes given (none given: the default planes).
constexpr steps::PriorityRow kPriorities[] = {
    {kMain, 0x02000000},   {kAmbient},  {kTakeable}, {kSecond, 0x02000000},
    {kShadow, 0x02000000}, {kReplaced},
};

// The groups first: their place is their clips' place.
constexpr steps::PositionRow kPositions[] = {
    {kMain, {198, 54}},
    {kSecond, {172, 67}},
    {kLongClip, {32, 74}},
    {kStandIn, {107, 46}},
    {kEffect, {26, 115}},
    {kAmbient, {1, 158}},
    {kChainAnimation, {259, 132}},
    {0x21311, {0, 0}},
    {kReversedClip, {236, 167}},
    {kPicture, {30, 137}},
    {kTakeable, {195, 207}},
    {kReplaced, {125, 51}},
    {kShadow, {162, 197}},
};

// Applied after the positions. kReversedClip starts at kFrontLayer. MainCharacterReachesOver moves
// it behind and back, and OnEventSync moves it behind when the long clip shows frame 18.
constexpr steps::LayerRow kLayers[] = {
    {kMain, 100},
    {kSecond, 50},
    {kLongClip, 0x80FC},
    {kStandIn, 10},
    {kEffect, 0x8110},
    {kAmbient, 0x8106},
    {kChainAnimation, 0x8110},
    {0x21311, 0},
    {kReversedClip, kFrontLayer},
    {kPicture, 0x8110},
    {kTakeable, 0x8106},
    {kShadow, 40},
};

// Hidden once, after the layers. This covers every clip except kFirstIdle, kEffect and kAmbient,
// which Enter starts playing, and kReversedClip, which Start may set to its last frame. The shadow
// is hidden too.
constexpr uint32_t kHiddenAtEnter[] = {
    kListen,
    kHandsOver,
    kHandsOverEnd,
    0x21305,
    kChainEnd,
    kSecondIdleClip,
    kChainKnocks,
    kChainMiddle,
    kTalking,
    kChainStart,
    0x2130D,
    0x21317,
    0x21318,
    0x21319,
    0x2131A,
    kHandsOverAgain,
    kHandsOverAgainEnd,
    kLongClip,
    0x2131B,
    0x21314,
    kDouble,
    0x21316,
    kStandIn,
    kChainAnimation,
    0x21311,
    kShadow,
};

// The one arrival row. A hero who came from room 0x80002 is placed at 65,195 facing 270, and
// Start's greeting checks this row's flag.
constexpr steps::CameFrom kArrivals[] = {{kCameFrom80002, {65, 195}, 270}};

// The spot each usable object sends the hero to, with his facing, applied last in Start. Several
// spots agree with the hooks. For example, kMain's 182,215 facing 270 is where
// MainCharacterReachesOver walks and turns, and 0xE1206 to 0xE1209 and 0xE120D all share 95,220
// facing 135.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kMain, {182, 215}, 270},         {kStandIn, {140, 195}, 180}, {kAmbient, {95, 217}, 45},
    {kReversedClip, {167, 207}, 315}, {kPicture, {95, 217}, 45},   {kTakeable, {200, 217}, 315},
    {0xE1201, {82, 190}, 180},        {0xE1202, {139, 194}, 180},  {0xE1203, {140, 195}, 180},
    {0xE1205, {182, 205}, 225},       {0xE1204, {140, 195}, 135},  {0xE1206, {95, 220}, 135},
    {0xE1207, {95, 220}, 135},        {0xE1208, {95, 220}, 135},   {0xE1209, {95, 220}, 135},
    {0xE120A, {182, 215}, 270},       {0xE120B, {182, 215}, 225},  {0xE120C, {82, 190}, 180},
    {0xE120D, {95, 220}, 135},
};

}  // namespace

// Shared by MainCharacterTakesItsSecondIdle and OnEventSync. It hides the listen and first idle
// clips and shows and plays the second idle at 1 fps, all forced.
void ShowSecondIdle(CScene& scene) {
  steps::ShowAll(scene, {kListen, kFirstIdle}, 0, steps::kForced);
  steps::Show(scene, kSecondIdleClip, 1, steps::kForced);
  steps::PlayClip(scene, kSecondIdleClip, {.fps = 1});
}

}  // namespace room80003

// Declares ten room variables, three items each paired with a second number, and one music track,
// all through the standard form.
int CRoom80003::Define() {
  using namespace room80003;
  static constexpr uint32_t kVars[] = {
      kPictureGone, kTurnedToSecondIdle, kCarerAway,    kGreetingDue,      kTopicsCOff,
      kTopicsBOff,  kTopicsAOff,         kGiveHeroBack, kLongSequenceDone, kCameFrom80003};
  static constexpr steps::ItemRow kItems[] = {
      {kMainGift, 0x40221}, {0xA0203, 0x40222}, {0xA0201, 0x40223}};
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x200000E}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

// Builds the objects in a fixed order. The own-entry clips and pictures come first, then the
// shared characters, sounds, hotspots and walk map. The character groups and mouth pairs come
// last, after the clips they name.
void CRoom80003::BuildObjects() {
  using namespace room80003;
  CScene& scene = steps::SceneOf(*this);
  steps::AddOwnEntryObjects(scene, kClips);
  steps::AddOwnEntryObjects(scene, kPictures);
  steps::AddSharedCharacters(scene);
  steps::AddSounds(scene, kSounds);
  steps::AddHotspots(scene, kHotspots);
  steps::UseWalkMap(scene, 0x60013, 0x8000013);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
}

int CRoom80003::Enter() {
  using namespace room80003;
  CScene& scene = steps::SceneOf(*this);
  // Everything after this call works on the objects of the loaded room. Each FindSprite result is
  // checked, so a missing object only skips its own settings.
  scene.LoadRoom(u"PW18");
  BuildObjects();
  steps::AddInteractive(scene, kInteractive);
  if (CSprite* main = steps::FindSprite(scene, kMain)) main->SetLinkFlags(5);
  steps::SetPriorities(scene, kPriorities);
  constexpr steps::WalkBand kBands[] = {{186, 239}, {0, 239}};
  steps::SetBands(scene, kBands);
  // The second character is scaled like the hero.
  if (CSprite* second = steps::FindSprite(scene, kSecond)) {
    second->SetFootOffset(21, 138);
    second->SetWalkMap(scene.GetWalkMap());
  }
  if (CSprite* effect = steps::FindSprite(scene, kEffect)) {
    effect->SetDrawFlag10(1);
    effect->SetOpacity(50);
  }
  // The timer OnEventSync uses to rest the effect for 800 ms. Nothing starts it here, so the
  // effect's first play comes from the PlayClip loop below.
  scene.AddRoomObject(0, kTimer);
  steps::MakeShadow(scene, kShadow);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  // kFirstIdle steps through ten frames at 1 fps: frame 1 three times, 2 twice, 1 twice, then 2
  // three times.
  steps::SetPlayback(scene, kFirstIdle, {.fps = 1, .frames = {1, 1, 1, 2, 2, 1, 1, 2, 2, 2}});
  steps::SetPlayback(scene, kEffect, {.repeat = 1});
  // Only these three clips start playing at Enter. The effect plays once, per its playback just
  // above.
  for (uint32_t id : {kAmbient, kEffect, kFirstIdle}) steps::PlayClip(scene, id);
  steps::StartMusic(scene, kTrack, 915, 138041);
  steps::PlaySound(scene, kAmbientSound);
  return CRoom::Enter();
}

// The room manager stops speech and effects before every Leave, so the
// standard form's own stop changes nothing here.
int CRoom80003::Leave() { return steps::StandardLeave(*this); }

int CRoom80003::Start() {
  using namespace room80003;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  // The hero is shown on every start, because SecondCharacterTakesTheHerosPlace hides him and only
  // RestoreHero shows him again within the room.
  steps::ShowHero(scene, 1);
  steps::Show(scene, kTakeable, var(kPictureGone) == 0 ? 1 : 0);
  // Until the long sequence has run, kReversedClip rests on its last frame.
  // MainCharacterReachesOver later plays it backward from there and sets kLongSequenceDone, after
  // which this step is skipped.
  if (var(kLongSequenceDone) == 0) {
    steps::ToLastFrame(scene, kReversedClip);
  }
  state->SetVar(kCameFrom80003, 1);
  // The greeting needs four things together: the matched arrival row, that row's flag equal to
  // kCameFrom80002, the greeting variable at 1, and the second idle not yet taken.
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  if (arrival != nullptr && arrival->flag == kCameFrom80002 && var(kGreetingDue) == 1 &&
      var(kTurnedToSecondIdle) == 0) {
    scene.SayAt(19206, 1, 0, 0);
  }
  // Each topic group that was switched off stays off on re-entry, because its texts are disabled
  // again here.
  if (var(kTopicsAOff) == 1) steps::SwitchTexts(scene, kTopicsATexts, false);
  if (var(kTopicsBOff) == 1) steps::SwitchTexts(scene, kTopicsBTexts, false);
  if (var(kTopicsCOff) == 1) steps::SwitchTexts(scene, kTopicsCTexts, false);
  // Re-entering after the second idle was taken rebuilds that state. kSecondIdleClip replaces
  // kFirstIdle and plays at 1 fps with its endless sound, and the idle texts switch off.
  if (var(kTurnedToSecondIdle) == 1) {
    steps::Swap(scene, kSecondIdleClip, kFirstIdle);
    steps::PlayClip(scene, kSecondIdleClip, {.fps = 1});
    steps::PlaySound(scene, kSecondIdleSound);
    steps::SwitchTexts(scene, kSecondIdleTexts, false);
  }
  // After the second character's scene, its texts stay off and kTakeable can no longer be pointed
  // at, as HeroPutsThePictureBack left it.
  if (var(kHeroReplacedSceneRan) == 1) {
    steps::SwitchTexts(scene, kAfterSceneTexts, false);
    scene.RemoveInteractive(kTakeable, 0);
  }
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
