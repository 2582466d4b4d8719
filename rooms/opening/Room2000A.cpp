/*
 * Builds and runs room 0x2000A from the PW14 scene: four characters with idle sequences on five
 * timers, an exit back to room 0x20009, an item to take, and line hooks that trade items, rebuild
 * clips and set up kNpcD's second place. Enter makes the objects from the tables in a fixed order,
 * and Start chooses what shows from the story phase and the saved variables. OnEventSync starts
 * the idles and carries out kNpcD's move, and OnEvent handles the exits and the item, then
 * advances each character's idle. The handlers and line hooks share state only through game
 * variables such as kSecondPlace, kMoveNow and the idle running flags.
 */
#include "rooms/opening/Room2000A.h"

#include <array>
#include <cstddef>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room2000APage.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room2000A {
namespace {

// Declared in the game's order (the came-from flag last).
constexpr uint32_t kVars[] = {0xF0001, 0xF0002, 0xF0004, 0xF0005, 0xF0006, 0xF0007, 0xF0008,
                              0xF0009, 0xF000A, 0xF000B, 0xF000C, 0xF000D, 0xF000E, kCameFrom2000A};
constexpr steps::ItemRow kItems[] = {
    {0xA01A1, 0x401A1}, {0xA01A2, 0x401A2}, {0xA01A3, 0x401A3}, {0xA01A4, 0x401A4}};

// Other rooms' variables.
constexpr uint32_t kHubFlag = 0xB0004;

constexpr uint32_t kTrack = 0xC0008;
// Both the door exit and the scripted exit return to this room.
constexpr uint32_t kBackTo = 0x20009;

// The clips and objects the scripts touch.
constexpr uint32_t kRestA = 0x20F2E;
constexpr uint32_t kRestB = 0x20F12;
constexpr uint32_t kRestC = 0x20F19;
// kNpcC's listen clip; RebuildListenC switches its picture between kListenCEntry and
// kListenCRaisedEntry under this same id.
constexpr uint32_t kListenC = 0x20F2F;
// Hidden together with kListenC whenever AnimateNpcC takes a hide request.
constexpr uint32_t kMouthC = 0x20F31;
constexpr uint32_t kRestD1 = 0x20F26;
// kNpcD's listen clip in its first place; the move in OnEventSync sets kListenD2 instead.
constexpr uint32_t kListenD1 = 0x20F23;
constexpr uint32_t kRestD2 = 0x20F21;
constexpr uint32_t kListenD2 = 0x20F32;
// AnimateNpcD hides kPictureOfD once this first step is done, and shows it again on frame 2 of the
// third step.
constexpr uint32_t kFirstStepD = 0x20F2C;
constexpr uint32_t kThirdStepD = 0x20F2B;
// While this clip is visible, every sync plays kClipSound.
constexpr uint32_t kSoundClip = 0x20F11;
constexpr uint32_t kClipSound = 0xD01A1;
constexpr uint32_t kShadow = 0x106A6;
// Kept out of kInteractive: it is added only once kNpcD stands in its second place.
constexpr uint32_t kSecondPlaceHotspot = 0xE0E04;
// Enabled and spoken by the hero when kNpcD moves to its second place.
constexpr uint32_t kMoveLine = 15221;
// The pictures the character's listen clip takes: its own, and raised.
constexpr uint32_t kListenCEntry = 0x80F2B;
constexpr uint32_t kListenCRaisedEntry = 0x80F2D;
// The picture of clip 0x20F39 that the rest clip takes once given its item.
constexpr uint32_t kRestBWithItemEntry = 0x80F35;

// Items the hero takes and gives.
constexpr uint32_t kItemFromTrade = 0xA01A1;
constexpr uint32_t kItemFromPicture = 0xA01A2;
constexpr uint32_t kItemFromSource = 0xA01A3;
constexpr uint32_t kItemTraded = 0xA0041;
constexpr uint32_t kPresent = 0xA0122;
constexpr uint32_t kItemForB = 0xA00C1;

// The clips and pictures of PW14, in the order they are made.
constexpr steps::ObjectRow kObjects[] = {
    {0x20F01, 0x80F01}, {0x20F02, 0x80F02}, {0x20F03, 0x80F03}, {0x20F04, 0x80F04},
    {0x20F05, 0x80F05}, {0x20F2E, 0x80F2A}, {0x20F35, 0x80F31}, {0x20F33, 0x80F2F},
    {0x20F34, 0x80F30}, {0x20F06, 0x80F06}, {0x20F07, 0x80F07}, {0x20F08, 0x80F08},
    {0x20F3F, 0x80F3B}, {0x20F09, 0x80F09}, {0x20F0A, 0x80F0A}, {0x20F0B, 0x80F0B},
    {0x20F29, 0x80F0B}, {0x20F0C, 0x80F0C}, {0x20F3D, 0x80F39}, {0x20F3E, 0x80F3A},
    {0x20F0D, 0x80F0D}, {0x20F0E, 0x80F0E}, {0x20F2A, 0x80F0E}, {0x20F0F, 0x80F0F},
    {0x20F37, 0x80F33}, {0x20F10, 0x80F10}, {0x20F11, 0x80F11}, {0x20F12, 0x80F12},
    {0x20F13, 0x80F13}, {0x20F3B, 0x80F37}, {0x20F3C, 0x80F38}, {0x20F14, 0x80F14},
    {0x20F15, 0x80F15}, {0x20F16, 0x80F16}, {0x20F17, 0x80F17}, {0x20F36, 0x80F32},
    {0x20F3A, 0x80F36}, {0x20F38, 0x80F34}, {0x20F39, 0x80F35}, {0x20F18, 0x80F18},
    {0x20F19, 0x80F19}, {0x20F2F, 0x80F2B}, {0x20F30, 0x80F2C}, {0x20F31, 0x80F2D},
    {0x20F1A, 0x80F1A}, {0x20F1B, 0x80F1B}, {0x20F1C, 0x80F1C}, {0x20F1D, 0x80F1D},
    {0x20F1F, 0x80F1F}, {0x20F20, 0x80F20}, {0x20F21, 0x80F21}, {0x20F22, 0x80F22},
    {0x20F32, 0x80F2E}, {0x20F23, 0x80F23}, {0x20F24, 0x80F24}, {0x20F25, 0x80F25},
    {0x20F2C, 0x80F25}, {0x20F2B, 0x80F25}, {0x20F26, 0x80F26}, {0x20F27, 0x80F27},
    {0x20F28, 0x80F28}, {0x20F2D, 0x80F29}, {0x106A1, 0x406A1}, {0x106A2, 0x406A2},
    {0x106A3, 0x406A3}, {0x106A4, 0x406A4}, {0x106A5, 0x406A5}, {0x106A6, 0x406A6}};

// The characters' clips with their places.
constexpr steps::PositionRow kClipsA[] = {
    {0x20F01, {195, 25}}, {0x20F02, {195, 25}}, {0x20F03, {170, 25}}, {0x20F04, {195, 26}},
    {0x20F05, {195, 25}}, {0x20F2E, {195, 25}}, {0x20F35, {195, 25}}, {0x20F06, {195, 25}},
    {0x20F07, {195, 25}}, {0x20F08, {195, 25}}, {0x20F3F, {195, 25}}, {0x20F33, {195, 25}},
    {0x20F34, {195, 25}}, {0x20F09, {195, 25}}, {0x20F3D, {195, 25}}, {0x20F3E, {195, 25}},
    {0x20F0A, {170, 24}}, {0x20F0B, {170, 24}}, {0x20F29, {170, 24}}, {0x20F0C, {170, 24}}};
// kNpcB's clips have no places of their own; Enter places the whole group at (81, 34).
constexpr uint32_t kClipsB[] = {0x20F0D, 0x20F0E, 0x20F2A, 0x20F0F, 0x20F10, 0x20F11, 0x20F12,
                                0x20F13, 0x20F3B, 0x20F3C, 0x20F37, 0x20F14, 0x20F15, 0x20F16,
                                0x20F17, 0x20F36, 0x20F3A, 0x20F38, 0x20F39};
constexpr uint32_t kClipsC[] = {0x20F18, 0x20F19, 0x20F2F, 0x20F30, 0x20F31,
                                0x20F1A, 0x20F1B, 0x20F1C, 0x20F1D, 0x20F1F};
// Enter places these at (240, 49), one row above kNpcC's group at (240, 50).
constexpr uint32_t kRaisedC[] = {0x20F2F, 0x20F30, 0x20F31, 0x20F1B, 0x20F1C, 0x20F1D};
// The first four clips sit at x 192 and the other eight at x -20, all at y 47.
constexpr steps::PositionRow kClipsD[] = {
    {0x20F20, {192, 47}}, {0x20F21, {192, 47}}, {0x20F22, {192, 47}}, {0x20F32, {192, 47}},
    {0x20F23, {-20, 47}}, {0x20F24, {-20, 47}}, {0x20F25, {-20, 47}}, {0x20F2C, {-20, 47}},
    {0x20F2B, {-20, 47}}, {0x20F26, {-20, 47}}, {0x20F27, {-20, 47}}, {0x20F28, {-20, 47}}};

// IdsOf drops the places, so kNpcA and kNpcD can be listed in kCharacters like the plain id lists
// of kNpcB and kNpcC.
constexpr std::array kClipIdsA = steps::IdsOf(kClipsA);
constexpr std::array kClipIdsD = steps::IdsOf(kClipsD);

// The four characters, in the order their groups are made.
constexpr steps::CharacterRow kCharacters[] = {{kNpcA, kClipIdsA, kRestA, POINT{228, 22}},
                                               {kNpcC, kClipsC, kListenC, POINT{282, 47}},
                                               {kNpcD, kClipIdsD, kListenD1, POINT{25, 33}},
                                               {kNpcB, kClipsB, kRestB, POINT{115, 30}}};

// Every clip but the rest clips of three characters (the fourth starts its
// idle at Start), and three pictures.
constexpr uint32_t kHiddenAtEnter[] = {
    0x20F01, 0x20F02, 0x20F03, 0x20F04, 0x20F05,     0x20F35,     0x20F06, 0x20F07, 0x20F08,
    0x20F3F, 0x20F33, 0x20F34, 0x20F09, 0x20F3D,     0x20F3E,     0x20F0A, 0x20F0B, 0x20F29,
    0x20F0C, 0x20F0D, 0x20F0E, 0x20F2A, 0x20F0F,     0x20F10,     0x20F11, 0x20F13, 0x20F3B,
    0x20F3C, 0x20F37, 0x20F14, 0x20F15, 0x20F16,     0x20F17,     0x20F36, 0x20F3A, 0x20F38,
    0x20F39, 0x20F18, 0x20F2F, 0x20F30, 0x20F31,     0x20F1A,     0x20F1B, 0x20F1C, 0x20F1D,
    0x20F1F, 0x20F20, 0x20F21, 0x20F22, 0x20F32,     0x20F23,     0x20F24, 0x20F25, 0x20F2C,
    0x20F2B, 0x20F26, 0x20F27, 0x20F28, kPictureOfD, kItemSource, kShadow};

// Pairs given to SetMouthClips; the second ids include kRestA (0x20F2E), kRestB (0x20F12),
// kListenC, kMouthC, kListenD1 and kListenD2.
constexpr steps::MouthRow kMouths[] = {
    {0x20F28, 0x20F23}, {0x20F22, 0x20F32}, {0x20F1B, 0x20F2F}, {0x20F1C, 0x20F30},
    {0x20F1D, 0x20F31}, {0x20F06, 0x20F2E}, {0x20F07, 0x20F35}, {0x20F08, 0x20F33},
    {0x20F3F, 0x20F34}, {0x20F3D, 0x20F3E}, {0x20F14, 0x20F12}, {0x20F15, 0x20F13},
    {0x20F16, 0x20F3B}, {0x20F17, 0x20F3C}, {0x20F36, 0x20F38}, {0x20F3A, 0x20F39}};

// Added by Enter; 0xE0E04 is kSecondPlaceHotspot, which becomes interactive only once kNpcD is in
// its second place.
constexpr steps::HotspotRow kHotspots[] = {
    {0xE0E01, {162, 150}, 23, 30, 40}, {0xE0E05, {181, 124}, 18, 23, 65},
    {0xE0E06, {239, 132}, 14, 23, 65}, {0xE0E02, {299, 108}, 6, 15, 70},
    {0xE0E04, {235, 107}, 9, 15, 70},  {0xE0E03, {251, 54}, 68, 43, 0}};

constexpr steps::PositionRow kPictures[] = {
    {0x106A1, {161, 129}}, {0x106A2, {22, 104}}, {0x106A3, {59, 108}}, {0x106A4, {212, 105}},
    {0x106A5, {0, 86}},    {0x106A6, {99, 112}}, {0x20F2D, {25, 81}}};

// Priority on, behind the planes given (none: the default plane). A group
// passes both to its clips, so kNpcD's clips come after it, each with its
// own planes. kNpcA and its last four clips keep priority off.
constexpr steps::PriorityRow kPriorities[] = {
    {0x20F01, 0x32000000},    {0x20F02, 0x32000000},       {0x20F03, 0x32000000},
    {0x20F04, 0x32000000},    {0x20F05, 0x32000000},       {0x20F2E, 0x32000000},
    {0x20F35, 0x32000000},    {0x20F06, 0x32000000},       {0x20F07, 0x32000000},
    {0x20F08, 0x32000000},    {0x20F3F, 0x32000000},       {0x20F33, 0x32000000},
    {0x20F34, 0x32000000},    {0x20F09, 0x32000000},       {0x20F3D, 0x32000000},
    {0x20F3E, 0x32000000},    {kNpcC, 0x2000000},          {kNpcD},
    {kNpcB, 0x8000000},       {kPictureToTake, 0x2000000}, {0x20F2D, 0x4000000},
    {kPictureOfD, 0x2000000}, {0x20F20, 0x2000000},        {0x20F21, 0x2000000},
    {0x20F22, 0x2000000},     {0x20F32, 0x2000000},        {0x20F23, 0x6000000},
    {0x20F24, 0x6000000},     {0x20F25, 0x2000000},        {0x20F2C, 0x2000000},
    {0x20F2B, 0x2000000},     {0x20F26, 0x6000000},        {0x20F27, 0x6000000},
    {0x20F28, 0x6000000},
};

// Applied after every position is set; 0x106A4 at 33000 is the highest layer in the table.
constexpr steps::LayerRow kLayers[] = {
    {0x106A1, 0}, {0x106A6, 0}, {0x106A3, 80}, {kNpcC, 61},  {kNpcD, 60},      {0x20F2B, 66},
    {kNpcB, 20},  {kNpcA, 50},  {0x106A2, 65}, {0x20F2D, 0}, {0x106A4, 33000}, {0x106A5, 70}};

constexpr uint32_t kInteractive[] = {0x106A1, 0x106A3, kNpcA,   kNpcC,   kNpcD,  kNpcB,
                                     0xE0E01, 0xE0E05, 0xE0E06, 0xE0E02, 0xE0E03};

constexpr steps::WalkBand kBands[] = {{124, 239}, {110, 137}, {70, 153}, {105, 145}, {85, 135}};

// kNpcD has no row here: Start and the present hook each add one of kFirstPlaceD or kSecondPlaceD.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {0x106A1, {147, 145}, 225}, {0x106A3, {104, 184}, 135}, {0xE0E01, {127, 195}, 315},
    {0xE0E05, {192, 165}, 0},   {0xE0E06, {245, 165}, 0},   {0xE0E02, {270, 185}, 225},
    {0xE0E04, {217, 172}, 225}, {0xE0E03, {197, 175}, 225}, {kNpcA, {182, 145}, 225},
    {kNpcB, {145, 130}, 135},   {kNpcC, {225, 180}, 225}};
