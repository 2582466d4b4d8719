/*
 * Builds and runs room 0x20008, which is reached from the hub and from 0x10001. Define registers
 * the room's variables, items and music track. Enter loads PW12, creates the objects in
 * kCreateOrder, sets their priorities, walk bands, foot offsets, layers and flame timers, and
 * hides everything but kLeftShown. Start, after Enter, restores the story's state from the game
 * variables. Each OnEvent runs the exits, then the host's idle chain, then the flag-driven
 * reactions; OnEventSync replays the flames, swaps the host's rest clips and keeps its depth
 * against the hero. The line hooks in kLineActions and kLinesDone stage the scripted scenes and
 * set the variables that the other methods read back.
 */
#include "rooms/opening/Room20008.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Hotspot.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20008Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20008 {
namespace {

// The right-edge exit leads to the hub and the left-edge one to 0x10001. kArrivals places a hero
// coming from either one near its walk point.
const CExit kExits[] = {
    {.rect = {310, 130, 320, 240},
     .walkPoint = {319, 235},
     .target = kHub,
     .cursor = 5,
     .skipWhenInside = true},
    {.rect = {0, 150, 12, 210},
     .walkPoint = {0, 190},
     .target = 0x10001,
     .cursor = 9,
     .skipWhenInside = true},
};

// The objects of the archive in the order Enter creates them.
constexpr uint32_t kCreateOrder[] = {
    0x20D01, 0x20D02, 0x20D03, 0x20D04, 0x20D05, 0x20D06, 0x20D07, 0x20D08, 0x20D09, 0x20D0A,
    0x20D0B, 0x20D0C, 0x20D0D, 0x20D0E, 0x20D0F, 0x20D27, 0x20D28, 0x20D10, 0x20D11, 0x20D3E,
    0x20D12, 0x20D3C, 0x20D3D, 0x20D31, 0x20D3F, 0x20D40, 0x20D13, 0x20D4A, 0x20D14, 0x20D15,
    0x20D16, 0x20D17, 0x20D18, 0x20D19, 0x20D3A, 0x20D41, 0x20D44, 0x20D47, 0x20D1A, 0x20D1B,
    0x20D1C, 0x20D1D, 0x20D1E, 0x20D29, 0x20D1F, 0x20D20, 0x20D21, 0x20D22, 0x20D23, 0x20D24,
    0x20D25, 0x20D26, 0x20D48, 0x20D49, 0x20D2A, 0x20D2B, 0x20D2C, 0x20D2D, 0x20D2E, 0x20D2F,
    0x20D30, 0x20D32, 0x20D33, 0x20D36, 0x20D37, 0x20D38, 0x20D39, 0x20D34, 0x20D35, 0x20D3B,
    0x20D42, 0x20D43, 0x20D45, 0x20D46, 0x20D4B, 0x10661, 0x10662, 0x10663, 0x10664};

using Placed = steps::PositionRow;

// The characters' clips with their places, in the order they join.
constexpr Placed kSellerClips[] = {{0x20D1A, {190, 87}}, {0x20D1B, {190, 87}}, {0x20D1C, {190, 87}},
                                   {0x20D1D, {190, 87}}, {0x20D1E, {190, 87}}, {0x20D29, {190, 87}},
                                   {0x20D36, {190, 87}}, {0x20D37, {190, 87}}, {0x20D38, {190, 87}},
                                   {0x20D39, {190, 87}}};
// PlaceObjects applies these positions. Most host clips sit at (204, 106) or (204, 105); three are
// placed further right.
constexpr Placed kHostClips[] = {
    {0x20D01, {204, 106}}, {0x20D02, {204, 105}}, {0x20D03, {204, 106}}, {0x20D04, {204, 106}},
    {0x20D05, {204, 105}}, {0x20D06, {204, 106}}, {0x20D07, {204, 106}}, {0x20D08, {204, 106}},
    {0x20D09, {204, 106}}, {0x20D0A, {204, 105}}, {0x20D0B, {235, 106}}, {0x20D0C, {204, 106}},
    {0x20D0D, {204, 105}}, {0x20D0E, {204, 106}}, {0x20D0F, {204, 106}}, {0x20D27, {204, 105}},
    {0x20D28, {204, 105}}, {0x20D32, {242, 107}}, {0x20D33, {233, 108}}};
constexpr Placed kGuestClips[] = {{0x20D14, {77, 50}}, {0x20D15, {77, 50}}, {0x20D16, {77, 50}},
                                  {0x20D17, {77, 50}}, {0x20D18, {77, 50}}, {0x20D19, {77, 50}},
                                  {0x20D3A, {77, 50}}, {0x20D41, {77, 50}}, {0x20D44, {77, 50}},
                                  {0x20D47, {90, 62}}, {0x20D34, {77, 50}}, {0x20D35, {77, 50}},
                                  {0x20D3B, {77, 50}}, {0x20D43, {77, 50}}, {0x20D42, {77, 50}},
                                  {0x20D45, {77, 50}}, {0x20D46, {90, 62}}};
constexpr Placed kCompanionClips[] = {
    {0x20D11, {36, 101}}, {0x20D3E, {36, 101}}, {0x20D12, {36, 101}}, {0x20D3C, {36, 101}},
    {0x20D3D, {36, 101}}, {0x20D31, {36, 101}}, {0x20D3F, {37, 102}}, {0x20D40, {37, 102}}};
constexpr Placed kPartnerClips[] = {{0x20D2A, {286, 84}}, {0x20D2B, {286, 84}}};
// Hero clips, pictures and loose clips.
constexpr Placed kLoosePlaces[] = {
    {0x20D20, {17, 42}},   {0x20D21, {17, 42}},   {0x20D22, {17, 42}},  {0x20D23, {17, 42}},
    {0x20D24, {17, 42}},   {0x20D25, {17, 42}},   {0x20D26, {17, 42}},  {0x20D48, {35, 55}},
    {0x20D49, {35, 55}},   {0x20D2C, {252, 77}},  {0x20D2D, {252, 77}}, {0x20D4B, {252, 77}},
    {0x10661, {158, 116}}, {0x10662, {265, 225}}, {0x10663, {27, 142}}, {0x10664, {242, 197}},
    {0x20D10, {263, 169}}, {0x20D13, {16, 0}},    {0x20D4A, {19, 22}},  {0x20D1F, {83, 0}},
    {0x20D2E, {242, 210}}, {0x20D2F, {270, 200}}, {0x20D30, {282, 210}}};

// The ids are taken from the position rows at compile time, so each character's clip list and its
// placements cannot drift apart.
constexpr auto kSellerClipIds = steps::IdsOf(kSellerClips);
constexpr auto kHostClipIds = steps::IdsOf(kHostClips);
constexpr auto kGuestClipIds = steps::IdsOf(kGuestClips);
constexpr auto kCompanionClipIds = steps::IdsOf(kCompanionClips);
constexpr auto kPartnerClipIds = steps::IdsOf(kPartnerClips);
// Each row gives a character, its clip ids, its rest clip and a point, handed to AddCharacters in
// BuildObjects.
const steps::CharacterRow kCharacters[] = {
    {kSeller, kSellerClipIds, 0x20D36, POINT{207, 76}},
    {kHost, kHostClipIds, kHostRest, POINT{259, 100}},
    {kGuest, kGuestClipIds, kGuestRest, POINT{159, 50}},
    {kCompanion, kCompanionClipIds, kCompanionRest, POINT{86, 97}},
    {kPartner, kPartnerClipIds, 0x20D2B, POINT{293, 76}},
};
// Each character's clips placed, character after character.
constexpr std::span<const Placed> kCharacterPlaces[] = {kSellerClips, kHostClips, kGuestClips,
                                                        kCompanionClips, kPartnerClips};

// Clip -> its mouth clip.
constexpr std::pair<uint32_t, uint32_t> kMouths[] = {
    {0x20D12, 0x20D31}, {0x20D3C, 0x20D31}, {0x20D3D, 0x20D31}, {0x20D11, 0x20D3F},
    {0x20D3E, 0x20D40}, {0x20D17, 0x20D16}, {0x20D18, 0x20D34}, {0x20D19, 0x20D35},
    {0x20D3A, 0x20D3B}, {0x20D41, 0x20D42}, {0x20D44, 0x20D45}, {0x20D47, 0x20D46},
    {0x20D2A, 0x20D2B}, {0x20D1B, 0x20D36}, {0x20D1C, 0x20D37}, {0x20D1D, 0x20D38},
    {0x20D1E, 0x20D39}, {0x20D29, 0x20D29}, {0x20D04, 0x20D32}, {0x20D0E, 0x20D33},
    {0x20D0D, 0x20D0B}};

// BuildObjects registers only the ids it finds in the scene; missing ones are skipped.
constexpr uint32_t kInteractive[] = {kHost,    kSeller, kGuest,  kPicture, 0x20D10,
                                     kPartner, 0xE0C01, 0xE0C02, 0xE0C03,  0xE0C04,
                                     0xE0C05,  0xE0C06, 0xE0C07};

// SetPriorities applies these in Enter.
constexpr steps::PriorityRow kPriorities[] = {
    {kCompanion, 0x3000000}, {kPartner, 0x3000000}, {0x20D24, 0x5000000}, {0x20D23, 0x5000000},
    {0x20D25, 0x5000000},    {0x20D26, 0x5000000},  {0x20D48, 0x5000000}, {0x20D49, 0x5000000},
    {kCarpet, 0x5000000},    {0x20D2C, 0x8000000},  {0x20D2D, 0x8000000}, {0x20D4B, 0x8000000}};

// Enter gives each of these sprites the walk map along with its foot offset. A sprite that is not
// found is skipped.
constexpr Placed kFootOffsets[] = {{0x20D24, {23, 102}}, {0x20D25, {23, 102}}, {0x20D26, {28, 102}},
                                   {0x20D23, {28, 102}}, {0x20D48, {19, 88}},  {0x20D49, {19, 88}},
                                   {kCarpet, {32, 10}}};

// The host at 33000 and the flames at 33001 match kInFront, so Enter starts the host in front
// until UpdateDepth or Start changes it.
constexpr steps::LayerRow kLayers[] = {
    {0x20D13, 20},    {0x20D4A, 0},     {kShadow, 0},     {0x20D1A, 20},       {kPicture, 10},
    {kFlame1, 33001}, {kFlame2, 33001}, {kFlame3, 33001}, {0x20D10, 50},       {kCarpet, 33000},
    {kHost, 33000},   {kSeller, 20},    {kGuest, 10},     {kCompanion, 33010}, {0x20D20, 0},
    {0x20D21, 0},     {0x20D22, 0},     {0x20D23, 0},     {0x20D24, 0},        {0x20D25, 0},
    {0x20D26, 0},     {0x20D48, 0},     {0x20D49, 0},     {0xE0C01, 0},        {0xE0C02, 0},
    {0xE0C03, 0},     {0xE0C04, 0},     {0xE0C05, 0},     {0xE0C06, 0},        {0xE0C07, 0},
    {kPartner, 10}};

// Both fields are POINTs: `size` holds the width in x and the height in y for SetSize.
struct HotspotArea {
  uint32_t id;
  POINT pos, size;
};
constexpr HotspotArea kHotspots[] = {
    {0xE0C01, {30, 83}, {21, 46}},  {0xE0C02, {151, 57}, {17, 62}},  {0xE0C03, {218, 72}, {21, 72}},
    {0xE0C04, {276, 80}, {23, 32}}, {0xE0C05, {25, 137}, {110, 25}}, {0xE0C06, {78, 66}, {37, 28}},
    {0xE0C07, {0, 39}, {60, 40}}};

// What Enter leaves on screen of the objects it makes; it hides the others
// and the two visitors.
constexpr uint32_t kLeftShown[] = {kHostRest, kPicture, kTablePicture, 0x20D13, 0x20D4A,
                                   0x20D1F,   kFlame1,  kFlame2,       kFlame3};
// This is built once at static initialisation: every created id not in kLeftShown, in creation
// order, then kGuest and kCompanion, which are not in kCreateOrder.
const std::vector<uint32_t> kHiddenAtEnter = [] {
  std::vector<uint32_t> hidden;
  for (uint32_t id : kCreateOrder) {
    if (std::ranges::find(kLeftShown, id) == std::end(kLeftShown)) hidden.push_back(id);
  }
  hidden.push_back(kGuest);
  hidden.push_back(kCompanion);
  return hidden;
}();

// From the travel map and from the hub.
constexpr steps::CameFrom kArrivals[] = {
    {.flag = kCameFrom10001, .position = {15, 190}, .facing = 270},
    {.flag = kCameFrom20006, .position = {285, 230}, .facing = 90},
};

// In the order Start gives them; the guest's depends on the story.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kPicture, {192, 172}, 135}, {0x20D10, {245, 177}, 270}, {0xE0C01, {85, 190}, 135},
    {0xE0C02, {167, 167}, 180},  {0xE0C03, {250, 160}, 135}, {0xE0C04, {257, 165}, 225},
    {0xE0C05, {85, 190}, 180},   {0xE0C06, {85, 190}, 180},  {0xE0C07, {85, 190}, 135},
    {kHost, {223, 214}, 225},    {kCompanion, {80, 185}, 0}};
