#pragma once
// The pointer drawn under the stylus. Its frames are its shapes; while an
// item is dragged it shows the item's icon instead. Each cursor owns a thread
// that, while the main thread is busy loading, draws and presents the busy
// animation every 40 ms.
#include <atomic>

#include "objects/AnimSprite.h"
#include "platform/Threads.h"

enum CursorShape : int32_t {
  CURSOR_DEFAULT = 1,
  CURSOR_ACTIVE = 2,
  CURSOR_BUSY = 11,
};

class CCursor : public CAnimSprite {
 public:
  static constexpr uint32_t kBusyStepMs = 40;

  CCursor();
  ~CCursor() override;

  int Draw(CPreDraw* pd) override;

  void Reset();
  void SetShape(int shape);
  int GetShape() const { return m_nShape; }
  void AllowAllShapes(int on) { m_bAllShapes = on; }
  void SetAttachedItem(CSprite* item);
  // Prepares the busy animation and starts the thread; 0 when the thread
  // cannot be made.
  int Start(CPreDraw* pd);
  // Starts or stops the busy animation; stopping returns only after the
  // thread has finished its last step. Each step takes the display lock, so
  // the caller must not hold it when stopping.
  void Animate(int on);
  int IsAnimating() const { return m_bAnimating; }
  void SetFlushFirst(int on) { m_bClearFirst = on; }
  // Ends the thread and waits for it.
  int StopThread();
  int Shutdown();

  CSprite* m_pItem = nullptr;
  // Read by the animation thread.
  std::atomic<int32_t> m_nShape{CURSOR_DEFAULT};
  CCursor* m_pSelf = nullptr;
  CPreDraw* m_pPreDraw = nullptr;
  CEvent m_hQuit;
  CEvent m_hStart;
  CEvent m_hStop;
  CEvent m_hStopped;
  CThread m_hThread;
  std::atomic<int32_t> m_bClearFirst{0};
  int32_t m_bAnimating = 0;
  int32_t m_bAllShapes = 1;

 private:
  void ThreadProc();
  void BusyStep();
};
