#pragma once
// The thirty story flags of the whole game, declared by the travel map. The
// low byte of story flag n counts in decimal digits: 0xE0000009 is followed
// by 0xE0000010, and no key between them exists.
#include <cstdint>

constexpr int kStoryFlagCount = 30;

// Story flag n, 1 to 30 (StoryFlag(18) is 0xE0000018): for the map, which
// declares them all.
constexpr uint32_t StoryFlag(int n) {
  return 0xE0000000u | static_cast<uint32_t>((n / 10) << 4 | n % 10);
}

// Each flag under the name the story's design gives it (the two digits of
// its id), with what it means and the rooms that set and read it. The flags
// 21 and 22 carry the last chapter's countdown (rooms/SharedVars.h); flag 30
// is declared only.

// Room 0x80003: the first of its lines 19057 and 19058 has opened text 19125.
constexpr uint32_t StoryFlag01 = StoryFlag(1);
// Room 0x20003: its ambient animation runs.
constexpr uint32_t StoryFlag02 = StoryFlag(2);
// Room 0x20001: its scripted return of the lent item 0xA0082 has run.
constexpr uint32_t StoryFlag03 = StoryFlag(3);
// Room 0x20009: item 0xA0081 was used on its picture 0x10681.
constexpr uint32_t StoryFlag04 = StoryFlag(4);
// Room 0x20003: which of its exits is open (0: to room 0x20001, 1: to room
// 0x20005).
constexpr uint32_t StoryFlag05 = StoryFlag(5);
// Room 0x20005: its picture 0x10605 may be taken (raised by its lines 10084
// and 10386).
constexpr uint32_t StoryFlag06 = StoryFlag(6);
// Room 0x20001: its line 6352 was spoken; no room reads it.
constexpr uint32_t StoryFlag07 = StoryFlag(7);
// Room 0x20003: the hero arrived from room 0x20001 (room 0x20001 clears it),
// and from room 0x20005 (room 0x20005 clears it).
constexpr uint32_t StoryFlag08 = StoryFlag(8);
constexpr uint32_t StoryFlag09 = StoryFlag(9);
// Room 0x800001: its line 28104 was spoken; from then on item 0xA0344 works
// on its hotspot 0xE1B02 directly.
constexpr uint32_t StoryFlag10 = StoryFlag(10);
// Room 0x1000001: its ambient sounds have ended (before line 35090).
constexpr uint32_t StoryFlag11 = StoryFlag(11);
// Room 0x40001: its line 16154 has opened text 16096.
constexpr uint32_t StoryFlag12 = StoryFlag(12);
// Room 0x400006: its second character's chatter has ended (before line
// 27075).
constexpr uint32_t StoryFlag13 = StoryFlag(13);
// Room 0x20004: line 9191 asked for the hero's line 9192, said once the
// character is free.
constexpr uint32_t StoryFlag14 = StoryFlag(14);
// Room 0x2000B: its groups have left the picture for good, the pair of line
// 37048 and the group of line 37054.
constexpr uint32_t StoryFlag15 = StoryFlag(15);
constexpr uint32_t StoryFlag16 = StoryFlag(16);
// Room 0x20008: its line 13104 was spoken (a reaction clears it and switches
// texts 13070 and 13133 off).
constexpr uint32_t StoryFlag17 = StoryFlag(17);
// Room 0x80003: the scene of its line 19263 has run (read by rooms 0x20001
// and 0x20004).
constexpr uint32_t StoryFlag18 = StoryFlag(18);
// Area 0x80: the hub's scene of line 29162 has ended; the shared hook of
// line 29243 has run; the hub's line 29158 was spoken.
constexpr uint32_t StoryFlag19 = StoryFlag(19);
constexpr uint32_t StoryFlag20 = StoryFlag(20);
constexpr uint32_t StoryFlag24 = StoryFlag(24);
// Room 0x20009: its line 14092 asks for line 14088, opened once the room's
// three conditions hold.
constexpr uint32_t StoryFlag23 = StoryFlag(23);
// Room 0x20006's line 11220 and room 0x20009's line 14158 were spoken; both
// open text 14180.
constexpr uint32_t StoryFlag25 = StoryFlag(25);
constexpr uint32_t StoryFlag26 = StoryFlag(26);
// Room 0x20006: its item lines have opened text 11148.
constexpr uint32_t StoryFlag27 = StoryFlag(27);
// Room 0x20008's line 13259 and room 0x80003's line 19119 were spoken: the
// second of them opens text 13265.
constexpr uint32_t StoryFlag28 = StoryFlag(28);
constexpr uint32_t StoryFlag29 = StoryFlag(29);