// With kGuestsGone set, Start and DeferredReactions use kGuestHere; otherwise Start uses
// kGuestAway.
constexpr steps::WalkPointRow kGuestHere[] = {{kGuest, {143, 185}, 135}};
constexpr steps::WalkPointRow kGuestAway[] = {{kGuest, {80, 185}, 180}};
constexpr steps::WalkPointRow kLastWalkPoints[] = {{kSeller, {250, 160}, 135},
                                                   {kPartner, {257, 165}, 270}};

// Start switches these off once kSceneOver is 1.
constexpr uint32_t kTextsAfterScene[] = {13001, 13002, 13019, 13020, 13021, 13022, 13023, 13024,
                                         13025, 13045, 13063, 13065, 13138, 13186, 13203};
constexpr uint32_t kTextsOfHubStory[] = {13020, 13021, 13022, 13024};
constexpr uint32_t kTextsAfterGuests[] = {13001, 13002, 13138, 13186, 13203, 13255, 13256, 13257};

// A step of the host's idle chain: from one clip to the next.
struct ChainStep {
  int phase;  // -1: any phase
  uint32_t current, next;
  // The number of passes goes to PlayClip's repeat.
  int passes;
  int fps;
};
// A worked cycle: in phase 0, the rest clip goes to 0x20D05, then to 0x20D02, which sets phase 1,
// then back to rest. In phase 1 the rest clip goes to 0x20D27, and its return to rest sets phase 0
// before playing.
constexpr ChainStep kChain[] = {{0, kHostRest, 0x20D05, 1, 5},
                                {-1, 0x20D05, 0x20D02, 5, 5},
                                {-1, 0x20D02, kHostRest, 5, 2},
                                {1, kHostRest, 0x20D27, 2, 5},
                                {-1, 0x20D27, kHostRest, 6, 2}};

