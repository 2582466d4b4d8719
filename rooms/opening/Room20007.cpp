/*
 * Runs room 0x20007, reached from the hub, with its keeper, a visitor and a voice. Define gives
 * the room its flags, gift item and music track; Enter loads the room, builds every object through
 * BuildObjects, then places, layers, hides and starts them; Start restores what earlier visits
 * changed and places the hero. OnEvent handles exits, the end of the corner scene and flags raised
 * by lines, while OnEventSync polls timers for the keeper's rest clip and the ambient lines. The
 * free functions are line hooks, looked up by text id in kLineActions before a line and in
 * kLinesDone after it.
 */
#include "rooms/opening/Room20007.h"

#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Hotspot.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20007Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20007 {
namespace {

// The nine ambient lines are texts 12185 to 12193, and their answers start at 12194; kLinesDone
// covers that same range of 12185 to 12193.
constexpr uint32_t kAmbientFirstLine = 12185;
constexpr uint32_t kAmbientFirstAnswer = 12194;
constexpr int kAmbientLines = 9;

// The door to the hub is tied to kDoorOpen, which Start sets to 1 on every start.
const CExit kExits[] = {{.rect = {248, 203, 299, 239},
                         .walkPoint = {238, 186},
                         .target = kHub,
                         .cursor = 7,
                         .conditionVar = kDoorOpen}};

// Clips and their entries, in the order Enter creates them (0x20C31 is a
// second object of the entry of 0x20C19).
struct ClipRange {
  uint32_t first, last, entry;
};
// BuildObjects adds each id from first to last with entry + (id - first): 0x20C05 in the first row
// gets 0x80C05, and the one-id row 0x20C31 gets 0x80C19.
constexpr ClipRange kClipRanges[] = {
    {0x20C01, 0x20C19, 0x80C01}, {0x20C31, 0x20C31, 0x80C19}, {0x20C1A, 0x20C24, 0x80C1A},
    {0x20C29, 0x20C29, 0x80C29}, {0x20C25, 0x20C28, 0x80C25}, {0x20C2A, 0x20C30, 0x80C2A},
};

// AddCharacters groups these for the keeper; kHiddenAtEnter hides all of them except kKeeperRest.
constexpr uint32_t kKeeperClips[] = {
    0x20C01, 0x20C04, 0x20C05, 0x20C0B, 0x20C06, 0x20C07, 0x20C08, 0x20C09, 0x20C0A, 0x20C0C,
    0x20C0D, 0x20C15, 0x20C16, 0x20C17, 0x20C18, 0x20C19, 0x20C31, 0x20C1A, 0x20C1B, 0x20C1C,
    0x20C1E, 0x20C1F, 0x20C1D, 0x20C20, 0x20C2B, 0x20C2C, 0x20C2D, 0x20C2E, 0x20C2F, 0x20C30};
constexpr uint32_t kVisitorClips[] = {0x20C21, 0x20C22, 0x20C23, 0x20C25, 0x20C2A};
constexpr uint32_t kVoiceClips[] = {0x20C26};
// Each row gives a character, its clips and its listening clip; the keeper also has a point, and
// the voice listens with its only clip.
constexpr steps::CharacterRow kCharacters[] = {
    {kKeeper, kKeeperClips, kKeeperListen, POINT{102, 80}},
    {kVisitor, kVisitorClips, kVisitorListen},
    {kVoice, kVoiceClips, 0x20C26},
};

// Clip -> its mouth clip.
constexpr steps::MouthRow kMouths[] = {{0x20C08, 0x20C30}, {0x20C09, 0x20C2C}, {0x20C0C, 0x20C2B},
                                       {0x20C15, 0x20C31}, {0x20C16, 0x20C2D}, {0x20C17, 0x20C2E},
                                       {0x20C18, 0x20C2F}, {0x20C1D, 0x20C2B}, {0x20C20, 0x20C1A},
                                       {0x20C21, 0x20C25}, {0x20C22, 0x20C25}, {0x20C23, 0x20C2A},
                                       {0x20C26, 0x20C26}, {0x20C24, 0x20C29}, {0x20C27, 0x20C28}};

// Placed by SetPositions in Enter, after BuildObjects has created them.
constexpr steps::PositionRow kPositions[] = {
    {0x20C01, {62, 84}},   {0x20C04, {62, 84}},  {0x20C05, {62, 84}},   {0x20C0B, {62, 84}},
    {0x20C06, {54, -5}},   {0x20C07, {5, 0}},    {0x20C08, {-5, 23}},   {0x20C09, {-5, 23}},
    {0x20C0A, {-5, 23}},   {0x20C0C, {-5, 23}},  {0x20C0D, {-5, 23}},   {0x20C15, {-5, 23}},
    {0x20C16, {-5, 23}},   {0x20C17, {-5, 23}},  {0x20C18, {-5, 23}},   {0x20C19, {-5, 23}},
    {0x20C31, {-5, 23}},   {0x20C1A, {-5, 23}},  {0x20C1B, {-5, 23}},   {0x20C1C, {-5, 23}},
    {0x20C1E, {-5, 23}},   {0x20C1F, {-5, 23}},  {0x20C1D, {-5, 23}},   {0x20C20, {62, 89}},
    {0x20C2B, {179, 23}},  {0x20C2C, {59, 23}},  {0x20C2D, {59, 23}},   {0x20C2E, {59, 23}},
    {0x20C2F, {59, 23}},   {0x20C30, {62, 84}},  {0x20C21, {109, 68}},  {0x20C22, {109, 68}},
    {0x20C23, {109, 68}},  {0x20C25, {109, 68}}, {0x20C2A, {109, 69}},  {0x20C26, {285, 50}},
    {0x20C02, {27, 25}},   {0x20C14, {0, 49}},   {0x20C03, {225, 161}}, {0x20C0E, {249, 85}},
    {0x20C0F, {123, 107}}, {0x20C10, {210, 35}}, {0x20C11, {210, 35}},  {0x20C13, {210, 35}},
    {0x20C12, {210, 35}},  {0x20C24, {239, 65}}, {0x20C29, {239, 65}},  {0x20C27, {124, 94}},
    {0x20C28, {124, 94}},  {0x10641, {59, 64}},  {0x10642, {202, 63}},  {0x10644, {111, 197}},
};

constexpr steps::LayerRow kLayers[] = {
    {kKeeper, 20}, {0x20C21, 40}, {0x20C22, 40}, {0x20C23, 40},   {0x20C25, 40}, {0x20C2A, 40},
    {0x20C14, 0},  {kDoor, 0},    {kCorner, 40}, {kGiftClip, 25}, {0x20C10, 50}, {0x20C11, 39},
    {0x20C13, 39}, {0x20C12, 50}, {0x20C24, 40}, {0x20C29, 40},   {0x20C27, 40}, {0x20C28, 40},
    {0x10641, 10}, {0x10642, 30}, {0x10643, 30}, {0x10644, 0},    {0xE0B01, 25}, {0xE0B04, 15},
};

// Priority planes (none given: the ones it has).
constexpr steps::PriorityRow kPriorities[] = {
    {kKeeper, 0x3000000},
    {kVisitor, 0x2000000},
    {kDoor},
    {kCorner},
    {kGiftClip},
    {0x20C27, 0x2000000},
    {0x20C28, 0x2000000},
    {kKeeperPicture},
    {kHeroShadow, 0x2000000},
    {kVisitorShadow, 0x2000000},
};

// Hero clips scaled by the walk map, with their foot offsets.
constexpr steps::PositionRow kFootOffsets[] = {
    {0x20C10, {25, 127}}, {0x20C11, {25, 127}}, {0x20C13, {25, 127}},
    {0x20C12, {25, 127}}, {0x20C24, {9, 104}},  {0x20C29, {9, 104}},
};

// Enter passes pos to SetPosition and size to SetSize.
struct HotspotArea {
  uint32_t id;
  POINT pos, size;
};
// BuildObjects creates these with entry 0, and Enter positions and sizes them; each id here also
// appears in kInteractive and, with a spot to walk to, in kWalkPoints.
constexpr HotspotArea kHotspots[] = {
    {0xE0B01, {203, 65}, {12, 11}}, {0xE0B02, {282, 136}, {37, 30}}, {0xE0B0E, {7, 112}, {28, 37}},
    {0xE0B03, {78, 121}, {20, 9}},  {0xE0B04, {160, 165}, {27, 30}}, {0xE0B05, {265, 157}, {8, 13}},
    {0xE0B06, {220, 135}, {8, 13}}, {0xE0B07, {305, 222}, {14, 17}}, {0xE0B08, {122, 187}, {8, 16}},
    {0xE0B09, {34, 191}, {35, 13}}, {0xE0B0A, {0, 150}, {8, 12}},    {0xE0B0B, {8, 155}, {8, 8}},
    {0xE0B0C, {40, 139}, {5, 13}},  {0xE0B0D, {60, 111}, {7, 13}},
};

// Registered by AddInteractive in Enter; it mixes characters, pictures and the hotspot ids.
constexpr uint32_t kInteractive[] = {kCorner,         kKeeper, kVisitor, kGiftClip, kKeeperPicture,
                                     kVisitorPicture, 0xE0B02, 0xE0B0E,  0xE0B01,   0xE0B03,
                                     0xE0B04,         0xE0B05, 0xE0B06,  0xE0B07,   0xE0B08,
                                     0xE0B09,         0xE0B0A, 0xE0B0B,  0xE0B0C,   0xE0B0D};

// Enter hides every clip of the characters but the keeper's rest clip, and
// these.
constexpr uint32_t kHiddenObjects[] = {kGiftClip, 0x20C10, 0x20C11, 0x20C13, 0x20C12, 0x20C24,
                                       0x20C29,   0x20C27, 0x20C28, 0x10642, 0x10643, 0x10644};
// Built once at static initialisation from the keeper's clips without kKeeperRest, every visitor
// clip, and then kHiddenObjects, so the rest clip stays visible for OnEventSync to replay.
const std::vector<uint32_t> kHiddenAtEnter = [] {
  std::vector<uint32_t> hidden;
  for (uint32_t id : kKeeperClips) {
    if (id != kKeeperRest) hidden.push_back(id);
  }
  hidden.insert(hidden.end(), std::begin(kVisitorClips), std::end(kVisitorClips));
  hidden.insert(hidden.end(), std::begin(kHiddenObjects), std::end(kHiddenObjects));
  return hidden;
}();

// In the order Start gives them.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kCorner, {233, 171}, 225}, {kGiftClip, {207, 207}, 135}, {0x10641, {207, 207}, 135},
    {0xE0B01, {240, 162}, 135}, {0x10642, {240, 162}, 135},   {0xE0B03, {135, 221}, 135},
    {0xE0B04, {207, 207}, 135}, {0xE0B05, {245, 185}, 225},   {0xE0B06, {245, 160}, 135},
    {0xE0B07, {226, 210}, 315}, {0xE0B08, {135, 221}, 180},   {0xE0B09, {94, 223}, 45},
    {0xE0B0A, {46, 201}, 135},  {0xE0B0B, {46, 201}, 135},    {0xE0B0C, {46, 201}, 180},
    {0xE0B0D, {46, 201}, 180},  {0xE0B02, {255, 200}, 315},   {0xE0B0E, {46, 201}, 135},
    {kKeeper, {140, 221}, 135}, {kVisitor, {220, 193}, 90},
};

