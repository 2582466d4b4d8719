// The manifests of the interface archive's screen pictures and sounds (the
// menu screen and the in-game screen's action popup and inventory bar), and
// of the start screen.
#include "tools/lib/TestDataManifest.h"

namespace tools {

namespace {

constexpr int kInterface = 39;
constexpr int kCutscenes = 44;

// A button's normal, hover, pressed and disabled frames.
ManifestEntry Button(uint32_t id, int frames, int w, int h) { return Clip(id, frames, w, h); }

}  // namespace

std::vector<ArchiveManifest> InterfaceManifest() {
  ArchiveManifest gui{.archive = kInterface, .entries = {}};
  auto& e = gui.entries;
  // Menu screen: its background, the four big buttons (frames 1, 1, 3, 4),
  // the volume and list arrows and the toggles (frames 1, 1, 2, 1), the
  // pictures and the three samples and the click.
  e.push_back(Background(0x2F002));
  for (uint32_t id : {0x4F001u, 0x4F002u, 0x4F003u, 0x4F004u}) e.push_back(Button(id, 4, 70, 24));
  for (uint32_t id : {0x4F005u, 0x4F006u, 0x4F007u, 0x4F008u, 0x4F009u}) {
    e.push_back(Button(id, 2, 16, 16));
  }
  e.push_back(Picture(0x4F00A, 12, 12));
  e.push_back(Picture(0x4F00C, 120, 16));
  e.push_back(Picture(0x4F00D, 120, 16));
  e.push_back(Picture(0x4F00E, 8, 14));
  e.push_back(Button(0x4F014, 4, 60, 24));
  e.push_back(Button(0x4F015, 4, 60, 24));
  e.push_back(Picture(0x4F105, 300, 100));
  e.push_back(Music(0x200F010, 500));
  e.push_back(Sound(0x80F010));
  e.push_back(Sound(0x100F010));
  e.push_back(Sound(0x80F011));
  // In-game screen: the action popup, the inventory bar and its arrows.
  e.push_back(Clip(0x4F101, 8, 84, 82));
  e.push_back(Picture(0x4F102, 320, 36));
  e.push_back(Button(0x4F103, 2, 16, 36));
  e.push_back(Button(0x4F104, 2, 16, 36));
  // The shared speaking character most rooms build.
  e.push_back(Clip(0x80714, 10, 40, 60));
  // The second shared speaking character lives in room archive PW08.
  ArchiveManifest speaker{.archive = 8, .entries = {Clip(0x8092E, 10, 40, 60)}};
  return {gui, speaker};
}

std::vector<ArchiveManifest> StartScreenManifest() {
  // The title picture and the load and new-game buttons, normal and
  // highlighted (the highlighted ones two pixels larger all round).
  return {
      {.archive = kCutscenes, .entries = {Picture(0x4E800, 320, 240)}},
      {.archive = kInterface,
       .entries = {Picture(0x4F020, 100, 29), Picture(0x4F021, 100, 29), Picture(0x4F022, 104, 33),
                   Picture(0x4F023, 104, 33)}},
  };
}

}  // namespace tools