// A request of the dialogue that gives the guest another rest clip and has
// the hero speak.
struct GuestRequest {
  uint32_t var;
  uint32_t listen;
  uint32_t hide1, hide2;
  uint32_t line;
};
// A hide value of 0 means no second clip is hidden. Each entry's variable is consumed only when
// every character is free.
constexpr GuestRequest kGuestRequests[] = {
    {0xD000B, 0x20D45, 0x20D42, kGuestRest, 13297},
    {0xD000C, 0x20D42, 0x20D45, 0, 13299},
    {0xD000D, 0x20D46, kGuestRest, 0, 13287},
    {0xD000E, kGuestRest, 0x20D46, 0, 13290},
};

// The host and its flames in front of the hero or behind him, by the
// hero's row.
struct HostDepth {
  uint32_t host;
  uint32_t flames;
};
constexpr HostDepth kInFront = {33000, 33001};
constexpr HostDepth kBehind = {30, 40};
// The host and all three flames move together, so the flames never end up on the other side of the
// hero from the host.
void PutHost(CScene& scene, const HostDepth& depth) {
  steps::SetLayer(scene, kHost, depth.host);
  for (uint32_t id : {kFlame1, kFlame2, kFlame3}) steps::SetLayer(scene, id, depth.flames);
}

// The host's second rest clip, blinking, endless.
void SecondRest(CScene& scene) {
  // This runs once per switch. OnEventSync calls it only while kHostRest is visible, and it hides
  // kHostRest.
  steps::Show(scene, kHostRest2, 1, steps::kForced);
  steps::Show(scene, kHostRest, 0, steps::kForced);
  steps::PlayClip(scene, kHostRest2, {.repeat = 0, .fps = 2, .frames = {1, 1, 1, 1, 2}});
}

