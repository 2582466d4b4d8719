#pragma once
// A hero on a walk map drawn into a recording drawing layer, with clips whose
// image identifiers tell which state and facing was drawn. Time moves only
// when the test sleeps; one frame of the helpers is one animation tick.
#include <memory>
#include <vector>

#include "objects/Actor.h"
#include "tests/objects/ObjectTestSupport.h"

namespace objtest {

// The image identifier of the clip of a state and facing.
constexpr uint32_t ClipId(int state, int facing) {
  return 0x10000u * static_cast<uint32_t>(state + 1) + static_cast<uint32_t>(facing);
}

class ActorTest : public ObjectTest {
 protected:
  // 10 animation frames a second: a tick every 100 ms.
  static constexpr uint32_t kTickMs = 100;

  void SetUp() override {
    ObjectTest::SetUp();
    ClockSetFixedStep(1);
    m_hero.SetFps(10);
  }
  void TearDown() override {
    // The walker's grids come from the memory image.
    m_hero.SetWalkMap(nullptr);
    ObjectTest::TearDown();
  }

  // A clip of `frames` frames of 10 x 20 pixels for a state and facing.
  CAnimSprite* Clip(int state, int facing, int frames = 4) {
    auto clip = std::make_unique<CAnimSprite>();
    clip->SetFrameTable(Strip(frames, 10, 20));
    clip->SetImage(Image(ClipId(state, facing), 10 * frames, 20));
    m_hero.AddAnimation(state, facing, clip.get());
    m_clips.push_back(std::move(clip));
    return m_clips.back().get();
  }
  // Clips for the five facings of the art, as the hero archive has them.
  void ArtClips(int state, int frames = 4) {
    for (int facing : {0, 45, 90, 135, 180}) Clip(state, facing, frames);
  }

  // A w x h walk map of one ground everywhere, given to the hero; its pixels
  // can be repainted later through Paint.
  CWalkMap* UseMap(int w, int h, Ground ground = {0, 1, 128}) {
    CWalkMap* map = WalkMap(w, h, [ground](int, int) { return ground; });
    m_mapImage = map->GetImage();
    m_hero.SetWalkMap(map);
    return map;
  }
  void Paint(int left, int top, int right, int bottom, Ground ground) {
    for (int y = top; y < bottom; ++y) {
      uint8_t* row = m_mapImage->GetRawPixels() + y * m_mapImage->GetStride();
      for (int x = left; x < right; ++x) {
        row[3 * x] = ground.depth;
        row[3 * x + 1] = ground.material;
        row[3 * x + 2] = ground.scale;
      }
    }
  }

  // One game frame after a tick's time; returns the draws it made.
  std::vector<DrawCall> Frame(CSoundSystem* sound = nullptr) {
    Sleep(kTickMs);
    m_pd.Forget();
    m_hero.Update(&m_pd, sound);
    return m_pd.Draws();
  }
  // The image of the body (the last draw of a frame); 0 when nothing was
  // drawn.
  static uint32_t BodyId(const std::vector<DrawCall>& draws) {
    return draws.empty() ? 0 : draws.back().id;
  }
  static bool Mirrored(const DrawCall& draw) { return (draw.flags & SBF_MIRROR_H) != 0; }

  void Place(int x, int y, int facing) {
    m_hero.SetPosition(x, y);
    m_hero.m_nFacing = facing;
    m_hero.m_nWantedFacing = facing;
  }
  void WalkTo(int x, int y) {
    m_hero.SetDestination(x, y);
    m_hero.SetAction(ACTOR_DO_WALK);
  }

  CActor m_hero;
  std::vector<std::unique_ptr<CAnimSprite>> m_clips;
  CBitmap* m_mapImage = nullptr;
};

}  // namespace objtest
