#pragma once
// A sprite that plays the frames of its frame table by itself: all frames, a
// range, a list, random frames or a blink, forward or backward, wrapping or
// ping-ponging, endlessly or for a number of passes, with a wait that room
// scripts can arm for a frame.
#include <algorithm>
#include <vector>

#include "objects/Sprite.h"

// Which frames play.
enum AnimMode : int32_t {
  ANIM_ALL = 0,
  ANIM_RANGE = 1,
  ANIM_LIST = 2,
  ANIM_RANDOM = 3,
  ANIM_BLINK = 4,
};

// What a room script waits for.
enum AnimWait : int32_t {
  WAIT_NONE = 0,
  WAIT_FRAME = 1,
  WAIT_FIRST = 2,
  WAIT_LAST = 3,
};

// Playback states and the commands of Play.
enum AnimPlay : int32_t {
  PLAY_PLAYING = 0,
  PLAY_STOPPED = 1,
  PLAY_PAUSED = 2,
};

class CAnimSprite : public CSprite {
 public:
  CAnimSprite();
  CAnimSprite(uint32_t type, uint32_t subtype);
  ~CAnimSprite() override;

  int Draw(CPreDraw* pd) override;
  // Slot 25.
  virtual void SetFps(int fps);

  void Reset();
  void SetRange(int first, int last) {
    m_nRangeFirst = first;
    m_nRangeLast = last;
  }
  void SetFrameList(std::vector<int> list) { m_vFrameList = std::move(list); }
  void SetRepeatCount(uint32_t n) { m_nRepeat = n; }
  void SetDirection(int d) { m_nDirection = d; }
  void SetPingPong(int on) { m_bPingPong = on; }
  void SetMode(int mode) { m_nMode = mode; }
  int GetFps() const { return m_nFps; }
  int GetPlayState() const { return m_nPlayState; }
  uint32_t GetMouthClip() const { return m_nMouthClip; }
  void SetMouthClip(uint32_t id) { m_nMouthClip = id; }
  void Play(int cmd);
  int FirstFrame() const;
  int LastFrame() const;
  void SetWaitFrame(int kind, int frame) {
    m_nWaitMode = kind;
    m_nWaitFrame = frame;
  }
  void CheckWait();
  void RestartFrameTimer();
  int FrameTimerExpired();
  // The frame that follows the current one; counts passes and ends
  // playback when the repeat count is reached.
  int NextFrame();

  int32_t m_nRangeFirst = 1;
  int32_t m_nRangeLast = 1;
  std::vector<int> m_vFrameList;
  int32_t m_nListIndex = 0;
  uint8_t m_nFps = 10;
  int32_t m_nPasses = 0;
  uint32_t m_nRepeat = 0;
  int32_t m_nStartFrame = 1;
  int32_t m_nPlayState = PLAY_STOPPED;
  int32_t m_bPingPong = 0;
  int32_t m_nMode = ANIM_ALL;
  int32_t m_nDirection = 0;
  CTimer m_tmFrame;
  // Polled by room scripts while the main thread writes them.
  std::atomic<int32_t> m_bFinished{1};
  int32_t m_nBlinkCount = 0;
  uint32_t m_nMouthClip = 0;
  std::atomic<int32_t> m_nWaitMode{WAIT_NONE};
  int32_t m_nWaitFrame = 0;

 private:
  int FrameCount() const;
  int LastListIndex() const { return static_cast<int>(m_vFrameList.size()) - 1; }
  int NextBlinkFrame(int cur);
  // Whether the sequence of the current mode has fewer than two frames.
  bool CannotMove() const;
};