// The guest's clips back where they stand in the room.
void PutTheGuestsClipsHome(CScene& scene) { steps::SetPositions(scene, kGuestClips); }

}  // namespace

// Twenty-five variables start at 0.
int CRoom20008::Define() {
  CGameState* state = GetGameState();
  for (uint32_t id :
       {0xD0001u, 0xD0002u, 0xD0003u, 0xD0005u, 0xD0006u, 0xD0007u, 0xD0008u, 0xD0009u, 0xD000Au,
        0xD000Bu, 0xD000Cu, 0xD000Du, 0xD000Eu, 0xD0010u, 0xD000Fu, 0xD0012u, 0xD0013u, 0xD0014u,
        0xD0015u, 0xD0016u, 0xD0017u, 0xD0018u, 0xD0011u, 0xD0019u, 0xD001Au}) {
    state->InitVar(id, 0);
  }
  // The ten items 0xA0161 to 0xA016A are each defined with 0x40000 ORed with their low 16 bits;
  // for example, 0xA0165 gives 0x40165.
  for (uint32_t item = 0xA0161; item <= 0xA016A; ++item) {
    state->DefineItem(item, 0x40000 | (item & 0xFFFF));
  }
  state->InitVar(kCameFrom20008, 0);
  // The track is defined only when the owner has a scene at this point.
  if (CScene* scene = GetOwner()->GetScene()) scene->DefineTrack(kOwnTrack, 0x2000017);
  return CRoom::Define();
}

// The walk map is created before SetWalkMap looks it up. Mouth clips and interactive objects come
// last, because both look up objects created by the earlier calls.
void CRoom20008::BuildObjects() {
  CScene& scene = steps::SceneOf(*this);
  steps::AddOwnEntryObjects(scene, kCreateOrder);
  steps::AddSharedCharacters(scene);
  scene.AddRoomObject(0x800000D, kWalkMap);
  scene.SetWalkMap(steps::FindWalkMap(scene, kWalkMap));
  scene.AddRoomObject(0x800161, 0xD0161);
  scene.AddRoomObject(0x800162, 0xD0162);
  for (const HotspotArea& hotspot : kHotspots) scene.AddRoomObject(0, hotspot.id);
  steps::AddCharacters(scene, kCharacters);
  for (const auto& [clipId, mouth] : kMouths) {
    if (CAnimSprite* clip = steps::FindClip(scene, clipId)) clip->SetMouthClip(mouth);
  }
  for (uint32_t id : kInteractive) {
    if (CResource* object = scene.FindObject(id)) scene.AddInteractive(object);
  }
}

// Characters are placed row by row, then the loose clips, then each hotspot's position and size.
// Ids that are not found are skipped.
void CRoom20008::PlaceObjects() {
  CScene& scene = steps::SceneOf(*this);
  for (std::span<const Placed> clips : kCharacterPlaces) steps::SetPositions(scene, clips);
  steps::SetPositions(scene, kLoosePlaces);
  for (const HotspotArea& hotspot : kHotspots) {
    if (auto* spot = steps::FindHotspot(scene, hotspot.id)) {
      spot->SetPosition(hotspot.pos.x, hotspot.pos.y);
      spot->SetSize(hotspot.size.x, hotspot.size.y);
    }
  }
}

// The room is loaded first, because every later step looks objects up in the scene it builds.
int CRoom20008::Enter() {
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW12");
  BuildObjects();
  steps::SetPriorities(scene, kPriorities);
  CWalkMap* walkMap = scene.GetWalkMap();
  if (walkMap != nullptr) {
    walkMap->SetBand(1, 174, 239);
    walkMap->SetBand(2, 17, 176);
    walkMap->SetBand(3, 0, 179);
  }
  for (const Placed& foot : kFootOffsets) {
    if (CSprite* sprite = steps::FindSprite(scene, foot.id)) {
      // If no walk map exists, this passes null to each sprite.
      sprite->SetWalkMap(walkMap);
      sprite->SetFootOffset(foot.position.x, foot.position.y);
    }
  }
  for (uint32_t id : {kGuest, kHost, kSeller, kPartner}) {
    if (CSprite* group = steps::FindSprite(scene, id)) group->SetLinkFlags(5);
  }
  // The three timers are created and then started with the bounds 500 and 2000; OnEventSync
  // replays one flame on each.
  for (uint32_t timer : {0xF0001u, 0xF0002u, 0xF0003u}) scene.AddRoomObject(0, timer);
  for (uint32_t timer : {0xF0001u, 0xF0002u, 0xF0003u}) steps::StartTimer(scene, timer, 500, 2000);
  steps::MakeShadow(scene, kShadow);
  PlaceObjects();
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  // The guest is moved to y = -100, above the screen's top edge.
  if (CSprite* guest = steps::FindSprite(scene, kGuest)) guest->SetPosition(151, -100);
  for (uint32_t id : {0xD0161u, 0xD0162u}) {
    if (auto* sound = steps::FindSound(scene, id)) sound->SetLoopCount(1);
  }
  for (uint32_t id : {kFlame1, kFlame2, kFlame3}) {
    if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->SetFps(8);
  }
  if (CAnimSprite* rest = steps::FindClip(scene, kHostRest)) {
    rest->SetFps(1);
    rest->SetRepeatCount(7);
  }
  // The guest's rest playback is only set up here; nothing plays it in Enter.
  steps::SetPlayback(scene, kGuestRest, {.fps = 2, .frames = {1, 1, 1, 1, 2}});
  for (uint32_t id : {kHostRest, 0x20D13u, 0x20D4Au, 0x20D1Fu}) steps::PlayClip(scene, id);
  // Frame 3 matches the restFrame that OnEventSync gives kFlame3 after each replay.
  if (CAnimSprite* clip = steps::FindClip(scene, kFlame3)) clip->SetFrame(3);
  return CRoom::Enter();
}

