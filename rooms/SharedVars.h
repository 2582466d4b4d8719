#pragma once
// The game variables that several rooms read and write, named once. Those
// the story's design names keep its names (`Var...`); the others are named
// here by what they mean (`k...`). A room's own page of variables stays in
// the room.
#include <cstdint>

// The story's phases, declared by room 0x20006: the first holds from a new
// game on until room 0x10006 ends it and raises the second (in which room
// 0x20001's door works); room 0x2000A's scripted exit ends the second and
// raises the third, which no room reads.
constexpr uint32_t VarStoryPhaseOne = 0xD0000005;
constexpr uint32_t VarStoryD06 = 0xD0000006;
constexpr uint32_t VarStoryD07 = 0xD0000007;

// Set by the start screen when a new game begins: room 0x20006 then plays
// the arrival.
constexpr uint32_t VarNewGameArrival = 0xD0000017;

// News: the reset that clears the ten news flags, and the two pending flags
// that become a room's news flag once the reset was carried out (the second
// is room 0x20007's, raised by its scene of line 12143).
constexpr uint32_t VarNewsReset = 0xD0000014;
constexpr uint32_t VarNewsPending = 0xD0000015;
constexpr uint32_t VarNewsPending2 = 0xD0000016;
// The ten news flags 0xD000000A to 0xD0000013, declared by room 0x20001,
// where the hero hears the news: one for each reporting room.
constexpr uint32_t kNewsFlagFirst = 0xD000000A;
constexpr uint32_t kNewsFlagCount = 10;

// Area 2: the door between rooms 0x20001 and 0x20002, open; room 0x20001's
// track, which rooms 0x20001 and 0x20004 play on, and its loop section.
constexpr uint32_t kDoor20001Open = 0x60001;
constexpr uint32_t kAreaTrack20001 = 0xC0002;
constexpr int kAreaTrack20001LoopStart = 1364;
constexpr int kAreaTrack20001LoopEnd = 161309;
// Items taken in rooms 0x20002 and 0x20005 that room 0x20006 counts: room
// 0x20002's clip (item 0xA00A2), room 0x20005's pictures 0x10602 (item
// 0xA0103) and 0x10603 (item 0xA0105).
constexpr uint32_t kRoom20002ClipTaken = 0x70005;
constexpr uint32_t kRoom20005Picture602Taken = 0xA0005;
constexpr uint32_t kRoom20005Picture603Taken = 0xA0006;
// The news flags of rooms 0x20004 and 0x20005 (the second while room
// 0x20005's first character is gone).
constexpr uint32_t kNewsFlag20004 = 0xD000000C;
constexpr uint32_t kNewsFlag20005 = 0xD000000A;
constexpr uint32_t kNewsFlag20005Gone = 0xD000000B;

// Rooms 0x20003, 0x20004 and 0x20005. Room 0x20003's item taken, and its
// flag that disables a text in room 0x20005. The door between rooms
// 0x20004 and 0x20005: room 0x20004's flag, which room 0x20005 copies into
// its own on every start. Room 0x20005 raises the cutscene of its line
// 10430 and marks that the hero has arrived there from room 0x20003 (both
// choose room 0x20003's later states), and marks its cutscene played (room 0x20003
// then turns input back on); it keeps the state of its two characters,
// which rooms 0x20003, 0x20004 and 0x20006 read; room 0x20001's last
// pending flag is acted on there.
constexpr uint32_t kRoom20003ItemTaken = 0x8000D;
constexpr uint32_t kRoom20003Text10427Off = 0x8000E;
constexpr uint32_t kDoor20004Open = 0x90001;
constexpr uint32_t kDoor20005Open = 0xA0003;
constexpr uint32_t kRoom20005LineCutscene = 0xA000B;
constexpr uint32_t kRoom20005ArrivedFrom20003 = 0xA000C;
constexpr uint32_t kRoom20005FirstGone = 0xA000D;
constexpr uint32_t kRoom20005SecondPosture = 0xA0011;
constexpr uint32_t kRoom20005CutscenePlayed = 0xA0014;
constexpr uint32_t kRoom20001Text10226Due = 0x60007;

// Rooms 0x20001 and 0x20004: room 0x20001's speaker rests on its other clip,
// which also chooses the state of room 0x20004's first character.
constexpr uint32_t kRoom20001SpeakerRests = 0x60005;

