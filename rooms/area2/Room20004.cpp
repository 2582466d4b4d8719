// Room 0x20004's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which rebuilds the room from the variables (the
// pictures taken, the second character away, the door in either form, the
// first character's state) and places the hero by where it came from.
#include "rooms/area2/Room20004.h"

#include <iterator>
#include <vector>

#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20004Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20004 {
namespace {

// Clips and pictures in the order Enter creates them.
constexpr steps::ObjectRow kObjects[] = {
    {kFirstTalk2, 0x80901},
    {kLayOut, 0x80902},
    {kStand, 0x80903},
    {kFirstBows, 0x80904},
    {kAmbientFast, 0x80905},
    {kAmbient2, 0x80906},
    {kSecondBlink, 0x80907},
    {kSecondRest, 0x80908},
    {kSecondPose1, 0x80909},
    {kSecondGesture, 0x8090A},
    {kSecondPose2, 0x8092B},
    {kDoorFirst, 0x8090B},
    {kDoorSecond, 0x8090B},
    {kSequenceFirst, 0x8090C},
    {kSequenceLast, 0x8090C},
    {kSequence5, 0x8090D},
    {kSequence3, 0x8090E},
    {kSequence2, 0x8090F},
    {kSequence4, 0x8090F},
    {kSequence6, 0x8090F},
    {kAmbient3, 0x80910},
    {kAmbient4, 0x80911},
    {kFirstIdle, 0x80912},
    {kFirstPose1, 0x80913},
    {kFirstPose2, 0x80914},
    {kFirstPose3, 0x80915},
    {kThirdPose1, 0x80916},
    {kThirdCued, 0x80917},
    {kThirdGoes, 0x80918},
    {kThirdPose2, 0x80919},
    {kThirdTalk1, 0x8091A},
    {kThirdPose3, 0x8091B},
    {kThirdTalk2, 0x80931},
    {kThirdListen, 0x80930},
    {kThirdMouth2, 0x80938},
    {kFourthGesture, 0x8091C},
    {kFourthTalk1, 0x8091D},
    {kFourthTalk2, 0x8091E},
    {kFourthTalk3, 0x8091F},
    {kLoop5, 0x80920},
    {kLoop6, 0x80921},
    {kLoop3, 0x80922},
    {kLoop4, 0x80923},
    {kLoop7, 0x80924},
    {kFifthPose1, 0x80925},
    {kFifthPose2, 0x80926},
    {kLoop1, 0x80920},
    {kLoop2, 0x80921},
    {kLoop8, 0x80925},
    {kLoop10, 0x80925},
    {kLoop12, 0x80925},
    {kLoop14, 0x80925},
    {kLoop9, 0x80926},
    {kLoop11, 0x80926},
    {kLoop13, 0x80926},
    {kFirstPose4, 0x80927},
    {kFirstTalk, 0x80928},
    {kFirstLaysOut, 0x80929},
    {kFirstAfterScene, 0x8092A},
    {kFirstListen, 0x8092D},
    {kVoiceClip, 0x8092E},
    {kGather, 0x8092C},
    {kGatherEnd, 0x8093C},
    {kKnock, 0x80932},
    {kKnockEnd, 0x80933},
    {kFourthListen, 0x8092F},
    {kFourthMouth3, 0x80934},
    {kFourthMouth2, 0x80935},
    {kFirstOneShot, 0x80936},
    {kFirstLaterListen, 0x80937},
    {kFirstTalk3, 0x80939},
    {kFirstMouth3, 0x8093A},
    {kFirstBeforeScene, 0x8093B},
    {kHiddenPicture, 0x405E1},
    {kAwayPicture, 0x405E2},
    {kGivingPicture, 0x405E3},
    {kStandInShadow, 0x405E4},
    {kSmallPicture1, 0x405E5},
    {kSmallPicture2, 0x405E6},
    {kSmallPicture3, 0x405E7},
    {kSmallPicture4, 0x405E8},
    {kSmallPicture5, 0x405E9},
    {kShadow, 0x405EA},
};

// The sound effects. The ambient sound is given a loop count of 0 (without
// end), which a sound played whole, as these are, does not read: it plays
// once.
constexpr steps::SoundRow kSounds[] = {
    {kDoorSound, 1}, {kIntroSound, 1}, {kAmbientSound, 0}, {kKnockSound, 1}};

// Each row gives a hotspot id, a point and three numbers as steps::HotspotRow reads them. The door
// hotspot's point, (244, 136), is also where kPositions places the voice group.
constexpr steps::HotspotRow kHotspots[] = {
    {kDoorHotspot, {244, 136}, 8, 44, 0},     {kBehindDoor1, {268, 126}, 22, 31, 10},
    {kHotspot1, {175, 162}, 18, 15, 10},      {kBehindDoor2, {270, 165}, 21, 34, 10},
    {kHotspot2, {304, 115}, 15, 32, 0},       {kHotspot3, {205, 219}, 70, 20, 0},
    {kPictureHotspot, {122, 37}, 40, 35, 10},
};

// Clips handed to AddCharacters with each group. In kCharacters the first, fourth and third groups
// also name a listen clip and a point, while the second, fifth and sequence groups give only their
// clips.
constexpr uint32_t kFirstClips[] = {
    kFirstTalk2,  kFirstBows,    kFirstIdle,        kFirstPose1,      kFirstPose2, kFirstPose3,
    kFirstPose4,  kFirstTalk,    kFirstLaysOut,     kFirstAfterScene, kFirstTalk3, kFirstMouth3,
    kFirstListen, kFirstOneShot, kFirstLaterListen, kFirstBeforeScene};
constexpr uint32_t kFourthClips[] = {kFourthGesture, kFourthTalk1,  kFourthListen, kFourthTalk2,
                                     kFourthTalk3,   kFourthMouth3, kFourthMouth2};
constexpr uint32_t kThirdClips[] = {kThirdPose1, kThirdCued,   kThirdGoes,
                                    kThirdPose2, kThirdTalk1,  kThirdPose3,
                                    kThirdTalk2, kThirdListen, kThirdMouth2};
constexpr uint32_t kSecondClips[] = {kSecondBlink, kSecondRest, kSecondPose1, kSecondGesture,
                                     kSecondPose2};
constexpr uint32_t kFifthClips[] = {kLoop5,      kLoop6, kLoop3,  kLoop4, kLoop7,  kFifthPose1,
                                    kFifthPose2, kLoop1, kLoop2,  kLoop8, kLoop10, kLoop12,
                                    kLoop14,     kLoop9, kLoop11, kLoop13};
constexpr uint32_t kSequenceClips[] = {kSequenceFirst, kSequenceLast, kSequence5, kSequence3,
                                       kSequence2,     kSequence4,    kSequence6};
// One clip list used by both voices, each with kVoiceClip as its listen clip at its own point.
constexpr uint32_t kVoiceClips[] = {kVoiceClip};

// The characters in the order Enter makes them; the two voices share their
// clip.
constexpr steps::CharacterRow kCharacters[] = {
    {kFirst, kFirstClips, kFirstListen, POINT{65, 17}},
    {kFourth, kFourthClips, kFourthListen, POINT{61, 124}},
    {kThird, kThirdClips, kThirdListen, POINT{67, 120}},
    {kSecond, kSecondClips},
    {kFifth, kFifthClips},
    {kSequence, kSequenceClips},
    {kVoice, kVoiceClips, kVoiceClip, POINT{247, 121}},
    {kVoiceBehindTheDoor, kVoiceClips, kVoiceClip, POINT{277, 112}},
};

// Each talk clip is paired with the clip SetMouthClips gives it as a mouth. The voice clip is its
// own mouth, and kFirstIdle's mouth is kFirstOneShot.
constexpr steps::MouthRow kMouths[] = {
    {kFourthTalk1, kFourthListen},    {kFourthTalk2, kFourthMouth2}, {kFourthTalk3, kFourthMouth3},
    {kFirstTalk2, kFirstLaterListen}, {kFirstIdle, kFirstOneShot},   {kFirstTalk, kFirstListen},
    {kFirstTalk3, kFirstMouth3},      {kThirdTalk1, kThirdListen},   {kThirdTalk2, kThirdMouth2},
    {kVoiceClip, kVoiceClip},
};

// Priority on, behind the planes given.
constexpr steps::PriorityRow kPriorities[] = {
    {kDoorFirst, 0x03000000}, {kDoorSecond, 0x03000000}, {kKnock, 0x03000000},
    {kKnockEnd, 0x03000000},  {kStand, 0x05000000},      {kStandInShadow, 0x03000000},
    {kFirst, 0x05000000},
};

constexpr steps::WalkBand kBands[] = {{195, 239}, {118, 201}};

// The animations in the hero's place walk the room's map with their feet.
struct StandIn {
  uint32_t clip;
  POINT foot;
};
// Enter gives each of these clips the scene's walk map, the foot offset here and shade mode 3,
// skipping any clip not found. The two knock clips share the foot (14, 95).
constexpr StandIn kStandIns[] = {
    {kGather, {37, 88}}, {kGatherEnd, {36, 84}}, {kKnock, {14, 95}}, {kKnockEnd, {14, 95}}};

// The first character's group first, then the clips of it placed apart,
// the other groups, and the other objects.
constexpr steps::PositionRow kPositions[] = {
    {kFirst, {23, 2}},
    {kFirstTalk, {23, 25}},
    {kFirstListen, {23, 25}},
    {kFirstTalk3, {23, 25}},
    {kFirstMouth3, {23, 25}},
    {kFirstOneShot, {24, 4}},
    {kFirstLaterListen, {24, 4}},
    {kFourth, {41, 137}},
    {kSecond, {69, 188}},
    {kFifth, {232, 75}},
    {kVoice, {244, 136}},
    {kLayOut, {75, 75}},
    {kStand, {33, 35}},
    {kAmbientFast, {174, 132}},
    {kAmbient2, {202, 144}},
    {kDoorFirst, {260, 110}},
    {kDoorSecond, {260, 110}},
    {kSequenceFirst, {214, 105}},
    {kSequenceLast, {214, 105}},
    {kSequence5, {214, 105}},
    {kSequence3, {214, 105}},
    {kSequence2, {214, 105}},
    {kSequence4, {214, 105}},
    {kSequence6, {214, 105}},
    {kAmbient3, {194, 111}},
    {kAmbient4, {194, 111}},
    {kThirdPose1, {20, 137}},
    {kThirdCued, {0, 137}},
    {kThirdGoes, {0, 137}},
    {kThirdPose2, {20, 137}},
    {kThirdTalk1, {20, 137}},
    {kThirdPose3, {20, 137}},
    {kThirdTalk2, {20, 137}},
    {kThirdListen, {20, 137}},
    {kThirdMouth2, {20, 137}},
    {kGather, {83, 119}},
    {kGatherEnd, {113, 120}},
    {kKnock, {236, 122}},
    {kKnockEnd, {236, 122}},
    {kAwayPicture, {76, 186}},
    {kGivingPicture, {198, 211}},
    {kStandInShadow, {210, 211}},
    {kSmallPicture1, {75, 204}},
    {kSmallPicture2, {98, 206}},
    {kSmallPicture3, {118, 206}},
    {kSmallPicture4, {158, 200}},
    {kSmallPicture5, {135, 205}},
    {kShadow, {43, 203}},
};

// Layers set in Enter after the positions: the third group on 30, the fourth on 20, the second and
// first on 10, and the shadow and the small pictures on 0.
constexpr steps::LayerRow kLayers[] = {
    {kGivingPicture, 0x80E8},
    {kAmbient2, 10},
    {kGather, 5},
    {kGatherEnd, 5},
    {kKnock, 20},
    {kKnockEnd, 20},
    {kStandInShadow, 0},
    {kSmallPicture1, 0},
    {kSmallPicture2, 0},
    {kSmallPicture3, 0},
    {kSmallPicture4, 0},
    {kSmallPicture5, 0},
    {kShadow, 0},
    {kAwayPicture, 10},
    {kThird, 30},
    {kFourth, 20},
    {kSecond, 10},
    {kFirst, 10},
};

// Objects made tappable in Enter. Start later removes kPictureHotspot once kPicturesGathered is 1,
// and SetBehindDoorTappable removes or re-adds the ids in kBehindDoor.
constexpr uint32_t kInteractive[] = {kFirst,         kFourth,      kThird,       kSecond,
                                     kDoorFirst,     kDoorSecond,  kDoorHotspot, kPictureHotspot,
                                     kGivingPicture, kAwayPicture, kBehindDoor1, kHotspot1,
                                     kBehindDoor2,   kHotspot2,    kHotspot3};

// Hidden by ShowAll in Enter after the positions and layers are set. kDoorSecond is hidden but
// kDoorFirst is not, and Start swaps them when kDoorSecondForm is 1. Of the fifth character's loop
// only kLoop1 stays up, and kAmbient3, kAmbientFast, kAmbient2 and kFirstIdle also stay visible;
// SetUpClips starts these five.
constexpr uint32_t kHiddenAtEnter[] = {
    kFirstTalk2,    kLayOut,        kFirstBows,
    kSecondBlink,   kSecondPose1,   kSecondGesture,
    kSecondPose2,   kDoorSecond,    kSequenceFirst,
    kSequenceLast,  kSequence5,     kSequence3,
    kSequence2,     kSequence4,     kSequence6,
    kAmbient4,      kFirstPose1,    kFirstPose2,
    kFirstPose3,    kThirdPose1,    kThirdCued,
    kThirdGoes,     kThirdPose2,    kThirdTalk1,
    kThirdPose3,    kThirdTalk2,    kThirdListen,
    kThirdMouth2,   kFourthGesture, kFourthTalk1,
    kFourthTalk2,   kFourthTalk3,   kLoop5,
    kLoop6,         kLoop3,         kLoop4,
    kLoop7,         kFifthPose1,    kFifthPose2,
    kLoop2,         kLoop8,         kLoop10,
    kLoop12,        kLoop14,        kLoop9,
    kLoop11,        kLoop13,        kFirstPose4,
    kFirstTalk,     kFirstLaysOut,  kFirstAfterScene,
    kFirstListen,   kGather,        kGatherEnd,
    kKnock,         kKnockEnd,      kFourthMouth3,
    kFourthMouth2,  kFirstOneShot,  kFirstLaterListen,
    kFirstTalk3,    kFirstMouth3,   kFirstBeforeScene,
    kHiddenPicture, kAwayPicture,   kSmallPicture1,
    kSmallPicture2, kSmallPicture3, kSmallPicture4,
    kSmallPicture5, kShadow,
};

// The fourteen clips of the fifth character's loop and their frame lists.
struct LoopClip {
  uint32_t clip;
  std::initializer_list<int> frames;
};
// SetUpClips gives each of these a single play through its list: eight entries for the first eight
// clips, four for the last six. Only kLoop1 is started there.
const LoopClip kLoopClips[] = {
    {kLoop1, {1, 1, 1, 1, 1, 1, 1, 1}},
    {kLoop2, {1, 1, 1, 1, 1, 1, 1, 1}},
    {kLoop5, {2, 1, 2, 1, 1, 2, 1, 2}},
    {kLoop6, {2, 1, 1, 2, 1, 1, 2, 2}},
    {kLoop3, {1, 1, 1, 1, 1, 1, 1, 1}},
    {kLoop4, {1, 2, 2, 1, 2, 1, 2, 1}},
    {kLoop7, {1, 1, 2, 1, 2, 2, 1, 1}},
    {kLoop8, {1, 2, 2, 1, 1, 2, 2, 1}},
    {kLoop10, {1, 2, 2, 1}},
    {kLoop12, {1, 2, 1, 1}},
    {kLoop14, {1, 1, 2, 1}},
    {kLoop9, {1, 1, 2, 1}},
    {kLoop11, {1, 2, 2, 1}},
    {kLoop13, {1, 2, 1, 1}},
};

// The talking and listening clips' frame lists.
const LoopClip kTalkLists[] = {
    {kFourthTalk1, {3, 2, 4, 3, 2, 2, 3, 2, 4, 2, 2, 5, 3, 4, 5}},
    {kFourthTalk3, {1, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15}},
    {kFirstTalk, {5, 3, 9, 3, 2, 4, 5, 9, 3, 4, 7, 2, 3, 4, 3, 2}},
    {kFirstListen, {1, 1, 1, 1, 2}},
    {kFirstIdle, {1, 3, 2}},
};

// Walk points and facings for the use verb.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kDoorFirst, {250, 217}, 225},      {kDoorSecond, {250, 217}, 225},
    {kDoorHotspot, {215, 217}, 225},    {kBehindDoor1, {232, 217}, 270},
    {kHotspot1, {140, 215}, 270},       {kBehindDoor2, {232, 217}, 270},
    {kHotspot2, {232, 217}, 270},       {kHotspot3, {232, 217}, 0},
    {kPictureHotspot, {135, 210}, 180}, {kGivingPicture, {195, 226}, 0},
    {kAwayPicture, {121, 217}, 90},     {kFirst, {120, 217}, 135},
    {kFourth, {107, 222}, 135},         {kSecond, {107, 222}, 135},
    {kFifth, {232, 217}, 225},
};

