/*
 * Holds the fixed table of cutscene scripts and the lookup the player uses. Each script gives its
 * soundtrack's archive entry and object, how to find each image slot's entry and object, the total
 * time, a position per slot, and cues. A cue names a time in milliseconds and the sets of slots to
 * show and hide. Cues ascend in time, because the player applies only the latest due cue each
 * frame.
 */
#include "screens/CutsceneScripts.h"

namespace {

// 28 points, one for each slot from 0 to 27, the highest slot the cues show.
constexpr Point kPoints400001[] = {
    {0, 0},    {67, 29},  {45, 32}, {59, 9},  {12, 2},    {94, 12},   {13, 68},
    {5, 2},    {84, 0},   {166, 4}, {9, 110}, {119, 118}, {189, 109}, {63, 48},
    {131, 49}, {0, 0},    {18, 33}, {93, 15}, {11, 85},   {104, 14},  {6, 4},
    {3, 106},  {143, 67}, {140, 8}, {88, 50}, {0, 0},     {13, 57},   {135, 34},
};
// The timer ends this cutscene at 210000 ms, after the last cue at 192000, unless the soundtrack
// ends first. At 115500 ms, slot 15 appears and slot 0 and the range 7 to 14 go.
constexpr CutsceneCue kCues400001[] = {
    {29000, Slots({1}), 0},
    {34000, Slots({2}), 0},
    {42500, Slots({3}), Slots({1})},
    {53000, Slots({4}), 0},
    {64500, Slots({5}), Slots({3})},
    {73000, Slots({6}), Slots({2})},
    {83000, Slots({7}), 0},
    {86500, Slots({8}), Slots({4})},
    {89500, Slots({9}), 0},
    {94000, Slots({10}), 0},
    {97000, Slots({11}), 0},
    {101000, Slots({12}), Slots({5, 6})},
    {104000, Slots({13}), 0},
    {109500, Slots({14}), 0},
    {115500, Slots({15}), Slots({0}) | SlotRange(7, 14)},
    {121000, Slots({16}), 0},
    {128000, Slots({17}), 0},
    {133500, Slots({18}), 0},
    {139000, Slots({19}), 0},
    {147000, Slots({20}), Slots({16, 17})},
    {151000, Slots({21}), Slots({18})},
    {155500, Slots({22}), 0},
    {160500, Slots({23}), 0},
    {164000, Slots({24}), 0},
    {169000, Slots({25}), Slots({15}) | SlotRange(19, 24)},
    {178000, Slots({26}), 0},
    {192000, Slots({27}), 0},
};

// Seven points for slots 0 to 6, the highest slot shown.
constexpr Point kPoints400002[] = {{0, 0},  {165, 10}, {64, 22}, {64, 70},
                                   {37, 6}, {10, 137}, {69, 38}};
constexpr CutsceneCue kCues400002[] = {
    {5400, Slots({1}), 0},           {9640, Slots({2}), 0},  {11760, Slots({3}), 0},
    {14200, Slots({4}), Slots({2})}, {15440, Slots({5}), 0}, {17400, Slots({6}), 0},
};

constexpr Point kPoints400003[] = {{0, 0}, {36, 21}, {92, 58}};
constexpr CutsceneCue kCues400003[] = {{1000, Slots({1}), 0}, {3900, Slots({2}), 0}};

constexpr Point kPoints400004[] = {{0, 0},   {12, 51}, {31, 5},   {5, 35},  {58, 0},
                                   {38, 0},  {0, 0},   {125, 27}, {180, 9}, {80, 17},
                                   {13, 27}, {24, 15}, {0, 0},    {22, 8},  {42, 11}};
// At 24760 ms, slot 6 appears and the range 3 to 5 goes. At 46000 ms, slots 6, 7 and 11 go as slot
// 12 appears.
constexpr CutsceneCue kCues400004[] = {
    {3800, Slots({1}), 0},
    {6840, Slots({2}), 0},
    {12800, Slots({3}), Slots({1})},
    {18680, Slots({4}), 0},
    {22280, Slots({5}), Slots({2})},
    {24760, Slots({6}), SlotRange(3, 5)},
    {25800, Slots({7}), 0},
    {28700, Slots({8}), 0},
    {31600, Slots({9}), Slots({7})},
    {34500, Slots({10}), 0},
    {37000, Slots({11}), SlotRange(8, 10)},
    {46000, Slots({12}), Slots({6, 7, 11})},
    {46700, Slots({13}), 0},
    {47400, Slots({14}), 0},
};

constexpr Point kPoints400005[] = {{0, 0}, {251, 158}, {179, 130}, {57, 41}, {61, 47}};
constexpr CutsceneCue kCues400005[] = {
    {4000, Slots({1}), 0},
    {8000, Slots({2}), 0},
    {12000, Slots({3}), 0},
    {14240, Slots({4}), 0},
};

constexpr Point kPoints400006[] = {{0, 0}, {99, 63}, {78, 38}, {128, 24}};
constexpr CutsceneCue kCues400006[] = {
    {2100, Slots({1}), 0},
    {4200, Slots({2}), 0},
    {6300, Slots({3}), 0},
};

constexpr Point kPoints400007[] = {{0, 0}, {66, 89}, {97, 102}, {41, 99},  {229, 135}, {24, 116},
                                   {0, 0}, {0, 0},   {124, 83}, {161, 11}, {172, 2}};
// At 56400 ms, slots 0 and 1 and the range 3 to 5 are hidden, so slot 0's background no longer
// stays up.
constexpr CutsceneCue kCues400007[] = {
    {6600, Slots({1}), 0},           {23400, Slots({2}), 0},
    {33280, Slots({3}), Slots({2})}, {41440, Slots({4}), 0},
    {53520, Slots({5}), 0},          {56400, Slots({6}), Slots({0, 1}) | SlotRange(3, 5)},
    {58400, Slots({7}), Slots({6})}, {62500, Slots({8}), 0},
    {65500, Slots({9}), 0},          {72000, Slots({10}), 0},
};

constexpr Point kPoints400008[] = {{0, 0}, {61, 27}};
constexpr CutsceneCue kCues400008[] = {{3200, Slots({1}), 0}};

// Slot 6 is placed but no cue shows it.
constexpr Point kPoints400009[] = {{0, 0},   {50, 88}, {53, 83}, {67, 84},
                                   {59, 82}, {68, 95}, {36, 85}};
// Each image is shown and later hidden before the next appears: slot 1 from 3000 to 18000 ms, slot
// 2 from 21000 to 36000 ms, and so on, until slot 5 stays.
constexpr CutsceneCue kCues400009[] = {
    {3000, Slots({1}), 0},  {18000, 0, Slots({1})}, {21000, Slots({2}), 0},
    {36000, 0, Slots({2})}, {38000, Slots({3}), 0}, {53000, 0, Slots({3})},
    {55000, Slots({4}), 0}, {70000, 0, Slots({4})}, {72000, Slots({5}), 0},
};

constexpr Point kPoints40000A[] = {{0, 0}, {91, 14}, {86, 53}};
// Only one image at a time: slot 1 from 1880 to 5240 ms, slot 2 from 7200 to 9000 ms.
constexpr CutsceneCue kCues40000A[] = {
    {1880, Slots({1}), 0},
    {5240, 0, Slots({1})},
    {7200, Slots({2}), 0},
    {9000, 0, Slots({2})},
};

constexpr Point kPoints40000B[] = {{0, 0}, {35, 3}, {36, 18}, {65, 3}, {82, 30}, {25, 14}};
// The last cue hides the range 1 to 4, so only slot 5 and the background remain.
constexpr CutsceneCue kCues40000B[] = {
    {3360, Slots({1}), 0},
    {6000, Slots({2}), 0},
    {9080, Slots({3}), 0},
    {14800, Slots({4}), 0},
    {18500, Slots({5}), SlotRange(1, 4)},
};

// Cutscene identifier, soundtrack entry and object, from the music archive,
// image entry and object of slot k (less k), slot 0's own entry and object,
// total time, positions and cues.
const CutsceneScript kScripts[] = {
    {0x400001, 0x200E000, 0xCE000, false, 0x4E000, 0x1E000, 0x4E800, 0x1E800, 210000, kPoints400001,
     kCues400001},
    {0x400002, 0x200E001, 0xCE001, false, 0x4E100, 0x1E100, 0, 0, 25000, kPoints400002,
     kCues400002},
    {0x400003, 0x200E002, 0xCE002, false, 0x4E200, 0x1E200, 0, 0, 5000, kPoints400003, kCues400003},
    {0x400004, 0x200E003, 0xCE003, false, 0x4E300, 0x1E300, 0, 0, 50000, kPoints400004,
     kCues400004},
    {0x400005, 0x200E004, 0xCE004, false, 0x4E400, 0x1E400, 0, 0, 20000, kPoints400005,
     kCues400005},
    {0x400006, 0x200E005, 0xCE005, false, 0x4E500, 0x1E500, 0, 0, 9000, kPoints400006, kCues400006},
    {0x400007, 0x200E006, 0xCE006, false, 0x4E600, 0x1E600, 0, 0, 90000, kPoints400007,
     kCues400007},
    {0x400008, 0x200E007, 0xCE007, false, 0x4E700, 0x1E700, 0, 0, 8000, kPoints400008, kCues400008},
    {0x400009, 0x2000012, 0xC0012, true, 0x4E800, 0x1E800, 0, 0, 134000, kPoints400009,
     kCues400009},
    {0x40000A, 0x200E009, 0xCE009, false, 0x4E900, 0x1E900, 0, 0, 15000, kPoints40000A,
     kCues40000A},
    {0x40000B, 0x200E00A, 0xCE00A, false, 0x4EA00, 0x1EA00, 0, 0, 21000, kPoints40000B,
     kCues40000B},
};

}  // namespace

uint32_t CutsceneScript::EntryOf(int slot) const {
  // Slot 0 takes firstEntry when it is nonzero; otherwise each slot adds its index to imageEntry.
  // For 0x400001, slot 0 gives 0x4E800 and slot 3 gives 0x4E003; for 0x400002, slot 0 gives
  // 0x4E100.
  return slot == 0 && firstEntry != 0 ? firstEntry : imageEntry + static_cast<uint32_t>(slot);
}

uint32_t CutsceneScript::ObjectOf(int slot) const {
  // Same rule for objects: for 0x400001, slot 0 gives 0x1E800 and slot 2 gives 0x1E002.
  return slot == 0 && firstObject != 0 ? firstObject : imageObject + static_cast<uint32_t>(slot);
}

const CutsceneScript* FindCutsceneScript(uint32_t id) {
  // A linear search by id; an unknown id gives null, which Load and Frame both check.
  for (const CutsceneScript& script : kScripts) {
    if (script.id == id) return &script;
  }
  return nullptr;
}
