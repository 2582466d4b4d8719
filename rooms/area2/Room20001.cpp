// Room 0x20001's set-up: what it declares, the objects Enter builds from its
// tables, and Start, which rebuilds the room from the variables, switches
// on the news lines, starts the music on the arrivals that need it and
// places the hero by the room it came from.
#include "rooms/area2/Room20001.h"

#include <vector>

#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20001Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20001 {
namespace {

using steps::ObjectRow;

// The clips, in the order Enter creates them: the speaker's, the watcher's,
// the carer's, the voice's, then the others.
constexpr ObjectRow kClips[] = {
    {0x20603, 0x80603}, {0x20604, 0x80604}, {0x20605, 0x80603}, {0x20606, 0x80604},
    {0x2060F, 0x8060D}, {0x20610, 0x8060D}, {0x20611, 0x8060D}, {0x20612, 0x8060D},
    {0x20614, 0x8060F}, {0x2061C, 0x80613}, {0x20622, 0x80618}, {0x20623, 0x80618},
    {0x20624, 0x80618}, {0x20625, 0x80618}, {0x20626, 0x80619}, {0x20627, 0x80619},
    {0x20628, 0x80619}, {0x20629, 0x80619}, {0x2062A, 0x8061A}, {0x2062B, 0x8061A},
    {0x2062C, 0x8061A}, {0x2062D, 0x8061A}, {0x20630, 0x8061D}, {0x20631, 0x8061E},
    {0x20632, 0x8061F}, {0x20633, 0x80620}, {0x20634, 0x80621}, {0x20635, 0x80622},
    {0x20644, 0x80631}, {0x2064E, 0x8063B}, {0x20652, 0x8063F}, {0x2064F, 0x8063C},
    {0x20650, 0x8063D}, {0x20651, 0x8063E}, {0x2063B, 0x80628}, {0x2063C, 0x80629},
    {0x2063D, 0x8062A}, {0x2063E, 0x8062B}, {0x20640, 0x8062D}, {0x20653, 0x80640},
    {0x20654, 0x80641}, {0x20655, 0x80642}, {0x20607, 0x80605}, {0x2060D, 0x8060B},
    {0x2060E, 0x8060C}, {0x2061B, 0x80612}, {0x2061D, 0x80614}, {0x2061E, 0x80615},
    {0x2061F, 0x80616}, {0x20636, 0x80623}, {0x20637, 0x80624}, {0x20638, 0x80625},
    {0x20639, 0x80626}, {0x2063A, 0x80627}, {0x20641, 0x8062E}, {0x20642, 0x8062F},
    {0x20643, 0x80630}, {0x20646, 0x80633}, {0x20649, 0x80636}, {0x2064C, 0x80639},
    {0x2064D, 0x8063A}, {0x20656, 0x80643}, {0x20657, 0x80644}, {0x20658, 0x80645},
    {0x20645, 0x80632}, {0x20648, 0x80635}, {0x20608, 0x80606}, {0x20609, 0x80607},
    {0x2060A, 0x80608}, {0x2060C, 0x8060A}, {0x20647, 0x80634}, {0x2064B, 0x80638},
};

constexpr ObjectRow kPictures[] = {
    {0x10581, 0x40581}, {0x10582, 0x40582}, {0x10583, 0x40583}, {0x10584, 0x40584},
    {0x10585, 0x40585}, {0x10586, 0x40586}, {0x10587, 0x40587}, {0x10588, 0x40588},
    {0x10589, 0x40589}, {0x1058A, 0x4058A},
};

constexpr steps::HotspotRow kHotspots[] = {
    {0xE0502, {242, 148}, 15, 16, 20}, {0xE0503, {120, 152}, 37, 35, 10},
    {0xE0504, {145, 205}, 9, 10, 10},  {0xE0505, {412, 162}, 77, 27, 0},
    {0xE0506, {402, 112}, 50, 32, 0},
};

constexpr ObjectRow kSounds[] = {
    {0xD0081, 0x800081}, {0xD0082, 0x800082}, {0xD0083, 0x800083},
    {0xD0084, 0x800084}, {0xD0085, 0x800085}, {0xD0087, 0x800087},
};

// The characters' children in the order they are added.
constexpr uint32_t kSpeakerClips[] = {0x20603, 0x20604, 0x20605, 0x20606, 0x2060F, 0x20610, 0x20611,
                                      0x20612, 0x20614, 0x2061C, 0x20622, 0x20623, 0x20624, 0x20625,
                                      0x20626, 0x20627, 0x20628, 0x20629, 0x2062A, 0x2062B, 0x2062C,
                                      0x2062D, 0x20630, 0x20631, 0x20632, 0x20633, 0x20634, 0x20635,
                                      0x20644, 0x2064E, 0x20652, 0x2064F, 0x20650, 0x20651};
constexpr uint32_t kWatcherClips[] = {0x2063B, 0x2063C, 0x2063D, 0x2063E,
                                      0x20640, 0x20653, 0x20654, 0x20655};
constexpr uint32_t kCarerClips[] = {0x20607, 0x2060D, 0x2060E, 0x2061B, 0x2061D, 0x2061E,
                                    0x2061F, 0x20636, 0x20637, 0x20638, 0x20639, 0x2063A,
                                    0x20641, 0x20642, 0x20643, 0x20646, 0x20649, 0x2064C,
                                    0x2064D, 0x20656, 0x20657, 0x20658};
constexpr uint32_t kVoiceClips[] = {0x20645, 0x20648};

// The characters: group, children, listen clip and talk point.
constexpr steps::CharacterRow kCharacters[] = {
    {kSpeaker, kSpeakerClips, 0x20644, POINT{104, 138}},
    {kWatcher, kWatcherClips, kWatcherIdle, POINT{494, 114}},
    {kCarer, kCarerClips, kCarerListen, POINT{228, 101}},
    {kVoice, kVoiceClips, 0x20648, POINT{575, 110}},
};

constexpr steps::MouthRow kMouths[] = {
    {0x20630, 0x20652}, {0x20631, 0x20644}, {0x20632, 0x20651}, {0x20633, 0x2064F},
    {0x20634, 0x20650}, {0x20635, 0x2064E}, {0x2063B, 0x20654}, {0x2063C, 0x2063E},
    {0x2063D, 0x20653}, {0x20640, 0x20655}, {0x2061B, 0x2063A}, {0x20637, 0x2064C},
    {0x20638, 0x2063A}, {0x20639, 0x2064D}, {0x20641, 0x20656}, {0x20642, 0x20643},
    {0x20645, 0x20645},
};

// Positions; the speaker's clips not listed stand at (81, 139), the
// watcher's at (442, 136).
constexpr steps::PositionRow kPositions[] = {
    {0x2060F, {84, 140}},  {0x20610, {84, 140}},  {0x20611, {84, 140}},  {0x20612, {84, 140}},
    {0x2061C, {86, 142}},  {0x2064E, {85, 140}},  {0x20652, {85, 140}},  {0x2064F, {85, 140}},
    {0x20650, {85, 140}},  {0x20651, {85, 140}},  {0x2063E, {443, 138}}, {0x20607, {182, 94}},
    {0x2060D, {182, 94}},  {0x2060E, {182, 94}},  {0x2061B, {182, 94}},  {0x2061D, {182, 94}},
    {0x2061E, {182, 94}},  {0x2061F, {182, 94}},  {0x20636, {205, 102}}, {0x20637, {205, 104}},
    {0x20638, {205, 102}}, {0x20639, {205, 102}}, {0x2063A, {205, 102}}, {0x20641, {205, 102}},
    {0x20642, {205, 102}}, {0x20643, {205, 103}}, {0x20646, {205, 103}}, {0x20649, {203, 92}},
    {0x2064C, {205, 103}}, {0x2064D, {205, 103}}, {0x20656, {205, 103}}, {0x20657, {191, 102}},
    {0x20658, {185, 103}}, {0x20645, {577, 127}}, {0x20648, {242, 111}}, {0x20608, {176, 164}},
    {0x20609, {368, 108}}, {0x2060A, {561, 106}}, {0x2060C, {178, 128}}, {0x20647, {240, 145}},
    {0x2064B, {242, 113}}, {0x10581, {135, 173}}, {0x10582, {124, 167}}, {0x10583, {225, 176}},
    {0x10584, {249, 165}}, {0x10585, {138, 169}}, {0x10586, {120, 173}}, {0x10587, {154, 201}},
    {0x10588, {154, 201}}, {0x10589, {227, 194}}, {0x1058A, {154, 201}},
};

// Priority on: the carer on the default plane, the side door behind the
// planes given.
constexpr steps::PriorityRow kPriorities[] = {{kCarer}, {kSideDoor, 0x3000000}};

constexpr steps::LayerRow kLayers[] = {
    {0x10583, 20},    {0x10584, 20}, {0x20608, 20}, {0x20647, 50},     {0x20648, 33000},
    {0x2064B, 33000}, {kCarer, 10},  {0x20649, 10}, {kWatcher, 33000}, {kSpeaker, 20},
};

constexpr uint32_t kInteractive[] = {kCarer,  kSpeaker, kWatcher, kDoor,   kSideDoor, 0x10583,
                                     0x10587, 0xE0502,  0xE0503,  0xE0504, 0xE0505,   0xE0506};

// Hidden by Enter: the characters' children but their rest clips (0x2062A,
// the watcher's 0x2063E and the carer's 0x2060D), then the others.
constexpr uint32_t kHiddenAtEnter[] = {
    0x20603, 0x20604, 0x20605, 0x20606, 0x2060F, 0x20610, 0x20611, 0x20612, 0x20614,
    0x2061C, 0x20622, 0x20623, 0x20624, 0x20625, 0x20626, 0x20627, 0x20628, 0x20629,
    0x2062B, 0x2062C, 0x2062D, 0x20630, 0x20631, 0x20632, 0x20633, 0x20634, 0x20635,
    0x20644, 0x2064E, 0x20652, 0x2064F, 0x20650, 0x20651, 0x2063B, 0x2063C, 0x2063D,
    0x20640, 0x20653, 0x20654, 0x20655, 0x20607, 0x2060E, 0x2061B, 0x2061D, 0x2061E,
    0x2061F, 0x20636, 0x20637, 0x20638, 0x20639, 0x2063A, 0x20641, 0x20642, 0x20643,
    0x20646, 0x20649, 0x2064C, 0x2064D, 0x20656, 0x20657, 0x20658, 0x20608, 0x20647,
    0x2064B, 0x20648, 0x10581, 0x10582, 0x10584, 0x10587, 0x10588, 0x10589, 0x1058A};

// Walk points and facings in the order Start gives them.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {0x20608, {210, 207}, 135}, {kDoor, {379, 194}, 180},    {kSideDoor, {547, 207}, 225},
    {0x10583, {257, 192}, 90},  {0x10584, {272, 180}, 135},  {0x10587, {195, 210}, 90},
    {0xE0502, {210, 207}, 225}, {0xE0503, {180, 230}, 90},   {0xE0504, {180, 230}, 90},
    {0xE0505, {450, 197}, 180}, {0xE0506, {430, 197}, 180},  {kSpeaker, {180, 230}, 90},
    {kCarer, {255, 202}, 135},  {kWatcher, {425, 230}, 270},
};

