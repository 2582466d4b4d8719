// The window shows each frame exactly as the frame dump holds it: every
// window pixel is the dump's pixel under it (the picture scaled up by a
// whole factor), its channels widened from the frame's 16 bits the same way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/PrivateXServer.h"
#include "tests/ProgramRunner.h"
#include "tests/objects/PngFrame.h"
#include "tests/shell/ProgramEnd.h"

namespace {

// The width and height a PNG file's header gives.
std::pair<int, int> PngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string head((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (head.size() < 24) return {0, 0};
  return {int(objtest::BigEndian32(head, 16)), int(objtest::BigEndian32(head, 20))};
}

// Whether the window's picture is the dumped frame scaled up.
bool SamePicture(const std::vector<uint8_t>& window, int scale, const std::vector<uint8_t>& frame) {
  for (int y = 0; y < 240 * scale; ++y) {
    for (int x = 0; x < 320 * scale; ++x) {
      const size_t w = (size_t(y) * 320 * scale + x) * 3,
                   f = (size_t(y / scale) * 320 + x / scale) * 3;
      if (window[w] != frame[f] || window[w + 1] != frame[f + 1] || window[w + 2] != frame[f + 2]) {
        return false;
      }
    }
  }
  return true;
}

TEST(WindowPictureTest, WindowShowsTheDumpedFrame) {
  if (!test::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed: no window to take";
  test::PrivateXServer server;
  ASSERT_TRUE(server.Start()) << "Xvfb did not start";
  test::ScratchRun run;
  ASSERT_TRUE(run.Ready());
  // A new game, its opening cutscene skipped: a room with its figures.
  const std::string script = run.Dir() / "input.txt";
  std::ofstream(script) << "40 down 160 172\n41 up 160 172\n80 down 160 120\n81 up 160 120\n";
  test::ProgramRunner program(run.Env({{"SDL_VIDEODRIVER", "x11"},
                                       {"DISPLAY", server.Display()},
                                       {"PEMBLET_INPUT", script},
                                       {"PEMBLET_FIXED_STEP_MS", "40"}}));
  ASSERT_TRUE(program.Start());
  const std::string shooter =
      (std::filesystem::path(PEMBLET_BINARY).parent_path() / "pemblet_window_shot").string();
  const std::string shot = run.Dir() / "window.png";
  const std::string command = "DISPLAY=" + server.Display() + " '" + shooter + "' '" + shot + "'";
  // Held still, the window shows the frame whose dump file came last or the
  // one after it, and either file may still be being written: the picture
  // is compared with both once the program has gone on and finished them.
  // A few looks, in case the room moved on in between.
  bool matched = false;
  for (uint32_t frame = 160; frame <= 200 && !matched; frame += 10) {
    ASSERT_TRUE(run.WaitForFrame(frame)) << program.Wait(0).errors;
    ASSERT_TRUE(program.Pause());
    uint32_t last = frame;
    while (std::filesystem::exists(run.FramePath(last + 1))) ++last;
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_TRUE(program.Resume());
    ASSERT_TRUE(run.WaitForFrame(last + 2)) << program.Wait(0).errors;
    const auto [width, height] = PngSize(shot);
    const int scale = width / 320;
    ASSERT_TRUE(scale >= 1 && width == 320 * scale && height == 240 * scale)
        << width << "x" << height;
    const std::vector<uint8_t> window = objtest::ReadPngRgb(shot, width, height);
    ASSERT_FALSE(window.empty());
    for (uint32_t f = last; f <= last + 1 && !matched; ++f) {
      const std::vector<uint8_t> dumped = objtest::ReadPngRgb(run.FramePath(f), 320, 240);
      ASSERT_FALSE(dumped.empty()) << f;
      matched = SamePicture(window, scale, dumped);
    }
  }
  EXPECT_TRUE(matched) << "the window never showed a dumped frame";
  program.Signal(SIGTERM);
  program.Wait(test::kEndBoundMs);
}

}  // namespace
