// Room 0x20003's set-up: what it declares, the objects Enter builds from its
// tables, and Start, which places the hero by where he came from and
// chooses the room's stage and music from the variables.
#include "rooms/area2/Room20003.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>

#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20003 {
namespace {

// The clips and pictures, in the order Enter makes them.
constexpr steps::ObjectRow kObjects[] = {
    {0x20802, 0x80802}, {0x20803, 0x80803}, {0x20831, 0x80803}, {0x20804, 0x80804},
    {0x20812, 0x80812}, {0x20813, 0x80813}, {0x20814, 0x80814}, {0x20815, 0x80815},
    {0x20818, 0x80818}, {0x20819, 0x80819}, {0x2081A, 0x8081A}, {0x2081B, 0x8081B},
    {0x2081C, 0x8081C}, {0x2081D, 0x8081D}, {0x2083C, 0x8082D}, {0x20840, 0x80831},
    {0x20841, 0x80832}, {0x20816, 0x80816}, {0x20817, 0x80817}, {0x20805, 0x80805},
    {0x20806, 0x80806}, {0x20807, 0x80807}, {0x20808, 0x80808}, {0x20809, 0x80809},
    {0x20842, 0x80833}, {0x20843, 0x80834}, {0x20844, 0x80835}, {0x2080A, 0x8080A},
    {0x2080B, 0x8080B}, {0x2080C, 0x8080C}, {0x2080D, 0x8080D}, {0x2080F, 0x8080F},
    {0x20810, 0x80810}, {0x20811, 0x80811}, {0x2081E, 0x8081E}, {0x2081F, 0x8081F},
    {0x20820, 0x80820}, {0x20821, 0x80821}, {0x20822, 0x80822}, {0x20832, 0x80823},
    {0x20845, 0x80836}, {0x20835, 0x80826}, {0x20833, 0x80824}, {0x20834, 0x80825},
    {0x2083A, 0x8082B}, {0x2083B, 0x8082C}, {0x20839, 0x8082A}, {0x20838, 0x80829},
    {0x2083D, 0x8082E}, {0x2083E, 0x8082F}, {0x20823, 0x80818}, {0x20824, 0x80818},
    {0x20825, 0x80818}, {0x20826, 0x80818}, {0x2080E, 0x8080E}, {0x20827, 0x8080E},
    {0x20828, 0x8080E}, {0x20829, 0x8080E}, {0x20801, 0x80801}, {0x2082A, 0x80801},
    {0x2082B, 0x80801}, {0x2082C, 0x80801}, {0x2082D, 0x80801}, {0x2082E, 0x80801},
    {0x2082F, 0x80801}, {0x20830, 0x80801}, {0x20836, 0x80827}, {0x20837, 0x80828},
    {0x2083F, 0x80830}, {0x20846, 0x80846}, {0x20847, 0x80847}, {0x20848, 0x80848},
    {0x20849, 0x80849}, {0x2084A, 0x8084A}, {0x2084B, 0x8084B}, {0x105C2, 0x405C2},
    {0x105C3, 0x405C3}, {0x105C4, 0x405C4}, {0x105C5, 0x405C5},
};

constexpr steps::HotspotRow kHotspots[] = {
    {0xE0701, {7, 125}, 55, 18, 0},   {0xE0702, {40, 0}, 75, 80, 10},
    {0xE0704, {177, 0}, 58, 55, 10},  {0xE0706, {285, 112}, 15, 25, 0},
    {0xE0707, {70, 102}, 27, 90, 0},  {0xE0708, {260, 122}, 25, 80, 0},
    {0xE0709, {109, 108}, 15, 22, 0}, {0xE070C, {229, 111}, 21, 20, 0},
    {0xE070A, {285, 143}, 13, 22, 0}, {0xE070B, {35, 100}, 9, 35, 0},
};

constexpr uint32_t kShadeClips[] = {0x20803, 0x20804, 0x20812, 0x20813, 0x20814, 0x20815,
                                    0x20819, 0x2081A, 0x2081B, 0x2081C, 0x2081D, 0x20818,
                                    0x2083C, 0x20840, 0x20841, 0x20823, 0x20824, 0x20825,
                                    0x20826, 0x2080E, 0x20827, 0x20828, 0x20829};
constexpr uint32_t kSitterClips[] = {0x20805, 0x20806, 0x20807, 0x20808, 0x20809, 0x2080A, 0x2080B,
                                     0x2080C, 0x2080D, 0x2080F, 0x20810, 0x20811, 0x2081E, 0x2081F,
                                     0x20820, 0x20821, 0x20822, 0x20832, 0x20835, 0x2083E, 0x20833,
                                     0x20834, 0x2083A, 0x2083B, 0x20839, 0x20838, 0x2083D, 0x20845,
                                     0x20842, 0x20843, 0x20844, 0x20846, 0x20847, 0x20848, 0x20849};
constexpr uint32_t kStandInClips[] = {0x2084A, 0x2084B};
constexpr uint32_t kVoiceClips[] = {0x20836};

constexpr steps::CharacterRow kCharacters[] = {
    {kSitter, kSitterClips, kSitterListen, POINT{177, 67}},
    {kShade, kShadeClips, kShadeListen},
    {kVoice, kVoiceClips, 0x20836, POINT{32, 86}},
    {kStandIn, kStandInClips, 0x2084B},
};

constexpr steps::MouthRow kMouths[] = {
    {0x2080C, 0x2083A}, {0x2080D, 0x2083B}, {0x20833, 0x20838}, {0x20834, 0x20839},
    {0x20822, 0x20832}, {0x20820, 0x2083D}, {0x2081E, 0x20845}, {0x20806, 0x20843},
    {0x20807, 0x20844}, {0x20808, 0x20842}, {0x20809, 0x20842}, {0x20818, 0x2083C},
    {0x20840, 0x20841}, {0x20836, 0x20836}, {0x20835, 0x20842}, {0x20846, 0x20848},
    {0x20847, 0x20849}, {0x2084A, 0x2084B},
};

constexpr steps::PositionRow kPositions[] = {
    {0x20802, {167, 114}}, {0x20803, {-32, -24}}, {0x20831, {-32, -24}}, {0x20804, {-32, -24}},
    {0x20812, {-23, -32}}, {0x20813, {-32, -24}}, {0x20814, {-32, -24}}, {0x20818, {-32, -24}},
    {0x20819, {-32, -24}}, {0x2081A, {-32, -24}}, {0x2081B, {-32, -24}}, {0x2081C, {-32, -24}},
    {0x2081D, {-32, -24}}, {0x2083C, {20, 10}},   {0x20840, {-1, 10}},   {0x20841, {-1, 10}},
    {0x20816, {105, 0}},   {0x20817, {232, 0}},   {0x20805, {105, 69}},  {0x20806, {105, 69}},
    {0x20807, {105, 69}},  {0x20808, {105, 69}},  {0x20809, {105, 69}},  {0x20842, {147, 69}},
    {0x20843, {149, 70}},  {0x20844, {147, 69}},  {0x2080A, {105, 69}},  {0x2080B, {105, 69}},
    {0x2080C, {149, 69}},  {0x2080D, {147, 69}},  {0x2080F, {105, 69}},  {0x20810, {105, 69}},
    {0x20811, {105, 69}},  {0x2081E, {106, 68}},  {0x2081F, {105, 69}},  {0x20820, {106, 68}},
    {0x20821, {178, 98}},  {0x20822, {105, 69}},  {0x20832, {105, 69}},  {0x20845, {147, 69}},
    {0x20835, {147, 69}},  {0x20833, {105, 69}},  {0x20834, {105, 69}},  {0x2083A, {149, 69}},
    {0x2083B, {147, 69}},  {0x20839, {147, 69}},  {0x20838, {147, 69}},  {0x2083D, {147, 69}},
    {0x2083E, {147, 66}},  {0x20823, {-32, -24}}, {0x20824, {-32, -24}}, {0x20825, {-32, -24}},
    {0x20826, {-32, -24}}, {0x2080E, {-32, -24}}, {0x20827, {-32, -24}}, {0x20828, {-32, -24}},
    {0x20829, {-32, -24}}, {0x20801, {-47, -24}}, {0x2082A, {-47, -24}}, {0x2082B, {-47, -24}},
    {0x2082C, {-47, -24}}, {0x2082D, {-47, -24}}, {0x2082E, {-47, -24}}, {0x2082F, {-47, -24}},
    {0x20830, {-47, -24}}, {0x20837, {262, 82}},  {0x2083F, {155, 52}},  {0x20846, {147, 69}},
    {0x20847, {147, 69}},  {0x20848, {147, 69}},  {0x20849, {147, 69}},  {0x2084A, {179, 82}},
    {0x2084B, {179, 82}},  {0x105C2, {214, 123}}, {0x105C3, {102, 75}},  {0x105C4, {195, 117}},
    {0x105C5, {189, 199}},
};

// Priority on, behind the planes given (none: the default plane).
constexpr steps::PriorityRow kPriorities[] = {{0x20816},
                                              {0x20817},
                                              {kGlow, 0x02000000},
                                              {kSitter},
                                              {kStandIn, 0x02000000},
                                              {kStandInShadow, 0x02000000}};

constexpr steps::LayerRow kLayers[] = {
    {kShade, 30},  {kSitter, 10}, {kStandIn, 50}, {0x105C5, 45}, {0x20801, 40},
    {0x2082A, 40}, {0x2082B, 40}, {0x2082C, 40},  {0x2082D, 40}, {0x2082E, 40},
    {0x2082F, 40}, {0x20830, 40}, {0x20802, 20},  {0x20816, 0},  {0x20817, 0},
    {0x105C2, 20}, {0x105C3, 40}, {0x105C4, 20},  {0x20837, 30}, {0x2083F, 30},
};

constexpr uint32_t kInteractive[] = {0xE0701, 0x105C2, 0xE0702, 0xE0704, 0xE0706,
                                     0xE0707, 0xE0708, 0x20802, 0x105C4, 0xE070A,
                                     0xE070B, 0xE0709, 0xE070C, kShade,  kSitter};

// Hidden by Enter: every clip and picture but the gift clip, the two
// animated clips, the sitter's idle clip, the voice's clip and the two
// pictures that can be used.
constexpr uint32_t kHiddenAtEnter[] = {
    0x20803, 0x20831, 0x20804, 0x20812, 0x20813, 0x20814, 0x20815, 0x20818, 0x20819,
    0x2081A, 0x2081B, 0x2081C, 0x2081D, 0x2083C, 0x20840, 0x20841, 0x20806, 0x20807,
    0x20808, 0x20809, 0x20842, 0x20843, 0x20844, 0x2080A, 0x2080B, 0x2080C, 0x2080D,
    0x2080F, 0x20810, 0x20811, 0x2081E, 0x2081F, 0x20820, 0x20821, 0x20822, 0x20832,
    0x20845, 0x20835, 0x20833, 0x20834, 0x2083A, 0x2083B, 0x20839, 0x20838, 0x2083D,
    0x2083E, 0x20823, 0x20824, 0x20825, 0x20826, 0x2080E, 0x20827, 0x20828, 0x20829,
    0x20801, 0x2082A, 0x2082B, 0x2082C, 0x2082D, 0x2082E, 0x2082F, 0x20830, 0x20837,
    0x2083F, 0x20846, 0x20847, 0x20848, 0x20849, 0x2084A, 0x2084B, 0x105C3, 0x105C5};

constexpr steps::WalkPointRow kWalkPoints[] = {
    {0xE0701, {78, 211}, 135},  {0x105C2, {220, 182}, 225}, {0xE0702, {120, 190}, 135},
    {0xE0704, {215, 205}, 180}, {0xE0706, {262, 222}, 225}, {0xE0707, {120, 190}, 90},
    {0xE0708, {262, 222}, 180}, {0x20802, {215, 205}, 135}, {0x105C4, {217, 205}, 135},
    {0xE070B, {78, 211}, 135},  {0xE070A, {262, 222}, 225}, {0xE0709, {142, 205}, 135},
    {0xE070C, {220, 187}, 225}, {kSitter, {215, 205}, 135}, {kShade, {100, 217}, 135},
};

// The texts switched off once the sitter has gone.
constexpr uint32_t kSitterGoneTexts[] = {8044, 8045, 8046, 8103, 8105, 8106, 8108, 8110, 8112, 8121,
                                         8122, 8130, 8131, 8137, 8138, 8001, 8009, 8010, 8012, 8022,
                                         8039, 8040, 8085, 8098, 8141, 8153, 8155, 8161, 8165};
// The texts switched off in room 0x20005's last state.
constexpr uint32_t kLastStateTexts[] = {8044, 8045, 8046, 8103, 8105, 8106, 8139, 8140, 8167, 8141,
                                        8153, 8155, 8161, 8165, 8271, 8272, 8273, 8274, 8276, 8290,
                                        8291, 8388, 8389, 8397, 8398, 8399, 8401, 8416, 8418};
// Room 0x20005's later state: off, on, off.
constexpr uint32_t kLaterStateOff[] = {8044, 8045, 8046, 8103, 8105, 8106};
constexpr uint32_t kLaterStateOn[] = {8108, 8110, 8121};
constexpr uint32_t kLaterStateOffToo[] = {8139, 8140, 8167, 8141, 8153, 8155, 8161, 8165,
                                          8271, 8272, 8273, 8274, 8276, 8290, 8291};

constexpr steps::CameFrom kArrivals[] = {
    {kCameFrom20001, {291, 207}, 90},
    {kCameFrom20005, {291, 207}, 90},
};

}  // namespace
}  // namespace room20003