constexpr steps::WalkPointRow kFirstPlaceD{kNpcD, {110, 144}, 90};
constexpr steps::WalkPointRow kSecondPlaceD{kNpcD, {182, 143}, 270};

// Through the door of room 0x20009.
constexpr steps::CameFrom kArrivals[] = {{kCameFrom20009, {301, 173}, 90}};

// The idle sequences. A timer that expires while its character talks is
// used up: that character rests until the room is entered again.
const CIdleSequence kIdleA{.timerId = 0xF0001,
                           .groupId = kNpcA,
                           .restClip = kRestA,
                           .clips = {0x20F03, 0x20F01, 0x20F09, 0x20F02, 0x20F04},
                           .baseMs = 10000,
                           .spreadMs = 20000,
                           .playback = {{.repeat = 1, .fps = 2, .frames = {1, 1}},
                                        {.repeat = 1, .fps = 4},
                                        {.repeat = 3, .fps = 2},
                                        {.repeat = 1, .fps = 2, .frames = {1, 1}},
                                        {.repeat = 1, .fps = 4}},
                           .timerFirst = true,
                           .holdWhileLocked = true};
// Started at 7000 and 15000 by Enter.
const CIdleSequence kIdleB{.timerId = 0xF0002,
                           .groupId = kNpcB,
                           .restClip = kRestB,
                           .clips = {0x20F0E, 0x20F11, 0x20F0D, 0x20F2A},
                           .baseMs = 10000,
                           .spreadMs = 20000,
                           .playback = {{.repeat = 1, .fps = 5},
                                        {.repeat = 10},
                                        {.repeat = 1, .fps = 4},
                                        {.repeat = 1, .fps = 5, .direction = 1}},
                           .timerFirst = true,
                           .holdWhileLocked = true};
