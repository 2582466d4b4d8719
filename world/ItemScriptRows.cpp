// The item script's rows, in the order they are tried. One row, one entry;
// the mixing rows come from their own table of item, agent and result, and
// run after the container rows.
#include <iterator>

#include "world/ItemScript.h"
#include "world/RoomEvent.h"

namespace {

// Keys.
ItemKey Look(uint32_t item) { return {EVT_LOOK, item}; }
// A use key leaves `second` at 0; Matches compares only the first item for event types other than
// item use.
ItemKey Use(uint32_t item) { return {EVT_USE, item}; }
// An unordered item-use key, so one row serves both ways of dropping one item on the other.
ItemKey Pair(uint32_t a, uint32_t b) { return {EVT_ITEM_USE, a, b}; }
// Two containers that could each pour into the other: the row applies
// only when the carried one is the one that gives.
ItemKey Pour(uint32_t giver, uint32_t taker) { return {EVT_ITEM_USE, giver, taker, true}; }
// Returns a copy of the key that also requires game variable `var` to hold `value`; Matches checks
// this before the event type.
ItemKey While(ItemKey key, uint32_t var, int32_t value) {
  key.var = var;
  key.varValue = value;
  return key;
}
// A type-0 key gated on the variable being 1: the row runs on whatever event comes next. Each such
// row sets its variable back to 0 among its steps, or it would run again on every later event.
ItemKey AnyEventWhile(uint32_t var) { return While(ItemKey{}, var, 1); }

// Steps.
ItemOp Wait(int32_t ms) { return {IOP_WAIT, 0, 0, ms}; }
// The item goes in `b`, the field RunRow gives before any step runs; the IOP_GIVE step itself then
// does nothing.
ItemOp Give(uint32_t item) { return {IOP_GIVE, 0, item}; }
// `from` goes in `a` and `to` in `b`. RunRow gives `to` first, then ReplaceItem moves it into
// `from`'s inventory slot and removes `from`.
ItemOp Turn(uint32_t from, uint32_t to) { return {IOP_REPLACE, from, to}; }
ItemOp Take(uint32_t item) { return {IOP_REMOVE, item}; }
// The variable id goes in `a` and the new value in `value`.
ItemOp Set(uint32_t var, int32_t value) { return {IOP_SET_VAR, var, 0, value}; }
// `index` selects an entry of the pictures table in ItemScript.cpp, so only kPicturePW10 and
// kPicturePW15 are in range.
ItemOp Picture(uint32_t index) { return {IOP_SHOW_PICTURE, index}; }
ItemOp Hide(uint32_t object) { return {IOP_HIDE_OBJECT, object}; }
ItemOp Inventory(int32_t on) { return {IOP_INVENTORY, 0, 0, on}; }
ItemOp HeroSay(uint32_t text) { return {IOP_HERO_SAY, text}; }
ItemOp DisableText(uint32_t text) { return {IOP_DISABLE_TEXT, text}; }

constexpr uint32_t kVarPictureShown = 0xB000A;
constexpr uint32_t kVarClosePicture = 0xB0030;
constexpr uint32_t kVarChainDone = 0xB0011;
constexpr uint32_t kVarLeaveForHarbour = 0xB0013;
// The first container's amount, 0 to 3. Every container row that changes that container's item
// also sets this to the matching amount.
constexpr uint32_t kVarFirstContainer = 0x1B000C;
constexpr uint32_t kVarNewsFlags = 0xD000000A;  // ten flags from here
constexpr uint32_t VarNewsReset = 0xD0000014;
// Index 0 shows object 0x10629 and index 1 shows object 0x106C7, the objects that rows below later
// hide with Hide.
constexpr uint32_t kPicturePW10 = 0;
constexpr uint32_t kPicturePW15 = 1;

// The mixing rows: an agent used on an item (either order) is used up and
// the item becomes the result.
struct Mix {
  uint32_t item;
  uint32_t agent;
  uint32_t result;
};
// The column order of kMixes: results[i] is the result with agent kAgents[i].
constexpr uint32_t kAgents[] = {0xA00C2, 0xA0104, 0xA0341, 0xA0361, 0xA0381};
// Per item, the result with each agent in kAgents' order; 0: no row.
struct MixLine {
  uint32_t item;
  uint32_t results[5];
};
// Example: the line for 0xA0360 has only column 0 set, so AddMixingRows makes one row,
// Pair(0xA00C2, 0xA0360), which takes 0xA00C2 and turns 0xA0360 into 0xA036C.
constexpr MixLine kMixes[] = {
    {0xA035E, {0, 0xA0379, 0, 0xA0366, 0}},
    {0xA035F, {0, 0xA0380, 0xA0366, 0, 0}},
    {0xA0360, {0xA036C, 0, 0, 0, 0}},
    {0xA0364, {0xA0366, 0xA0360, 0, 0, 0}},
    {0xA0365, {0xA0367, 0xA036B, 0, 0, 0xA0364}},
    {0xA0366, {0, 0xA036C, 0, 0, 0}},
    {0xA0367, {0, 0xA036D, 0, 0, 0xA0366}},
    {0xA0368, {0, 0xA036E, 0xA0367, 0, 0xA035F}},
    {0xA0369, {0xA035F, 0xA036F, 0xA0364, 0, 0}},
    {0xA036A, {0xA0368, 0xA0370, 0xA0365, 0, 0xA0369}},
    {0xA036B, {0xA036D, 0, 0, 0, 0xA0360}},
    {0xA036D, {0, 0, 0, 0, 0xA036C}},
    {0xA036E, {0, 0, 0xA036D, 0, 0xA0380}},
    {0xA036F, {0xA0380, 0, 0xA0360, 0, 0}},
    {0xA0370, {0xA036E, 0, 0xA036B, 0, 0xA036F}},
    {0xA0371, {0xA035E, 0xA0377, 0, 0xA0364, 0}},
    {0xA0372, {0xA0373, 0xA0378, 0, 0xA0365, 0xA0371}},
    {0xA0373, {0, 0xA037A, 0, 0xA0367, 0xA035E}},
    {0xA0374, {0, 0xA037B, 0xA035E, 0xA035F, 0}},
    {0xA0375, {0, 0xA037C, 0xA0373, 0xA0368, 0xA0374}},
    {0xA0376, {0xA0374, 0xA037D, 0xA0371, 0xA0369, 0}},
    {0xA0377, {0xA0379, 0, 0, 0xA0360, 0}},
    {0xA0378, {0xA037A, 0, 0, 0xA036B, 0xA0377}},
    {0xA0379, {0, 0, 0, 0xA036C, 0}},
    {0xA037A, {0, 0, 0, 0xA036D, 0xA0379}},
    {0xA037B, {0, 0, 0xA0379, 0xA0380, 0}},
    {0xA037C, {0, 0, 0xA037A, 0xA036E, 0xA037B}},
    {0xA037D, {0xA037B, 0, 0xA0377, 0xA036F, 0}},
    {0xA037E, {0xA037C, 0, 0xA0378, 0xA0370, 0xA037D}},
    {0xA0380, {0, 0, 0xA036C, 0, 0}},
    {0xA03A2, {0xA0375, 0xA037E, 0xA0372, 0xA036A, 0xA0376}},
};
// In this one pair the agent takes the result's place and the item goes.
constexpr uint32_t kSwappedAgent = 0xA0381;
// 0xA0381 is kAgents[4], and 0xA03A2's column 4 is 0xA0376. This pair's row therefore takes
// 0xA03A2 and turns 0xA0381 into 0xA0376.
constexpr uint32_t kSwappedItem = 0xA03A2;

// Appends one unordered item-use row per nonzero result, line by line and in kAgents order within
// each line, so mixing rows are tried in table order.
void AddMixingRows(std::vector<ItemRow>& rows) {
  for (const MixLine& line : kMixes) {
    for (size_t i = 0; i < std::size(kAgents); ++i) {
      const uint32_t agent = kAgents[i];
      const uint32_t result = line.results[i];
      // 0 marks an agent that does nothing with this item, and no row is made for it.
      if (result == 0) continue;
      if (agent == kSwappedAgent && line.item == kSwappedItem) {
        // RunRow gives `result` before either step, so the result is already carried when the item
        // is taken and the agent replaced.
        rows.push_back({Pair(agent, line.item), {Take(line.item), Turn(agent, result)}});
      } else {
        rows.push_back({Pair(agent, line.item), {Take(agent), Turn(line.item, result)}});
      }
    }
  }
}

// Every matching row runs, in the order built here. A variable-gated row fires in the same pass
// only if it comes after the row that sets its variable, as the chain-end row does after the rows
// setting kVarChainDone. Matching uses the event's items, not the inventory, so Use(0xA0101) and
// Use(0xA0106), which turn each item into the other, do not undo each other in one pass.
std::vector<ItemRow> BuildRows() {
  // Container rows use Pour keys where both containers hold some but not all, since either could
  // give; they use Pair keys where one is empty or full, since only one direction can pour.
  // Example: Pour(0xA02EA, 0xA02E8) has the second holding 2 and the first 2. One unit fills the
  // first, so 0xA02EA becomes 0xA02E9, 0xA02E8 becomes 0xA02E6 and kVarFirstContainer becomes 3.
  // The Look(0xA02AB) row, gated on 0 and setting its variable to 1, gives 0xA02A2 only once.
  std::vector<ItemRow> rows = {
      {Use(0xA0166), {Wait(3000), Take(0xA0166)}},
      {Look(0xA0166), {Wait(3000), Take(0xA0166)}},
      {Look(0xA0128), {Picture(kPicturePW10), Inventory(0), Set(kVarPictureShown, 1)}},
      {AnyEventWhile(kVarClosePicture), {Set(kVarClosePicture, 0), Hide(0x10629), Inventory(1)}},
      {Look(0xA0162), {Turn(0xA0162, 0xA0161)}},
      {Pair(0xA0161, 0xA0182), {Turn(0xA0161, 0xA0163)}},
      {Pair(0xA0084, 0xA0163), {Turn(0xA0163, 0xA0164), Take(0xA0084)}},
      {Use(0xA0101), {Turn(0xA0101, 0xA0106)}},
      {Use(0xA0106), {Turn(0xA0106, 0xA0101)}},
      {Pair(0xA0007, 0xA01C3), {Turn(0xA0007, 0xA01C6), Take(0xA01C3)}},
      {Look(0xA01C1), {Turn(0xA01C1, 0xA012A)}},
      {Pair(0xA012A, 0xA01C6), {Turn(0xA01C6, 0xA012D), Take(0xA012A)}},
      {Pair(0xA012B, 0xA01C6), {Turn(0xA01C6, 0xA012F), Take(0xA012B)}},
      {Pair(0xA0129, 0xA01C6), {Turn(0xA01C6, 0xA012E), Take(0xA0129)}},
      {Pair(0xA012C, 0xA01C6), {Turn(0xA01C6, 0xA0130), Take(0xA012C), Set(kVarChainDone, 1)}},
      {Pair(0xA0123, 0xA012A), {Turn(0xA0123, 0xA012B), Take(0xA012A)}},
      {Pair(0xA0123, 0xA012D), {Turn(0xA0123, 0xA012F), Take(0xA012D)}},
      {Pair(0xA0123, 0xA0129), {Turn(0xA0123, 0xA012C), Take(0xA0129)}},
      {Pair(0xA0123, 0xA012E), {Turn(0xA0123, 0xA0130), Take(0xA012E), Set(kVarChainDone, 1)}},
      {Pair(0xA012A, 0xA0164), {Turn(0xA0164, 0xA0129), Take(0xA012A)}},
      {Pair(0xA012D, 0xA0164), {Turn(0xA0164, 0xA012E), Take(0xA012D)}},
      {Pair(0xA012B, 0xA0164), {Turn(0xA0164, 0xA012C), Take(0xA012B)}},
      {Pair(0xA012F, 0xA0164), {Turn(0xA012F, 0xA0130), Take(0xA0164), Set(kVarChainDone, 1)}},
      // The end of the chain: rows 15, 19 and 23 above set it.
      {AnyEventWhile(kVarChainDone),
       {Set(kVarChainDone, 0), Inventory(0), Turn(0xA0130, 0xA0007), Take(0xA0128), HeroSay(1063)}},
      {AnyEventWhile(kVarLeaveForHarbour),
       {DisableText(12069),
        DisableText(12138),
        {IOP_HOLD_PLAYER},
        {IOP_SILENCE},
        Set(kVarLeaveForHarbour, 0),
        Picture(kPicturePW15),
        Wait(500),
        Hide(0x106C7),
        {IOP_STOP_ALL},
        {IOP_GOTO_ROOM, 0x2000B}}},
      {Pair(0xA0103, 0xA0105), {Turn(0xA0103, 0xA0104)}},
      {Pair(0xA0046, 0xA0125), {Turn(0xA0046, 0xA0127), Take(0xA0125)}},
      {Pair(0xA0181, 0xA01C5), {Turn(0xA01C5, 0xA0081), Turn(0xA0181, 0xA01C7)}},
      {Pair(0xA01C4, 0xA01C7), {Turn(0xA01C4, 0xA00E3), Take(0xA01C7)}},
      {Use(0xA00E1), {Turn(0xA00E1, 0xA00E5)}},
      {Pair(0xA00E4, 0xA01E1), {Take(0xA00E4), Turn(0xA01E1, 0xA016A), Set(0xD0008, 1)}},
      {While(Pair(0xA0104, 0xA01A2), 0xD0001, 1), {Turn(0xA01A2, 0xA01A4)}},
      {Pair(0xA0044, 0xA0183), {Turn(0xA0044, 0xA0201)}},
      {Pair(0xA0286, 0xA02A2), {Turn(0xA0286, 0xA0285)}},
      {While(Look(0xA02AB), 0x18000E, 0), {Set(0x18000E, 1), Give(0xA02A2)}},
      {AnyEventWhile(0x18000F), {Set(0x18000F, 0), Turn(0xA02A4, 0xA02A6)}},
      {AnyEventWhile(0x180010), {Set(0x180010, 0), Turn(0xA02A6, 0xA02A7)}},
      {AnyEventWhile(0x180011), {Set(0x180011, 0), Take(0xA0241), Turn(0xA02A7, 0xA02A8)}},
      {AnyEventWhile(0x180012), {Set(0x180012, 0), Give(0xA02AD), Turn(0xA02A8, 0xA02A9)}},
      {Pair(0xA0347, 0xA03C2), {Turn(0xA0347, 0xA03C4)}},
      {Pair(0xA0261, 0xA03C4), {Turn(0xA03C4, 0xA0382), Take(0xA0261)}},
      {Pair(0xA02A9, 0xA03C2), {Turn(0xA02A9, 0xA03C6)}},
      {Pair(0xA02A3, 0xA02E2),
       {Turn(0xA02E2, 0xA02ED), Take(0xA02A3), Set(0x180013, 0), Set(0x1B000B, 1)}},
      {Pair(0xA02A5, 0xA02E2),
       {Turn(0xA02E2, 0xA02E3), Take(0xA02A5), Set(0x180014, 0), Set(0x1B0006, 1)}},
      // Two containers: the first holds 0 to 3 units as 0xA02E1, E7, E8 or
      // E6 (its amount kept in kVarFirstContainer), the second 0 to 5 as
      // 0xA02E3, E9, EA, EB, EC or E5. Using one empties it; using one on
      // the other pours until the giver is empty or the taker full.
      {Use(0xA02E5), {Turn(0xA02E5, 0xA02E3)}},
      {Use(0xA02E9), {Turn(0xA02E9, 0xA02E3)}},
      {Use(0xA02EA), {Turn(0xA02EA, 0xA02E3)}},
      {Use(0xA02EB), {Turn(0xA02EB, 0xA02E3)}},
      {Use(0xA02E6), {Turn(0xA02E6, 0xA02E1), Set(kVarFirstContainer, 0)}},
      {Use(0xA02E7), {Turn(0xA02E7, 0xA02E1), Set(kVarFirstContainer, 0)}},
      {Use(0xA02E8), {Turn(0xA02E8, 0xA02E1), Set(kVarFirstContainer, 0)}},
      {Pair(0xA02E1, 0xA02E9),
       {Turn(0xA02E9, 0xA02E3), Turn(0xA02E1, 0xA02E7), Set(kVarFirstContainer, 1)}},
      {Pour(0xA02E9, 0xA02E7),
       {Turn(0xA02E9, 0xA02E3), Turn(0xA02E7, 0xA02E8), Set(kVarFirstContainer, 2)}},
      {Pour(0xA02E9, 0xA02E8),
       {Turn(0xA02E9, 0xA02E3), Turn(0xA02E8, 0xA02E6), Set(kVarFirstContainer, 3)}},
      {Pair(0xA02E1, 0xA02EA),
       {Turn(0xA02EA, 0xA02E3), Turn(0xA02E1, 0xA02E8), Set(kVarFirstContainer, 2)}},
      {Pour(0xA02EA, 0xA02E7),
       {Turn(0xA02EA, 0xA02E3), Turn(0xA02E7, 0xA02E6), Set(kVarFirstContainer, 3)}},
      {Pour(0xA02EA, 0xA02E8),
       {Turn(0xA02EA, 0xA02E9), Turn(0xA02E8, 0xA02E6), Set(kVarFirstContainer, 3)}},
      {Pair(0xA02E1, 0xA02EB),
       {Turn(0xA02EB, 0xA02E3), Turn(0xA02E1, 0xA02E6), Set(kVarFirstContainer, 3)}},
      {Pour(0xA02EB, 0xA02E7),
       {Turn(0xA02EB, 0xA02E9), Turn(0xA02E7, 0xA02E6), Set(kVarFirstContainer, 3)}},
      {Pour(0xA02EB, 0xA02E8),
       {Turn(0xA02EB, 0xA02EA), Turn(0xA02E8, 0xA02E6), Set(kVarFirstContainer, 3)}},
      {Pair(0xA02E1, 0xA02E5),
       {Turn(0xA02E5, 0xA02EA), Turn(0xA02E1, 0xA02E6), Set(kVarFirstContainer, 3)}},
      {Pair(0xA02E5, 0xA02E7),
       {Turn(0xA02E5, 0xA02EB), Turn(0xA02E7, 0xA02E6), Set(kVarFirstContainer, 3)}},
      {Pair(0xA02E5, 0xA02E8),
       {Turn(0xA02E5, 0xA02EC), Turn(0xA02E8, 0xA02E6), Set(kVarFirstContainer, 3)}},
      {Pair(0xA02E3, 0xA02E7),
       {Turn(0xA02E7, 0xA02E1), Turn(0xA02E3, 0xA02E9), Set(kVarFirstContainer, 0)}},
      {Pour(0xA02E7, 0xA02E9),
       {Turn(0xA02E7, 0xA02E1), Turn(0xA02E9, 0xA02EA), Set(kVarFirstContainer, 0)}},
      {Pour(0xA02E7, 0xA02EA),
       {Turn(0xA02E7, 0xA02E1), Turn(0xA02EA, 0xA02EB), Set(kVarFirstContainer, 0)}},
      {Pour(0xA02E7, 0xA02EB),
       {Turn(0xA02E7, 0xA02E1), Turn(0xA02EB, 0xA02EC), Set(kVarFirstContainer, 0)}},
      {Pair(0xA02E3, 0xA02E8),
       {Turn(0xA02E8, 0xA02E1), Turn(0xA02E3, 0xA02EA), Set(kVarFirstContainer, 0)}},
      {Pour(0xA02E8, 0xA02E9),
       {Turn(0xA02E8, 0xA02E1), Turn(0xA02E9, 0xA02EB), Set(kVarFirstContainer, 0)}},
      {Pour(0xA02E8, 0xA02EA),
       {Turn(0xA02E8, 0xA02E1), Turn(0xA02EA, 0xA02EC), Set(kVarFirstContainer, 0)}},
      {Pour(0xA02E8, 0xA02EB),
       {Turn(0xA02E8, 0xA02E1), Turn(0xA02EB, 0xA02E5), Set(kVarFirstContainer, 0)}},
      {Pair(0xA02E3, 0xA02E6),
       {Turn(0xA02E6, 0xA02E1), Turn(0xA02E3, 0xA02EB), Set(kVarFirstContainer, 0)}},
      {Pair(0xA02E6, 0xA02E9),
       {Turn(0xA02E6, 0xA02E1), Turn(0xA02E9, 0xA02EC), Set(kVarFirstContainer, 0)}},
      {Pair(0xA02E6, 0xA02EA),
       {Turn(0xA02E6, 0xA02E1), Turn(0xA02EA, 0xA02E5), Set(kVarFirstContainer, 0)}},
      {Pair(0xA02E6, 0xA02EB),
       {Turn(0xA02E6, 0xA02E7), Turn(0xA02EB, 0xA02E5), Set(kVarFirstContainer, 1)}},
      {Pair(0xA02E6, 0xA02ED),
       {Turn(0xA02E6, 0xA02E1), Turn(0xA02ED, 0xA02E2), Set(kVarFirstContainer, 0)}},
  };
  // Mixing rows go after all the rows above, so they are tried after the container rows in every
  // pass.
  AddMixingRows(rows);
  // Added after the mixing rows, so it is tried after any mixing row in the same pass.
  rows.push_back({Pair(0xA0002, 0xA036C), {Take(0xA0002), Turn(0xA036C, 0xA037F)}});
  // This reset row is last, so it runs after every other row of a pass in which its variable is 1.
  // It clears the ten flags from kVarNewsFlags, switches off the listed texts and clears its own
  // variable last.
  rows.push_back({AnyEventWhile(VarNewsReset),
                  {Set(kVarNewsFlags + 0, 0), Set(kVarNewsFlags + 1, 0), Set(kVarNewsFlags + 2, 0),
                   Set(kVarNewsFlags + 3, 0), Set(kVarNewsFlags + 4, 0), Set(kVarNewsFlags + 5, 0),
                   Set(kVarNewsFlags + 6, 0), Set(kVarNewsFlags + 7, 0), Set(kVarNewsFlags + 8, 0),
                   Set(kVarNewsFlags + 9, 0), DisableText(6141),         DisableText(6140),
                   DisableText(6257),         DisableText(6271),         DisableText(6277),
                   DisableText(6281),         DisableText(6287),         DisableText(6293),
                   DisableText(6297),         DisableText(6301),         DisableText(6305),
                   DisableText(6309),         Set(VarNewsReset, 0)}});
  return rows;
}

}  // namespace

const std::vector<ItemRow>& GetItemScriptRows() {
  // The rows are built on the first call and kept for the program's life; every later call returns
  // the same vector.
  static const std::vector<ItemRow> rows = BuildRows();
  return rows;
}