int CRoom20003::Define() {
  using namespace room20003;
  static constexpr uint32_t kVars[] = {kCameFrom20003, 0x80002, 0x80003, 0x80004, 0x80005, 0x80006,
                                       0x80010,        0x80011, 0x80012, 0x80013, 0x80014, 0x80007,
                                       0x80008,        0x80009, 0x8000A, 0x8000B, 0x8000C, 0x8000D,
                                       0x8000E,        0x8000F, 0x80015, 0x80016};
  static constexpr steps::ItemRow kItems[] = {
      {kClipItem, 0x400C1}, {kPictureItem, 0x400C2}, {kLaterItem, 0x400C3}};
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000004}, {kLaterTrackId, 0x2000005}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

void CRoom20003::BuildObjects() {
  using namespace room20003;
  CScene& scene = steps::SceneOf(*this);
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacters(scene);
  static constexpr uint32_t kSounds[] = {0xD00C1, 0xD00C2, 0xD00C3, 0xD00C4,
                                         0xD00C5, 0xD00C6, 0xD00C7};
  steps::AddOwnEntryObjects(scene, kSounds);
  steps::AddSound(scene, kAmbientSound, 0x8000C8, 1);
  steps::AddHotspots(scene, kHotspots);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
}

int CRoom20003::Enter() {
  using namespace room20003;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW07");
  steps::UseWalkMap(scene, 0x60006, 0x8000006);
  BuildObjects();
  steps::SetPriorities(scene, kPriorities);
  constexpr steps::WalkBand kBands[] = {{0, 239}};
  steps::SetBands(scene, kBands);
  for (auto [id, opacity] : {std::pair{kShade, 35}, std::pair{kGlow, 25}}) {
    if (CSprite* sprite = steps::FindSprite(scene, id)) {
      sprite->SetDrawFlag10(1);
      sprite->SetOpacity(opacity);
    }
  }
  steps::MakeShadow(scene, kStandInShadow);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kInteractive);
  if (CSprite* shade = steps::FindSprite(scene, kShade)) shade->SetLinkFlags(5);
  if (CSprite* sitter = steps::FindSprite(scene, kSitter)) sitter->SetLinkFlags(9);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  for (uint32_t id : {0x20823u, 0x20824u, 0x20825u, 0x20826u}) {
    steps::SetFrameRange(scene, id, 17, 18);
    steps::SetPlayback(scene, id, {.repeat = 4, .fps = 8});
  }
  steps::SetPlayback(scene, kSitterIdle,
                     {.fps = 1, .frames = {1, 1, 2, 2, 2, 1, 2, 2, 2, 1, 1, 2}});
  steps::SetPlayback(scene, 0x2080A, {.fps = 8, .frames = {1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8}});
  steps::SetFrameList(scene, kShadeTalk,
                      {16, 3, 7, 8, 10, 12, 13, 15, 1, 4, 2, 8, 10, 7, 12, 13, 15});
  steps::SetFrameList(scene, 0x20822, {6, 3, 1, 10, 3, 6, 1, 5, 1, 12, 1, 5, 4, 5, 1, 6, 3, 7});
  for (uint32_t id : {0x20816u, 0x20817u, kGiftClip, kSitterIdle}) steps::PlayClip(scene, id);
  scene.AddRoomObject(0, kAmbientTimer);
  steps::StartTimer(scene, kAmbientTimer, 10000, 30000);
  return CRoom::Enter();
}

