#include "world/SaveState.h"

CSaveState::CSaveState() : CResource(RES_DATA, SUB_SAVESTATE) {}

CSaveState::~CSaveState() = default;

void CSaveState::SetRoom(uint32_t room) {
  m_room = room;
  MarkChanged();
}

void CSaveState::SetReserved(uint32_t value) {
  m_reserved = value;
  MarkChanged();
}

void CSaveState::SetHeroPos(int32_t x, int32_t y) {
  m_heroPos = {x, y};
  MarkChanged();
}

void CSaveState::SetHeroDir(int32_t degrees) {
  m_heroDir = degrees;
  MarkChanged();
}

void CSaveState::SetCameraPos(int32_t x, int32_t y) {
  m_cameraPos = {x, y};
  MarkChanged();
}

void CSaveState::SetInventoryScroll(int32_t index) {
  m_inventoryScroll = index;
  MarkChanged();
}
