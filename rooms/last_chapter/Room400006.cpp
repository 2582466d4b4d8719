// Room 0x400006's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which restores the first character, the picture,
// the arrival clip, the hidden-hero phase after a load and the walk points
// from the variables, and places the hero when he came from room 0x400005.
#include "rooms/last_chapter/Room400006.h"

#include <span>
#include <vector>

#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room400006Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400006 {
namespace {

// The clips in the order Enter makes them.
constexpr uint32_t kClips[] = {
    kAmbient,      kArrivalClip,  kRestClip,     kFirstPlace,   kSecondClip05, kSecondClip06,
    kSecondClip07, kSecondClip08, kSecondClip09, kSecondClip0A, kSecondClip0B, kSecondClip0C,
    kGiveStage1,   kGiveStage2,   kGiveStage3,   kSecondClip1B, kSecondClip1C, kComingOut,
    kListen2F,     kSecondClip30, kListen33,     kWithHero34,   kWithHero,     kHiding,
    kFirstClip11,  kTalk12,       kTalk13,       kIdlePose,     kFirstClip15,  kGesture,
    kAfterGesture, kMaking,       kFirstClip19,  kTurningBack,  kSecondClip1E, kSecondClip1F,
    kPose,         kFirstClip21,  kListenIdle,   kFirstClip22,  kListen23,     kListen28,
    kListen29,     kSecondClip2A, kListenFirst,  kListen2C,     kListen2D,     kFirstClip2E,
    kSecondClip32, kFirstClip24,  kFirstClip25,  kListen26,     kSecondClip31, kGoing,
    kFaintClip,    kGlow,         kGlowLoop,     kClip3A,
};
// Made after the clips and the shared character; both pictures are hidden at Enter.
constexpr uint32_t kPictures[] = {kPicture, kPicture82};
// Every clip but the ambient one, and the pictures, in the order Enter
// makes them.
constexpr uint32_t kHiddenAtEnter[] = {
    kArrivalClip,  kRestClip,     kFirstPlace,   kSecondClip05, kSecondClip06, kSecondClip07,
    kSecondClip08, kSecondClip09, kSecondClip0A, kSecondClip0B, kSecondClip0C, kGiveStage1,
    kGiveStage2,   kGiveStage3,   kSecondClip1B, kSecondClip1C, kComingOut,    kListen2F,
    kSecondClip30, kListen33,     kWithHero34,   kWithHero,     kHiding,       kFirstClip11,
    kTalk12,       kTalk13,       kIdlePose,     kFirstClip15,  kGesture,      kAfterGesture,
    kMaking,       kFirstClip19,  kTurningBack,  kSecondClip1E, kSecondClip1F, kPose,
    kFirstClip21,  kListenIdle,   kFirstClip22,  kListen23,     kListen28,     kListen29,
    kSecondClip2A, kListenFirst,  kListen2C,     kListen2D,     kFirstClip2E,  kSecondClip32,
    kFirstClip24,  kFirstClip25,  kListen26,     kSecondClip31, kGoing,        kFaintClip,
    kGlow,         kGlowLoop,     kClip3A,       kPicture,      kPicture82,
};

// The niche hotspot is built for every visit, but Enter makes it tappable only while kFirstGone is
// 0.
constexpr steps::HotspotRow kHotspots[] = {
    {kHotspot01, {65, 132}, 47, 25, 10},
    {kHotspot02, {170, 65}, 50, 60, 50},
    {kNiche, {93, 105}, 26, 15, 5},
};
// Not built at Enter. AddHidingPlace builds it, from Start, when a game saved in the hidden-hero
// phase is loaded.
constexpr steps::HotspotRow kHidingPlaceRow = {kHidingPlace, {80, 68}, 50, 51, 10};

// The ambient sound has loop count 0 and is the one Enter plays. The others start with 1.
constexpr steps::SoundRow kSounds[] = {{kSoundComingOut, 1},
                                       {kSoundFirstPlace, 1},
                                       {kSoundAmbient, 0},
                                       {kSoundMaking, 1},
                                       {kSoundGoing, 1}};

// The two characters' clips, in the order of their tables.
constexpr uint32_t kFirstClips[] = {
    kHiding,      kFirstClip11, kFirstClip21,  kTalk12,      kTalk13,      kIdlePose,
    kFirstClip15, kGesture,     kAfterGesture, kMaking,      kFirstClip19, kTurningBack,
    kFirstClip22, kListen23,    kFirstClip24,  kFirstClip25, kListen26,    kListenIdle,
    kListen28,    kListenFirst, kListen2C,     kListen2D,    kFirstClip2E, kGoing,
};
constexpr uint32_t kSecondClips[] = {
    kSecondClip05, kSecondClip06, kSecondClip07, kSecondClip08, kSecondClip09, kSecondClip0A,
    kSecondClip0B, kSecondClip0C, kSecondClip1B, kSecondClip1C, kComingOut,    kSecondClip1E,
    kSecondClip1F, kPose,         kListen29,     kSecondClip2A, kListen2F,     kSecondClip30,
    kSecondClip31, kSecondClip32, kListen33,     kWithHero34,   kWithHero,
};

// The listening clips given here, kListenFirst and kListen2F, are also the second clips of the
// kTalk12 and kSecondClip1B pairs in kMouths.
constexpr steps::CharacterRow kCharacters[] = {
    {kFirst, kFirstClips, kListenFirst, POINT{115, 60}},
    {kSecond, kSecondClips, kListen2F, POINT{147, 55}},
};

// Pairs handed to SetMouthClips after AddCharacters. Every clip named here is in kClips, so it
// exists by then.
constexpr steps::MouthRow kMouths[] = {
    {kTalk12, kListenFirst},        {kTalk13, kListen2C},        {kFirstClip15, kFirstClip2E},
    {kAfterGesture, kListen2D},     {kFirstClip19, kListenIdle}, {kFirstClip24, kFirstClip22},
    {kFirstClip25, kListen23},      {kListen26, kListen28},      {kSecondClip1B, kListen2F},
    {kSecondClip1C, kSecondClip30}, {kSecondClip1E, kListen29},  {kSecondClip1F, kSecondClip2A},
    {kSecondClip31, kSecondClip32}, {kWithHero34, kListen33},
};

// What can be tapped; the niche only until the first character went.
constexpr uint32_t kInteractive[] = {kPicture, kFirstPlace, kFirst, kHotspot01, kHotspot02};

// Priority on, and the planes each stands before: the first character's
// clips (priority on from their group) those of the hero's surroundings,
// but the making clip one plane more.
constexpr steps::PriorityRow kPriorities[] = {
    {kFirst},
    {kHiding, 0x1C000000},
    {kFirstClip11, 0x1C000000},
    {kFirstClip21, 0x1C000000},
    {kTalk12, 0x1C000000},
    {kTalk13, 0x1C000000},
    {kIdlePose, 0x1C000000},
    {kFirstClip15, 0x1C000000},
    {kGesture, 0x1C000000},
    {kAfterGesture, 0x1C000000},
    {kMaking, 0x0C000000},
    {kFirstClip19, 0x1C000000},
    {kTurningBack, 0x1C000000},
    {kFirstClip22, 0x1C000000},
    {kListen23, 0x1C000000},
    {kFirstClip24, 0x1C000000},
    {kFirstClip25, 0x1C000000},
    {kListen26, 0x1C000000},
    {kListenIdle, 0x1C000000},
    {kListen28, 0x1C000000},
    {kListenFirst, 0x1C000000},
    {kListen2C, 0x1C000000},
    {kListen2D, 0x1C000000},
    {kFirstClip2E, 0x1C000000},
    {kGoing, 0x1C000000},
    {kFirstPlace, 0x1E000000},
    {kGiveStage1, 0x1C000000},
    {kGiveStage2, 0x0C000000},
    {kGiveStage3, 0x0C000000},
    {kGlowLoop, 0x0C000000},
    {kSecond, 0x1C000000},
};

// The clips that scale with the walk map like the hero.
constexpr uint32_t kScaledClips[] = {kWithHero, kWithHero34, kListen33};

// A sprite id and the opacity Enter gives it, together with draw flag 10.
struct BlendRow {
  uint32_t id;
  int opacity;
};
// Five objects: kGlow, kGlowLoop and kClip3A at 50, kPicture82 at 80, and kFaintClip at 30.
constexpr BlendRow kBlends[] = {
    {kGlow, 50}, {kFaintClip, 30}, {kPicture82, 80}, {kGlowLoop, 50}, {kClip3A, 50}};

// Four bands, where room 0x400005 has two.
constexpr steps::WalkBand kBands[] = {{0, 239}, {11, 181}, {145, 189}, {118, 174}};

// kFirstPlace and kPicture82 sit at (0, 0), and kGoing is the only object with a negative
// position.
constexpr steps::PositionRow kPositions[] = {
    {kAmbient, {50, 150}},
    {kArrivalClip, {71, 120}},
    {kRestClip, {71, 119}},
    {kFirstPlace, {0, 0}},
    {kGiveStage1, {69, 50}},
    {kGiveStage2, {69, 59}},
    {kGiveStage3, {69, 50}},
    {kGlow, {47, 50}},
    {kFaintClip, {171, 65}},
    {kGlowLoop, {77, 17}},
    {kClip3A, {77, 17}},
    {kPicture, {84, 122}},
    {kPicture82, {0, 0}},
    // The first character.
    {kHiding, {82, 62}},
    {kFirstClip11, {88, 68}},
    {kFirstClip21, {88, 68}},
    {kTalk12, {88, 68}},
    {kTalk13, {88, 68}},
    {kIdlePose, {88, 68}},
    {kFirstClip15, {85, 65}},
    {kGesture, {88, 68}},
    {kAfterGesture, {88, 68}},
    {kMaking, {91, 68}},
    {kFirstClip19, {88, 68}},
    {kTurningBack, {85, 65}},
    {kFirstClip22, {83, 70}},
    {kListen23, {83, 70}},
    {kFirstClip24, {83, 70}},
    {kFirstClip25, {83, 70}},
    {kListen26, {83, 70}},
    {kListenIdle, {88, 68}},
    {kListen28, {83, 70}},
    {kListenFirst, {88, 68}},
    {kListen2C, {88, 68}},
    {kListen2D, {88, 68}},
    {kFirstClip2E, {85, 66}},
    {kGoing, {-6, 63}},
    // The second character.
    {kSecondClip05, {88, 68}},
    {kSecondClip06, {88, 68}},
    {kSecondClip07, {88, 68}},
    {kSecondClip08, {88, 68}},
    {kSecondClip09, {88, 68}},
    {kSecondClip0A, {88, 68}},
    {kSecondClip0B, {88, 68}},
    {kSecondClip0C, {88, 68}},
    {kSecondClip1B, {72, 45}},
    {kSecondClip1C, {72, 45}},
    {kComingOut, {80, 53}},
    {kSecondClip1E, {72, 45}},
    {kSecondClip1F, {72, 45}},
    {kPose, {72, 45}},
    {kListen29, {80, 67}},
    {kSecondClip2A, {87, 57}},
    {kListen2F, {87, 57}},
    {kSecondClip30, {72, 45}},
    {kSecondClip31, {72, 66}},
    {kSecondClip32, {72, 66}},
    {kListen33, {164, 59}},
    {kWithHero34, {163, 58}},
    {kWithHero, {163, 58}},
};

// The layers that are not 0.
constexpr steps::LayerRow kLayers[] = {
    {kAmbient, 20},     {kArrivalClip, 10}, {kRestClip, 10},    {kGiveStage1, 15},
    {kGiveStage2, 15},  {kGiveStage3, 15},  {kGlow, 35},        {kGlowLoop, 20},
    {kClip3A, 20},      {kPicture, 13},     {kHiding, 5},       {kMaking, 30},
    {kSecondClip1B, 5}, {kSecondClip1C, 5}, {kComingOut, 5},    {kSecondClip1E, 5},
    {kSecondClip1F, 5}, {kPose, 5},         {kListen29, 5},     {kSecondClip2A, 5},
    {kListen2F, 5},     {kSecondClip30, 5}, {kSecondClip31, 5}, {kSecondClip32, 5},
    {kListen33, 5},     {kWithHero34, 5},   {kWithHero, 5},
};

// Walk points and facings: the base ones, those once the first character
// went, and those of the hidden-hero phase.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kPicture, {160, 174}, 90},    {kFirstPlace, {45, 157}, 135}, {kHotspot01, {160, 174}, 90},
    {kHotspot02, {200, 180}, 180}, {kFirst, {188, 169}, 90},      {kNiche, {160, 174}, 90},
};
// Once the first character went, the picture and hotspot 1 get new points, (92, 159) and (89,
// 147), both facing 0.
constexpr steps::WalkPointRow kWalkPointsFirstGone[] = {{kPicture, {92, 159}, 0},
                                                        {kHotspot01, {89, 147}, 0}};