// Arrivals in the order Start takes them; the first visit's walk from room
// 0x20001 comes between the two tables.
constexpr steps::CameFrom kArrivalsTo20001[] = {
    {kCameFrom20005, {250, 222}, 45},
    {kCameFrom20001, {150, 192}, 0},
};
// Checked after kArrivalsTo20001. Start uses whether a row here matched, together with the intro
// not yet having run, to turn input off.
constexpr steps::CameFrom kArrivalsFrom20006[] = {
    {kCameFrom20006, {107, 232}, 180},
};

void StartAreaTrack(CScene& scene) {
  // Starts kAreaTrack20001 with its loop section. Start calls this when MarkCameFrom returns true,
  // and again when kCameFrom20005 was 1.
  steps::StartMusic(scene, kAreaTrack20001, kAreaTrack20001LoopStart, kAreaTrack20001LoopEnd);
}

}  // namespace

uint32_t ShownDoor(CScene& scene) {
  // Only a value of exactly 1 in kDoorSecondForm picks kDoorSecond; 0 or any other value gives
  // kDoorFirst. This is the same test Start makes before swapping the doors.
  return scene.GetGameState()->GetVar(kDoorSecondForm) == 1 ? kDoorSecond : kDoorFirst;
}

// Pairs the given door clip with the kDoor20004Open variable.
steps::Door DoorStep(uint32_t clip) { return {clip, kDoor20004Open}; }

