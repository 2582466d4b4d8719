#pragma once
// The manifests of the test data set: per archive, the entries the game
// opens, with their kind, size and frame count. They are written down from
// the game's tables independently of the code that loads the entries, so a
// mistyped identifier in that code shows up as a missing entry in a test.
// Several manifests may add to one archive (the interface archive serves the
// screens, the start screen and the shared speaking character).
#include <cstdint>
#include <vector>

namespace tools {

enum class EntryKind {
  Picture,     // one frame of w x h with its frame table
  Clip,        // `frames` frames of w x h side by side with their frame table
  Background,  // a w x h picture without frame table
  WalkMap,     // a 24-bit walk map of w x h
  Sound,       // an MP3 effect of `ms` milliseconds
  Music,       // an MP3 track of `ms` milliseconds
};

struct ManifestEntry {
  uint32_t id = 0;
  EntryKind kind = EntryKind::Picture;
  int w = 0;
  int h = 0;
  int frames = 1;
  uint32_t ms = 0;
  // A walk map's post: the cell of 2 x 2 pixels at (postX, postY) that is
  // not ground (none while postX is negative).
  int postX = -1;
  int postY = 0;
};

// The archives that several manifests or writers fill.
constexpr int kInterfaceArchive = 39;

struct ArchiveManifest {
  int archive = 0;  // n of "PWnn"
  std::vector<ManifestEntry> entries;
};

// Builders of manifest rows with the set's usual sizes.
ManifestEntry Picture(uint32_t id, int w = 32, int h = 24);
ManifestEntry Clip(uint32_t id, int frames = 10, int w = 32, int h = 40);
ManifestEntry Background(uint32_t id, int w = 320);
ManifestEntry WalkMap(uint32_t id, int w = 320);
// A 320-pixel walk map with a post whose cell holds the point (x, y).
ManifestEntry WalkMapWithPost(uint32_t id, int x, int y);
ManifestEntry Sound(uint32_t id, uint32_t ms = 500);
ManifestEntry Music(uint32_t id, uint32_t ms);
// Rows for every identifier from first to last.
void AddRange(std::vector<ManifestEntry>& entries, uint32_t first, uint32_t last,
              ManifestEntry (*make)(uint32_t));

// The manifests, one function per area of the game, each in a file of its
// own (TestDataInterface.cpp, TestDataRoom20006.cpp, ...). An area's
// manifest is declared here and listed in AllManifests; the cutscene
// archive's images and soundtracks join the same way (CutsceneManifest),
// besides the splash pictures that AddSplashEntries writes.
std::vector<ArchiveManifest> InterfaceManifest();
std::vector<ArchiveManifest> StartScreenManifest();
std::vector<ArchiveManifest> Room20001Manifest();
std::vector<ArchiveManifest> Room20002Manifest();
std::vector<ArchiveManifest> Room20006Manifest();
std::vector<ArchiveManifest> Room20007Manifest();
std::vector<ArchiveManifest> Room20008Manifest();
std::vector<ArchiveManifest> Room20009Manifest();
std::vector<ArchiveManifest> Room2000AManifest();
std::vector<ArchiveManifest> Room2000BManifest();
std::vector<ArchiveManifest> Room10001Manifest();
std::vector<ArchiveManifest> Room10002Manifest();
std::vector<ArchiveManifest> Room10003Manifest();
std::vector<ArchiveManifest> Room10004Manifest();
std::vector<ArchiveManifest> Room80001Manifest();
std::vector<ArchiveManifest> Room80002Manifest();
std::vector<ArchiveManifest> Room80003Manifest();
std::vector<ArchiveManifest> Room40001Manifest();
std::vector<ArchiveManifest> Room20003Manifest();
std::vector<ArchiveManifest> Room100001Manifest();
std::vector<ArchiveManifest> Room100002Manifest();
std::vector<ArchiveManifest> Room200001Manifest();
std::vector<ArchiveManifest> Room10005Manifest();
std::vector<ArchiveManifest> Room10006Manifest();
std::vector<ArchiveManifest> Room20005Manifest();
std::vector<ArchiveManifest> Room20004Manifest();
std::vector<ArchiveManifest> Room400001Manifest();
std::vector<ArchiveManifest> Room400003Manifest();
std::vector<ArchiveManifest> Room400004Manifest();
std::vector<ArchiveManifest> Room400005Manifest();
std::vector<ArchiveManifest> Room400006Manifest();
std::vector<ArchiveManifest> Room400002Manifest();
std::vector<ArchiveManifest> Room800003Manifest();
std::vector<ArchiveManifest> Room800001Manifest();
std::vector<ArchiveManifest> Room800002Manifest();
std::vector<ArchiveManifest> Room800005Manifest();
std::vector<ArchiveManifest> Room800004Manifest();
std::vector<ArchiveManifest> Room1000001Manifest();
std::vector<ArchiveManifest> Room800006Manifest();
std::vector<ArchiveManifest> Room800007Manifest();
// Every manifest of the set.
std::vector<ArchiveManifest> AllManifests();

}  // namespace tools
