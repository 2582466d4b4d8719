/*
 * Steps a sprite through its frame table on a timer. Play sets the start frame and the pass count
 * and arms m_tmFrame. Each Draw while playing asks FrameTimerExpired; when it fires, Draw shows
 * the frame NextFrame picks for the mode, and then CheckWait clears an armed wait once the shown
 * frame matches its target. NextFrame wraps or bounces at the ends that FirstFrame and LastFrame
 * give for the current direction, counts a pass on each return to the start, and stops playback
 * through Play once the repeat count is reached.
 */
#include "objects/AnimSprite.h"

#include "graphics/FrameTable.h"
#include "platform/Random.h"

CAnimSprite::CAnimSprite() : CAnimSprite(RES_OBJECT, SUB_ANIMSPRITE) {}

CAnimSprite::CAnimSprite(uint32_t type, uint32_t subtype) : CSprite(type, subtype) { Reset(); }

CAnimSprite::~CAnimSprite() = default;

void CAnimSprite::Reset() {
  m_nRangeFirst = 1;
  m_nRangeLast = 1;
  m_vFrameList.clear();
  m_nListIndex = 0;
  m_nFps = 10;
  m_nPasses = 0;
  m_nRepeat = 0;
  m_nStartFrame = 1;
  m_nPlayState = PLAY_STOPPED;
  m_bPingPong = 0;
  m_nMode = ANIM_ALL;
  m_nDirection = 0;
  m_bFinished = 1;
  m_nBlinkCount = 0;
  m_nMouthClip = 0;
  m_nWaitMode = WAIT_NONE;
  m_nWaitFrame = 0;
}

// The rate is kept in a byte, so values outside 0..255 wrap: 300 is stored as 44.
void CAnimSprite::SetFps(int fps) { m_nFps = static_cast<uint8_t>(fps); }

int CAnimSprite::FrameCount() const {
  return m_pFrameTable != nullptr ? static_cast<int>(m_pFrameTable->GetFrameCount()) : 0;
}

int CAnimSprite::FirstFrame() const {
  const bool back = m_nDirection != 0;
  switch (m_nMode) {
    case ANIM_ALL:
    case ANIM_RANDOM:
    case ANIM_BLINK: return back ? FrameCount() : 1;
    case ANIM_RANGE: return back ? m_nRangeLast : m_nRangeFirst;
    case ANIM_LIST:
      if (m_vFrameList.empty()) return 0;
      return back ? m_vFrameList.back() : m_vFrameList.front();
    default: return 0;
  }
}

int CAnimSprite::LastFrame() const {
  const bool back = m_nDirection != 0;
  switch (m_nMode) {
    case ANIM_ALL:
    case ANIM_RANDOM:
    case ANIM_BLINK: return back ? 1 : FrameCount();
    case ANIM_RANGE: return back ? m_nRangeFirst : m_nRangeLast;
    case ANIM_LIST:
      if (m_vFrameList.empty()) return 0;
      return back ? m_vFrameList.front() : m_vFrameList.back();
    default: return 0;
  }
}

bool CAnimSprite::CannotMove() const {
  switch (m_nMode) {
    case ANIM_ALL:
    case ANIM_RANDOM: return FrameCount() < 2;
    case ANIM_RANGE: return m_nRangeFirst == m_nRangeLast;
    case ANIM_LIST: return m_vFrameList.size() < 2;
    case ANIM_BLINK: return FrameCount() == 0;
    default: return false;
  }
}

void CAnimSprite::Play(int cmd) {
  // Every command drops an armed wait.
  m_nWaitMode = WAIT_NONE;
  if (cmd == PLAY_STOPPED) {
    m_bFinished = 1;
    m_nPlayState = PLAY_STOPPED;
  } else if (cmd == PLAY_PAUSED) {
    RestartFrameTimer();
    m_nPlayState = PLAY_PAUSED;
  } else if (cmd == PLAY_PLAYING && m_nPlayState == PLAY_PAUSED) {
    m_nPlayState = PLAY_PLAYING;
  } else if (cmd == PLAY_PLAYING) {
    const int first = FirstFrame();
    m_nStartFrame = first;
    // An empty list leaves the frame as it was.
    if (m_nMode != ANIM_LIST || !m_vFrameList.empty()) SetFrame(first);
    m_nPasses = 0;
    if (m_nMode == ANIM_LIST) m_nListIndex = m_nDirection != 0 ? LastListIndex() : 0;
    // A sequence of fewer than two frames would never move, so it ends at once with m_bFinished
    // set.
    if (CannotMove()) {
      m_bFinished = 1;
      m_nPlayState = PLAY_STOPPED;
      return;
    }
    RestartFrameTimer();
    m_bFinished = 0;
    m_nPlayState = PLAY_PLAYING;
  } else {
    m_nPlayState = cmd;
  }
}

void CAnimSprite::RestartFrameTimer() {
  // A rate of 0 frames a second plays as 1.
  const int fps = m_nFps != 0 ? m_nFps : 1;
  // The period is rounded to whole milliseconds: 10 fps gives 100 ms, 3 fps gives 333 ms.
  m_tmFrame.Start(static_cast<uint32_t>(RoundHalfAway(1000.0f / static_cast<float>(fps))));
}