// In the hidden-hero phase both share (92, 159), facing 0. Start applies this table after the base
// and first-gone ones, so it wins for these two objects.
constexpr steps::WalkPointRow kWalkPointsHidden[] = {{kPicture, {92, 159}, 0},
                                                     {kHotspot01, {92, 159}, 0}};

// Only the arrival from room 0x400005 is listed. From anywhere else PlaceByCameFrom returns null,
// and Start leaves kArrivedFrom400005 as it was.
constexpr steps::CameFrom kArrivals[] = {
    {.flag = kCameFrom400005, .position = {295, 194}, .facing = 90}};

}  // namespace

// Each call adds one more hotspot and interactive entry. Start calls it only on the load path in
// the hidden-hero phase.
void AddHidingPlace(CScene& scene) {
  steps::AddHotspots(scene, std::span<const steps::HotspotRow>(&kHidingPlaceRow, 1));
  steps::AddInteractive(scene, std::span<const uint32_t>(&kHidingPlace, 1));
}

// Replaces only the picture's and hotspot 1's points; the others keep their base values.
void UseHidingWalkPoints(CScene& scene) { steps::SetWalkPoints(scene, kWalkPointsHidden); }

}  // namespace room400006

int CRoom400006::Define() {
  using namespace room400006;
  std::vector<uint32_t> vars;
  // Declares every id from kCameFrom400006 up to kFirstInFront, both included. A new variable for
  // this room must lie in that range, and if kFirstInFront were below kCameFrom400006 nothing
  // would be declared.
  for (uint32_t id = kCameFrom400006; id <= kFirstInFront; ++id) vars.push_back(id);
  static constexpr steps::ItemRow kItems[] = {{kItemGiven, 0x40301}, {kItemFromSecond, 0x40302}};
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000011}};
  return steps::StandardDefine(*this, vars, kItems, kTracks);
}