const CIdleSequence kIdleC{.timerId = 0xF0003,
                           .groupId = kNpcC,
                           .restClip = kRestC,
                           .clips = {0x20F18},
                           .baseMs = 5000,
                           .spreadMs = 10000,
                           .playback = {{.repeat = 1, .fps = 1}},
                           .timerFirst = true,
                           .holdWhileLocked = true};
// Character 0x1001A3: two sequences in its first place, which exclude each
// other, and one in its second.
const CIdleSequence kIdleD1{
    .timerId = 0xF0004,
    .groupId = kNpcD,
    .restClip = kRestD1,
    .clips = {kFirstStepD, 0x20F25, kThirdStepD},
    .baseMs = 14000,
    .spreadMs = 22000,
    .playback = {{.repeat = 1, .fps = 4, .frames = {1, 1}},
                 {.repeat = 1, .fps = 3, .frames = {2, 3, 4}},
                 {.repeat = 1, .fps = 2, .direction = 1, .frames = {2, 3, 4}}},
    .runningVar = kFirstIdleRunning,
    .holdWhileLocked = true};
// Shares kNpcD and kRestD1 with kIdleD1; OnEventSync begins each only while the other's running
// flag is 0, which is how the two exclude each other.
const CIdleSequence kIdleD2{.timerId = 0xF0005,
                            .groupId = kNpcD,
                            .restClip = kRestD1,
                            .clips = {0x20F24},
                            .baseMs = 15000,
                            .spreadMs = 25000,
                            .playback = {{.repeat = 1, .fps = 4}},
                            .runningVar = kSecondIdleRunning,
                            .holdWhileLocked = true};