// The one way in, from the hub.
constexpr steps::CameFrom kArrivals[] = {
    {.flag = kCameFrom20006, .position = {238, 186}, .facing = 45}};

// HeroHandsOverTheBroughtItem switches these texts off once the item has been handed over.
constexpr uint32_t kLinesClosedByGift[] = {12001, 12003, 12004, 12005, 12036,
                                           12037, 12069, 12138, 12168, 12172};

// The facing of an object, which the hero turns to.
int FacingOf(CScene& scene, uint32_t id) {
  // A missing sprite gives a facing of 0, so the hero still turns, to 0.
  CSprite* sprite = steps::FindSprite(scene, id);
  return sprite != nullptr ? sprite->m_nWalkFacing : 0;
}

}  // namespace

// Gives each line flag its starting value, the gift item its entry and, when there is a scene, the
// room's music track; CRoom::Define runs last.
int CRoom20007::Define() {
  CGameState* state = GetGameState();
  for (uint32_t id :
       {0xC0001u, 0xC0002u, 0xC0003u, 0xC0004u, 0xC0006u, 0xC0007u, 0xC0008u, 0xC0009u, 0xC000Au,
        0xC000Bu, 0xC0010u, 0xC0011u, 0xC0012u, 0xC0013u, 0xC000Cu, VarNewsPending2}) {
    state->InitVar(id, 0);
  }
  state->DefineItem(kGift, 0x40141);
  state->InitVar(kCameFrom20007, 0);
  if (CScene* scene = GetOwner()->GetScene()) scene->DefineTrack(kTrack, 0x200000B);
  return CRoom::Define();
}

