#pragma once
// Room 0x20005's own page of variables and the objects its scripts name.
#include <cstdint>
#include <initializer_list>

#include "rooms/Script.h"

class CScene;

namespace room20005 {

// The page. Its variables that other rooms read are named in
// rooms/SharedVars.h: kDoor20005Open, kRoom20005Picture602Taken,
// kRoom20005Picture603Taken, kCameFrom20005, kRoom20005LineCutscene,
// kRoom20005ArrivedFrom20003, kRoom20005FirstGone, kRoom20005SecondPosture
// and kRoom20005CutscenePlayed.
constexpr uint32_t kPicture604Taken = 0xA0001;  // item 0xA0102
constexpr uint32_t kPicture605Taken = 0xA0002;  // item 0xA0107
constexpr uint32_t kPicture601Taken = 0xA0004;  // item 0xA0101
// Raised only by dialogue: texts to enable.
constexpr uint32_t kEnable10145 = 0xA0008;
constexpr uint32_t kEnable10186 = 0xA0009;
constexpr uint32_t kEnable10171 = 0xA000A;
constexpr uint32_t kFirstGoneAfter10390 = 0xA000E;  // 0xA000D: after 10386
constexpr uint32_t kSequenceDone = 0xA000F;         // picture 0x10606 gone
constexpr uint32_t kCutsceneDue = 0xA0010;
// Which layers of the zone layering are applied.
constexpr uint32_t kFrontLayers = 0xA0012;
constexpr uint32_t kBackLayers = 0xA0013;

// What the room reads of the story: picture 0x10605 may be taken; the hero
// went on to room 0x20003 from here (cleared when he comes back from there).
constexpr uint32_t kPicture605Free = StoryFlag06;
constexpr uint32_t kWentTo20003 = StoryFlag09;

// Character 0x100101 (gone after lines 10386 and 10390): its listen clip,
// its two idle clips (the first also the first talk clip's mouth), its
// talk clips and their mouths, its gestures, the clip it waits on, the
// clips of its lines 10378 and 10386, and its other clips.
constexpr uint32_t kFirst = 0x100101;
constexpr uint32_t kFirstListen = 0x20A24;  // also the third talk clip's mouth
constexpr uint32_t kIdleA = 0x20A26;
constexpr uint32_t kIdleB = 0x20A04;
constexpr uint32_t kFirstTalk1 = 0x20A08;
constexpr uint32_t kFirstTalk2 = 0x20A09;
constexpr uint32_t kFirstTalk3 = 0x20A0A;
constexpr uint32_t kFirstTalk4 = 0x20A28;
constexpr uint32_t kFirstMouth2 = 0x20A27;
constexpr uint32_t kFirstMouth4 = 0x20A29;
constexpr uint32_t kFirstGesture = 0x20A06;
constexpr uint32_t kFirstGestureBack = 0x20A07;
constexpr uint32_t kFirstWaits = 0x20A23;
constexpr uint32_t kFirstTurns = 0x20A22;
constexpr uint32_t kFirstReadyToGo = 0x20A20;
constexpr uint32_t kFirstGoes = 0x20A21;
constexpr uint32_t kFirstPose1 = 0x20A03;
constexpr uint32_t kFirstPose2 = 0x20A05;
constexpr uint32_t kFirstPose3 = 0x20A1B;
constexpr uint32_t kFirstPose4 = 0x20A1C;
constexpr uint32_t kFirstPose5 = 0x20A1D;
constexpr uint32_t kFirstPose6 = 0x20A1E;
constexpr uint32_t kFirstPose7 = 0x20A1F;

// Character 0x100102: its listen clip, its two postures and the clip that
// follows the second, the clip into the second, the four clips of the way
// back (the listen clip plays between the first two), its reaction, and its
// other clips.
constexpr uint32_t kSecond = 0x100102;
constexpr uint32_t kSecondListen = 0x20A0C;
constexpr uint32_t kPostureA = 0x20A13;
constexpr uint32_t kPostureB = 0x20A0D;
constexpr uint32_t kPostureFollow = 0x20A12;
constexpr uint32_t kToPostureB = 0x20A15;
constexpr uint32_t kFromPostureB1 = 0x20A10;
constexpr uint32_t kFromPostureB2 = 0x20A1A;
constexpr uint32_t kFromPostureB3 = 0x20A11;
constexpr uint32_t kFromPostureB4 = 0x20A18;  // kToPostureB's entry, played backward
constexpr uint32_t kSecondReacts = 0x20A19;
constexpr uint32_t kSecondPose1 = 0x20A0F;
constexpr uint32_t kSecondPose2 = 0x20A14;

// The voice the hooks move.
constexpr uint32_t kVoice = 0x1004A4;
constexpr uint32_t kVoiceClip = 0x20A25;

// The other clips.
constexpr uint32_t kDoor = 0x20A02;
constexpr uint32_t kPlayedClip = 0x20A01;
constexpr uint32_t kRingClip = 0x20A16;
constexpr uint32_t kAmbientClip = 0x20A0B;
constexpr uint32_t kUnusedClip = 0x20A17;

// Pictures: five that give items, and the one of the zone layering.
constexpr uint32_t kPicture601 = 0x10601;
constexpr uint32_t kPicture602 = 0x10602;
constexpr uint32_t kPicture603 = 0x10603;
constexpr uint32_t kPicture604 = 0x10604;
constexpr uint32_t kPicture605 = 0x10605;
constexpr uint32_t kLayeredPicture = 0x10606;

// Hotspots: the one behind the door, and the others.
constexpr uint32_t kDoorHotspot = 0xE0909;
constexpr uint32_t kHotspot1 = 0xE0901;
constexpr uint32_t kHotspot2 = 0xE0903;
constexpr uint32_t kHotspot3 = 0xE0905;
constexpr uint32_t kHotspot4 = 0xE0906;
constexpr uint32_t kHotspot5 = 0xE0907;
constexpr uint32_t kHotspot6 = 0xE0908;

// Sounds: of the second character's reactions, of its postures and the
// way back, of the clips the hero plays and rings, the door's, and the
// second idle clip's.
constexpr uint32_t kReactSound1 = 0xD0101;
constexpr uint32_t kReactSound2 = 0xD010C;
constexpr uint32_t kReactSound3 = 0xD0106;
constexpr uint32_t kReactSound4 = 0xD010A;
constexpr uint32_t kReactSound5 = 0xD0111;
constexpr uint32_t kBackSound = 0xD0103;
constexpr uint32_t kTurnSound = 0xD0104;
constexpr uint32_t kPostureSound = 0xD0105;
constexpr uint32_t kFollowSound = 0xD0107;
constexpr uint32_t kPlayedSound = 0xD0102;
constexpr uint32_t kRingSound = 0xD010D;
constexpr uint32_t kRingOnceSound = 0xD010B;
constexpr uint32_t kRingFrameSound = 0xD010E;
constexpr uint32_t kDoorSound = 0xD0110;
constexpr uint32_t kIdleSound = 0xD0112;
constexpr uint32_t kUnusedSound = 0xD0108;

// Items: what the five pictures give, and the item traded for the second's.
constexpr uint32_t kItem601 = 0xA0101;
constexpr uint32_t kItem602 = 0xA0103;
constexpr uint32_t kItem603 = 0xA0105;
constexpr uint32_t kItem604 = 0xA0102;
constexpr uint32_t kItem605 = 0xA0107;
constexpr uint32_t kTradedItem = 0xA0104;

constexpr uint32_t kTrack = 0xC0007;
constexpr uint32_t kCutscene = 0x400006;

// The door room 0x20004 shares with this room; its own flag follows room
// 0x20004's on every start.
constexpr steps::Door kDoorStep{kDoor, kDoor20005Open, kDoorSound};

// The second character's walk point and facing in its first or second
// posture.
void SetSecondPosture(CScene& scene, bool second);
// The first character's texts switched off once it is gone, with the
// texts of the way it went, and the two clips' state in the game database.
void DisableGoneTexts(CScene& scene, std::initializer_list<uint32_t> more);

}  // namespace room20005