// Reuses timer 0xF0004 and has neither a running flag nor holdWhileLocked; OnEventSync checks
// kNpcD's lock itself before beginning it.
const CIdleSequence kIdleDSecondPlace{.timerId = 0xF0004,
                                      .groupId = kNpcD,
                                      .restClip = kRestD2,
                                      .clips = {0x20F20},
                                      .baseMs = 8000,
                                      .spreadMs = 14000,
                                      .playback = {{.repeat = 1, .fps = 4}}};

// A single exit at the right edge back to room 0x20009, skipped while the hero is already inside
// it.
const CExit kExits[] = {{.rect = {307, 102, 320, 211},
                         .walkPoint = {319, 187},
                         .target = kBackTo,
                         .cursor = 5,
                         .skipWhenInside = true}};

// The lines switched off when the last character is given its present.
constexpr uint32_t kTextsOffAfterPresent[] = {15016, 15017, 15039, 15024,
                                              15034, 15038, 15109, 15120};

// The character's listen clip takes another picture under the same id.
void RebuildListenC(CScene& scene, uint32_t entry) {
  // Rebuilt at the raised clips' place (240, 49) and with layer 61, kNpcC's entry in kLayers.
  steps::RebuildClip(scene, kNpcC, kListenC, entry, {240, 49}, 61, 1);
  // Priority and planes are set again to kNpcC's values in kPriorities.
  if (CSpriteGroup* group = steps::FindGroup(scene, kNpcC)) {
    group->SetPriorityOn(1);
    group->SetPriorityPlanes(0x2000000);
  }
}

