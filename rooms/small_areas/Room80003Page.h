#pragma once
// Room 0x80003's own page of variables, the objects its scripts name, and
// the lists of texts its state switches off.
#include <cstdint>
#include <span>

#include "rooms/StoryFlags.h"

class CScene;

namespace room80003 {

constexpr uint32_t kPictureGone = 0x130002;         // picture 0x10722 gone (dialogue)
constexpr uint32_t kTurnedToSecondIdle = 0x130003;  // the main character on 0x21308
constexpr uint32_t kGreetingDue = 0x130005;         // text 19206 on arrival (dialogue)
constexpr uint32_t kTopicsCOff = 0x130006;          // dialogue
constexpr uint32_t kTopicsBOff = 0x130007;          // dialogue
constexpr uint32_t kTopicsAOff = 0x130008;          // dialogue
constexpr uint32_t kGiveHeroBack = 0x130009;        // dialogue, after the scene of 19263
constexpr uint32_t kLongSequenceDone = 0x13000A;
// The story: the scene of line 19263 has run; the first of lines 19057 and
// 19058 has opened text 19125; line 19119 was said, and room 0x20008's line
// 13259, the two that open text 13265.
constexpr uint32_t kHeroReplacedSceneRan = StoryFlag18;
constexpr uint32_t kText19125Open = StoryFlag01;
constexpr uint32_t kLine19119Said = StoryFlag29;
constexpr uint32_t kRoom20008Line13259Said = StoryFlag28;

constexpr uint32_t kMain = 0x100221;
constexpr uint32_t kSecond = 0x100223;
constexpr uint32_t kListen = 0x21302;
constexpr uint32_t kFirstIdle = 0x21306;
constexpr uint32_t kSecondIdleClip = 0x21308;
constexpr uint32_t kTalking = 0x2130B;
// The main character's clips that hand over item 0xA0202, and those that
// hand the hero a clip after the long clip's sequence.
constexpr uint32_t kHandsOver = 0x21303;
constexpr uint32_t kHandsOverEnd = 0x21304;
constexpr uint32_t kHandsOverAgain = 0x2131C;
constexpr uint32_t kHandsOverAgainEnd = 0x2131D;
// The main character's chain of clips before lines 19227, 19231, 19251 and
// 19256: its start, its middle, the clip of its long ending that knocks
// something over, its end, and the animation that plays beside it.
constexpr uint32_t kChainStart = 0x2130C;
constexpr uint32_t kChainMiddle = 0x2130A;
constexpr uint32_t kChainKnocks = 0x21309;
constexpr uint32_t kChainEnd = 0x21307;
constexpr uint32_t kChainAnimation = 0x21310;
constexpr uint32_t kStandIn = 0x21301;
constexpr uint32_t kEffect = 0x2130E;
constexpr uint32_t kAmbient = 0x2130F;
// The clip the long sequence plays in reverse; until then it stands at its
// last frame.
constexpr uint32_t kReversedClip = 0x21312;
constexpr uint32_t kLongClip = 0x21313;
constexpr uint32_t kDouble = 0x21315;
constexpr uint32_t kPicture = 0x10721;
constexpr uint32_t kTakeable = 0x10722;
constexpr uint32_t kReplaced = 0x10723;
constexpr uint32_t kShadow = 0x10724;
constexpr uint32_t kTimer = 0xF0001;
// The sound that plays without end, the knock of the chain's long ending,
// the sound of the hero's gesture at the stand-in, and the second idle
// clip's sound.
constexpr uint32_t kAmbientSound = 0xD0221;
constexpr uint32_t kKnockSound = 0xD0223;
constexpr uint32_t kGestureSound = 0xD0224;
constexpr uint32_t kSecondIdleSound = 0xD0225;

// The item the main character hands over.
constexpr uint32_t kMainGift = 0xA0202;
constexpr uint32_t kTrack = 0xC000E;

// The layer of 0x21312 while the long clip reaches over it, and after.
constexpr uint32_t kBehindLayer = 20;
constexpr uint32_t kFrontLayer = 0x8106;

// The texts the room's state switches off.
// With the second idle clip: the main character's earlier topics.
constexpr uint32_t kSecondIdleTexts[] = {19009, 19010, 19013, 19042, 19047, 19048, 19049, 19051,
                                         19053, 19057, 19058, 19059, 19074, 19084, 19209, 19213,
                                         19228, 19236, 19252, 19401, 19402, 19403};
// As the clip changes while the room stands: the part not yet switched off
// by the line that changed it.
constexpr uint32_t kIdleChangeTexts[] = {19009, 19010, 19013, 19047, 19048, 19049, 19051,
                                         19053, 19057, 19058, 19059, 19074, 19084};
// By the lines 19251 and 19256 as they change it.
constexpr uint32_t kIdleLineTexts[] = {19042, 19209, 19213, 19228, 19236,
                                       19252, 19401, 19402, 19403};
constexpr uint32_t kTopicsATexts[] = {19400, 19401, 19402};
constexpr uint32_t kTopicsBTexts[] = {19209, 19403};
constexpr uint32_t kTopicsCTexts[] = {19213, 19236};
// Once the second character's scene has run.
constexpr uint32_t kAfterSceneTexts[] = {19261, 19262, 19273};

// The main character's second idle clip in place of the first.
void ShowSecondIdle(CScene& scene);

}  // namespace room80003