// The walk map is created here and made the scene's walk map before Enter reads it back with
// GetWalkMap for the band and the foot offsets.
void CRoom20007::BuildObjects() {
  CScene& scene = steps::SceneOf(*this);
  for (const ClipRange& range : kClipRanges) {
    // The range is inclusive, so a row whose first equals its last adds one object.
    for (uint32_t id = range.first; id <= range.last; ++id) {
      scene.AddRoomObject(range.entry + (id - range.first), id);
    }
  }
  static constexpr uint32_t kPictures[] = {0x10641, 0x10642, 0x10643, 0x10644};
  steps::AddOwnEntryObjects(scene, kPictures);
  steps::AddSharedCharacters(scene);
  static constexpr uint32_t kSounds[] = {kReactionSound, kCornerSound, kHumSound, kGestureSound};
  steps::AddOwnEntryObjects(scene, kSounds);
  steps::AddCharacters(scene, kCharacters);
  scene.AddRoomObject(0x800000A, kWalkMap);
  scene.SetWalkMap(steps::FindWalkMap(scene, kWalkMap));
  for (const HotspotArea& hotspot : kHotspots) scene.AddRoomObject(0, hotspot.id);
  steps::SetMouthClips(scene, kMouths);
}

int CRoom20007::Enter() {
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW11");
  BuildObjects();
  steps::SetPriorities(scene, kPriorities);
  CWalkMap* walkMap = scene.GetWalkMap();
  // Band 1 spans 0 to 239; without a walk map the band is skipped, and the foot-offset sprites
  // below are given the null walk map.
  if (walkMap != nullptr) walkMap->SetBand(1, 0, 239);
  for (const steps::PositionRow& foot : kFootOffsets) {
    if (CSprite* sprite = steps::FindSprite(scene, foot.id)) {
      sprite->SetWalkMap(walkMap);
      sprite->SetFootOffset(foot.position.x, foot.position.y);
    }
  }
  steps::MakeShadow(scene, kHeroShadow);
  steps::MakeShadow(scene, kVisitorShadow);
  scene.AddRoomObject(0, kAmbientTimer);
  scene.AddRoomObject(0, kRestTimer);
  // OnEventSync rearms the rest timer with these same values each time it replays the rest clip.
  steps::StartTimer(scene, kRestTimer, 3000, 10000);
  steps::SetPositions(scene, kPositions);
  // Only these two sprites get this fixed scale.
  for (uint32_t id : {0x20C06u, kReaction}) {
    if (CSprite* sprite = steps::FindSprite(scene, id)) sprite->UpdateScale(163.3f, 1);
  }
  for (const HotspotArea& hotspot : kHotspots) {
    if (auto* spot = steps::FindHotspot(scene, hotspot.id)) {
      spot->SetPosition(hotspot.pos.x, hotspot.pos.y);
      spot->SetSize(hotspot.size.x, hotspot.size.y);
    }
  }
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kInteractive);
  if (CSprite* keeper = steps::FindSprite(scene, kKeeper)) keeper->SetLinkFlags(5);
  // Hidden only after positions and layers are set; the line hooks show these clips again when a
  // scene needs them.
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  // The rest clip's playback settings, used each time OnEventSync replays it after the rest timer
  // expires.
  steps::SetPlayback(scene, kKeeperRest, {.repeat = 1, .fps = 2, .frames = {1, 1, 1, 2, 1}});
  for (uint32_t id : {0x20C02u, 0x20C14u}) steps::PlayClip(scene, id);
  steps::PlaySoundLooped(scene, kHumSound, 0);
  steps::StartMusic(scene, kTrack, 24039, 162692);
  return CRoom::Enter();
}