// With false, each id in kBehindDoor is removed from the interactive objects. With true, each id
// is re-added only if FindObject finds it, so an id with no object is skipped.
void SetBehindDoorTappable(CScene& scene, bool tappable) {
  for (uint32_t id : kBehindDoor) {
    if (!tappable) {
      scene.RemoveInteractive(id, 0);
    } else if (CResource* hotspot = scene.FindObject(id)) {
      scene.AddInteractive(hotspot);
    }
  }
}

}  // namespace room20004

int CRoom20004::Define() {
  using namespace room20004;
  // Built once, on the first call, in the order StandardDefine receives them: kDoor20004Open, the
  // three remark groups, kPictureTaken and kIntroRan, the 9318 group, then ten further ids.
  static const std::vector<uint32_t> kVars = [] {
    std::vector<uint32_t> vars = {kDoor20004Open};
    vars.insert(vars.end(), std::begin(kRemark9039), std::end(kRemark9039));
    vars.insert(vars.end(), std::begin(kRemark9054), std::end(kRemark9054));
    vars.insert(vars.end(), std::begin(kRemark9066), std::end(kRemark9066));
    vars.insert(vars.end(), {kPictureTaken, kIntroRan});
    vars.insert(vars.end(), std::begin(kRemark9318), std::end(kRemark9318));
    vars.insert(vars.end(),
                {kPicturesGathered, 0x90013, kDepartureDue, 0x90016, kSecondAway, kDoorSecondForm,
                 kThirdLeaves, kRoom20004Condition, kRemark9290Due, kCameFrom20004});
    return vars;
  }();
  // Each row pairs an item with a second id; the last row gives its item id as a number.
  static constexpr steps::ItemRow kItems[] = {{kItemGathered, 0x400E1},
                                              {kItemGiven, 0x400E2},
                                              {kItemTaken, 0x400E3},
                                              {kItemPicture, 0x400E4},
                                              {0xA00E5, 0x400E5}};
  return steps::StandardDefine(*this, kVars, kItems);
}

