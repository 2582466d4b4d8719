#pragma once
// Room 0x80003's own page of variables, the objects its scripts name, and
// the lists of texts its state switches off.
#include <cstdint>
#include <span>

class CScene;

namespace room80003 {

constexpr uint32_t kPictureGone = 0x130002;   // picture 0x10722 gone (dialogue)
constexpr uint32_t kSecondIdle = 0x130003;    // the main character on 0x21308
constexpr uint32_t kGreetingDue = 0x130005;   // text 19206 on arrival (dialogue)
constexpr uint32_t kTopicsCOff = 0x130006;    // dialogue
constexpr uint32_t kTopicsBOff = 0x130007;    // dialogue
constexpr uint32_t kTopicsAOff = 0x130008;    // dialogue
constexpr uint32_t kGiveHeroBack = 0x130009;  // dialogue, after the scene of 19263
constexpr uint32_t kLongSequenceDone = 0x13000A;

constexpr uint32_t kMain = 0x100221;
constexpr uint32_t kSecond = 0x100223;
constexpr uint32_t kListen = 0x21302;
constexpr uint32_t kFirstIdle = 0x21306;
constexpr uint32_t kSecondIdleClip = 0x21308;
constexpr uint32_t kTalking = 0x2130B;
constexpr uint32_t kStandIn = 0x21301;
constexpr uint32_t kEffect = 0x2130E;
constexpr uint32_t kBackward = 0x21312;
constexpr uint32_t kLongClip = 0x21313;
constexpr uint32_t kDouble = 0x21315;
constexpr uint32_t kPicture = 0x10721;
constexpr uint32_t kTakeable = 0x10722;
constexpr uint32_t kReplaced = 0x10723;
constexpr uint32_t kShadow = 0x10724;
constexpr uint32_t kTimer = 0xF0001;
constexpr uint32_t kSecondIdleSound = 0xD0225;

constexpr uint32_t kTrack = 0xC000E;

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