int CRoom20007::Leave() { return steps::StandardLeave(*this); }

// Restores earlier visits: the gift is shown at its last frame if it was shown and not taken, the
// corner is hidden after the corner scene, and the door is set to its last frame with kDoorOpen
// set. Room 0x20006 reads the kCameFrom20007 set here to place the hero when he returns.
int CRoom20007::Start() {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  steps::ShowHero(scene, 1);
  if (state->GetVar(kGiftShown) == 1) {
    steps::Show(scene, kGiftClip, state->GetVar(kGiftTaken) == 0 ? 1 : 0);
    steps::ToLastFrame(scene, kGiftClip);
  }
  steps::Show(scene, kCorner, state->GetVar(kCornerScene) == 1 ? 0 : 1);
  steps::ToLastFrame(scene, kDoor);
  state->SetVar(kDoorOpen, 1);
  state->SetVar(kCameFrom20007, 1);
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  // A direct move from the hub turns input off and announces the news; the next OnEvent then
  // clears kDirectMove, turns input back on and has the hero say 12157.
  if (arrival != nullptr && arrival->flag == kCameFrom20006 && state->GetVar(kDirectMove) == 1) {
    steps::Show(scene, kVisitorListen, 1);
    steps::Show(scene, kVisitorPicture, 1);
    steps::ShowHero(scene, 1);
    steps::InputOff(scene);
    steps::AnnounceNews(scene, VarNewsPending);
  }
  // With the keeper gone, the visitor appears and the keeper listens with the rest clip; the first
  // ambient line comes soon unless a direct move is running, and OnEventSync then rearms the timer
  // with the longer 3000 to 10000 values.
  if (state->GetVar(kKeeperGone) == 1) {
    steps::Show(scene, kVisitorListen, 1);
    steps::Show(scene, kVisitorPicture, 1);
    if (CSpriteGroup* keeper = steps::FindGroup(scene, kKeeper)) keeper->SetListenClip(kKeeperRest);
    if (state->GetVar(kDirectMove) == 0) steps::StartTimer(scene, kAmbientTimer, 100, 200);
  }
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}