int CRoom20003::Leave() {
  // The second completion check counts only what one visit did.
  const int result = steps::StandardLeave(*this);
  for (uint32_t id = room20003::kSecondCheck; id < room20003::kSecondCheck + 6; ++id) {
    GetGameState()->SetVar(id, 0);
  }
  return result;
}

int CRoom20003::Start() {
  using namespace room20003;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  auto var = [&state](uint32_t id) { return state.GetVar(id); };
  steps::ShowHero(scene, 1);
  // What the hero took stays gone on every arrival, a load included.
  steps::Show(scene, kGiftPicture, var(kPictureTaken) == 0 ? 1 : 0);
  steps::Show(scene, kGiftClip, var(kClipTaken) == 0 ? 1 : 0);
  if (var(kCameFrom20005) == 1) scene.SetTextEnabled(8470, var(kClipTaken) == 0);
  state.SetVar(kCameFrom20003, 1);
  // Both arrivals may be taken at once (a flag left standing) and each has
  // steps of its own: their flags are read before the table clears them.
  const bool fromUpperRoom = var(kCameFrom20001) == 1;
  const bool fromSideRoom = var(kCameFrom20005) == 1;
  steps::PlaceByCameFrom(scene, kArrivals);
  if (fromUpperRoom) {
    state.SetVar(StoryFlag05, 0);
    state.SetVar(StoryFlag08, 1);
  }
  if (var(StoryFlag08) == 1 && var(kRoom100002LastSequence) == 1) {
    state.SetVar(kLaterTrack, 1);
    steps::ShowAll(scene, {kBowl, kSitter}, 0);
    steps::Show(scene, kShadeRest, 1);
    steps::PlayClip(scene, kShadeRest, {.repeat = 0, .fps = 1});
    steps::SwitchTexts(scene, kSitterGoneTexts, false);
    for (uint32_t id : {kRub, 0xE0702u, 0xE0704u}) scene.SetObjectState(id, 1);
  }
  if (fromSideRoom) state.SetVar(StoryFlag09, 1);
  if (var(StoryFlag09) == 1) {
    if (var(kRoom20005ArrivedFrom20003) != 0 || var(kRoom20005LineCutscene) != 0) {
      steps::Show(scene, kGlow, 1);
      steps::PlayClip(scene, kGlow);
      state.SetVar(StoryFlag05, 1);
    }
    if (var(kRoom20005ArrivedFrom20003) == 1) {
      state.SetVar(kLaterTrack, 1);
      steps::SwitchTexts(scene, kLastStateTexts, false);
      scene.SetObjectState(kRub, 1);
    } else if (var(kRoom20005LineCutscene) == 1) {
      state.SetVar(kLaterTrack, 1);
      steps::SwitchTexts(scene, kLaterStateOff, false);
      steps::SwitchTexts(scene, kLaterStateOn, true);
      steps::SwitchTexts(scene, kLaterStateOffToo, false);
      scene.SetObjectState(kRub, 1);
    }
  }
  steps::SetWalkPoints(scene, kWalkPoints);
  if (var(kLaterTrack) == 1) {
    steps::StartMusic(scene, kLaterTrackId, kLaterLoopStart, kLaterLoopEnd);
  } else {
    steps::StartMusic(scene, kTrack, 0, 0);
  }
  if (var(kRubWord) == 1) scene.SetVerbText3(kRub, kWordRub);
  return CRoom::Start();
}
