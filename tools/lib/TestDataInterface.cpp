// The manifests of the interface archive's screen pictures and sounds (the
// menu screen and the in-game screen's action popup and inventory bar), and
// of the start screen.
#include "tools/lib/TestDataManifest.h"

namespace tools {

namespace {

// A button's normal, hover, pressed and disabled frames.
ManifestEntry Button(uint32_t id, int frames, int w, int h) { return Clip(id, frames, w, h); }

}  // namespace

std::vector<ArchiveManifest> InterfaceManifest() {
  ArchiveManifest gui{.archive = kInterfaceArchive, .entries = {}};
  auto& e = gui.entries;
  // The menu screen's pictures and sounds and the in-game screen's popup,
  // bar and arrows are written by their own writers (MenuPictures,
  // GameScreenPictures), whose layouts those screens' tests rely on; the
  // restart box's button is listed here.
  e.push_back(Button(0x4F015, 4, 60, 24));
  // The shared speaking character most rooms build.
  e.push_back(Clip(0x80714, 10, 40, 60));
  // The second shared speaking character lives in room archive PW08.
  ArchiveManifest speaker{.archive = 8, .entries = {Clip(0x8092E, 10, 40, 60)}};
  return {gui, speaker};
}

std::vector<ArchiveManifest> StartScreenManifest() {
  // The load and new-game buttons, normal and
  // highlighted (the highlighted ones two pixels larger all round).
  // The title picture 0x4E800 is also the opening cutscene's second picture:
  // the cutscenes' list writes it.
  return {
      {.archive = kInterfaceArchive,
       .entries = {Picture(0x4F020, 100, 29), Picture(0x4F021, 100, 29), Picture(0x4F022, 104, 33),
                   Picture(0x4F023, 104, 33)}},
  };
}

}  // namespace tools