int CRoom20008::Leave() { return steps::StandardLeave(*this); }

int CRoom20008::Start() {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  steps::ShowHero(scene, 1);
  // The picture stays until HeroTakesThePicture sets kPictureTaken, and the shadow until
  // HostGivesItsGift sets kGiftReceived.
  steps::Show(scene, kPicture, state->GetVar(kPictureTaken) == 0 ? 1 : 0);
  steps::Show(scene, kShadow, state->GetVar(kGiftReceived) == 0 ? 1 : 0);
  // The travel map's flag, or this room's own after a load of a game
  // saved here (a load stops the music).
  if (state->GetVar(kCameFrom10001) != 0 || state->GetVar(kCameFrom20008) != 0) {
    steps::StartMusic(scene, kAreaTrack, 1364, 161309);
  }
  // The flag is set after the test, so only a game loaded after this room started restarts the
  // music through it.
  state->SetVar(kCameFrom20008, 1);
  steps::PlaceByCameFrom(scene, kArrivals);
  // The host's depth is restored from the variables UpdateDepth keeps.
  if (state->GetVar(kHostInFront) == 1) PutHost(scene, kInFront);
  if (state->GetVar(kHostBehind) == 1) PutHost(scene, kBehind);
  // The finished scene takes precedence; the hub story's branch runs only while kSceneOver is not
  // 1.
  if (state->GetVar(kSceneOver) == 1) {
    steps::SwitchTexts(scene, kTextsAfterScene, false);
    steps::Show(scene, kHostRest3, state->GetVar(kGiftReceived) == 0 ? 1 : 0);
    steps::Show(scene, kHostRest, 0);
    steps::PlayClip(
        scene, kHostRest3,
        {.repeat = 0, .fps = 2, .frames = {1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}});
    // While the host listens, its group uses kHostRest3 instead of its normal rest clip.
    if (CSpriteGroup* host = steps::FindGroup(scene, kHost)) host->SetListenClip(kHostRest3);
    for (uint32_t id : {kTablePicture, kFlame1, kFlame2, kFlame3}) steps::Show(scene, id, 0);
  } else if (state->GetVar(kHubStory) == 1) {
    steps::SwitchTexts(scene, kTextsOfHubStory, false);
    if (CAnimSprite* rest = steps::FindClip(scene, 0x20D1A)) rest->SetFps(1);
    steps::SetPlayback(scene, 0x20D2B, {.fps = 5, .frames = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}});
    steps::ShowAll(scene, {0x20D2B, 0x20D1A}, 1);
    for (uint32_t id : {0x20D2Bu, 0x20D1Au}) steps::PlayClip(scene, id);
  }
  const bool guestsGone = state->GetVar(kGuestsGone) == 1;
  // The same switches are made by step 10 of DeferredReactions, which runs when the guests leave
  // during this visit.
  if (guestsGone) {
    scene.RemoveInteractive(0xE0C02, 0);
    steps::SwitchTexts(scene, kTextsAfterGuests, false);
    PutTheGuestsClipsHome(scene);
  }
  // Walk points are applied in three calls so the guest's row, chosen by kGuestsGone, falls
  // between the two fixed tables.
  steps::SetWalkPoints(scene, kWalkPoints);
  steps::SetWalkPoints(scene, guestsGone ? kGuestHere : kGuestAway);
  steps::SetWalkPoints(scene, kLastWalkPoints);
  return CRoom::Start();
}

int CRoom20008::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  // A result of 0 means the room changed, and nothing else runs on the old room.
  if (HandleExits(CRoomEvent{type, a, b, x, y, wx, wy}) == 0) return 0;
  AnimateNpc();
  return DeferredReactions();
}

int CRoom20008::HandleExits(const CRoomEvent& event) { return ::HandleExits(*this, kExits, event); }

// Always returns 1. Every step is checked on each call, so two steps can advance in one call if
// both clips report done.
int CRoom20008::AnimateNpc() {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  // A locked host or a finished chain stops the idle chain. DeferredReactions sets kChainOver
  // after the host's one-time animation.
  if (steps::IsLocked(scene, kHost) || state->GetVar(kChainOver) != 0) return 1;
  for (const ChainStep& step : kChain) {
    if (step.phase >= 0 && state->GetVar(kChainPhase) != step.phase) continue;
    if (!steps::ClipDone(scene, step.current)) continue;
    steps::Show(scene, step.next, 1);
    steps::Show(scene, step.current, 0);
    // The phase is reset before the rest clip plays again, so the next call follows the phase-0
    // path.
    if (step.next == kHostRest && step.current == 0x20D27) state->SetVar(kChainPhase, 0);
    steps::PlayClip(scene, step.next, {.repeat = step.passes, .fps = step.fps});
    if (step.next == 0x20D02) state->SetVar(kChainPhase, 1);
  }
  return 1;
}