// The news lines each news flag switches on, from 0xD000000A on.
constexpr uint32_t kNewsLines[] = {6257, 6271, 6277, 6281, 6287, 6293, 6297, 6301, 6305, 6309};

// Where the hero enters by the came-from flag of the room it left.
constexpr steps::CameFrom kArrivals[] = {
    {kCameFrom10001, {333, 172}, 0},   {kCameFrom20002, {376, 197}, 0},
    {kCameFrom20003, {580, 210}, 0},   {kCameFrom20004, {614, 209}, 90},
    {kCameFrom20006, {160, 198}, 270},
};

}  // namespace
}  // namespace room20001

uint32_t CRoom20001::s_nChatterLine = 6110;

int CRoom20001::Define() {
  using namespace room20001;
  static const std::vector<uint32_t> kVars = [] {
    std::vector<uint32_t> vars;
    for (uint32_t id = 0x60001; id <= 0x60005; ++id) vars.push_back(id);
    for (uint32_t id = 0x60007; id <= 0x60017; ++id) vars.push_back(id);
    for (uint32_t id = kNewsFlagFirst; id <= VarNewsPending; ++id) vars.push_back(id);
    for (uint32_t id = 0x60018; id <= 0x6001A; ++id) vars.push_back(id);
    vars.push_back(kCameFrom20001);
    return vars;
  }();
  static constexpr steps::ItemRow kItems[] = {
      {kShelfItem, 0x40081}, {kLentItem, 0x40082}, {kCarerGift, 0x40083}, {kToolItem, 0x40084}};
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000002}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

