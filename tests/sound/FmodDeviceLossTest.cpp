// The sound device fails under a running game. SDL's disk driver writes the
// device's sound into a pipe that the test reads: the device goes away when
// the test closes its end, and stops taking sound (its thread stuck in the
// write) when the test fills the pipe.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <ostream>
#include <string>
#include <thread>

#include "platform/Fmod.h"
#include "tests/TestSupport.h"
#include "tests/sound/TestSounds.h"

namespace {

using test::MakeMp3;
using test::WaitUntil;

class SoundPipe {
 public:
  explicit SoundPipe(std::string path) : m_path(std::move(path)) {
    if (mkfifo(m_path.c_str(), 0600) == 0) {
      m_reader = open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
  }
  ~SoundPipe() { Release(); }
  SoundPipe(const SoundPipe&) = delete;
  SoundPipe& operator=(const SoundPipe&) = delete;

  bool IsOpen() const { return m_reader >= 0; }
  const std::string& Path() const { return m_path; }
  // Takes what the device has written so far.
  void Drain() {
    char buffer[65536];
    while (m_reader >= 0 && read(m_reader, buffer, sizeof buffer) > 0) {
    }
  }
  void GoAway() { CloseEnd(m_reader); }
  // Fills the pipe: the device's next write waits for room that never comes.
  bool StopTaking() {
    m_filler = open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    const std::string block(65536, '\0');
    while (m_filler >= 0 && write(m_filler, block.data(), block.size()) > 0) {
    }
    return m_filler >= 0;
  }
  // Both ends go: a write still waiting fails.
  void Release() {
    CloseEnd(m_reader);
    CloseEnd(m_filler);
  }

 private:
  static void CloseEnd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }

  std::string m_path;
  int m_reader = -1;
  int m_filler = -1;
};

// Real time, on the device's own thread, whose sound goes into the pipe.
class FmodDeviceLossTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A device whose reader goes away fails its write; the process must not
    // die of it (the program ignores SIGPIPE the same way). Left so: a
    // device's thread may still write after the test.
    signal(SIGPIPE, SIG_IGN);
    ASSERT_TRUE(m_pipe.IsOpen());
    ASSERT_TRUE(FSOUND_Init(22050, 32, 0));
  }
  // A device left behind lets go once its write fails: the next test finds
  // the sound free, as the next run of the game would.
  void TearDown() override {
    FSOUND_Close();
    m_pipe.Release();
    test::ScopedEnv file("SDL_DISKAUDIOFILE", m_dir / "after.raw");
    EXPECT_TRUE(WaitUntil([] { return FSOUND_Init(22050, 32, 0) != 0; }))
        << "the device left behind never let go";
    FSOUND_Close();
  }

  // Starts an endless loop and waits until the device plays it.
  int StartPlaying() {
    FSOUND_STREAM* stream = FSOUND_Stream_Open(reinterpret_cast<const char*>(m_mp3.data()),
                                               FSOUND_LOADMEMORY, 0, int(m_mp3.size()));
    EXPECT_NE(stream, nullptr);
    FSOUND_Stream_SetLoopPoints(stream, 0, 4410);
    FSOUND_Stream_SetMode(stream, FSOUND_LOOP_NORMAL);
    const int channel = FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, 0);
    EXPECT_TRUE(WaitUntil(
        [&] {
          m_pipe.Drain();
          AudioStreamView view;
          return FmodTestStreamView(stream, &view) && view.position > 0;
        },
        10000))
        << "the device does not play";
    return channel;
  }

  test::TempDir m_dir;
  SoundPipe m_pipe{m_dir / "sound"};
  test::ScopedEnv m_driver{"SDL_AUDIODRIVER", "disk"};
  test::ScopedEnv m_file{"SDL_DISKAUDIOFILE", m_pipe.Path()};
  const std::vector<uint8_t> m_mp3 = MakeMp3(22050, {{true, 4410}});
};

struct FailureCase {
  const char* name;
  bool goesAway;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class FmodDeviceFailureTest : public FmodDeviceLossTest,
                              public ::testing::WithParamInterface<FailureCase> {};

// As if the library had never opened: a sound that played is over, none
// opens, and nothing waits for the device.
TEST_P(FmodDeviceFailureTest, GameGoesOnSilent) {
  const int channel = StartPlaying();
  if (GetParam().goesAway) {
    m_pipe.GoAway();
  } else {
    ASSERT_TRUE(m_pipe.StopTaking());
  }
  EXPECT_TRUE(WaitUntil([&] { return !FSOUND_IsPlaying(channel); }))
      << "the sound plays on without a device";
  EXPECT_EQ(FSOUND_Stream_Open(reinterpret_cast<const char*>(m_mp3.data()), FSOUND_LOADMEMORY, 0,
                               int(m_mp3.size())),
            nullptr);
}

const FailureCase kFailures[] = {{"DeviceGoesAway", true}, {"DeviceStopsTaking", false}};
INSTANTIATE_TEST_SUITE_P(Failures, FmodDeviceFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// The game closes while the device's thread is stuck: the close does not wait
// for it, and no device opens until it has let go.
TEST_F(FmodDeviceLossTest, StuckDeviceHoldsNeitherTheCloseNorTheNextOpen) {
  StartPlaying();
  ASSERT_TRUE(m_pipe.StopTaking());
  std::atomic<bool> closed{false};
  std::thread closer([&] {
    FSOUND_Close();
    closed = true;
  });
  const bool closedInTime = WaitUntil([&] { return closed.load(); });
  closer.join();
  ASSERT_TRUE(closedInTime) << "the close waited for the stuck device";
  EXPECT_FALSE(FSOUND_Init(22050, 32, 0)) << "a device opened while the last one is stuck";
  m_pipe.Release();
  test::ScopedEnv file("SDL_DISKAUDIOFILE", m_dir / "sound.raw");
  EXPECT_TRUE(WaitUntil([] { return FSOUND_Init(22050, 32, 0) != 0; }))
      << "no device opens once the stuck one has let go";
  // The device left behind keeps neither its driver nor its file: a later
  // device opens on the driver asked for then.
  FSOUND_Close();
  test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  ASSERT_TRUE(FSOUND_Init(22050, 32, 0));
  EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
}

}  // namespace