// Always returns 1, which OnEvent passes back.
int CRoom20008::DeferredReactions() {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  // take consumes a flag only when it is exactly 1, and returns whether it did.
  auto take = [state](uint32_t id) {
    if (state->GetVar(id) != 1) return false;
    state->SetVar(id, 0);
    return true;
  };
  // The hero must exist and be unlocked, as well as the guest, the host and the companion.
  const bool allFree = !steps::IsLocked(scene, kGuest) && !steps::IsLocked(scene, kHost) &&
                       !steps::IsLocked(scene, kCompanion) && scene.GetHero() != nullptr &&
                       scene.GetHero()->IsLocked() == 0;
  // 1: the global item script's request with story flag 17.
  if (state->GetVar(kGlobalRequest) != 0 && state->GetVar(StoryFlag17) != 0) {
    state->SetVar(StoryFlag17, 0);
    scene.SetTextEnabled(13070, false);
    scene.SetTextEnabled(13133, false);
  }
  // 2-6: the hero speaks, the guest changes its rest clip first.
  if (allFree && take(0xD000A)) scene.HeroSay(13293);
  // Several requests can fire in one call, and each one makes the hero speak its line.
  for (const GuestRequest& request : kGuestRequests) {
    if (!allFree || !take(request.var)) continue;
    if (CSpriteGroup* guest = steps::FindGroup(scene, kGuest)) guest->SetListenClip(request.listen);
    steps::Show(scene, request.listen, 1, steps::kForced);
    steps::Show(scene, request.hide1, 0, steps::kForced);
    if (request.hide2 != 0) steps::Show(scene, request.hide2, 0, steps::kForced);
    scene.HeroSay(request.line);
  }
  // 7: the visitors leave.
  if (allFree && take(kHideGuests)) {
    steps::Show(scene, kCompanion, 0, steps::kForced);
    steps::Show(scene, kGuest, 0, steps::kForced);
  }
  // 8: the host's one-time animation ends its idle chain.
  if (state->GetVar(0xD0012) != 0 && state->GetVar(0xD0013) != 0 &&
      !steps::IsLocked(scene, kHost)) {
    state->SetVar(0xD0012, 0);
    state->SetVar(0xD0013, 0);
    scene.SetTextEnabled(13138, false);
    steps::Show(scene, kHost, 0);
    steps::Show(scene, kHostOnce, 1);
    if (CAnimSprite* once = steps::FindClip(scene, kHostOnce)) once->SetRepeatCount(5);
    // Waiting here holds the event chain until five passes of the one-time clip end. The rest clip
    // is then set to repeat 0 and played to take its place.
    steps::PlayClipAndWait(*this, kHostOnce);
    if (CAnimSprite* rest = steps::FindClip(scene, kHostRest)) rest->SetRepeatCount(0);
    steps::Show(scene, kHostRest, 1);
    steps::Show(scene, kHostOnce, 0);
    state->SetVar(kChainPhase, 0);
    state->SetVar(kChainOver, 1);
    if (CAnimSprite* rest = steps::FindClip(scene, kHostRest)) rest->Play(PLAY_PLAYING);
  }
  // 9: five flags of the dialogue open line 13236.
  bool allFive = !steps::IsLocked(scene, kPartner);
  for (uint32_t id = 0xD0014; id <= 0xD0018; ++id) allFive = allFive && state->GetVar(id) != 0;
  if (allFive) {
    for (uint32_t id = 0xD0014; id <= 0xD0018; ++id) state->SetVar(id, 0);
    scene.SetTextEnabled(13236, true);
    scene.HeroSay(13236);
  }
  // 10: once the visitors have gone, their corner closes.
  if (state->GetVar(kGuestsGoneSeen) == 0 && state->GetVar(kGuestsGone) == 1 &&
      !steps::IsLocked(scene, kGuest) && !steps::IsVisible(scene, kGuestRest)) {
    state->SetVar(kGuestsGoneSeen, 1);
    scene.RemoveInteractive(0xE0C02, 0);
    steps::SwitchTexts(scene, kTextsAfterGuests, false);
    steps::SetWalkPoints(scene, kGuestHere);
  }
  return 1;
}

// The replay gets one more pass than RandomPick(3) returns. The timer is not restarted here;
// OnEventSync restarts it once the clip reports finished.
void CRoom20008::Replay(uint32_t timerId, uint32_t clipId) {
  CScene& scene = steps::SceneOf(*this);
  if (steps::TimerExpired(scene, timerId))
    steps::PlayClip(scene, clipId, {.repeat = steps::RandomPick(3) + 1});
}

void CRoom20008::UpdateDepth() {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  const CActor* hero = scene.GetHero();
  if (hero == nullptr) return;
  // A hero in the rect puts the host in front; anywhere else puts it behind. For a hero at (150,
  // 210), the host goes to layer 30 and the flames to 40.
  if (steps::InRect({0, 0, 320, 200}, hero->m_ptPos.x, hero->m_ptPos.y)) {
    // The two variables make the layers change only on a crossing, and Start reads them back.
    if (state->GetVar(kHostInFront) != 0) return;
    state->SetVar(kHostInFront, 1);
    state->SetVar(kHostBehind, 0);
    PutHost(scene, kInFront);
  } else {
    if (state->GetVar(kHostBehind) != 0) return;
    state->SetVar(kHostBehind, 1);
    state->SetVar(kHostInFront, 0);
    PutHost(scene, kBehind);
  }
}

