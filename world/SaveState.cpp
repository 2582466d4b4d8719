/*
 * Holds the snapshot's fields, and each setter marks the resource changed. The thumbnail is owned
 * only while m_thumbnailBorrowed is 0. SetThumbnail borrows its bitmap, while one that ParseAll
 * creates is owned and deleted here.
 */
#include "world/SaveState.h"

#include "graphics/Bitmap.h"

CSaveState::CSaveState() : CResource(RES_DATA, SUB_SAVESTATE) {}

CSaveState::~CSaveState() { FreeThumbnail(); }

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

void CSaveState::SetName(const std::u16string& name) {
  m_name = name;
  MarkChanged();
}

void CSaveState::SetThumbnail(CBitmap* bitmap) {
  FreeThumbnail();
  m_pThumbnail = bitmap;
  m_thumbnailBorrowed = 1;
  MarkChanged();
}

void CSaveState::FreeThumbnail() {
  // Clearing the flag makes the next directly assigned thumbnail count as owned.
  if (m_thumbnailBorrowed == 0) delete m_pThumbnail;
  m_pThumbnail = nullptr;
  m_thumbnailBorrowed = 0;
}