void CRoom20004::BuildObjects() {
  using namespace room20004;
  CScene& scene = steps::SceneOf(*this);
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacter(scene);
  steps::AddSounds(scene, kSounds);
  steps::AddHotspots(scene, kHotspots);
  steps::UseWalkMap(scene, 0x6000B, 0x800000B);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
}

void CRoom20004::SetUpClips() {
  using namespace room20004;
  CScene& scene = steps::SceneOf(*this);
  for (const LoopClip& loop : kLoopClips) {
    steps::SetPlayback(scene, loop.clip, {.repeat = 1, .frames = loop.frames});
  }
  for (uint32_t id : {kFourthGesture, kSecondGesture}) steps::SetPlayback(scene, id, {.repeat = 1});
  steps::SetPlayback(scene, kFirstIdle, {.fps = 6});
  steps::SetPlayback(scene, kFirstListen, {.fps = 1});
  steps::SetPlayback(scene, kFirstBeforeScene, {.fps = 1});
  // Only these five clips are started at entry, kAmbientFast at 50 fps. None of the five is in
  // kHiddenAtEnter.
  steps::PlayClip(scene, kAmbient3);
  steps::PlayClip(scene, kLoop1);
  steps::PlayClip(scene, kAmbientFast, {.fps = 50});
  steps::PlayClip(scene, kAmbient2);
  steps::PlayClip(scene, kFirstIdle);
  // Frame lists are set after playback. kFirstIdle therefore ends with 6 fps and the list 1, 3, 2.
  for (const LoopClip& talk : kTalkLists) steps::SetFrameList(scene, talk.clip, talk.frames);
}