// Steps run in this order: the end of a direct move, the exits, the end of the corner scene, then
// the line flags; an exit that returns 0 ends the event there.
int CRoom20007::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (state->GetVar(kDirectMove) == 1) {
    state->SetVar(kDirectMove, 0);
    steps::InputOn(scene);
    scene.HeroSay(12157);
  }
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleExits(event) == 0) return 0;
  EndHeroAnimation();
  return UpdateLines();
}

int CRoom20007::HandleExits(const CRoomEvent& event) {
  // The shared helper returns 0 when one of kExits was taken, and that 0 is passed on so that
  // OnEvent stops.
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  // The scripted exit, once the dialogue asked for it and let the keeper go.
  CScene& scene = steps::SceneOf(*this);
  // Once kSentBack is 1, the hero leaves only when the keeper is no longer locked; until then each
  // event falls through with 1.
  if (GetGameState()->GetVar(kSentBack) == 1 && !steps::IsLocked(scene, kKeeper)) {
    scene.SetTextEnabled(12154, true);
    scene.StopAll(1);
    GetOwner()->GotoRoom(kHub);
    return 0;
  }
  return 1;
}

// Once the kSceneLast clip has finished, the hero is shown in its place, and that clip and the
// hero's shadow are hidden.
int CRoom20007::EndHeroAnimation() {
  CScene& scene = steps::SceneOf(*this);
  if (steps::ClipDone(scene, kSceneLast)) {
    steps::ShowHero(scene, 1);
    steps::Show(scene, kSceneLast, 0);
    steps::Show(scene, kHeroShadow, 0);
  }
  return 1;
}

int CRoom20007::UpdateLines() {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  // A pair is taken only when both flags are set, and both are then cleared so its text is enabled
  // once: with 0xC000A at 1 and 0xC000B at 0, nothing changes until 0xC000B is set too.
  auto takePair = [state](uint32_t first, uint32_t second) {
    if (state->GetVar(first) == 0 || state->GetVar(second) == 0) return false;
    state->SetVar(first, 0);
    state->SetVar(second, 0);
    return true;
  };
  if (takePair(0xC000A, 0xC000B)) scene.SetTextEnabled(12116, true);
  if (takePair(0xC0008, 0xC0009)) scene.SetTextEnabled(12128, true);
  // Settles the two news flags that Start and HeroSetsOffTheCorner announce.
  steps::SettleNews(scene, VarNewsPending, kNewsDirectMove);
  steps::SettleNews(scene, VarNewsPending2, kNewsCornerScene);
  // Clearing 0xC0010 alone is enough to make the four-flag test fail from then on, so 12019 is
  // switched off once.
  if (state->GetVar(0xC0010) != 0 && state->GetVar(0xC0011) != 0 && state->GetVar(0xC0012) != 0 &&
      state->GetVar(0xC0013) != 0) {
    state->SetVar(0xC0010, 0);
    scene.SetTextEnabled(12019, false);
  }
  return 1;
}