void CRoom400006::BuildObjects() {
  using namespace room400006;
  CScene& scene = steps::SceneOf(*this);
  steps::AddOwnEntryObjects(scene, kClips);
  steps::AddSharedCharacter(scene);
  steps::AddOwnEntryObjects(scene, kPictures);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSounds(scene, kSounds);
  // The map object id repeats the map's low bits, 0x60027 giving 0x8000027, as in room 0x400005.
  steps::UseWalkMap(scene, 0x60027, 0x8000027);
  // The chatter counter object; Start's comment notes that it is not saved with the game.
  scene.AddRoomObject(0, kChatterTimer);
  steps::AddCharacters(scene, kCharacters);
  // Comes after AddCharacters, so the characters exist when their talking and listening clips are
  // paired.
  steps::SetMouthClips(scene, kMouths);
}

int CRoom400006::Enter() {
  using namespace room400006;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW26");
  BuildObjects();
  steps::AddInteractive(scene, kInteractive);
  // The flag is read once at Enter, so the niche stays tappable for the rest of a visit even if
  // the first character goes during it.
  if (GetGameState()->GetVar(kFirstGone) == 0)
    steps::AddInteractive(scene, std::span<const uint32_t>(&kNiche, 1));
  steps::SetPriorities(scene, kPriorities);
  // These three clips get the room's walk map and a foot offset of (16, 115), so they scale like
  // the hero; in room 0x400005, OpenPassage gives its doubles (23, 113).
  for (uint32_t id : kScaledClips) {
    if (CSprite* clip = steps::FindSprite(scene, id)) {
      clip->SetWalkMap(scene.GetWalkMap());
      clip->SetFootOffset(16, 115);
    }
  }
  for (const BlendRow& row : kBlends) {
    if (CSprite* sprite = steps::FindSprite(scene, row.id)) {
      sprite->SetDrawFlag10(1);
      sprite->SetOpacity(row.opacity);
    }
  }
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  // Every own clip and picture but the ambient one starts hidden. Start shows the ones the
  // variables call for.
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  // Six entries at 1 frame a second: five on frame 1, then one on frame 2. The clip is started a
  // few steps below.
  steps::SetPlayback(scene, kListenIdle, {.fps = 1, .frames = {1, 1, 1, 1, 1, 2}});
  steps::SetPlayback(scene, kGlow, {.repeat = 1});
  // Four entries at 2 frames a second: three on frame 1, then one on frame 2. Start plays it only
  // when the first character is still there, no remark is pending and the hero is not hidden.
  steps::SetPlayback(scene, kIdlePose, {.fps = 2, .frames = {1, 1, 1, 2}});
  steps::PlayClip(scene, kAmbient);
  steps::PlayClip(scene, kListenIdle);
  // The two numbers are passed in the place where room 0x400005 passes its track's loop start and
  // loop end.
  steps::StartMusic(scene, kTrack, 2471, 136827);
  steps::PlaySound(scene, kSoundAmbient);
  return CRoom::Enter();
}