// The first phase hides kRestB and kPictureToTake in Start, and keeps kIdleB and the shadow off in
// OnEventSync.
bool PhaseOne(const CGameState& state) { return state.GetVar(VarStoryPhaseOne) == 1; }

}  // namespace

int CRoom2000A::Define() { return steps::StandardDefine(*this, kVars, kItems); }

// Objects and characters are made first because every later step looks them up by id; positions
// come before layers, and everything in kHiddenAtEnter is hidden before clip 0x20F2D and kRestA
// start.
int CRoom2000A::Enter() {
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW14");
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacters(scene);
  steps::AddCharacters(scene, kCharacters);
  // All five timer objects are added, but the loop below starts only four: kIdleB's timer is
  // started on its own.
  for (uint32_t timer = 0xF0001; timer <= 0xF0005; ++timer) scene.AddRoomObject(0, timer);
  for (const CIdleSequence* idle : {&kIdleA, &kIdleC, &kIdleD1, &kIdleD2}) {
    StartIdleTimer(scene, *idle);
  }
  steps::StartTimer(scene, kIdleB.timerId, 7000, 15000);
  CSpriteGroup* a = steps::FindGroup(scene, kNpcA);
  CSpriteGroup* b = steps::FindGroup(scene, kNpcB);
  CSpriteGroup* c = steps::FindGroup(scene, kNpcC);
  CSpriteGroup* d = steps::FindGroup(scene, kNpcD);
  // If any of the four groups is not found, the rest of the setup is skipped and the base Enter
  // runs.
  if (a == nullptr || b == nullptr || c == nullptr || d == nullptr) return CRoom::Enter();
  steps::MakeShadow(scene, kShadow);
  steps::SetMouthClips(scene, kMouths);
  scene.AddRoomObject(0x8001A1, kClipSound);
  scene.AddRoomObject(0x8001A2, 0xD01A2);
  steps::UseWalkMap(scene, 0x6000F, 0x800000F);
  steps::AddHotspots(scene, kHotspots);
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  for (uint32_t id : {0x106A4u, 0x106A5u}) {
    if (CSprite* sprite = steps::FindSprite(scene, id)) sprite->SetDrawFlag10(1);
  }
  c->SetPosition(240, 50);
  for (uint32_t id : kRaisedC) {
    if (CSprite* clip = steps::FindSprite(scene, id)) clip->SetPosition(240, 49);
  }
  b->SetPosition(81, 34);
  steps::SetPositions(scene, kClipsA);
  steps::SetPositions(scene, kClipsD);
  steps::SetPositions(scene, kPictures);
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kInteractive);
  a->SetLinkFlags(5);
  b->SetLinkFlags(5);
  c->SetLinkFlags(0x15);
  d->SetLinkFlags(0x15);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::SetPlayback(scene, kRestA, {.fps = 2, .frames = {1, 1, 1, 1, 1, 1, 2}});
  steps::PlayClip(scene, 0x20F2D);
  steps::PlayClip(scene, kRestA);
  if (auto* sound = steps::FindSound(scene, 0xD01A2)) {
    sound->SetLoopCount(0);
    sound->SetCommand(0);
  }
  return CRoom::Enter();
}