int CAnimSprite::FrameTimerExpired() {
  if (!m_tmFrame.IsExpired(1)) return 0;
  // Restarting here makes the next period run from this check, not from the missed deadline, so a
  // late draw delays the frames that follow.
  RestartFrameTimer();
  return 1;
}

void CAnimSprite::CheckWait() {
  const int frame = m_nFrame;
  switch (m_nWaitMode) {
    case WAIT_FRAME:
      if (frame == m_nWaitFrame) m_nWaitMode = WAIT_NONE;
      break;
    case WAIT_FIRST:
      if (frame == FirstFrame()) m_nWaitMode = WAIT_NONE;
      break;
    case WAIT_LAST:
      if (frame == LastFrame()) m_nWaitMode = WAIT_NONE;
      break;
    default: break;
  }
}

int CAnimSprite::NextBlinkFrame(int cur) {
  ++m_nBlinkCount;
  // The frame changes only on every fps/2-th call: at 10 fps that is every fifth step, about every
  // half second; below 2 fps it is every call.
  if (m_nBlinkCount < m_nFps / 2) return cur;
  m_nBlinkCount = 0;
  // Any frame but 1 returns to 1. From frame 1, d is 0 only when Random() is below a sixth of
  // kRandomMax, and then frame 2 shows if it exists.
  if (cur != 1) return 1;
  const int d = RoundHalfAway(Random() * 3.0 / kRandomMax);
  return d == 0 && FrameCount() >= 2 ? 2 : 1;
}

int CAnimSprite::NextFrame() {
  const int cur = m_nFrame;
  const bool back = m_nDirection != 0;
  const int c = FrameCount();
  int n = cur;
  bool pass = false;
  switch (m_nMode) {
    case ANIM_ALL:
    case ANIM_RANGE: {
      const bool range = m_nMode == ANIM_RANGE;
      const uint32_t lo = range ? static_cast<uint32_t>(m_nRangeFirst) : 1;
      const uint32_t hi = range ? static_cast<uint32_t>(m_nRangeLast) : static_cast<uint32_t>(c);
      n = back ? cur - 1 : cur + 1;
      // Example, range 3..6 forward with ping-pong from 3: 3, 4, 5, 6, then 7 passes hi, the
      // direction turns back and 5 follows; without ping-pong, 3 follows.
      if (static_cast<uint32_t>(n) < lo) {
        if (m_bPingPong) {
          m_nDirection = 0;
          n = static_cast<int>(lo) + 1;
        } else {
          n = static_cast<int>(hi);
        }
      } else if (static_cast<uint32_t>(n) > hi) {
        if (m_bPingPong) {
          m_nDirection = 1;
          n = static_cast<int>(hi) - 1;
        } else {
          n = static_cast<int>(lo);
        }
      }
      // A pass counts each time the sequence lands on the frame play started at.
      pass = n == m_nStartFrame;
      break;
    }
    case ANIM_RANDOM:
      // Adding 0.5 before truncation rounds the scaled value, giving 1..c; with one frame the
      // result is 1.
      n = 1 + static_cast<int>(Random() * (1.0f / kRandomMax) * static_cast<float>(c - 1) + 0.5f);
      pass = n == m_nStartFrame;
      break;
    case ANIM_BLINK: n = NextBlinkFrame(cur); break;
    default: {
      // Modes not named above, ANIM_LIST among them, step through the list; an empty list keeps
      // the current frame and counts nothing.
      const int entries = static_cast<int>(m_vFrameList.size());
      if (entries == 0) return cur;
      int i = back ? m_nListIndex - 1 : m_nListIndex + 1;
      if (i < 0) {
        if (m_bPingPong) {
          m_nDirection = 0;
          i = 1;
        } else {
          i = entries - 1;
        }
      } else if (i >= entries) {
        if (m_bPingPong) {
          m_nDirection = 1;
          i = entries - 2;
        } else {
          i = 0;
        }
      }
      i = std::clamp(i, 0, entries - 1);
      m_nListIndex = i;
      n = m_vFrameList[i];
      pass = i == (m_nDirection != 0 ? entries - 1 : 0);
      break;
    }
  }
  if (pass) ++m_nPasses;
  // A repeat count of 0 plays endlessly. Example, range 1..4 forward from 1 with repeat 1: after 4
  // the wrap to 1 counts the pass, play stops and 4 stays shown; with ping-pong, the return to 1
  // ends it and 1 is shown.
  if (m_nRepeat != 0 && static_cast<uint32_t>(m_nPasses) >= m_nRepeat) {
    Play(PLAY_STOPPED);
    return m_bPingPong ? n : cur;
  }
  return n;
}

int CAnimSprite::Draw(CPreDraw* pd) {
  if (m_nPlayState == PLAY_PLAYING && FrameTimerExpired()) SetFrame(NextFrame());
  CheckWait();
  return CSprite::Draw(pd);
}