// The opening's variables.
// Room 0x20006 plays the arrival of a new game; room 0x10003 reads it.
constexpr uint32_t kOpeningArrival = 0xB0008;
// The game-wide item script's chain of combined items has reached its end
// (read by room 0x20004).
constexpr uint32_t kItemChainEnd = 0xB0011;
// Room 0x20007's keeper has gone there (set by room 0x20006).
constexpr uint32_t kKeeperGone = 0xB0014;
// Room 0x20007's state and its return to room 0x20006 after its scene.
constexpr uint32_t kRoom20007State = 0xC0002;
constexpr uint32_t kRoom20007Hook = 0xC0004;
constexpr uint32_t kRoom20007Return = 0xC0007;
// Raised only by dialogue texts, read by the travel map.
constexpr uint32_t kRoom20009Journey = 0xE000F;
constexpr uint32_t kRoom2000AJourney = 0xF0008;
// Room 0x2000A's scripted exit to room 0x20009, raised by the dialogue
// data; room 0x20009 answers it with its scripted arrival and clears it.
constexpr uint32_t kRoom2000AScriptedExit = 0xF0006;
// Room 0x2000B's scene is over (raised by the dialogue data); room 0x20008
// shows its later state from then on.
constexpr uint32_t kRoom2000BSceneOver = 0x290003;
// Room 0x20009's track, which room 0x2000A plays too.
constexpr uint32_t kTrack20009 = 0xC0008;
// Room 0x10002's variable: the player chose to load a game on the start
// screen (room 0x20006 then plays its arrival's other form).
constexpr uint32_t kLoadingGame = 0x2000E;
// Room 0x10002's track, which room 0x20006 plays during a new game's
// arrival.
constexpr uint32_t kAreaTrack10002 = 0xC0001;

// Came-from flags: 1 from the start of the room they mark until the next
// room that knows them clears them.
constexpr uint32_t kCameFrom10001 = 0x10002;
constexpr uint32_t kCameFrom10002 = 0x2000D;
constexpr uint32_t kCameFrom10003 = 0x30006;
constexpr uint32_t kCameFrom10004 = 0x40009;
constexpr uint32_t kCameFrom10005 = 0x50003;
constexpr uint32_t kCameFrom10006 = 0x2A0001;
constexpr uint32_t kCameFrom20001 = 0x60006;
constexpr uint32_t kCameFrom20002 = 0x70004;
constexpr uint32_t kCameFrom20003 = 0x80001;
constexpr uint32_t kCameFrom20004 = 0x90002;
constexpr uint32_t kCameFrom20005 = 0xA0007;
constexpr uint32_t kCameFrom20006 = 0xB0007;
constexpr uint32_t kCameFrom20007 = 0xC0005;
constexpr uint32_t kCameFrom20008 = 0xD0004;
constexpr uint32_t kCameFrom20009 = 0xE0005;
constexpr uint32_t kCameFrom2000A = 0xF0003;
constexpr uint32_t kCameFrom2000B = 0x290001;
constexpr uint32_t kCameFrom40001 = 0x100007;
constexpr uint32_t kCameFrom80001 = 0x110002;
constexpr uint32_t kCameFrom100001 = 0x140001;
constexpr uint32_t kCameFrom200001 = 0x160001;
// Area 8: rooms 0x80002 and 0x80003.
constexpr uint32_t kCameFrom80002 = 0x120003;
constexpr uint32_t kCameFrom80003 = 0x130001;
// Rooms 0x100001, 0x100002 and 0x200001: room 0x100002's came-from flag,
// read by room 0x100001.
constexpr uint32_t kCameFrom100002 = 0x150002;

// Area 1: the door between rooms 0x10002 and 0x10003, open; room 0x10003's
// scripted arrival has run, and its group stands in its second state (set
// by room 0x10002); what room 0x10002 gave for rooms 0x20001 and 0x20005.
constexpr uint32_t kDoor10002Open = 0x20001;
constexpr uint32_t kRoom10003ArrivalRan = 0x3000D;
constexpr uint32_t kRoom10003SecondState = 0x30003;
constexpr uint32_t kRoom10002GaveA0008 = 0x20011;
constexpr uint32_t kRoom10002SceneFor20001 = 0x20012;
constexpr uint32_t kRoom10002TookA0001 = 0x20013;
// The travel map: room 0x80001's two points on it, its second walk map, the
// ways that open to rooms 0x100001 and 0x200001, and room 0x200001's walk-map
// puzzle active (its character has reacted to the hero), cleared with its
// came-from flag.
constexpr uint32_t kMapSecondWalkMap = 0x110001;
constexpr uint32_t kMapSide80001First = 0x110003;
constexpr uint32_t kMapSide80001Second = 0x110004;
constexpr uint32_t kMapWayNorthOpen = 0x15000D;
constexpr uint32_t kMapWaySouthOpen = 0x15000E;
constexpr uint32_t kRoom200001PuzzleActive = 0x160003;

