#pragma once
// Room 0x800007's variables, on the page it shares with room 0x800004 (which
// gives the same numbers meanings of its own), and the objects its scene
// names.
#include <cstdint>

namespace room800007 {

// Set once the final clip has started, until the standing clips are hidden
// (which waits until the conversation lets character 0x100464 go).
constexpr uint32_t kStandingClipsDue = 0x220002;
// The conversation has been asked for by the first tick.
constexpr uint32_t kConversationRequested = 0x220003;

constexpr uint32_t kConversation = 34001;
constexpr uint32_t kFinalCutscene = 0x400005;
constexpr uint32_t kFinalRoom = 0x1000001;

// The five characters of the conversation.
constexpr uint32_t kFirst = 0x100461;
constexpr uint32_t kSecond = 0x100462;
constexpr uint32_t kThird = 0x100463;
constexpr uint32_t kFourth = 0x100464;
constexpr uint32_t kFifth = 0x100465;

// The first character: a clip played before line 34009, its listen clip, a
// clip no script shows and its speaking clip.
constexpr uint32_t kFirstOnce = 0x22201;
constexpr uint32_t kFirstListen = 0x22202;
constexpr uint32_t kFirstUnused = 0x22203;
constexpr uint32_t kFirstSpeaks = 0x22204;
// A clip at the top, hidden before line 34004.
constexpr uint32_t kTop = 0x22205;
// The figure in the lower left corner: the two parts of its reaction, its
// clip while the final clip plays, and its rest.
constexpr uint32_t kCornerReacts = 0x22206;
constexpr uint32_t kCornerReactsOn = 0x22207;
constexpr uint32_t kCornerWatches = 0x22208;
constexpr uint32_t kCornerRests = 0x22209;
// The third character: its speaking clips, the three of the sequences
// before lines 34004 and 34009 among them, the clip that replaces its
// listen clip at the end, its listen clip and its other mouth clips.
constexpr uint32_t kThirdSpeaks = 0x2220A;
constexpr uint32_t kThird34004First = 0x2220B;
constexpr uint32_t kThird34004Second = 0x2220C;
constexpr uint32_t kThird34004Third = 0x2220D;
constexpr uint32_t kThirdSpeaks0E = 0x2220E;
constexpr uint32_t kThirdSpeaks0F = 0x2220F;
constexpr uint32_t kThird34009First = 0x22210;
constexpr uint32_t kThird34009Second = 0x22211;
constexpr uint32_t kThird34009Third = 0x22212;
constexpr uint32_t kThirdAtTheEnd = 0x22213;
constexpr uint32_t kThirdListen = 0x2221B;
constexpr uint32_t kThirdMouth1C = 0x2221C;
constexpr uint32_t kThirdMouth1D = 0x2221D;
constexpr uint32_t kThirdMouth1E = 0x2221E;
// The second character: a clip played before line 34004, its listen clip,
// its speaking clip and that clip's mouth clip.
constexpr uint32_t kSecondOnce = 0x22214;
constexpr uint32_t kSecondListen = 0x22215;
constexpr uint32_t kSecondSpeaks = 0x22216;
constexpr uint32_t kSecondMouth = 0x2221A;
// The fourth character: the clip played after line 34015, its speaking,
// listen and standing clips; and the final clip.
constexpr uint32_t kFourthOnce = 0x22218;
constexpr uint32_t kFourthSpeaks = 0x2221F;
constexpr uint32_t kFourthListen = 0x22220;
constexpr uint32_t kFourthStands = 0x22221;
constexpr uint32_t kFinalClip = 0x22219;
// The fifth character's only clip.
constexpr uint32_t kFifthListen = 0x22222;
// The corner figure reacts once the clip after line 34015 shows this frame;
// the third character changes its clip when the final clip shows this one.
constexpr int kFourthOnceCue = 6;
constexpr int kFinalClipCue = 9;

constexpr uint32_t kAmbientSound = 0xD0401;
constexpr uint32_t kSceneSound = 0xD0402;

}  // namespace room800007