int CRoom2000A::Leave() { return steps::StandardLeave(*this); }

int CRoom2000A::Start() {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (CActor* hero = scene.GetHero()) hero->Show(1, 1);
  // In the first phase kRestB and kPictureToTake are hidden; afterwards kRestB shows, the picture
  // shows until kPictureTaken is set, and kAfterFirstPhase is set.
  if (PhaseOne(state)) {
    steps::ShowAll(scene, {kRestB, kPictureToTake}, 0);
  } else {
    steps::Show(scene, kRestB, 1);
    steps::Show(scene, kPictureToTake, state.GetVar(kPictureTaken) == 0 ? 1 : 0);
    state.SetVar(kAfterFirstPhase, 1);
  }
  // The item source appears only after the first phase and while the hub's flag at 0xB0004 is 1.
  if (state.GetVar(kAfterFirstPhase) == 1 && state.GetVar(kHubFlag) == 1) {
    steps::Show(scene, kItemSource, 1);
  }
  // In its second place kNpcD shows kRestD2 and gains kSecondPlaceHotspot; otherwise its first
  // idle step plays once at once.
  if (state.GetVar(kSecondPlace) == 1) {
    steps::Show(scene, kRestD2, 1);
    steps::AddInteractive(scene, std::span<const uint32_t>(&kSecondPlaceHotspot, 1));
    steps::SetWalkPoints(scene, std::span(&kSecondPlaceD, 1));
  } else {
    // The first idle sequence runs once at once, without its flag.
    steps::Show(scene, kFirstStepD, 1);
    steps::PlayClip(scene, kFirstStepD, {.repeat = 1, .frames = {1, 1}});
    steps::SetWalkPoints(scene, std::span(&kFirstPlaceD, 1));
  }
  // Music starts only when MarkCameFrom returns true for kCameFrom2000A.
  if (steps::MarkCameFrom(*this, kCameFrom2000A)) steps::StartMusic(scene, kTrack, 15571, 132555);
  // Arriving from room 0x20009 puts the hero at (301, 173), facing 90.
  steps::PlaceByCameFrom(scene, kArrivals);
  // The shared walk points are added after kNpcD's single row set above.
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}

