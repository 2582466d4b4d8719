// Room 0x400003's set-up: what it declares, the objects Enter builds from
// its entries, and Start, which rebuilds the view from the puzzle's state,
// places the hero by where he came from and resumes the countdown.
#include "rooms/last_chapter/Room400003.h"

#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/Room400003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400003 {
namespace {

constexpr char16_t kArchive[] = u"PW24";

// Loaded one by one: the closed view's background, the three walk maps,
// the glow and the three pictures.
constexpr uint32_t kEntries[] = {
    kClosed.background,
    kClosed.walkMapEntry,
    kOpen.walkMapEntry,
    kSolved.walkMapEntry,
    steps::OwnEntry(kGlow),
    steps::OwnEntry(kFirstPicture),
    steps::OwnEntry(kSecondPicture),
    steps::OwnEntry(kPassagePicture),
};

// The glow and the pictures from their own entries, then the walk maps and
// the timer.
constexpr uint32_t kGlowAndPictures[] = {kGlow, kFirstPicture, kSecondPicture, kPassagePicture};
constexpr steps::ObjectRow kObjects[] = {{kClosed.walkMap, kClosed.walkMapEntry},
                                         {kOpen.walkMap, kOpen.walkMapEntry},
                                         {kSolved.walkMap, kSolved.walkMapEntry},
                                         {countdown::kTimer, 0}};
constexpr steps::HotspotRow kHotspots[] = {{kDoor, {0, 118}, 30, 69, 0},
                                           {kPuzzleDoor, {270, 113}, 49, 47, 0}};
constexpr steps::PositionRow kPositions[] = {{kGlow, {262, 192}},
                                             {kFirstPicture, {304, 164}},
                                             {kSecondPicture, {313, 175}},
                                             {kPassagePicture, {262, 153}}};
// Every view's walk map has one band over the whole screen.
constexpr steps::NumberedBand kBands[] = {{1, 0, 239}};

// From room 0x400002 the hero is placed before the open view is rebuilt,
// on the ground of the view the room starts in; from the puzzle and from
// room 0x400005, after it.
constexpr steps::CameFrom kArrivalsBeforeTheView[] = {
    {.flag = kCameFrom400002, .position = {59, 206}, .facing = 315, .showHero = true},
};
constexpr steps::CameFrom kArrivalsAfterTheView[] = {
    {.flag = kCameFrom400004, .position = {250, 211}, .facing = 45, .showHero = true},
    {.flag = kCameFrom400005, .position = {288, 197}, .facing = 0},
};
// Hidden at Enter; Start shows what the variables ask for.
constexpr uint32_t kHiddenAtEnter[] = {kGlow, kFirstPicture, kSecondPicture, kPassagePicture};
constexpr steps::WalkPointRow kWalkPoints[] = {{kPuzzleDoor, {250, 211}, 225},
                                               {kDoor, {62, 208}, 135}};

}  // namespace

void ChangeView(CScene& scene, const View& from, const View& to) {
  scene.UnloadRoomEntry(from.background, 0);
  scene.LoadRoomEntry(to.background, kArchive);
  steps::ChooseWalkMap(scene, to.walkMap, kBands);
}

void ShowPuzzleOpen(CScene& scene, bool open) {
  steps::Show(scene, kGlow, open ? 1 : 0);
  if (open) {
    const uint32_t door[] = {kPuzzleDoor};
    steps::AddInteractive(scene, door);
  } else {
    scene.RemoveInteractive(kPuzzleDoor, 0);
  }
}

}  // namespace room400003

int CRoom400003::Define() {
  using namespace room400003;
  static constexpr uint32_t kVars[] = {VarPuzzleOpen, kDeclaredOnly, VarArrivalRemark,
                                       kCameFrom400003};
  static constexpr steps::TrackRow kTracks[] = {{kAreaTrack400003, 0x2000010}};
  return steps::StandardDefine(*this, kVars, {}, kTracks);
}

int CRoom400003::Enter() {
  using namespace room400003;
  CScene& scene = steps::SceneOf(*this);
  for (uint32_t entry : kEntries) scene.LoadRoomEntry(entry, kArchive);
  steps::AddSharedCharacter(scene);
  steps::AddOwnEntryObjects(scene, kGlowAndPictures);
  steps::AddObjects(scene, kObjects);
  steps::AddHotspots(scene, kHotspots);
  steps::ChooseWalkMap(scene, kClosed.walkMap, kBands);
  const uint32_t tappable[] = {kDoor};
  steps::AddInteractive(scene, tappable);
  if (CSprite* glow = steps::FindSprite(scene, kGlow)) {
    glow->SetDrawFlag10(1);
    glow->SetOpacity(20);
  }
  steps::SetPositions(scene, kPositions);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  return CRoom::Enter();
}

int CRoom400003::Leave() { return steps::StandardLeave(*this); }

int CRoom400003::Start() {
  using namespace room400003;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  steps::ShowHero(scene, 1);
  // From room 0x400002, or after a load here: the music that the other
  // room or the loading stopped.
  if (state.GetVar(kCameFrom400002) != 0 || state.GetVar(kCameFrom400003) != 0) {
    steps::StartMusic(scene, kAreaTrack400003, kAreaTrack400003LoopStart, kAreaTrack400003LoopEnd);
  }
  if (state.GetVar(VarPuzzleSolved) == 1) {
    ChangeView(scene, kClosed, kSolved);
    scene.RemoveInteractive(kPuzzleDoor, 0);
    steps::ShowAll(scene, {kFirstPicture, kSecondPicture}, 1);
  }
  steps::PlaceByCameFrom(scene, kArrivalsBeforeTheView);
  steps::MarkCameFrom(*this, kCameFrom400003);
  if (state.GetVar(VarCountdownOn) == 1 && state.GetVar(VarPuzzleSolved) == 0) {
    countdown::ResumeCountdown(scene);
    if (state.GetVar(VarPuzzleOpen) == 1) {
      ChangeView(scene, kClosed, kOpen);
      ShowPuzzleOpen(scene, true);
    }
  }
  // Back from the puzzle its door is not tappable, whichever arrival
  // places the hero.
  if (state.GetVar(kCameFrom400004) == 1) scene.RemoveInteractive(kPuzzleDoor, 0);
  steps::PlaceByCameFrom(scene, kArrivalsAfterTheView);
  if (state.GetVar(kRoom400005TookPicture) == 1) steps::Show(scene, kFirstPicture, 0);
  if (state.GetVar(kRoom400005TookA02E1) == 1) steps::Show(scene, kSecondPicture, 0);
  if (state.GetVar(kPassage400005Open) == 1) {
    if (CSprite* picture = steps::FindSprite(scene, kFirstPicture)) picture->SetPosition(291, 155);
    steps::Show(scene, kPassagePicture, 1);
  }
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}

int CRoom400003::Shutdown() { return steps::StandardShutdown(*this); }
