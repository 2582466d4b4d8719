#pragma once
// The program run of rooms on the test data set in a scratch folder: an
// input script run under the fixed-step clock with its frames dumped, what
// a frame shows, the saved games it wrote, and the way in through the
// start screen's Load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/InputScript.h"
#include "tests/objects/PngFrame.h"
#include "tests/resources/MemoryFixture.h"
#include "tests/screens/SaveFiles.h"
#include "tests/shell/ProgramEnd.h"
#include "tools/lib/ManifestWriter.h"
#include "world/SaveState.h"

namespace test {

class RoomRunFixture : public MemoryFixture {
 protected:
  // A bound that only a hang reaches.
  static constexpr int kRunFrames = 3000;
  // The travel map's background.
  static constexpr uint32_t kMapPicture = 0x22500;

  ProgramResult Run(const InputScript& script, const std::string& name, int frames = kRunFrames) {
    return m_run.RunScript(script.Text(), name, frames);
  }
  std::vector<uint16_t> Frame(int frame) const {
    return objtest::ReadPngFrame(m_run.FramePath(frame), 320, 240);
  }
  // Whether most of the frame shows the picture's placeholder colour.
  bool Shows(int frame, uint32_t picture) const {
    const std::vector<uint16_t> pixels = Frame(frame);
    return !pixels.empty() &&
           std::count(pixels.begin(), pixels.end(), tools::PlaceholderColour(picture)) >
               long(pixels.size() / 4);
  }
  std::unique_ptr<CSaveState> Read(int slot) const { return ReadSaveFile(m_run.Slot(slot)); }
  // A variable of a saved game; -1 when it holds none.
  static int32_t VarOf(CSaveState& save, uint32_t id) {
    const auto it = save.GetVars().find(id);
    return it != save.GetVars().end() ? it->second : -1;
  }
  // The start screen's Load, then the slot's row.
  static void Load(InputScript& script, int slot) {
    script.Wait(20);
    script.Tap(160, 142, 30);
    script.MenuLoad();
    script.MenuRow(slot);
    script.MenuOk(60);
  }

  ScratchRun m_run;
};

}  // namespace test