void CRoom20001::BuildObjects() {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  steps::AddObjects(scene, kClips);
  steps::AddObjects(scene, kPictures);
  steps::AddSharedCharacters(scene);
  steps::AddHotspots(scene, kHotspots);
  for (const ObjectRow& sound : kSounds) {
    steps::AddSound(scene, sound.id, sound.entry, sound.id == kHumSound ? 0 : 1);
  }
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
}

int CRoom20001::Enter() {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW05");
  steps::UseWalkMap(scene, 0x60005, 0x8000005);
  BuildObjects();
  steps::SetPriorities(scene, kPriorities);
  constexpr steps::WalkBand kBands[] = {{117, 239}, {100, 211}};
  steps::SetBands(scene, kBands);
  for (auto [id, foot] : {std::pair{0x20648u, POINT{20, 90}}, std::pair{0x2064Bu, POINT{17, 90}}}) {
    if (CSprite* clip = steps::FindSprite(scene, id)) {
      clip->SetWalkMap(scene.GetWalkMap());
      clip->SetFootOffset(foot.x, foot.y);
    }
  }
  steps::MakeShadow(scene, kShadow);
  for (uint32_t id : kSpeakerClips) {
    if (CSprite* clip = steps::FindSprite(scene, id)) clip->SetPosition(81, 139);
  }
  for (uint32_t id : kWatcherClips) {
    if (CSprite* clip = steps::FindSprite(scene, id)) clip->SetPosition(442, 136);
  }
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kInteractive);
  if (CSprite* tool = steps::FindSprite(scene, kToolPicture)) tool->m_bPixelHit = 0;
  for (uint32_t id : {kSpeaker, kWatcher, kCarer}) {
    if (CSprite* character = steps::FindSprite(scene, id)) character->SetLinkFlags(5);
  }
  steps::ShowAll(scene, kHiddenAtEnter, 0);

  steps::SetFrameList(scene, 0x20631, {7, 4, 1, 4, 1, 3, 4, 1, 8, 4, 3, 1, 8, 1, 7, 5, 4, 3});
  steps::SetFrameList(scene, 0x20638, {2, 1, 3, 4, 2, 3, 1, 4, 3, 2, 4, 3, 2, 1, 4, 3, 1, 3, 2, 1});
  // Frame 14 may lie past the clip's frames: the list is given as it
  // stands, unclamped, since clamping it would change what the clip shows.
  if (CAnimSprite* clip = steps::FindClip(scene, 0x2063C)) {
    clip->SetFrameList({2, 5, 6, 2, 5, 5, 2, 14, 5, 2, 5, 2});
    clip->SetMode(ANIM_LIST);
  }
  if (CAnimSprite* idle = steps::FindClip(scene, 0x2062A)) {
    idle->SetFps(10);
    idle->SetRepeatCount(1);
  }
  if (CAnimSprite* idle = steps::FindClip(scene, kCarerIdle)) {
    idle->SetFps(10);
    idle->SetRepeatCount(static_cast<uint32_t>(2 + steps::RandomPick(5)));
  }
  scene.AddRoomObject(0, kFlickerTimer);
  steps::StartTimer(scene, kFlickerTimer, 1000, 8000);
  for (uint32_t id : {kCarerIdle, 0x2060Cu, 0x2062Au}) steps::PlayClip(scene, id);
  steps::PlayClip(scene, kWatcherIdle,
                  {.fps = 4, .frames = {1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}});
  return CRoom::Enter();
}

