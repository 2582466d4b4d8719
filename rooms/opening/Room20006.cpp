// Room 0x20006: its variables and items, the objects it builds on entry,
// and what leaving releases.
#include "rooms/opening/Room20006.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20006 {
namespace {

// The clips of PW10, first to last, in the order they are made, each from
// the entry of its own number.
constexpr std::pair<uint32_t, uint32_t> kClipRanges[] = {
    {0x20B01, 0x20B07}, {0x20B09, 0x20B33}, {0x20B42, 0x20B51},
    {0x20B57, 0x20B68}, {0x20B6B, 0x20B91},
};
// Made after all the clips and loaded in this order by Enter; kHiddenAtEnter appends them too, so
// every picture but kKeepersPicture and kHostsPicture starts hidden, kStandInShadow and
// kShadowPicture among them.
constexpr uint32_t kPictures[] = {0x10621,        kKeepersPicture, kHostsPicture, 0x10624,
                                  0x10625,        kMiddlePicture,  0x10627,       kLowPicture,
                                  kStandInShadow, kShadowPicture};
// One clip is not made from its own entry: the girl's still clip shows the
// picture of her clip 0x20B78.
constexpr uint32_t kGirlStill = 0x20B1C;
// Objects uses this entry only for kGirlStill's row, while Enter's loading loop still loads the
// own entry of every clip.
constexpr uint32_t kGirlStillEntry = 0x80B78;

// The sounds, each played once but the one that plays once the keeper has
// gone.
constexpr steps::SoundRow kSounds[] = {{kAmbientSoundA, 1},
                                       {kAmbientSoundB, 1},
                                       {kDoorSound, 1},
                                       {kAtWorkSound, 1},
                                       {kKeeperGoneSound, 0}};

// The characters, in the order they are made, their clips in the order
// they are added.
constexpr uint32_t kHostClips[] = {
    0x20B01,        0x20B07,           kHostTalk,         0x20B8E,          kHostIdleBreak,
    kHostGesture,   0x20B11,           kHostTakesPicture, 0x20B13,          kHostTakesItem,
    0x20B16,        0x20B17,           0x20B18,           0x20B19,          0x20B1A,
    kHostPoseTalk,  kHostIdle,         kHostShortGesture, 0x20B46,          kHostListen,
    0x20B80,        kHostHoldsPicture, kHostTurn,         0x20B83,          0x20B84,
    kHostBeckon,    0x20B86,           kHostPose,         kHostTalkMouth,   0x20B88,
    kHostOtherPose, 0x20B8B,           0x20B8C,           kHostHandsPicture};
// Twenty-seven clips; Placements gives the painter's mouth clips from kMouths their own offsets
// around {67, 81}, while kPainterRestBelow is placed alone among the rest rows.
constexpr uint32_t kPainterClips[] = {
    0x20B02,           0x20B03, 0x20B04,         0x20B05, 0x20B06, 0x20B0C, kPainterRest,
    0x20B22,           0x20B23, kPainterWorking, 0x20B45, 0x20B47, 0x20B91, 0x20B48,
    kPainterRestBelow, 0x20B5C, 0x20B5D,         0x20B5E, 0x20B5F, 0x20B6F, 0x20B71,
    0x20B70,           0x20B72, 0x20B73,         0x20B74, 0x20B75, 0x20B76};
// Placements walks this list: 0x20B25 and kKeeperAtWorkBelow go to {472, 73}, 0x20B2C, 0x20B6E and
// kKeeperWaiting go to {457, 46}, and every other clip goes to {451, 46}.
constexpr uint32_t kKeeperClips[] = {
    kKeeperTurn,  kKeeperNod,      0x20B25,         kKeeperAtWorkBelow,
    0x20B26,      kKeeperAtWork,   0x20B28,         0x20B29,
    0x20B2A,      0x20B2B,         0x20B2C,         0x20B2D,
    0x20B2E,      kKeeperBackTalk, 0x20B57,         kKeeperRest,
    0x20B59,      0x20B5A,         0x20B5B,         kKeeperWaiting,
    kKeeperMouth, 0x20B6C,         kKeeperBackView, 0x20B6E};
// Begins with kGirlStill, the clip whose object Objects builds from 0x20B78's entry; there are 22
// clips in all.
constexpr uint32_t kGirlClips[] = {kGirlStill, kGirlRest, 0x20B1E, 0x20B60, 0x20B61, 0x20B62,
                                   0x20B63,    0x20B64,   0x20B65, 0x20B66, 0x20B78, 0x20B79,
                                   0x20B7A,    0x20B7B,   0x20B7C, 0x20B7D, 0x20B7E, 0x20B7F,
                                   0x20B1F,    0x20B20,   0x20B67, 0x20B21};
// Both clips are also left shown at Enter and get their own placement and layer rows.
constexpr uint32_t kKeeperAideClips[] = {0x20B0D, 0x20B44};
// Placements sets 0x20B50 at {126, 140} and the other eight at {160, 49}.
constexpr uint32_t kArrivalCastClips[] = {kArrivalInterlude, kArrivalRefrain, kArrivalSlow,
                                          kArrivalBridge,    kArrivalOpening, kArrivalClosing,
                                          0x20B90,           0x20B50,         0x20B51};
// Enter adds these only after AddObjects has made every clip they list, and sets the mouth clips
// after them.
constexpr steps::CharacterRow kCharacters[] = {
    {kHost, kHostClips, kHostListen},
    {kPainter, kPainterClips, 0x20B70, POINT{90, 67}},
    {kKeeper, kKeeperClips, kKeeperRest, POINT{480, 42}},
    {kGirl, kGirlClips, 0x20B78},
    {kKeeperAide, kKeeperAideClips},
    {kArrivalCast, kArrivalCastClips, kArrivalClosing},
};

// Speaking bodies and the clips shown while their mouths are open.
constexpr steps::MouthRow kMouths[] = {
    {0x20B07, 0x20B88},
    {kHostTalk, kHostTalkMouth},
    {0x20B8E, kHostListen},
    {kHostPoseTalk, kHostPose},
    {0x20B80, kHostHoldsPicture},
    {kHostTurn, 0x20B83},
    {0x20B84, kHostBeckon},
    {0x20B8B, kHostOtherPose},
    {0x20B8C, kHostHandsPicture},
    {0x20B03, 0x20B73},
    {0x20B04, 0x20B74},
    {0x20B05, 0x20B75},
    {0x20B06, 0x20B76},
    {0x20B0C, 0x20B72},
    {0x20B22, 0x20B6F},
    {0x20B47, 0x20B91},
    {0x20B5E, 0x20B70},
    {0x20B5F, 0x20B71},
    {0x20B2B, 0x20B5B},
    {0x20B2C, kKeeperWaiting},
    {0x20B2D, 0x20B5A},
    {0x20B2E, kKeeperMouth},
    {kKeeperBackTalk, kKeeperBackView},
    {0x20B57, 0x20B6E},
    {0x20B59, 0x20B6C},
    {kGirlRest, kGirlRest},
    {0x20B1E, 0x20B78},
    {0x20B60, 0x20B79},
    {0x20B61, 0x20B7A},
    {0x20B62, 0x20B7B},
    {0x20B63, 0x20B7C},
    {0x20B64, 0x20B7D},
    {0x20B65, 0x20B7E},
    {0x20B66, 0x20B7F},
    {0x20B51, 0x20B90},
};

// Placed in this order: the characters' clips move with their characters.
const std::vector<steps::PositionRow>& Placements() {
  // Built once, on the first call; later calls return the same vector, so Enter's SetPositions
  // always sees one fixed order.
  static const std::vector<steps::PositionRow> placements = [] {
    std::vector<steps::PositionRow> rows;
    auto place = [&rows](POINT at, std::initializer_list<uint32_t> ids) {
      for (uint32_t id : ids) rows.push_back({id, at});
    };
    // Each group placed here comes before its clips: the host, then the painter, and later the
    // girl. The keeper's and the arrival cast's clips get rows, but their groups get none.
    place({195, 30}, {kHost});
    place({204, 31}, {kHostTalk, 0x20B80, kHostHoldsPicture});
    place({204, 30}, {kHostGesture, kHostTakesPicture, kHostTakesItem, 0x20B16, kHostTurn, 0x20B83,
                      0x20B84, kHostBeckon, 0x20B86, kHostTalkMouth, 0x20B8C, kHostHandsPicture});
    place({195, 31}, {0x20B88});
    place({67, 81}, {kPainter});
    place({67, 83}, {0x20B22, 0x20B91, 0x20B6F, 0x20B70, 0x20B71});
    place({67, 84}, {0x20B73});
    place({67, 82}, {0x20B0C, 0x20B72, 0x20B74, 0x20B75, 0x20B76});
    place({412, 47}, {kGirl});
    for (uint32_t id : kKeeperClips) {
      // Low is tested first, so 0x20B25 lands at {472, 73} and 0x20B6E, which is right, lands at
      // {457, 46}.
      const bool low = id == 0x20B25 || id == kKeeperAtWorkBelow;
      const bool right = id == 0x20B2C || id == 0x20B6E || id == kKeeperWaiting;
      place(low ? POINT{472, 73} : right ? POINT{457, 46} : POINT{451, 46}, {id});
    }
    for (uint32_t id : kArrivalCastClips) {
      place(id == 0x20B50 ? POINT{126, 140} : POINT{160, 49}, {id});
    }
    // Single objects that belong to no character list, placed after every character row.
    const steps::PositionRow rest[] = {
        {0x20B30, {472, 85}},
        {kPainterRestBelow, {62, 97}},
        {0x20B44, {469, 74}},
        {0x20B0D, {452, 72}},
        {kDoor, {18, 54}},
        {0x20B1B, {203, 71}},
        {kActivityClip, {453, 80}},
        {0x10621, {85, 91}},
        {kKeepersPicture, {376, 78}},
        {kHostsPicture, {220, 65}},
        {0x10624, {207, 70}},
        {0x10625, {207, 85}},
        {kMiddlePicture, {354, 78}},
        {0x10627, {84, 71}},
        {kLowPicture, {121, 140}},
        {kShadowPicture, {65, 155}},
    };
    // Appended as they stand, so these rows keep their order and come last.
    rows.insert(rows.end(), std::begin(rest), std::end(rest));
    return rows;
  }();
  return placements;
}

// Seven hotspots; kTappable lists every one but 0xE0A06, and the arrival's walk points give each
// of them a point.
constexpr steps::HotspotRow kHotspots[] = {
    {0xE0A01, {517, 122}, 35, 11, 40}, {0xE0A02, {154, 21}, 21, 34, 0},
    {0xE0A03, {155, 60}, 26, 14, 0},   {0xE0A04, {234, 95}, 15, 21, 0},
    {0xE0A05, {289, 38}, 20, 28, 0},   {0xE0A06, {565, 47}, 30, 50, 0},
    {0xE0A07, {362, 37}, 155, 32, 0},
};

constexpr steps::LayerRow kLayers[] = {
    {kDoor, 20},         {kHostsPicture, 10}, {0x10625, 10},        {kPainterRestBelow, 10},
    {kActivityClip, 45}, {0x10627, 0},        {kShadowPicture, 0},  {kLowPicture, 10},
    {0x10621, 0},        {kKeeper, 35},       {kGirl, 50},          {kPainter, 10},
    {kArrivalCast, 10},  {0x20B44, 43},       {0x20B0D, 41},        {kKeeperAtWorkBelow, 42},
    {0x20B25, 42},       {kStandIn, 55},      {kStandInShadow, 52},
};

// Twenty-two objects: the five characters, pictures and clips, kGirlRest beside the girl's group,
// and six hotspots. Enter adds them after the layers.
constexpr uint32_t kTappable[] = {
    kHost,          kPainter,        kKeeper,       kGirl,         kKeeperAide,
    kMiddlePicture, kKeepersPicture, kHostsPicture, kDoor,         kPainterRestBelow,
    kLowPicture,    0x10627,         0x10621,       kActivityClip, 0x10625,
    kGirlRest,      0xE0A02,         0xE0A03,       0xE0A04,       0xE0A05,
    0xE0A01,        0xE0A07,
};

// What Enter leaves on screen; it hides every other clip and picture.
constexpr uint32_t kLeftShown[] = {kActivityClip,      0x20B0D,         kPainterRest,      kDoor,
                                   kKeeperAtWork,      kHostIdle,       kPainterRestBelow, 0x20B44,
                                   kKeeperAtWorkBelow, kKeepersPicture, kHostsPicture};

// Frame rates Enter gives.
struct FpsRow {
  uint32_t id;
  int fps;
};
// Enter applies each row with only a rate set, after the hiding; kHostIdle gets its own playback
// just after this loop.
constexpr FpsRow kFps[] = {{kPainterRest, 3},      {kPainterWorking, 1}, {kGirlRest, 1},
                           {0x20B78, 1},           {kGirlStill, 1},      {kActivityClip, 3},
                           {kKeeperAtWorkBelow, 1}};

// Stored frame lists (their modes stay as they are).
const std::vector<int> kPainterTalkFrames = {3, 4, 1, 2, 1,  4, 9, 10, 1,  3, 1,
                                             2, 4, 2, 1, 10, 4, 3, 2,  10, 1};
// Both lists hold 21 frames. Enter gives this one to 0x20B2D and the painter's to 0x20B0C, and
// each clip keeps its mode.
const std::vector<int> kKeeperTalkFrames = {6, 2, 3, 4, 1, 7, 9, 8, 4, 5, 7,
                                            1, 9, 2, 1, 3, 4, 5, 6, 7, 8};

// Each clip, in creation order.
std::vector<uint32_t> Clips() {
  // Built afresh on each call; Objects, kHiddenAtEnter and every Enter call it.
  std::vector<uint32_t> clips;
  for (auto [first, last] : kClipRanges) {
    // Both ends are included: {0x20B01, 0x20B07} yields seven ids, and the five ranges yield 123
    // in all. Ids that fall between the ranges, such as 0x20B08, are not made.
    for (uint32_t clip = first; clip <= last; ++clip) clips.push_back(clip);
  }
  return clips;
}

// The clips, then the pictures, each from its entry.
const std::vector<steps::ObjectRow>& Objects() {
  // Built once, on first use, so its rows keep Clips' order followed by kPictures.
  static const std::vector<steps::ObjectRow> objects = [] {
    std::vector<steps::ObjectRow> rows;
    for (uint32_t clip : Clips()) {
      rows.push_back({clip, clip == kGirlStill ? kGirlStillEntry : steps::OwnEntry(clip)});
    }
    for (uint32_t picture : kPictures) rows.push_back({picture, steps::OwnEntry(picture)});
    return rows;
  }();
  return objects;
}

// The clips, then the pictures, but those left shown.
const std::vector<uint32_t> kHiddenAtEnter = [] {
  // Starts from all 123 clips and the ten pictures, then drops each id found in kLeftShown.
  std::vector<uint32_t> hidden = Clips();
  hidden.insert(hidden.end(), std::begin(kPictures), std::end(kPictures));
  // std::erase_if and std::ranges::find need C++20. An id that is in kLeftShown but absent here is
  // simply never found.
  std::erase_if(hidden, [](uint32_t id) {
    return std::ranges::find(kLeftShown, id) != std::end(kLeftShown);
  });
  return hidden;
}();

// The room's page in the order it is declared, the story's phase flags,
// then its came-from flag and the arrival switch.
const std::vector<uint32_t> kVars = [] {
  // The ranges are inclusive and are walked in this order, not by value: 0xB000E precedes 0xB000D,
  // and 0xB0015, 0xB0017, 0xB001C and 0xB0020 follow 0xB001F. 0xB0007 to 0xB0009 and 0xB0021 are
  // never listed.
  constexpr std::pair<uint32_t, uint32_t> kRanges[] = {
      {0xB0001, 0xB0006}, {0xB000A, 0xB000C},
      {0xB000E, 0xB000E}, {0xB000D, 0xB000D},
      {0xB000F, 0xB0014}, {0xB0016, 0xB0016},
      {0xB0018, 0xB001B}, {0xB001D, 0xB001F},
      {0xB0015, 0xB0015}, {0xB0017, 0xB0017},
      {0xB001C, 0xB001C}, {0xB0020, 0xB0020},
      {0xB0022, 0xB0030}, {VarStoryPhaseOne, 0xD0000009},
  };
  std::vector<uint32_t> vars;
  for (auto [first, last] : kRanges) {
    for (uint32_t id = first; id <= last; ++id) vars.push_back(id);
  }
  // Appended after every range, so these two end the page.
  vars.push_back(kCameFrom20006);
  vars.push_back(kOpeningArrival);
  return vars;
}();

// Items 0xA0121 to 0xA0130, each with its own icon.
const std::vector<steps::ItemRow> kItems = [] {
  std::vector<steps::ItemRow> items;
  // Sixteen rows, with item and icon offset alike: n = 15 gives item 0xA0130 with icon 0x40130.
  for (uint32_t n = 0; n < 16; ++n) items.push_back({0xA0121 + n, 0x40121 + n});
  return items;
}();

}  // namespace

