#pragma once
// The program run of a room test: an input script run in the real program
// on the test data set under the fixed-step clock, with what a test reads
// of its frame dump and its saved games.
#include <algorithm>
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
  // `frames` is a bound that only a hang reaches.
  ProgramResult Run(const InputScript& script, const std::string& name, int frames) {
    return m_run.RunScript(script.Text(), name, frames);
  }
  // Whether most of the frame shows the picture's placeholder colour.
  bool Shows(int frame, uint32_t picture) const {
    const std::vector<uint16_t> pixels = objtest::ReadPngFrame(m_run.FramePath(frame), 320, 240);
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

  ScratchRun m_run;
};

}  // namespace test
