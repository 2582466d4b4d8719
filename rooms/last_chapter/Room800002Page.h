#pragma once
// Room 0x800002's own page of variables, the objects its scripts name, and
// the two looks of its character 0x1003C5 and the two staged conversations,
// which Start and the scripts share.
#include <cstdint>

#include "rooms/SharedVars.h"

class CScene;

namespace room800002 {

// The pictures whose items were taken stay hidden.
constexpr uint32_t kTaken108C9 = 0x1E0002;
constexpr uint32_t kTaken108C6 = 0x1E0003;
constexpr uint32_t kTaken108C3 = 0x1E0004;
constexpr uint32_t kTaken108C2 = 0x1E0005;
// Lines 29039 and 29016/29018 changed the pictures.
constexpr uint32_t kUncovered108C7 = 0x1E0008;
constexpr uint32_t kChanged108C4 = 0x1E000C;
// The looks of character 0x1003C5: requested by dialogue, applied here.
constexpr uint32_t kLookBApplied = 0x1E0009;
constexpr uint32_t kLookARequest = 0x1E000E;
constexpr uint32_t kLookBRequest = 0x1E000F;
constexpr uint32_t kLookAApplied = 0x1E0010;
constexpr uint32_t kDeclaredOnlyA = 0x1E000A;
constexpr uint32_t kDeclaredOnlyB = 0x1E000B;
// The scene of line 29162 runs (clip 0x21D50 shown).
constexpr uint32_t kScene29162 = 0x1E000D;
// Where the hero stood at the last frame: in the right-hand area or not.
constexpr uint32_t kHeroRight = 0x1E0011;
constexpr uint32_t kHeroLeft = 0x1E0012;
// A staged conversation runs.
constexpr uint32_t VarHubConversationOn = 0x1E0013;

// The characters, and the clips of theirs that the scripts or more than one
// of the room's tables name (the others the tables list by number).
constexpr uint32_t kCharacter1 = 0x1003C1;
constexpr uint32_t kCharacter2 = 0x1003C2;
constexpr uint32_t kCharacter3 = 0x1003C3;
constexpr uint32_t kCharacter4 = 0x1003C4;
constexpr uint32_t kCharacter5 = 0x1003C5;
constexpr uint32_t kCharacter6 = 0x1003C6;
constexpr uint32_t kCharacter7 = 0x1003C7;
constexpr uint32_t kCharacter8 = 0x1004A4;

// The first character: its listen clip, which it also stands in for
// conversation A, its clip of conversation B, and its reactions in each.
constexpr uint32_t kFirstListen = 0x21D01;
constexpr uint32_t kFirstInB = 0x21D03;
constexpr uint32_t kFirstReactsInA1 = 0x21D08;
constexpr uint32_t kFirstReactsInA2 = 0x21D07;
constexpr uint32_t kFirstReactsInA3 = 0x21D0A;
constexpr uint32_t kFirstReactsInB1 = 0x21D05;
constexpr uint32_t kFirstReactsInB2 = 0x21D02;
// The second character: its listen clip, its two speaking clips of the
// conversations, and a speaking clip with its mouth clip.
constexpr uint32_t kSecondListen = 0x21D10;
constexpr uint32_t kSecondSpeaks1 = 0x21D0D;
constexpr uint32_t kSecondSpeaks2 = 0x21D0E;
constexpr uint32_t kSecondTalks = 0x21D0F;
constexpr uint32_t kSecondMouth = 0x21D5A;
// The third character: the two idle clips that take turns (the second also
// a mouth clip), its speaking clips and their other mouth clips, its
// gesture and its listen clip; and the three poses of the scene of line
// 29162.
constexpr uint32_t kThirdIdle1 = 0x21D15;
constexpr uint32_t kThirdIdle2 = 0x21D11;
constexpr uint32_t kThirdTalks1 = 0x21D16;
constexpr uint32_t kThirdTalks2 = 0x21D17;
constexpr uint32_t kThirdTalks3 = 0x21D18;
constexpr uint32_t kThirdMouth2 = 0x21D12;
constexpr uint32_t kThirdMouth3 = 0x21D13;
constexpr uint32_t kThirdGesture = 0x21D52;
constexpr uint32_t kThirdListen = 0x21D53;
constexpr uint32_t kScenePose1 = 0x21D19;
constexpr uint32_t kScenePose2 = 0x21D1A;
constexpr uint32_t kScenePose3 = 0x21D54;
// The fourth character: its listen clip, which it also stands in for
// conversation A, its clip of conversation B, and its reaction in each.
constexpr uint32_t kFourthListen = 0x21D35;
constexpr uint32_t kFourthInB = 0x21D33;
constexpr uint32_t kFourthReactsInA = 0x21D34;
constexpr uint32_t kFourthReactsInB = 0x21D32;
// The fifth character: its listen clip, its idle cycle, and the clips its
// two looks rebuild or use (two speaking clips with their mouth clips, the
// listen clips and the clips each look rests on).
constexpr uint32_t kFifthListen = 0x21D1B;
constexpr uint32_t kFifthIdle1 = 0x21D2D;
constexpr uint32_t kFifthIdle2 = 0x21D2E;
constexpr uint32_t kFifthIdle3 = 0x21D2F;
constexpr uint32_t kFifthIdle4 = 0x21D30;
constexpr uint32_t kFifthIdle5 = 0x21D31;
constexpr uint32_t kLookSpeaks = 0x21D51;
constexpr uint32_t kLookSpeaks2 = 0x21D60;
constexpr uint32_t kLookSpeaks2Mouth = 0x21D61;
constexpr uint32_t kLookAListen = 0x21D1E;
constexpr uint32_t kLookBListen = 0x21D26;
constexpr uint32_t kLookAMouth2 = 0x21D64;
constexpr uint32_t kLookBMouth2 = 0x21D65;
constexpr uint32_t kLookARest = 0x21D20;
constexpr uint32_t kLookBRest = 0x21D29;
constexpr uint32_t kClip55 = 0x21D55;
constexpr uint32_t kClip62 = 0x21D62;
constexpr uint32_t kClip63 = 0x21D63;
// The sixth character: its listen clip, and its speaking clips with their
// other mouth clips.
constexpr uint32_t kSixthListen = 0x21D38;
constexpr uint32_t kSixthMouth2 = 0x21D39;
constexpr uint32_t kClip3A = 0x21D3A;
constexpr uint32_t kClip3B = 0x21D3B;
constexpr uint32_t kClip3C = 0x21D3C;
constexpr uint32_t kClip3D = 0x21D3D;
constexpr uint32_t kClip56 = 0x21D56;
constexpr uint32_t kClip57 = 0x21D57;
// The seventh character: its clip of conversation A, its listen clip while
// a conversation is staged (and its clip of conversation B), its reaction
// in each; the rest of its clips, placed in three spots.
constexpr uint32_t kSeventhInA = 0x21D48;
constexpr uint32_t kSeventhStagedListen = 0x21D45;
constexpr uint32_t kSeventhReactsInA = 0x21D47;
constexpr uint32_t kSeventhReactsInB = 0x21D42;
constexpr uint32_t kClip40 = 0x21D40;
constexpr uint32_t kClip41 = 0x21D41;
constexpr uint32_t kClip43 = 0x21D43;
constexpr uint32_t kClip44 = 0x21D44;
constexpr uint32_t kClip46 = 0x21D46;
constexpr uint32_t kClip49 = 0x21D49;
constexpr uint32_t kClip4A = 0x21D4A;
constexpr uint32_t kClip4C = 0x21D4C;
constexpr uint32_t kClip4D = 0x21D4D;
constexpr uint32_t kClip4E = 0x21D4E;
constexpr uint32_t kClip4F = 0x21D4F;
constexpr uint32_t kClip59 = 0x21D59;
constexpr uint32_t kClip5D = 0x21D5D;
constexpr uint32_t kClip5E = 0x21D5E;
// The eighth character's only clip.
constexpr uint32_t kEighthClip = 0x21D58;
// Two clips of no character: the scene of room 0x800003's line 30150,
// shown here once it ran there, and an ambient animation.
constexpr uint32_t kScene30150Clip = 0x21D0B;
constexpr uint32_t kAmbient = 0x21D3E;

// The pictures, by their numbers as the variables above name them: 0x108C1
// is hidden during the scene of line 29162; 0x108C2, 0x108C3, 0x108C6 and
// 0x108C9 hold items; line 29016 or 29018 puts 0x108C6 in the place of
// 0x108C5 and shows 0x108C4; line 29039 shows 0x108C7 to 0x108C9 and hides
// 0x108CA.
constexpr uint32_t kPicture108C1 = 0x108C1;
constexpr uint32_t kPicture108C2 = 0x108C2;
constexpr uint32_t kPicture108C3 = 0x108C3;
constexpr uint32_t kPicture108C4 = 0x108C4;
constexpr uint32_t kPicture108C5 = 0x108C5;
constexpr uint32_t kPicture108C6 = 0x108C6;
constexpr uint32_t kPicture108C7 = 0x108C7;
constexpr uint32_t kPicture108C8 = 0x108C8;
constexpr uint32_t kPicture108C9 = 0x108C9;
constexpr uint32_t kPicture108CA = 0x108CA;

// The hotspots: the one whose use verb leads to room 0x800003, and five the
// scripts do not name.
constexpr uint32_t kHotspot01 = 0xE1C01;
constexpr uint32_t kHotspot02 = 0xE1C02;
constexpr uint32_t kHotspot03 = 0xE1C03;
constexpr uint32_t kDoorHotspot = 0xE1C04;
constexpr uint32_t kHotspot05 = 0xE1C05;
constexpr uint32_t kHotspot06 = 0xE1C06;
// The hero double of the handing-over scenes, its shadow and its sound.
constexpr uint32_t kDoubleClip = 0x21D5F;
constexpr uint32_t kDoubleShadow = 0x108CB;
constexpr uint32_t kDoubleSound = 0xD0361;
// Clip 0x21D50 of the scene of line 29162, the seventh character's listen
// clip.
constexpr uint32_t kScene29162Clip = 0x21D50;
// The shadows the Shadows setting shows.
constexpr uint32_t kShadowRight = 0x108CC;
constexpr uint32_t kShadowStagedA = 0x108CD;
constexpr uint32_t kShadowStagedB = 0x108CE;

// The third character's layer in front of the hero and behind him.
constexpr uint32_t kInFrontOfHero = 33000;
constexpr uint32_t kBehindHero = 10;

// The staged conversations' track (the area music is area80::kAreaTrack).
constexpr uint32_t kStagedTrack = 0xC0016;

// The rooms the hub leads to.
constexpr uint32_t kRoom800001 = 0x800001;
constexpr uint32_t kRoom800003 = 0x800003;
constexpr uint32_t kRoom800005 = 0x800005;
constexpr uint32_t kRoom800006 = 0x800006;

// Items.
constexpr uint32_t kItemA0341 = 0xA0341;
constexpr uint32_t kItemA0342 = 0xA0342;
constexpr uint32_t kItemA0343 = 0xA0343;
constexpr uint32_t kItemA0344 = 0xA0344;
constexpr uint32_t kItemA0345 = 0xA0345;
constexpr uint32_t kItemA0347 = 0xA0347;

// A look of character 0x1003C5: the entries and mouth clips its two
// speaking clips are rebuilt with, its listen clip, and the clip it rests
// on.
struct Look {
  uint32_t request;
  uint32_t applied;
  uint32_t speaksEntry;
  uint32_t speaks2Entry;
  uint32_t listen;
  uint32_t speaksMouth;
  uint32_t speaks2Mouth;
  bool hideCharacter;
  uint32_t rest;
};
extern const Look kLookA;
extern const Look kLookB;
// Steps 2 to 6 of a look, which Start re-applies once it was applied.
void ShowLook(CScene& scene, const Look& look);

// Start stages conversation A or B when room 0x800006 asked for it.
void StageConversations(CScene& scene);

}  // namespace room800002