// A 0 from HandleExits means a room change and ends the event; otherwise the item and all four
// idles are handled on every event, and 1 is returned.
int CRoom2000A::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleExits(event) == 0) return 0;
  TakeItem(event);
  AnimateNpcA();
  AnimateNpcB();
  AnimateNpcC();
  AnimateNpcD();
  return 1;
}

int CRoom2000A::HandleExits(const CRoomEvent& event) {
  // The shared exit handler runs first; the scripted exit is then checked on every event.
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // The exit the dialogue asks for waits until the conversation is over;
  // room 0x20009 clears the request.
  if (state.GetVar(kScriptedExit) == 1 && !steps::IsLocked(scene, kNpcB)) {
    // Both story variables are updated before StopAll and the room change.
    state.SetVar(VarStoryD07, 1);
    state.SetVar(VarStoryD06, 0);
    scene.StopAll(1);
    GetOwner()->GotoRoom(kBackTo);
    return 0;
  }
  return 1;
}

// Takes the item only once: on a use of kItemSource while kItemTaken is still 0. Returns 1 in
// every case.
int CRoom2000A::TakeItem(const CRoomEvent& event) {
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kItemSource ||
      GetGameState()->GetVar(kItemTaken) != 0) {
    return 1;
  }
  steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kItemSource);
  steps::SceneOf(*this).AddItem(kItemFromSource);
  GetGameState()->SetVar(kItemTaken, 1);
  return 1;
}

int CRoom2000A::AnimateNpcA() {
  AdvanceIdle(steps::SceneOf(*this), kIdleA);
  return 1;
}

int CRoom2000A::AnimateNpcB() {
  AdvanceIdle(steps::SceneOf(*this), kIdleB);
  return 1;
}

int CRoom2000A::AnimateNpcC() {
  CScene& scene = steps::SceneOf(*this);
  AdvanceIdle(scene, kIdleC);
  // Each pending hide request aimed at kNpcC hides both its listen and mouth clips.
  for (uint32_t request : {kHideMouths1, kHideMouths2}) {
    if (steps::TakePending(scene, request, kNpcC)) steps::ShowAll(scene, {kListenC, kMouthC}, 0);
  }
  return 1;
}

int CRoom2000A::AnimateNpcD() {
  CScene& scene = steps::SceneOf(*this);
  // In the second place only kIdleDSecondPlace is advanced, and kNpcD's lock is not checked here.
  if (GetGameState()->GetVar(kSecondPlace) != 0) {
    AdvanceIdle(scene, kIdleDSecondPlace);
    return 1;
  }
  // In the first place, nothing about kNpcD changes while it is locked.
  if (steps::IsLocked(scene, kNpcD)) return 1;
  // The picture the character takes down in its first sequence, and puts
  // back while the sequence's last clip shows frame 2.
  if (steps::ClipDone(scene, kFirstStepD)) steps::Show(scene, kPictureOfD, 0);
  AdvanceIdle(scene, kIdleD1);
  if (steps::IsVisible(scene, kThirdStepD) && steps::ShowsFrame(scene, kThirdStepD, 2)) {
    steps::Show(scene, kPictureOfD, 1);
  }
  AdvanceIdle(scene, kIdleD2);
  return 1;
}