int CRoom400006::Leave() { return steps::StandardLeave(*this); }

int CRoom400006::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom400006::Start() {
  using namespace room400006;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  // Read before anything else. OpenPassage in room 0x400005 sets this variable to 1.
  const bool remark = var(VarArrivalRemarkPending) == 1;
  steps::ShowHero(scene, 1);
  steps::Show(scene, kPicture, var(kPictureIn) == 1 ? 1 : 0);
  // With a remark pending, the arrival clip plays in place of the rest clip; the choice is made
  // again a few steps below.
  steps::Show(scene, kRestClip, remark ? 0 : 1);
  // The own flag still set: a game saved here was loaded. The chatter
  // counter is not part of the game and goes on where it was.
  if (steps::MarkCameFrom(*this, kCameFrom400006)) {
    // The full hidden phase is rebuilt only after a load. A fresh arrival with kHeroHidden at 1
    // gets just the hidden walk points at the end.
    if (var(kHeroHidden) == 1) {
      steps::Show(scene, kPose, 1, steps::kForced);
      steps::ShowHero(scene, 0);
      AddHidingPlace(scene);
      TakePose(scene);
      RestartChatter(scene);
    }
  }
  // First character gone: it is hidden and kFirstPlace is left on its last frame. Otherwise the
  // idle pose plays, unless a remark is pending or the hero hides.
  if (var(kFirstGone) == 1) {
    steps::Show(scene, kFirst, 0);
    steps::ToLastFrame(scene, kFirstPlace);
    steps::Show(scene, kFirstPlace, 1);
  } else if (!remark && var(kHeroHidden) == 0) {
    steps::Show(scene, kIdlePose, 1);
    steps::PlayClip(scene, kIdlePose);
  }
  const uint32_t arrival = remark ? kArrivalClip : kRestClip;
  steps::Show(scene, arrival, 1);
  steps::PlayClip(scene, arrival);
  // PlaceByCameFrom returns non-null only for the one listed arrival.
  if (steps::PlaceByCameFrom(scene, kArrivals) != nullptr) state->SetVar(kArrivedFrom400005, 1);
  // If both flags are 1, kFirstBehind is applied second and the layer ends at 0.
  if (var(kFirstInFront) == 1) steps::SetLayer(scene, kFirst, kFirstLayerInFront);
  if (var(kFirstBehind) == 1) steps::SetLayer(scene, kFirst, 0);
  // The order matters: base points first, then the first-gone ones, then the hidden ones. Each
  // later table replaces the earlier points for the picture and hotspot 1.
  steps::SetWalkPoints(scene, kWalkPoints);
  if (var(kFirstGone) == 1) steps::SetWalkPoints(scene, kWalkPointsFirstGone);
  if (var(kHeroHidden) == 1) UseHidingWalkPoints(scene);
  return CRoom::Start();
}