int CRoom20004::Enter() {
  using namespace room20004;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW08");
  BuildObjects();
  steps::SetPriorities(scene, kPriorities);
  // Priorities go on after BuildObjects, because their rows name clips and the first group that it
  // creates.
  steps::SetBands(scene, kBands);
  for (const StandIn& standIn : kStandIns) {
    if (CSprite* clip = steps::FindSprite(scene, standIn.clip)) {
      // The walk map is the one UseWalkMap set in BuildObjects, which has already run.
      clip->SetWalkMap(scene.GetWalkMap());
      clip->SetFootOffset(standIn.foot.x, standIn.foot.y);
      clip->SetShadeMode(3);
    }
  }
  steps::MakeShadow(scene, kStandInShadow);
  steps::MakeShadow(scene, kShadow);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kInteractive);
  // Link flags of 5 go to the fourth group and 9 to the first and third; the second group gets
  // none.
  for (auto [id, flags] : {std::pair{kFourth, 5u}, std::pair{kFirst, 9u}, std::pair{kThird, 9u}}) {
    if (CSprite* character = steps::FindSprite(scene, id)) character->SetLinkFlags(flags);
  }
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  SetUpClips();
  steps::PlaySound(scene, kAmbientSound);
  // Each timer is added as a room object before it is started. For example, the one-shot timer
  // gets the bounds 5000 and 9000.
  for (uint32_t id : {kBlinkTimer, kGestureTimer, kOneShotTimer}) scene.AddRoomObject(0, id);
  steps::StartTimer(scene, kBlinkTimer, 1000, 8000);
  steps::StartTimer(scene, kGestureTimer, 5000, 15000);
  steps::StartTimer(scene, kOneShotTimer, 5000, 9000);
  return CRoom::Enter();
}