// Works by polling: a gesture sound tied to frame 10 of 0x20C06, the rest clip, the exit cursors,
// the ambient lines and the visitor's shadow.
int CRoom20007::OnEventSync(int32_t type, int32_t, int32_t, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  CScene& scene = steps::SceneOf(*this);
  steps::SoundOnFrame(scene, 0x20C06, 10, kGestureSound);
  // The rest clip replays only while it is visible, so hooks that hide it also hold it back; the
  // timer is rearmed right after.
  if (steps::IsVisible(scene, kKeeperRest) && steps::TimerExpired(scene, kRestTimer)) {
    steps::PlayClip(scene, kKeeperRest);
    steps::StartTimer(scene, kRestTimer, 3000, 10000);
  }
  ShowExitCursors(scene, kExits, CRoomEvent{type, 0, 0, x, y, wx, wy});
  // Picks one of the nine ambient lines at random and rearms the timer; Start and
  // StartTheAmbientLines first arm this timer.
  if (steps::TimerExpired(scene, kAmbientTimer)) {
    scene.SayAmbient(kAmbientFirstLine + steps::RandomPick(kAmbientLines), 1, 0, 0, 0);
    steps::StartTimer(scene, kAmbientTimer, 3000, 10000);
  }
  if (GetGameState()->GetVar(kKeeperGone) == 1) {
    // Set again on each call, so the shadow follows a change of the shadow setting while the
    // keeper is gone.
    steps::Show(scene, kVisitorShadow, steps::ShadowsOn() ? 1 : 0);
  }
  return 1;
}

using steps::kForced;
using Hook = steps::LineHook<CRoom20007>;

// The hero's pose during its lines, the hero hidden, with its shadow.
void HeroTakesHisPose(CRoom20007& room, uint32_t, int) {
  // The pose is shown before the hero is hidden and is played last; the shadow is placed only when
  // shadows are on. HeroLeavesHisPose undoes this after the same four texts.
  CScene& scene = steps::SceneOf(room);
  CAnimSprite* pose = steps::FindClip(scene, kHeroPoseClip);
  if (pose == nullptr) return;
  pose->SetRepeatCount(0);
  pose->SetFps(10);
  pose->Show(1, 0);
  if (steps::ShadowsOn()) {
    if (CSprite* shadow = steps::FindSprite(scene, kHeroShadow)) {
      shadow->SetPosition(113, 211);
      shadow->Show(1, 0);
    }
  }
  steps::ShowHero(scene, 0);
  pose->Play(PLAY_PLAYING);
}

void HeroLeavesHisPose(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kHeroPoseClip, kHeroShadow}, 0);
}

// The hero climbs to the corner, sets it off and comes back to stand
// beside it.
void HeroSetsOffTheCorner(CRoom20007& room, uint32_t, int) {
  // Each clip finishes before the next takes its place, except 0x20C13, which keeps playing while
  // the corner clip runs. kCornerScene makes Start hide the corner from then on, and the hero ends
  // hidden behind kHeroAfterScene until HeroStepsBackFromTheCorner runs after text 12145.
  CScene& scene = steps::SceneOf(room);
  CGameState* state = room.GetGameState();
  scene.ClearSelection();
  steps::SetPlayback(scene, 0x20C10, {.repeat = 1, .fps = 5});
  steps::Show(scene, 0x20C10, 1);
  if (steps::ShadowsOn()) {
    if (CSprite* shadow = steps::FindSprite(scene, kHeroShadow)) {
      shadow->SetPosition(211, 163);
      shadow->Show(1, 0);
    }
  }
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, 0x20C10);
  steps::SetPlayback(scene, 0x20C11, {.repeat = 1, .fps = 3});
  steps::Swap(scene, 0x20C11, 0x20C10);
  steps::PlayClipAndWait(room, 0x20C11);
  steps::SetPlayback(scene, 0x20C13, {.repeat = 1, .fps = 1});
  steps::Swap(scene, 0x20C13, 0x20C11);
  steps::PlayClip(scene, 0x20C13);
  steps::PlaySoundLooped(scene, kCornerSound, 1);
  steps::PlayClipAndWait(room, kCorner, {.repeat = 1, .fps = 18});
  steps::Show(scene, kCorner, 0);
  state->SetVar(kCornerScene, 1);
  steps::AnnounceNews(scene, VarNewsPending2);
  steps::SetPlayback(scene, kSceneLast, {.repeat = 1, .fps = 5});
  steps::Swap(scene, kSceneLast, 0x20C13);
  state->SetVar(kSceneFlag, 0);
  steps::PlayClipAndWait(room, kSceneLast);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kSceneLast, kHeroShadow}, 0);
  // The hero walks while visible, then is hidden again behind kHeroAfterScene.
  steps::WalkHeroTo(room, 252, 150);
  steps::Show(scene, kHeroAfterScene, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClip(scene, kHeroAfterScene, {.repeat = 8, .fps = 5});
}