int CRoom20006::Define() {
  // The first phase holds from the start; declaring it keeps the value.
  GetGameState()->SetVar(VarStoryPhaseOne, 1);
  return steps::StandardDefine(*this, kVars, kItems);
}

int CRoom20006::Enter() {
  // Without a scene only the base Enter runs, and no object is built.
  if (GetOwner()->GetScene() == nullptr) return CRoom::Enter();
  CScene& scene = steps::SceneOf(*this);
  const std::vector<uint32_t> clips = Clips();
  // Entries are loaded before AddObjects builds objects from them, clips first, then pictures and
  // sounds.
  for (uint32_t clip : clips) scene.LoadRoomEntry(steps::OwnEntry(clip), kArchive);
  for (uint32_t picture : kPictures) scene.LoadRoomEntry(steps::OwnEntry(picture), kArchive);
  for (const steps::SoundRow& sound : kSounds) {
    scene.LoadRoomEntry(steps::OwnEntry(sound.id), kArchive);
  }
  steps::AddObjects(scene, Objects());
  steps::AddSharedCharacters(scene);
  // The ambient timer is added as an object before StartTimer arms it with a wait and a spread;
  // OnEventSync plays a sound each time it runs out.
  scene.AddRoomObject(0, kAmbientTimer);
  steps::StartTimer(scene, kAmbientTimer, kAmbientWaitMs, kAmbientWaitSpreadMs);
  steps::AddSounds(scene, kSounds);
  steps::AddHotspots(scene, kHotspots);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  // A group that is not found is skipped. The painter, keeper and host share link flags 5, and the
  // girl gets 9.
  for (uint32_t group : {kPainter, kKeeper, kHost}) {
    if (CSprite* sprite = steps::FindSprite(scene, group)) sprite->SetLinkFlags(5);
  }
  if (CSprite* sprite = steps::FindSprite(scene, kGirl)) sprite->SetLinkFlags(9);
  // Runs after AddCharacters, so group rows find their groups; layers and tappable objects follow
  // the placed objects.
  steps::SetPositions(scene, Placements());
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kTappable);
  // Hides every clip and picture but kLeftShown's eleven, before any rate or frame list is set.
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  for (const FpsRow& row : kFps) steps::SetPlayback(scene, row.id, {.fps = row.fps});
  steps::SetPlayback(scene, kHostIdle, steps::HoldFirst(10, 3, 10));
  steps::SetFrameList(scene, 0x20B0C, kPainterTalkFrames, steps::kKeepMode);
  steps::SetFrameList(scene, 0x20B2D, kKeeperTalkFrames, steps::kKeepMode);
  // All four are in kLeftShown, so each starts playing on screen.
  for (uint32_t id : {kPainterRest, kPainterRestBelow, kHostIdle, kKeeperAtWorkBelow}) {
    steps::PlayClip(scene, id);
  }
  return CRoom::Enter();
}

// Leave and Shutdown hand all their work to the shared steps.
int CRoom20006::Leave() { return steps::StandardLeave(*this); }

int CRoom20006::Shutdown() { return steps::StandardShutdown(*this); }

}  // namespace room20006
