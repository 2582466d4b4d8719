#pragma once
// The start screen's variables, its objects and the room a new game goes to.
#include <cstdint>

namespace startroom {

// The start screen's game variables.
constexpr uint32_t VarLoadChosen = 0xD0000018;
constexpr uint32_t VarNewGameChosen = 0xD0000019;
constexpr uint32_t VarHasSavedGames = 0xD000001A;

constexpr uint32_t kTitle = 0x1E800;
constexpr uint32_t kLoadNormal = 0x1F020;
constexpr uint32_t kLoadHighlight = 0x1F022;
constexpr uint32_t kNewNormal = 0x1F021;
constexpr uint32_t kNewHighlight = 0x1F023;
constexpr uint32_t kFirstRoom = 0x20006;

}  // namespace startroom
