// The camera: the left edge of the view onto a background that may be wider
// than the screen. It follows the hero, or a fixed target that scripts set,
// 3 pixels a frame until the target lies near the middle of the view, and it
// never shows anything beyond the background, whoever sets it.
#include <algorithm>

#include "graphics/Bitmap.h"
#include "graphics/PreDraw.h"
#include "objects/Actor.h"
#include "world/Scene.h"

namespace {

// The logical screen's width when there is no display to ask.
constexpr int kScreenWidth = 320;
// Pixels the camera moves a frame, and how near the middle of the view the
// target must come.
constexpr int kCameraStep = 3;

}  // namespace

int CScene::ScreenWidth() const {
  return m_services.display != nullptr ? m_services.display->GetWidth() : kScreenWidth;
}

int CScene::BackgroundWidth() const {
  return m_pBackground != nullptr ? static_cast<int>(m_pBackground->GetWidth()) : 0;
}

int32_t CScene::ClampCameraX(int32_t x) const {
  return std::clamp(x, 0, std::max(0, BackgroundWidth() - ScreenWidth()));
}

void CScene::SetCamera(int mode, int x) {
  const int half = ScreenWidth() / 2;
  m_cameraMode = mode;
  // On a background no wider than the screen the range is empty and the
  // target stays in the middle of the screen.
  m_cameraTarget = std::max(half, std::min(x, BackgroundWidth() - half - 1));
  m_bCameraSettled = 0;
}

void CScene::SetCameraPos(int32_t x, int32_t y) { m_ptCamera = POINT{ClampCameraX(x), y}; }

int CScene::Update() {
  ReleaseFadedTrack();
  UpdateCamera();
  return 1;
}

void CScene::UpdateCamera() {
  const int width = ScreenWidth();
  if (BackgroundWidth() <= width) {
    // Nothing to scroll: a script waiting for the camera goes on.
    m_bCameraSettled = 1;
    return;
  }
  const int target = m_cameraMode == 0 && m_pHero ? m_pHero->m_ptPos.x : m_cameraTarget;
  const int half = width / 2;
  int32_t x = ClampCameraX(m_ptCamera.x);
  if (target - x > half + kCameraStep) {
    m_bCameraSettled = 0;
    x = ClampCameraX(x + kCameraStep);
  } else if (target - x < half - kCameraStep) {
    m_bCameraSettled = 0;
    x = ClampCameraX(x - kCameraStep);
  } else {
    m_bCameraSettled = 1;
  }
  m_ptCamera.x = x;
}
