// Room 0x800001's set-up: what it declares (among it the area timer's
// variables and items), the objects Enter builds from its tables, and
// Start, which shows the object of line 28017 while the timer is not
// carried, keeps the character on the side of the hero it was last drawn
// on, places the hero coming from the hub and restores the area timer.
#include "rooms/last_chapter/Room800001.h"

#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800001 {
namespace {

// The thirteen clips, of which two entries each make two.
constexpr steps::ObjectRow kClips[] = {
    {kAmbientLeft, 0x81C01},
    {kAmbientMiddle, 0x81C02},
    {kAmbientRight, 0x81C03},
    {kUnusedClip, 0x81C04},
    {kStage1, 0x81C08},
    {kStage2, 0x81C07},
    {kStage3, 0x81C08},
    {kStage4, 0x81C05},
    {kStage5, 0x81C06},
    {kStage6, 0x81C05},
    {kSpeaks, 0x81C09},
    {kListen, 0x81C0B},
    {kUnusedCharacterClip, 0x81C0A},
};

// The object the hero takes and its shadow; Start shows the object by VarAreaTimerOn, and
// OnEventSync sets the shadow's visibility every frame from steps::ShadowsOn.
constexpr steps::ObjectRow kPictures[] = {{kTakenObject, 0x408A1}, {kShadow, 0x408A2}};

// Each hotspot's last value equals the layer kLayers gives it, so kSpot's 33010 is higher than the
// 33000 of kInFrontOfHero.
constexpr steps::HotspotRow kHotspots[] = {
    {kHotspot01, {0, 80}, 127, 160, 0},
    {kSpot, {139, 210}, 23, 28, 33010},
    {kHotspot03, {227, 87}, 77, 53, 10},
    {kHotspot04, {226, 86}, 85, 85, 0},
};

// All nine clips AddCharacters attaches to kCharacter; the ambient clips and kUnusedClip belong to
// no character.
constexpr uint32_t kCharacterClips[] = {
    kStage4, kStage5, kStage6, kStage2, kStage1, kStage3, kSpeaks, kListen, kUnusedCharacterClip};

constexpr steps::SoundRow kSounds[] = {{kIdleSound, 1}, {kSpotSound, 1}};

constexpr steps::CharacterRow kCharacters[] = {{kCharacter, kCharacterClips, kListen}};

constexpr steps::MouthRow kMouths[] = {{kSpeaks, kListen}};

// Only these six answer the cursor; the shadow, the ambient clips and the stages are not listed.
constexpr uint32_t kInteractive[] = {kTakenObject, kCharacter, kHotspot01,
                                     kSpot,        kHotspot03, kHotspot04};

// Every clip but stage 5 hides behind the priority planes.
constexpr steps::PriorityRow kPriorities[] = {{kAmbientLeft},
                                              {kAmbientMiddle},
                                              {kAmbientRight},
                                              {kUnusedClip},
                                              {kStage4},
                                              {kStage2},
                                              {kStage1},
                                              {kStage3},
                                              {kSpeaks},
                                              {kListen},
                                              {kUnusedCharacterClip},
                                              {kStage6}};

constexpr steps::WalkBand kBands[] = {{113, 239}};

// The group first: its position passes to its clips, two of which stand
// apart.
constexpr steps::PositionRow kPositions[] = {
    {kAmbientLeft, {62, -5}}, {kAmbientMiddle, {223, 0}}, {kAmbientRight, {295, -5}},
    {kUnusedClip, {153, 0}},  {kCharacter, {110, 104}},   {kStage5, {110, 104}},
    {kSpeaks, {149, 107}},    {kTakenObject, {284, 142}}, {kShadow, {157, 215}},
};

// kCharacter and kStage5 share a layer value because DrawCharacterOnLayer always moves the two as
// a pair.
constexpr steps::LayerRow kLayers[] = {
    {kAmbientLeft, 0},
    {kAmbientMiddle, 0},
    {kAmbientRight, 0},
    {kUnusedClip, 0},
    {kCharacter, kInFrontOfHero},
    {kStage5, kInFrontOfHero},
    {kTakenObject, 20},
    {kShadow, 0},
    {kHotspot01, 0},
    {kSpot, 33010},
    {kHotspot03, 10},
    {kHotspot04, 0},
};

// ShowAll with 0 hides these, leaving the three ambient clips, kStage1 and kTakenObject visible;
// stage 1 is the clip Enter plays, so the idle chain starts there, and Start then decides on the
// object.
constexpr uint32_t kHiddenAtEnter[] = {
    kUnusedClip,          kStage2, kStage3, kStage4, kStage5, kStage6, kSpeaks, kListen,
    kUnusedCharacterClip, kShadow};

// kCharacter, kHotspot01 and kSpot send the hero to (227, 217) facing 90, the same place and turn
// that TurnItemOnSpot ends on.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kTakenObject, {265, 210}, 225}, {kCharacter, {227, 217}, 90},  {kHotspot01, {227, 217}, 90},
    {kSpot, {227, 217}, 90},         {kHotspot03, {230, 190}, 225}, {kHotspot04, {230, 190}, 225},
};