// Room 0x80003: the scene after its line 19263 has taken room 0x20001's
// carer away, and the condition it raises for room 0x20004.
constexpr uint32_t kCarerAway = 0x130004;
constexpr uint32_t kRoom20004Condition = 0x90019;
// Rooms 0x100002 and 0x200001: room 0x100002's character has run its last
// sequence (read by rooms 0x20001 and 0x20003: the latter's character is
// gone after it), and room 0x200001 gave its
// two items (read by room 0x100002).
constexpr uint32_t kRoom100002LastSequence = 0x15000C;
constexpr uint32_t kRoom200001GaveItems = 0x160008;
// The track of the small areas, which rooms 0x80001, 0x80002, 0x100001 and
// 0x200001 play (room 0x200001 defines it, as room 0x10005 does).
constexpr uint32_t kSmallAreasTrack = 0xC000D;
// Rooms 0x10005 and 0x10006: room 0x10003 sends the hero into room
// 0x10005's scripted sequence (by leaving with its group in the first state), which tells room
// 0x20006 once it has run; room 0x10005's object, revealed and its item taken, which room 0x10006
// shows in the same state; room 0x10006's news flag.
constexpr uint32_t kRoom10005SequenceDue = 0x30007;
constexpr uint32_t kRoom10005SequenceRan = 0x50006;
constexpr uint32_t kRoom10005ItemRevealed = 0x50001;
constexpr uint32_t kRoom10005ItemTaken = 0x50004;
constexpr uint32_t kNewsFlag10006 = 0xD000000F;