// The keeper's reaction, its pictures hidden while it plays, with its
// sound.
void KeeperReactsHiding(CRoom20007& room, bool hideListenClip) {
  // Nothing happens without the reaction clip; the keeper's pictures and rest clip are hidden
  // while it plays and shown again afterwards, with its sound stopped. The listen clip is hidden
  // only when asked and is not shown again here.
  CScene& scene = steps::SceneOf(room);
  CAnimSprite* reaction = steps::FindClip(scene, kReaction);
  if (reaction == nullptr) return;
  reaction->SetRepeatCount(1);
  reaction->SetFps(18);
  steps::Show(scene, kKeeperPicture, 0, kForced);
  steps::Show(scene, kReaction, 1, kForced);
  if (hideListenClip) steps::Show(scene, kKeeperListen, 0, kForced);
  steps::ShowAll(scene, {kKeeperRest, kKeeperPicture}, 0, kForced);
  steps::Show(scene, kVisitorPicture, 0);
  reaction->Play(PLAY_PLAYING);
  steps::PlaySound(scene, kReactionSound);
  steps::WaitForClip(room, kReaction);
  steps::ShowAll(scene, {kKeeperRest, kKeeperPicture}, 1, kForced);
  steps::Show(scene, kVisitorPicture, 1);
  steps::Show(scene, kReaction, 0, kForced);
  steps::StopSound(scene, kReactionSound);
}

// The keeper's pose clip held on its first frame, then `after` shown.
void KeeperPosesThen(CRoom20007& room, uint32_t after) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kKeeperPose, kKeeperListen, kForced);
  steps::PlayClipAndWait(room, kKeeperPose, {.repeat = 1, .frames = {1, 1}});
  steps::Swap(scene, after, kKeeperPose, kForced);
}

// Before the lines.

void KeeperShowsTheGift(CRoom20007& room, uint32_t, int) {
  // The gift clip plays only the first time, setting kGiftShown; on later visits Start brings it
  // back at its last frame.
  CScene& scene = steps::SceneOf(room);
  CGameState* state = room.GetGameState();
  steps::Swap(scene, 0x20C0C, kKeeperListen, kForced);
  steps::PlayClipAndWait(room, 0x20C0C, {.repeat = 1, .fps = 8});
  steps::Swap(scene, 0x20C06, 0x20C0C, kForced);
  steps::Show(scene, kKeeperPicture, 0, kForced);
  steps::PlayClip(scene, 0x20C06, {.repeat = 1, .fps = 18});
  if (state->GetVar(kGiftShown) == 0) {
    state->SetVar(kGiftShown, 1);
    steps::PlayClip(scene, kGiftClip, {.repeat = 1});
    steps::Show(scene, kGiftClip, 1);
  }
  steps::WaitForClip(room, 0x20C06);
  steps::ShowAll(scene, {kKeeperListen, kKeeperPicture}, 1, kForced);
  steps::Show(scene, 0x20C06, 0, kForced);
}

// kGiftTaken keeps the gift hidden on later starts.
void HeroTakesTheGift(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroAct(room, ACTOR_DO_TURN, FacingOf(scene, kGiftClip));
  steps::HeroAct(room, ACTOR_DO_GESTURE_3);
  scene.AddItem(kGift);
  steps::Show(scene, kGiftClip, 0);
  room.GetGameState()->SetVar(kGiftTaken, 1);
}

// The hero hands over the item, walks to the keeper's walk point and faces 135; the texts in
// kLinesClosedByGift are then switched off.
void HeroHandsOverTheBroughtItem(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroAct(room, ACTOR_DO_TURN, FacingOf(scene, 0xE0B01));
  steps::HeroAct(room, ACTOR_DO_GESTURE_5);
  steps::Show(scene, kVisitorPicture, 1);
  scene.RemoveItem(kBroughtItem, 0);
  if (CSprite* keeper = steps::FindSprite(scene, kKeeper)) {
    steps::WalkHeroTo(room, keeper->m_ptWalkPoint.x, keeper->m_ptWalkPoint.y);
  }
  steps::HeroAct(room, ACTOR_DO_TURN, 135);
  steps::SwitchTexts(scene, kLinesClosedByGift, false);
}