int CRoom20008::OnEventSync(int32_t type, int32_t, int32_t, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  ShowExitCursors(scene, kExits, CRoomEvent{type, 0, 0, x, y, wx, wy});
  const struct {
    uint32_t timer, clip;
    int restFrame;  // 0: the first frame
  } replays[] = {{0xF0001, kFlame1, 0}, {0xF0002, kFlame2, 0}, {0xF0003, kFlame3, 3}};
  for (const auto& r : replays) Replay(r.timer, r.clip);
  for (const auto& r : replays) {
    CAnimSprite* clip = steps::FindClip(scene, r.clip);
    if (clip == nullptr || clip->m_bFinished.load() == 0) continue;
    // A finished flame is put back on its rest frame, which is frame 3 for kFlame3 and the first
    // frame for the others. Its timer is then restarted with 500 and 2000.
    clip->SetFrame(r.restFrame != 0 ? r.restFrame : clip->FirstFrame());
    steps::StartTimer(scene, r.timer, 500, 2000);
  }
  const bool hostFree = !steps::IsLocked(scene, kHost);
  if (state->GetVar(kSecondRest) == 1 && steps::IsVisible(scene, kHostRest) && hostFree)
    SecondRest(scene);
  // After the gift, the clip of the host giving it and kHostRest3 are hidden, and kHostRest2 shows
  // in their place.
  if (state->GetVar(kGiftReceived) == 1 && steps::IsVisible(scene, kHostRest3) && hostFree) {
    steps::Show(scene, 0x20D06, 0);
    steps::Show(scene, kHostRest3, 0);
    steps::Show(scene, kHostRest2, 1);
  }
  UpdateDepth();
  // The shadow follows the Shadows setting only until the gift is received; Start hides it once
  // kGiftReceived is 1.
  if (state->GetVar(kGiftReceived) == 0) {
    steps::Show(scene, kShadow, steps::ShadowsOn() ? 1 : 0);
  }
  return 1;
}

using steps::kForced;
using Hook = steps::LineHook<CRoom20008>;

// A hero clip in place of the hero: shown, played once at fps
// (steps::kOwnSetting: its own rate).
void PlayHeroClip(CScene& scene, uint32_t clipId, int fps, steps::Force force) {
  // The clip is shown before the hero is hidden.
  steps::Show(scene, clipId, 1, force);
  steps::ShowHero(scene, 0);
  steps::PlayClip(scene, clipId, {.repeat = 1, .fps = fps});
}

// The hero takes something out and holds it up, endlessly.
void HeroHoldsUp(CRoom20008& room, uint32_t held) {
  // The take-out clip plays at its own rate and is waited on. The held clip then loops with repeat
  // 0 until HeroPutsItAway, on the same texts' done hooks, hides it.
  CScene& scene = steps::SceneOf(room);
  PlayHeroClip(scene, kTakeOut, steps::kOwnSetting, steps::kUnforced);
  steps::WaitForClip(room, kTakeOut);
  steps::Swap(scene, held, kTakeOut);
  steps::PlayClip(scene, held, {.repeat = 0});
}

// Before the lines.

void HeroAsksTheLastQuestion(CRoom20008& room, uint32_t, int) {
  // Each of the texts 13230 to 13233 opens and says 13234.
  CScene& scene = steps::SceneOf(room);
  scene.SetTextEnabled(13234, true);
  scene.HeroSay(13234);
}

void HeroHoldsUpTheFirstThing(CRoom20008& room, uint32_t, int) { HeroHoldsUp(room, kHeldFirst); }

void HeroHoldsUpTheSecondThing(CRoom20008& room, uint32_t, int) { HeroHoldsUp(room, kHeldSecond); }

// After the lines.

void HostGivesTheHeroAnItem(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kHost);
  // kSecondRest keeps the blinking rest active: OnEventSync calls SecondRest again whenever
  // kHostRest becomes visible while the host is free.
  SecondRest(scene);
  scene.AddItem(0xA0162);
  room.GetGameState()->SetVar(kSecondRest, 1);
}

void HeroSaysItsThanks(CRoom20008& room, uint32_t, int) { steps::SceneOf(room).HeroSay(13199); }

void TheVisitorsArrive(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowAll(scene, {kGuestRest, kCompanionRest}, 1, kForced);
  if (CSprite* guest = steps::FindSprite(scene, kGuest)) guest->SetTalkPoint(105, 45);
  // The host's rest clips, its chain clips and its one-time clip are all hidden for kHostRest3,
  // which loops at 1 fps and serves as its listen clip.
  steps::Show(scene, kHostRest3, 1);
  steps::ShowAll(scene, {kHostRest, kHostRest2, 0x20D27, 0x20D02, 0x20D05, kHostOnce}, 0);
  steps::PlayClip(scene, kHostRest3, {.repeat = 0, .fps = 1});
  if (CSpriteGroup* host = steps::FindGroup(scene, kHost)) host->SetListenClip(kHostRest3);
  if (CActor* hero = scene.GetHero()) hero->SetPosition(50, 145);
  scene.RemoveItem(0xA016A, 0);
  PutTheGuestsClipsHome(scene);
  steps::HeroAct(room, ACTOR_DO_TURN, 0);
  // The area track resumes when TheVisitorsLeave runs.
  steps::StartMusic(scene, kOwnTrack, 8043, 104027);
  scene.HeroSay(13278);
}

void HeroLaysOutTheCarpet(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  PlayHeroClip(scene, 0x20D24, 6, steps::kUnforced);
  // The carpet appears on frame 12 of the hero's clip, before that clip ends.
  steps::WaitForFrame(room, 0x20D24, 12);
  steps::Show(scene, kCarpet, 1);
  steps::WaitForClip(room, 0x20D24);
  steps::ShowHero(scene, 1);
  steps::Show(scene, 0x20D24, 0);
}

void HeroSitsDownAndUp(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  PlayHeroClip(scene, 0x20D48, 4, steps::kUnforced);
  steps::WaitForClip(room, 0x20D48);
  steps::Swap(scene, 0x20D49, 0x20D48);
  steps::PlayClip(scene, 0x20D49, {.repeat = 1, .fps = 4});
  steps::WaitForClip(room, 0x20D49);
  steps::ShowHero(scene, 1);
  steps::Show(scene, 0x20D49, 0);
}

void HeroStepsOnTheCarpet(CRoom20008& room, uint32_t, int) {
  PlayHeroClip(steps::SceneOf(room), 0x20D25, 4, kForced);
  // The carpet is hidden on frame 2. The hero's clip stays on screen until HeroStepsOffTheCarpet
  // swaps 0x20D23 in its place.
  steps::WaitForFrame(room, 0x20D25, 2);
  steps::Show(steps::SceneOf(room), kCarpet, 0);
  steps::WaitForClip(room, 0x20D25);
}