// The last chapter, area 0x40 (rooms 0x400001 to 0x400004): the countdown
// that rooms 0x400001 to 0x400003 carry (story flags the travel map
// declares), the tile puzzle's door of room 0x400003 and its state in room
// 0x400004, and room 0x400002's remark that room 0x400003 answers.
constexpr uint32_t VarCountdownMs = 0xE0000021;
constexpr uint32_t VarCountdownOn = 0xE0000022;
constexpr uint32_t VarPuzzleOpen = 0x190002;
constexpr uint32_t VarArrivalRemark = 0x190004;
constexpr uint32_t VarPuzzleSolved = 0x1A0014;
constexpr uint32_t VarPuzzleSetUp = 0x1A0015;
constexpr uint32_t VarPuzzleBudget = 0x1A0017;
// The area's two tracks and their loop sections: room 0x400001's, which
// room 0x400002 plays on, and room 0x400003's, which rooms 0x400004 and
// 0x400005 play on.
constexpr uint32_t kAreaTrack400001 = 0xC000F;
constexpr int kAreaTrack400001LoopStart = 3043;
constexpr int kAreaTrack400001LoopEnd = 111027;
constexpr uint32_t kAreaTrack400003 = 0xC0010;
constexpr int kAreaTrack400003LoopStart = 2442;
constexpr int kAreaTrack400003LoopEnd = 156027;
// Room 0x400001: its came-from flag (room 0x400002's, which it clears, is
// below), its two phases (the second raised by room 0x400006, read by room
// 0x400002), and room 0x20002's picture taken as item 0xA00A3 (the journey's
// arrival takes the item away).
constexpr uint32_t kCameFrom400001 = 0x170001;
constexpr uint32_t Var400001Phase2 = 0x170005;
constexpr uint32_t Var400001Phase2Seen = 0x17000A;
constexpr uint32_t kRoom20002PictureTaken = 0x70002;
// Rooms 0x400003 and 0x400004: the came-from flags of the puzzle's door and
// of the puzzle, which each clears; those of rooms 0x400002 and 0x400005,
// which room 0x400003 clears; and what room 0x400005 took or opened, which
// room 0x400003's solved view shows.
constexpr uint32_t kCameFrom400002 = 0x180001;
constexpr uint32_t kCameFrom400003 = 0x190001;
constexpr uint32_t kCameFrom400004 = 0x1A0001;
constexpr uint32_t kCameFrom400005 = 0x1B0001;
constexpr uint32_t kRoom400005TookA02E1 = 0x1B0002;
constexpr uint32_t kRoom400005TookPicture = 0x1B0003;
constexpr uint32_t kPassage400005Open = 0x1B0005;
// Rooms 0x400005 and 0x400006 (room 0x400005's came-from flag, passage and
// pictures taken are above): room 0x400006's came-from flag, the variant of
// the item from room 0x400005's first picture (read by room 0x800003), and
// the remark room 0x400006's hero makes after the passage opened.
constexpr uint32_t kCameFrom400006 = 0x1C0001;
constexpr uint32_t kRoom400005Variant = 0x1B000C;
constexpr uint32_t VarArrivalRemarkPending = 0x1C0002;
// Room 0x400002 (its came-from flag and its neighbours' are above): what
// lies on its spot (read by room 0x800003, which also clears the two items
// given there).
constexpr uint32_t kRoom400002SpotEmptied = 0x180003;
constexpr uint32_t kRoom400002ItemOnSpot = 0x18000C;
constexpr uint32_t kRoom400002GaveA02A3 = 0x180013;
constexpr uint32_t kRoom400002GaveA02A5 = 0x180014;
// Area 0x80: the area timer that rooms 0x800001 to 0x800006 carry (declared
// by room 0x800001), and the call to room 0x800007 that a text of the game
// database raises (declared by room 0x800003).
constexpr uint32_t VarAreaTimerOn = 0x1D0002;
constexpr uint32_t VarAreaTimerArmed = 0x1D0006;
constexpr uint32_t VarAreaTimerExpired = 0x1D0007;
constexpr uint32_t VarAreaTimerMs = 0x1D0009;
constexpr uint32_t VarFinalSceneCall = 0x200002;
// Room 0x800003, the entry of area 0x80: its came-from flag (cleared by the
// hub and room 0x800007), the scene of line 30150 that the hub also shows,
// and item 0xA0363 given (read by room 0x800005); what it reads of the hub:
// the hub's came-from flag and the end of the hub's conversation B (kept on
// room 0x800006's page).
constexpr uint32_t kCameFrom800003 = 0x200001;
constexpr uint32_t kRoom800003Scene30150 = 0x200008;
constexpr uint32_t kRoom800003GaveA0363 = 0x20000B;
constexpr uint32_t VarCameFromHub = 0x1E0001;
constexpr uint32_t VarHubConversationBDone = 0x240008;
// Room 0x800001: its came-from flag (read and cleared by the hub and room
// 0x800006).
constexpr uint32_t kCameFrom800001 = 0x1D0001;
// Room 0x800002, the hub of area 0x80: its came-from flag and the side it
// left by toward room 0x800005 (read and cleared by that room), the ends of
// the two staged conversations (declared here on room 0x800006's page,
// read and cleared by rooms 0x800006 and 0x800003); and what the hub reads
// of its neighbours: their came-from flags, room 0x800005's side back to
// the hub, the requests of room 0x800006 that stage the conversations and
// the scene of room 0x800003 that the hub shows.
constexpr uint32_t VarHubExitMiddle = 0x1E0006;
constexpr uint32_t VarHubExitRight = 0x1E0007;
constexpr uint32_t VarHubConversationADone = 0x240007;
constexpr uint32_t kCameFrom800005 = 0x230003;
constexpr uint32_t VarHubConversationA = 0x240005;
constexpr uint32_t VarHubConversationB = 0x240006;
// Rooms 0x800005 and 0x800004: room 0x800005's came-from flag (cleared by
// the hub and by rooms 0x800004 and 0x800007) and its two exits toward the
// hub, by which the hub's Start places the hero at the right door; room
// 0x800004's came-from flag (read by room 0x800005, cleared by room
// 0x800007). What they read of their neighbours: the hub's came-from flag
// and its two exits toward room 0x800005, and room 0x800003's item given.
constexpr uint32_t kCameFrom800005Left = 0x230001;
constexpr uint32_t kCameFrom800005Right = 0x230002;
constexpr uint32_t kCameFrom800004 = 0x220001;
// The final room 0x1000001: set on the hero's arrival there; the end
// screen reads it to play the closing cutscene once, and clears it.
constexpr uint32_t VarFinalRoomVisited = 0x260001;
// Room 0x800006: its came-from flag (cleared by room 0x800007's Start with
// those of the other rooms of the area).
constexpr uint32_t kCameFrom800006 = 0x240001;