// Idles are started here and advanced in OnEvent; kIdleB starts only after the first phase.
int CRoom2000A::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  StartIdle(scene, kIdleA);
  if (!PhaseOne(state)) StartIdle(scene, kIdleB);
  if (steps::IsVisible(scene, kSoundClip)) steps::PlaySound(scene, kClipSound);
  StartIdle(scene, kIdleC);
  const bool locked = steps::IsLocked(scene, kNpcD);
  const bool firstPlace = state.GetVar(kSecondPlace) == 0;
  // Both timers are used up when they expire, whatever else holds.
  if (steps::TimerExpired(scene, 0xF0004) && !locked) {
    // Timer 0xF0004 serves both places: in the second it begins kIdleDSecondPlace, in the first
    // kIdleD1, and then only while kIdleD2 is not running.
    if (!firstPlace) {
      BeginIdle(scene, kIdleDSecondPlace);
    } else if (state.GetVar(kSecondIdleRunning) == 0) {
      BeginIdle(scene, kIdleD1);
    }
  }
  // kIdleD2 begins only in the first place, while kIdleD1 is not running and kNpcD is not locked.
  if (steps::TimerExpired(scene, 0xF0005) && firstPlace && state.GetVar(kFirstIdleRunning) == 0 &&
      !locked) {
    BeginIdle(scene, kIdleD2);
  }
  if (state.GetVar(kMoveNow) == 1 && !locked) {
    state.SetVar(kMoveNow, 0);
    if (CSpriteGroup* d = steps::FindGroup(scene, kNpcD)) {
      d->SetListenClip(kListenD2);
      d->Show(0, 0);
    }
    steps::Show(scene, kRestD2, 1);
    steps::AddInteractive(scene, std::span<const uint32_t>(&kSecondPlaceHotspot, 1));
    steps::FaceHero(scene, 270);
    scene.SetTextEnabled(kMoveLine, true);
    scene.HeroSay(kMoveLine);
  }
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  // The shadow follows the shadow setting only after the first phase; during that phase it keeps
  // the hidden state Enter gave it.
  if (!PhaseOne(state)) {
    steps::Show(scene, kShadow, steps::ShadowsOn() ? 1 : 0);
  }
  return 1;
}

namespace {

void HeroTrades(CRoom2000A& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kSecondPlaceHotspot);
  scene.RemoveItem(kItemTraded, 0);
  scene.AddItem(kItemFromTrade);
  room.GetGameState()->SetVar(kTraded, 1);
}

void HeroGivesThePresent(CRoom2000A& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kNpcD);
  scene.RemoveItem(kPresent, 0);
  room.GetGameState()->SetVar(kSecondPlace, 1);
  steps::SwitchTexts(scene, kTextsOffAfterPresent, false);
  steps::SetWalkPoints(scene, std::span(&kSecondPlaceD, 1));
}

void NpcBTakesTheItem(CRoom2000A& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kNpcB);
  scene.RemoveItem(kItemForB, 0);
  // The rest clip takes the picture of clip 0x20F39 until the room is
  // left; the new object keeps its class's layer.
  steps::RebuildClip(scene, kNpcB, kRestB, kRestBWithItemEntry, {81, 34}, 0, 1);
  // Group priority and planes are set back to kNpcB's values in kPriorities, and the group is
  // returned to (81, 34).
  if (CSpriteGroup* b = steps::FindGroup(scene, kNpcB)) {
    b->SetPriorityOn(1);
    b->SetPriorityPlanes(0x8000000);
    b->SetPosition(81, 34);
  }
}

void HeroTakesThePicture(CRoom2000A& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, kPictureToTake);
  scene.AddItem(kItemFromPicture);
  steps::Show(scene, kPictureToTake, 0);
  room.GetGameState()->SetVar(kPictureTaken, 1);
}

void NpcCListensRaised(CRoom2000A& room, uint32_t, int) {
  RebuildListenC(steps::SceneOf(room), kListenCRaisedEntry);
}

void HeroSetsOffToTheEdge(CRoom2000A& room, uint32_t, int) {
  // Sends the hero toward (301, 173), the same point where an arrival from room 0x20009 places it.
  steps::SendHeroTo(steps::SceneOf(room), 301, 173);
}

void NpcCListensAgain(CRoom2000A& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  RebuildListenC(scene, kListenCEntry);
  steps::Show(scene, kRestC, 1, steps::kForced);
  steps::Show(scene, kListenC, 0, steps::kForced);
}

constexpr steps::LineHook<CRoom2000A> kLineActions[] = {
    {15208, HeroTrades},          {15210, HeroGivesThePresent}, {15226, NpcBTakesTheItem},
    {15128, HeroTakesThePicture}, {15025, NpcCListensRaised},   {15035, NpcCListensRaised},
};

constexpr steps::LineHook<CRoom2000A> kLinesDone[] = {
    // The hero sets off after the second line; the hook does not wait.
    {15236, HeroSetsOffToTheEdge, 1},
    {15032, NpcCListensAgain},
    {15037, NpcCListensAgain},
};

}  // namespace

// Always returns 1, whatever RunLineHooks returns.
int CRoom2000A::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, kLineActions, lineIndex, textId);
  return 1;
}

int CRoom2000A::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, kLinesDone, lineIndex, textId);
  return 1;
}

}  // namespace room2000A