void HeroReachesForTheShelf(CRoom20007& room, uint32_t, int) {
  steps::HeroAct(room, ACTOR_DO_TURN, FacingOf(steps::SceneOf(room), 0xE0B04));
  steps::HeroAct(room, ACTOR_DO_GESTURE_3);
}

// Before the first line of its texts.
void KeeperPosesToSpeak(CRoom20007& room, uint32_t, int) { KeeperPosesThen(room, 0x20C2C); }

// Leaves 0x20C2E in place of the lean clip; KeeperLeansBack reverses this after text 12115.
void KeeperLeansForward(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kKeeperLean, kKeeperListen, kForced);
  steps::PlayClipAndWait(room, kKeeperLean, {.repeat = 1});
  steps::Swap(scene, 0x20C2E, kKeeperLean, kForced);
}

// After the lines.

void KeeperLeansBack(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kKeeperLean, 0x20C2E, kForced);
  steps::Show(scene, kKeeperListen, 0, kForced);
  if (steps::FindClip(scene, kKeeperLean) != nullptr) {
    // Direction 1 plays the lean backwards, undoing it.
    steps::PlayClipAndWait(room, kKeeperLean, {.repeat = 1, .direction = 1});
    // Played forward again the next time the line comes.
    steps::SetPlayback(scene, kKeeperLean, {.direction = 0});
  }
  steps::Swap(scene, kKeeperListen, kKeeperLean, kForced);
}

// After lines 1, 3 and 4 of its texts; line 0 has the pose before it.
void KeeperPosesAgain(CRoom20007& room, uint32_t, int line) {
  if (line != 1 && line != 3 && line != 4) return;
  KeeperPosesThen(room, kKeeperListen);
}

void KeeperReacts(CRoom20007& room, uint32_t, int) { KeeperReactsHiding(room, true); }

void HeroStepsBackFromTheCorner(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kHeroAfterScene, 0);
}

void StartTheAmbientLines(CRoom20007& room, uint32_t, int) {
  steps::StartTimer(steps::SceneOf(room), kAmbientTimer, 3000, 10000);
}

// The answer comes from its own RandomPick call, so it need not match the ambient line just said.
void KeeperAnswersTheAmbientLine(CRoom20007& room, uint32_t, int) {
  KeeperReactsHiding(room, false);
  steps::SceneOf(room).SayAmbient(kAmbientFirstAnswer + steps::RandomPick(kAmbientLines), 1, 0, 0,
                                  1);
}

// OnLineAction runs these before a line; one text may have a hook here and another in kLinesDone.
constexpr Hook kLineActions[] = {
    {12129, KeeperShowsTheGift, 2},
    {12067, HeroTakesTheGift},
    {12146, HeroHandsOverTheBroughtItem},
    {12019, HeroReachesForTheShelf},
    {12028, HeroReachesForTheShelf},
    {12143, HeroSetsOffTheCorner},
    {12116, HeroTakesHisPose},
    {12122, HeroTakesHisPose},
    {12128, HeroTakesHisPose},
    {12148, HeroTakesHisPose},
    {12121, KeeperPosesToSpeak, 0},
    {12127, KeeperPosesToSpeak, 0},
    {12134, KeeperPosesToSpeak, 0},
    {12115, KeeperLeansForward},
};

// OnLineDone runs these after a line; the range entry covers every ambient line at once.
constexpr Hook kLinesDone[] = {
    {12115, KeeperLeansBack},
    {12121, KeeperPosesAgain},
    {12127, KeeperPosesAgain},
    {12134, KeeperPosesAgain},
    {12153, KeeperReacts},
    {12157, KeeperReacts},
    {12159, KeeperReacts},
    {12161, KeeperReacts},
    {12145, HeroStepsBackFromTheCorner},
    {12163, StartTheAmbientLines},
    {steps::Texts::Range(kAmbientFirstLine, kAmbientFirstLine + kAmbientLines - 1),
     KeeperAnswersTheAmbientLine},
    {12116, HeroLeavesHisPose},
    {12122, HeroLeavesHisPose},
    {12128, HeroLeavesHisPose},
    {12148, HeroLeavesHisPose},
};

// Returns 1 whether or not a hook matched.
int CRoom20007::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, kLineActions, lineIndex, textId);
  return 1;
}

int CRoom20007::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, kLinesDone, lineIndex, textId);
  return 1;
}

}  // namespace room20007