void CompanionPlaysItsTune(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, 0x20D11, kCompanionRest, kForced);
  // Eight passes; the tune's sound starts with them, and the rest clip returns after the wait.
  steps::PlayClip(scene, 0x20D11, {.repeat = 8});
  steps::PlaySound(scene, 0xD0161);
  steps::WaitForClip(room, 0x20D11);
  steps::Swap(scene, kCompanionRest, 0x20D11, kForced);
}

void HeroStepsOffTheCarpet(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, 0x20D23, 0x20D25, kForced);
  steps::PlayClip(scene, 0x20D23, {.repeat = 1, .fps = 6, .frames = {1, 1}});
  steps::WaitForClip(room, 0x20D23);
  steps::ShowHero(scene, 1);
  steps::Show(scene, 0x20D23, 0, kForced);
  steps::HeroAct(room, ACTOR_DO_TURN, 315);
}

// Table entry 2 of text 13297 makes the hero walk, and entry 4 hands him the gifts.
void HeroWalksToTheVisitors(CRoom20008& room, uint32_t, int) { steps::WalkHeroTo(room, 70, 150); }

void HeroReceivesTheVisitorsGifts(CRoom20008& room, uint32_t, int) {
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 60, 155);
  for (uint32_t item : {0xA0169u, 0xA0166u, 0xA0168u}) steps::SceneOf(room).AddItem(item);
}

void TheVisitorsLeave(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowAll(scene, {kGuest, kCompanion}, 0, kForced);
  if (CActor* hero = scene.GetHero()) hero->SetPosition(185, 167);
  steps::FaceHero(scene, 0);
  steps::StartMusic(scene, kAreaTrack, 1364, 161309);
  // kGuestsGone later triggers step 10 of DeferredReactions, and Start reads it on the next visit.
  room.GetGameState()->SetVar(kGuestsGone, 1);
}

void HeroTakesThePicture(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 182, 162);
  scene.AddItem(0xA0167);
  steps::Show(scene, kPicture, 0);
  room.GetGameState()->SetVar(kPictureTaken, 1);
  // Text 1004 is switched off along with the picture.
  scene.SetTextEnabled(1004, false);
}

void HeroPutsItAway(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kHeldFirst, kHeldSecond}, 0);
}

void HeroGivesTheHostThePicture(CRoom20008& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kHost);
  steps::SceneOf(room).RemoveItem(0xA0168, 0);
}

void HostGivesItsGift(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // OnEventSync hides 0x20D06 again once kGiftReceived is set and kHostRest3 is visible.
  steps::Swap(scene, 0x20D06, kHostRest3, kForced);
  steps::PlayClipAndWait(room, 0x20D06, {.repeat = 1});
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kHost);
  scene.AddItem(0xA0165);
  room.GetGameState()->SetVar(kGiftReceived, 1);
}

void HeroTurnsToThePartner(CRoom20008& room, uint32_t, int) {
  steps::HeroAct(room, ACTOR_DO_TURN, 90);
}

void RaiseTheRequestFlag(CRoom20008& room, uint32_t, int) {
  room.GetGameState()->SetVar(StoryFlag17, 1);
}

// The host's story told; the last line opens once the other half is known.
void MarkTheHostsStoryTold(CRoom20008& room, uint32_t, int) {
  CGameState* state = room.GetGameState();
  state->SetVar(StoryFlag28, 1);
  if (state->GetVar(StoryFlag29) == 1) steps::SceneOf(room).SetTextEnabled(13265, true);
}

constexpr Hook kLineActions[] = {
    {steps::Texts::Range(13230, 13233), HeroAsksTheLastQuestion},
    {13024, HeroHoldsUpTheFirstThing},
    {13253, HeroHoldsUpTheFirstThing},
    {13064, HeroHoldsUpTheSecondThing},
    {13066, HeroHoldsUpTheSecondThing},
};

// Texts 13024, 13064, 13066 and 13253 pair a HeroHoldsUp before the line with HeroPutsItAway after
// it.
constexpr Hook kLinesDone[] = {
    {13199, HostGivesTheHeroAnItem},
    {steps::Texts::Range(13195, 13197), HeroSaysItsThanks},
    {13276, TheVisitorsArrive},
    {13290, HeroLaysOutTheCarpet},
    {13291, HeroSitsDownAndUp},
    {13293, HeroStepsOnTheCarpet},
    {13295, CompanionPlaysItsTune},
    {13296, HeroStepsOffTheCarpet},
    {13297, HeroWalksToTheVisitors, 2},
    {13297, HeroReceivesTheVisitorsGifts, 4},
    {13301, TheVisitorsLeave},
    {13030, HeroTakesThePicture},
    {13024, HeroPutsItAway},
    {13064, HeroPutsItAway},
    {13066, HeroPutsItAway},
    {13253, HeroPutsItAway},
    {13326, HeroGivesTheHostThePicture},
    {13335, HeroGivesTheHostThePicture},
    {13328, HostGivesItsGift},
    {13337, HostGivesItsGift},
    {13395, HostGivesItsGift},
    {13397, HostGivesItsGift},
    {13236, HeroTurnsToThePartner},
    {13104, RaiseTheRequestFlag},
    {13259, MarkTheHostsStoryTold},
};

// The hook result is dropped and 1 is always returned.
int CRoom20008::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, kLineActions, lineIndex, textId);
  return 1;
}

int CRoom20008::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, kLinesDone, lineIndex, textId);
  return 1;
}

}  // namespace room20008
