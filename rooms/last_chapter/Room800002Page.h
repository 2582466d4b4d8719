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

// The characters.
constexpr uint32_t kCharacter1 = 0x1003C1;
constexpr uint32_t kCharacter2 = 0x1003C2;
constexpr uint32_t kCharacter3 = 0x1003C3;
constexpr uint32_t kCharacter4 = 0x1003C4;
constexpr uint32_t kCharacter5 = 0x1003C5;
constexpr uint32_t kCharacter6 = 0x1003C6;
constexpr uint32_t kCharacter7 = 0x1003C7;
constexpr uint32_t kCharacter8 = 0x1004A4;

// The hotspot whose use verb leads to room 0x800003.
constexpr uint32_t kDoorHotspot = 0xE1C04;
// The hero double of the handing-over scenes, its shadow and its sound.
constexpr uint32_t kDoubleClip = 0x21D5F;
constexpr uint32_t kDoubleShadow = 0x108CB;
constexpr uint32_t kDoubleSound = 0xD0361;
// Clip 0x21D50 of the scene of line 29162.
constexpr uint32_t kScene29162Clip = 0x21D50;
// The shadows the Shadows setting shows.
constexpr uint32_t kShadowRight = 0x108CC;
constexpr uint32_t kShadowStagedA = 0x108CD;
constexpr uint32_t kShadowStagedB = 0x108CE;

// The area music (room 0x800006 defines it too) and the staged
// conversations' track.
constexpr uint32_t kAreaTrack = 0xC0012;
constexpr uint32_t kStagedTrack = 0xC0016;

// Items.
constexpr uint32_t kItemA0341 = 0xA0341;
constexpr uint32_t kItemA0342 = 0xA0342;
constexpr uint32_t kItemA0343 = 0xA0343;
constexpr uint32_t kItemA0344 = 0xA0344;
constexpr uint32_t kItemA0345 = 0xA0345;
constexpr uint32_t kItemA0347 = 0xA0347;

// A look of character 0x1003C5: its two rebuilt clips with their entries
// and mouth clips, its listen clip, and the clip it rests on.
struct Look {
  uint32_t request;
  uint32_t applied;
  uint32_t entry51;
  uint32_t entry60;
  uint32_t listen;
  uint32_t mouth51;
  uint32_t mouth60;
  bool hideCharacter;
  uint32_t rest;
};
extern const Look kLookA;
extern const Look kLookB;
// Steps 2 to 6 of a look (Start re-applies it) ...
void ShowLook(CScene& scene, const Look& look);
// ... and the whole look once its request was taken: applied from then on.
void ApplyLook(CScene& scene, const Look& look);

// Start stages conversation A or B when room 0x800006 asked for it.
void StageConversations(CScene& scene);

}  // namespace room800002