int CRoom20004::Leave() { return steps::StandardLeave(*this); }

int CRoom20004::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom20004::Start() {
  using namespace room20004;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  steps::ShowHero(scene, 1);
  // The giving picture shows only while kPictureTaken is 0.
  steps::Show(scene, kGivingPicture, var(kPictureTaken) == 0 ? 1 : 0);
  // Any value but 0 shows it, not only 1.
  steps::Show(scene, kAwayPicture, var(kSecondAway) != 0 ? 1 : 0);
  // The second character is hidden only when kSecondAway is exactly 1. With kSecondAway at 2, the
  // away picture shows and kSecond stays visible.
  if (var(kSecondAway) == 1) steps::Show(scene, kSecond, 0);
  // Once the pictures are gathered, the stand clip rests on its last frame and the picture hotspot
  // is no longer tappable.
  if (var(kPicturesGathered) == 1) {
    steps::ToLastFrame(scene, kStand);
    scene.RemoveInteractive(kPictureHotspot, 0);
  }
  if (steps::MarkCameFrom(*this, kCameFrom20004)) StartAreaTrack(scene);
  // Each arrival's own steps run whenever its flag was up, even when a
  // later row places the hero: the flags are read before the tables clear
  // them.
  const bool fromSideRoom = var(kCameFrom20005) == 1;
  const bool fromUpperRoom = var(kCameFrom20001) == 1;
  const bool firstVisit = var(kIntroRan) == 0;
  // With kCameFrom20005 the hero stands at (250, 222) facing 45. With kCameFrom20001 he stands at
  // (150, 192) facing 0.
  steps::PlaceByCameFrom(scene, kArrivalsTo20001);
  // On a first visit from room 0x20001, input is switched off and the hero is walked on to (134,
  // 217).
  if (fromUpperRoom && firstVisit) {
    steps::InputOff(scene);
    steps::SendHeroTo(scene, 134, 217);
  }
  // PlaceByCameFrom returns null when no row matched. A match on a first visit only turns input
  // off, with no walk.
  if (steps::PlaceByCameFrom(scene, kArrivalsFrom20006) != nullptr && firstVisit) {
    steps::InputOff(scene);
  }
  if (fromSideRoom) {
    // The door shuts behind the hero.
    StartAreaTrack(scene);
    // Both door variables are cleared here, before `open` is read below, so after this arrival the
    // door counts as closed.
    state->SetVar(kDoor20005Open, 0);
    steps::SetPlayback(scene, kDoorFirst, {.repeat = 1, .direction = steps::kBackward});
    state->SetVar(kDoor20004Open, 0);
    steps::PlaySoundLooped(scene, kDoorSound, 1);
    steps::PlayClip(scene, kDoorFirst);
  }
  // Either door variable being nonzero counts as open. For example, kDoor20004Open at 0 with
  // kDoor20005Open at 1 still gives open.
  const bool open = var(kDoor20004Open) != 0 || var(kDoor20005Open) != 0;
  const bool secondForm = var(kDoorSecondForm) == 1;
  const bool operable = var(kRoom20005FirstGone) == 1;
  if (secondForm) {
    // kDoorSecond takes kDoorFirst's place before its frame and direction are set.
    steps::Swap(scene, kDoorSecond, kDoorFirst);
    // Open, it closes backward from its last frame; closed, it opens forward
    // from its first.
    if (open) {
      steps::ToLastFrame(scene, kDoorSecond);
      steps::SetPlayback(scene, kDoorSecond, {.direction = steps::kBackward});
    } else {
      steps::SetPlayback(scene, kDoorSecond, {.direction = steps::kForward});
      steps::ToFirstFrame(scene, kDoorSecond);
    }
    // For the second form, the behind-door hotspots are tappable only while the door is closed.
    SetBehindDoorTappable(scene, !open);
    // Until kRoom20005FirstGone is 1, the second door offers only kWordKnock. After that it offers
    // kWordClose when open and kWordOpen when closed.
    if (operable)
      scene.SetVerbText3(kDoorSecond, open ? kWordClose : kWordOpen);
    else
      scene.SetVerbText3(kDoorSecond, kWordKnock);
  } else if (open) {
    steps::ToLastFrame(scene, kDoorFirst);
  } else {
    // Closed after an arrival from room 0x20005, this is the open picture
    // the closing playback starts from.
    steps::ToFirstFrame(scene, kDoorFirst);
  }
  // While VarStoryPhaseOne is 0, text 9200 is enabled in place of 9195.
  if (var(VarStoryPhaseOne) == 0) {
    scene.SetTextEnabled(9195, false);
    scene.SetTextEnabled(9200, true);
  }
  // The same flag switches texts 9074, 9080 and 9079 off and 9450 and 9451 on.
  if (operable) {
    steps::SwitchTexts(scene, {9074u, 9080u, 9079u}, false);
    steps::SwitchTexts(scene, {9450u, 9451u}, true);
  }
  if (var(kRoom20001SpeakerRests) == 1) {
    // This applies with kRoom20001SpeakerRests at 1. After the away scene, with the pictures not
    // yet gathered, kFirstAfterScene replaces kFirstIdle at its first frame and 9191 replaces
    // 9189. With the pictures gathered, both texts are off. Before the away scene,
    // kFirstBeforeScene replaces kFirstIdle and plays.
    if (var(kAwaySceneRan) == 1) {
      if (var(kPicturesGathered) != 1) {
        steps::ToFirstFrame(scene, kFirstAfterScene);
        steps::Swap(scene, kFirstAfterScene, kFirstIdle);
        scene.SetTextEnabled(9189, false);
        scene.SetTextEnabled(9191, true);
      } else {
        scene.SetTextEnabled(9189, false);
        scene.SetTextEnabled(9191, false);
      }
    } else {
      steps::Swap(scene, kFirstBeforeScene, kFirstIdle);
      steps::PlayClip(scene, kFirstBeforeScene);
      scene.SetTextEnabled(9189, false);
      scene.SetTextEnabled(9191, true);
      // While kRoom20004Condition is 0, the first group listens with kFirstLaterListen in place of
      // the kFirstListen given in kCharacters. A missing group is skipped.
      if (var(kRoom20004Condition) == 0) {
        if (CSpriteGroup* group = steps::FindGroup(scene, kFirst))
          group->SetListenClip(kFirstLaterListen);
      }
    }
  }
  // Walk points are set last, after every show, hide and swap above.
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
