#pragma once
// Identifiers of archive entries and game objects: the high 16 bits name the
// kind, the low 16 bits number the entry or object within it.
#include <cstdint>

// Archive entry kinds (one bit each).
enum : uint32_t {
  MRF_IMAGE = 0x00010000,
  MRF_BACKGROUND = 0x00020000,
  MRF_SPRITE = 0x00040000,
  MRF_ANIM = 0x00080000,
  MRF_CURSOR = 0x00100000,
  MRF_FONT = 0x00200000,
  MRF_EFFECT = 0x00800000,
  MRF_SPEECH = 0x01000000,
  MRF_MUSIC = 0x02000000,
  MRF_DATA = 0x04000000,
  MRF_WALKMAP = 0x08000000,
  MRF_PALETTE = 0x10000000,
  MRF_FRAMES = 0x20000000,
};

// Object kinds (consecutive values).
enum : uint32_t {
  OBJ_SPRITE = 0x10000,
  OBJ_ANIM = 0x20000,
  OBJ_CURSOR = 0x30000,
  OBJ_BUTTON = 0x40000,
  OBJ_WALKMAP = 0x60000,
  OBJ_TALKER = 0x70000,
  OBJ_POPUP = 0x80000,
  OBJ_INVENTORY = 0x90000,
  OBJ_ITEM = 0xA0000,
  OBJ_SPEECH = 0xB0000,
  OBJ_MUSIC = 0xC0000,
  OBJ_EFFECT = 0xD0000,
  OBJ_HOTSPOT = 0xE0000,
  OBJ_TIMER = 0xF0000,
  OBJ_GROUP = 0x100000,
  OBJ_LABEL = 0x200000,
  OBJ_MSGBOX = 0x300000,
};

inline constexpr uint32_t IdKind(uint32_t id) { return id & 0xFFFF0000u; }
