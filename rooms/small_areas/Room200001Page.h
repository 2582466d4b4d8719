#pragma once
// Room 0x200001's own page of variables, the objects its scripts name and
// the steps its set-up and scripts share.
#include <cstdint>

#include "platform/Types.h"
#include "rooms/Script.h"

class CScene;

namespace room200001 {

// The hatch the hero opens has been opened: walk map 0x60023.
constexpr uint32_t kOpened = 0x160002;
// The character has reacted to the hero; the walk-map puzzle is on.
constexpr uint32_t kReacted = kRoom200001PuzzleActive;
// The character stands in its last state; the puzzle is over.
constexpr uint32_t kLastState = 0x160004;
// The character has gone.
constexpr uint32_t kGone = 0x160005;
// The side of row 192 the hero was last seen on: the character in front
// of him above it, behind him below it.
constexpr uint32_t kHeroAbove = 0x160006;
constexpr uint32_t kHeroBelow = 0x160007;
// Work that lines leave until the conversation is over.
constexpr uint32_t kLastStateDue = 0x160009;
constexpr uint32_t kChangeADue = 0x16000A;
constexpr uint32_t kChangeBDue = 0x16000B;
constexpr uint32_t kChangeCDue = 0x16000C;
constexpr uint32_t kChangeDDue = 0x16000D;
constexpr uint32_t kDepartureDue = 0x16000E;
// Lines 22059, 22061 and 22063 said.
constexpr uint32_t kSaidFirstOfThree = 0x16000F;
constexpr uint32_t kSaidSecondOfThree = 0x160010;
constexpr uint32_t kSaidThirdOfThree = 0x160011;
// The hero reached the upper rectangle: walk map 0x6002B.
constexpr uint32_t kOnUpper = 0x160012;

constexpr uint32_t kNewsFlag = 0xD000000D;
// The travel map, the room both ways out lead to.
constexpr uint32_t kTravelMap = 0x10001;
constexpr uint32_t kTrack = kSmallAreasTrack;
// The two items the hero takes after line 22124.
constexpr uint32_t kFirstItem = 0xA0261;
constexpr uint32_t kSecondItem = 0xA0262;

// Objects.
constexpr uint32_t kCharacter = 0x100281;
constexpr uint32_t kHatch = 0x21601;
constexpr uint32_t kLastClip = 0x21602;
constexpr uint32_t kFirstIdle = 0x21605;
constexpr uint32_t kListen = 0x21607;
constexpr uint32_t kIdle = 0x21608;
constexpr uint32_t kReaction = 0x21609;
// The scene of the last state: its first clip, the clip that ends it before
// the last clip, and the clip beside that one, hidden with it.
constexpr uint32_t kLastScene = 0x2160F;
constexpr uint32_t kLastSceneEnd = 0x21604;
constexpr uint32_t kLastSceneTwin = 0x21603;
// The character's poses of the four clip changes, each named by the last
// digit of its number.
constexpr uint32_t kPoseA = 0x2160A;
constexpr uint32_t kPoseB = 0x2160B;
constexpr uint32_t kPoseC = 0x2160C;
constexpr uint32_t kPoseD = 0x2160D;
// The character's listen clips after the first clip change and in its last
// state.
constexpr uint32_t kChangeAListen = 0x2161E;
constexpr uint32_t kLastStateListen = 0x2161C;
constexpr uint32_t kHeroClip = 0x21615;
constexpr uint32_t kLastPicture = 0x10782;
constexpr uint32_t kGonePicture = 0x10783;
constexpr uint32_t kHeroShadow = 0x10784;
constexpr uint32_t kSpotHigh = 0xE1501;
constexpr uint32_t kSpotLow = 0xE1502;
constexpr uint32_t kOpenWalkMap = 0x60023;
constexpr uint32_t kStripWalkMap = 0x6002A;
constexpr uint32_t kUpperWalkMap = 0x6002B;
// The sounds of the hatch opening, of line 22124 and of the last clip.
constexpr uint32_t kHatchSound = 0xD0284;
constexpr uint32_t kItemsSound = 0xD0283;
constexpr uint32_t kLastClipSound = 0xD0282;

// The bottom strip and the upper rectangle of the puzzle.
constexpr RECT kStrip = {0, 207, 320, 240};
constexpr RECT kUpper = {162, 117, 215, 157};

constexpr steps::WalkBand kBands[] = {{145, 239}, {129, 190}, {65, 198}, {50, 140}, {46, 239}};

// The walk points of the hatch once opened (walked to from below, facing
// left), and of the character's last state, which go with it.
constexpr steps::WalkPointRow kHatchOpenWalkPoint[] = {{kHatch, {90, 233}, 90}};
constexpr steps::WalkPointRow kLastStateWalkPoints[] = {{kHatch, {90, 233}, 90},
                                                        {kCharacter, {183, 228}, 135}};

// The walk map made the scene's, with the room's five bands.
void UseMapWithBands(CScene& scene, uint32_t mapId);

}  // namespace room200001