// The single arrival row: coming from the hub, the hero stands at (146, 186) facing 0.
constexpr steps::CameFrom kArrivals[] = {
    {.flag = VarCameFromHub, .position = {146, 186}, .facing = 0}};

}  // namespace

// Start calls this to restore the saved side, and OnEventSync calls it when the hero crosses the
// edge of kCharacterInFrontArea; stage 5 has its own position row, so it needs its own layer call.
void DrawCharacterOnLayer(CScene& scene, uint32_t layer) {
  steps::SetLayer(scene, kCharacter, layer);
  steps::SetLayer(scene, kStage5, layer);
}

}  // namespace room800001

// Registers the room's variables, among them the area timer's four, and its three items with their
// entries.
int CRoom800001::Define() {
  using namespace room800001;
  static constexpr uint32_t kVars[] = {VarAreaTimerOn,  kCharacterBehind,  kCharacterInFront,
                                       kLeaveFor800006, VarAreaTimerArmed, VarAreaTimerExpired,
                                       kIdleChainEnds,  VarAreaTimerMs,    kCameFrom800001};
  static constexpr steps::ItemRow kItems[] = {
      {kItemA0321, 0x40321}, {area80::kFormerItem, 0x40322}, {area80::kTimedItem, 0x40323}};
  return steps::StandardDefine(*this, kVars, kItems);
}

// Enter calls this before any step that looks an object up by id, such as FindSprite,
// SetPriorities or SetPositions.
void CRoom800001::BuildObjects() {
  using namespace room800001;
  CScene& scene = steps::SceneOf(*this);
  steps::AddObjects(scene, kClips);
  steps::AddSharedCharacter(scene);
  steps::AddObjects(scene, kPictures);
  steps::AddHotspots(scene, kHotspots);
  steps::AddCharacters(scene, kCharacters);
  steps::AddSounds(scene, kSounds);
  steps::UseWalkMap(scene, 0x60018, 0x8000018);
  // The area timer object that Start restores, OnEvent stores and OnEventSync checks every frame.
  scene.AddRoomObject(0, area80::kAreaTimer);
  steps::SetMouthClips(scene, kMouths);
  steps::AddInteractive(scene, kInteractive);
}

int CRoom800001::Enter() {
  using namespace room800001;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW27");
  BuildObjects();
  if (CSprite* character = steps::FindSprite(scene, kCharacter)) character->SetLinkFlags(21);
  steps::SetPriorities(scene, kPriorities);
  steps::MakeShadow(scene, kShadow);
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  // Stage 1 plays five times, just as the chain's last row plays it when stage 6 hands back; the
  // chain then moves on to stage 2.
  steps::PlayClip(scene, kStage1, {.repeat = 5});
  for (uint32_t id : {kAmbientLeft, kAmbientMiddle, kAmbientRight}) steps::PlayClip(scene, id);
  return CRoom::Enter();
}

int CRoom800001::Leave() { return steps::StandardLeave(*this); }

int CRoom800001::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom800001::Start() {
  using namespace room800001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  steps::ShowHero(scene, 1);
  // A VarAreaTimerOn of 0 shows the object, and any other value hides it.
  steps::Show(scene, kTakenObject, state.GetVar(VarAreaTimerOn) == 0 ? 1 : 0);
  // The own flag still set: a game saved here was loaded, which stopped the
  // music; from the hub it plays on.
  if (steps::MarkCameFrom(*this, kCameFrom800001)) area80::StartAreaMusic(scene);
  // Both sides are checked in turn: if both variables read 1, the behind side wins, and if both
  // are 0, as before OnEventSync first sets one, the in-front layer from kLayers stays.
  if (state.GetVar(kCharacterInFront) == 1) DrawCharacterOnLayer(scene, kInFrontOfHero);
  if (state.GetVar(kCharacterBehind) == 1) DrawCharacterOnLayer(scene, kBehindHero);
  steps::PlaceByCameFrom(scene, kArrivals);
  // RestoreAreaTimer uses the kAreaTimer object BuildObjects added, so Start must follow Enter.
  area80::RestoreAreaTimer(scene, area80::kAreaTimer);
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