int CRoom20001::Leave() { return steps::StandardLeave(*this); }

int CRoom20001::Start() {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  steps::ShowHero(scene, 1);
  for (uint32_t i = 0; i < std::size(kNewsLines); ++i) {
    if (var(kNewsFlagFirst + i) == 1) scene.SetTextEnabled(kNewsLines[i], true);
  }
  if (var(kRoom20007Hook) == 1) scene.SetTextEnabled(6567, false);
  steps::ShowDoor(scene, kDoorStep);
  if (CAnimSprite* door = steps::FindClip(scene, kSideDoor)) {
    door->SetFrame(var(kSideDoorOpen) == 1 ? door->LastFrame() : door->FirstFrame());
  }
  if (var(StoryFlag18) == 1) {
    steps::Show(scene, kToolDone, 1);
  } else {
    steps::Show(scene, kToolPicture, var(kOtherIdle) == 0 ? 1 : 0);
    steps::Show(scene, kToolUsed, var(kOtherIdle) != 0 ? 1 : 0);
  }
  steps::Show(scene, kShelfPicture, var(kShelfItemTaken) == 0 ? 1 : 0);
  steps::Show(scene, kFlicker, var(kFlickerShown) != 0 ? 1 : 0);
  if (var(StoryFlag03) == 1 && var(kLentItemTaken) == 0) state->SetVar(kCarerAway, 0);
  if (var(StoryFlag03) == 0 && var(kCarerAway) == 1) {
    steps::Show(scene, kLentPicture, var(kLentItemTaken) == 0 ? 1 : 0);
    if (CResource* picture = scene.FindObject(kLentPicture)) scene.AddInteractive(picture);
    steps::Show(scene, kCarer, 0);
    scene.SetTextEnabled(6105, false);
  }
  if (var(kRoom100002LastSequence) == 1) {
    steps::SwitchTexts(scene, {6047, 6054, 6057}, false);
  }
  if (var(kOtherIdle) == 1 && var(StoryFlag18) == 0) {
    steps::Swap(scene, kOtherIdleClip, 0x2062A);
    steps::PlayClip(scene, kOtherIdleClip, {.repeat = 0, .fps = 2});
  }
  if (var(kCameFrom10001) != 0 || var(kCameFrom20002) != 0 || var(kCameFrom20003) != 0 ||
      var(kCameFrom20001) != 0) {
    steps::StartMusic(scene, kTrack, kTrackLoopStart, kTrackLoopEnd);
  }
  if (var(VarStoryD06) == 1) {
    scene.SetTextEnabled(6039, false);
    scene.SetTextEnabled(6040, false);
  }
  state->SetVar(kCameFrom20001, 1);
  // The door to room 0x20003 shuts behind a hero who comes back from there.
  // Read before the table clears it: a later row may place the hero.
  const bool fromSideDoor = var(kCameFrom20003) == 1;
  steps::PlaceByCameFrom(scene, kArrivals);
  if (fromSideDoor) {
    steps::PlayClip(scene, kSideDoor, {.repeat = 1, .direction = 1});
    steps::PlaySound(scene, kDoorSound);
    state->SetVar(kSideDoorOpen, 0);
    state->SetVar(StoryFlag08, 0);
  }
  steps::CenterCameraOnHero(scene);
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
