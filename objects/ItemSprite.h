#pragma once
// The picture of an inventory item: a plain sprite under a subtype of its own.
#include "objects/Sprite.h"

class CItemSprite : public CSprite {
 public:
  CItemSprite() : CSprite(RES_OBJECT, SUB_ITEMSPRITE) {}
  ~CItemSprite() override = default;
};
