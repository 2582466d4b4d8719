/*
 * Builds the manifest rows and gathers every area's manifest into one list. Backgrounds and walk
 * maps are always 240 pixels high, while sounds and music carry only a duration. AllManifests
 * calls each area function in the listed order and appends its archives. An archive named by
 * several areas appears as several separate entries, not merged.
 */
#include "tools/lib/TestDataManifest.h"

namespace tools {

ManifestEntry Picture(uint32_t id, int w, int h) {
  return {.id = id, .kind = EntryKind::Picture, .w = w, .h = h};
}

ManifestEntry Clip(uint32_t id, int frames, int w, int h) {
  return {.id = id, .kind = EntryKind::Clip, .w = w, .h = h, .frames = frames};
}

ManifestEntry Background(uint32_t id, int w) {
  return {.id = id, .kind = EntryKind::Background, .w = w, .h = 240};
}

ManifestEntry WalkMap(uint32_t id, int w) {
  return {.id = id, .kind = EntryKind::WalkMap, .w = w, .h = 240};
}

ManifestEntry WalkMapWithPost(uint32_t id, int x, int y) {
  // Uses the default width of 320.
  ManifestEntry entry = WalkMap(id);
  // Clearing bit 0 rounds down to the cell's top-left corner, so the point (101, 57) gives the
  // post cell (100, 56).
  entry.postX = x & ~1;
  entry.postY = y & ~1;
  return entry;
}

ManifestEntry Sound(uint32_t id, uint32_t ms) {
  return {.id = id, .kind = EntryKind::Sound, .ms = ms};
}

ManifestEntry Music(uint32_t id, uint32_t ms) {
  return {.id = id, .kind = EntryKind::Music, .ms = ms};
}

void AddRange(std::vector<ManifestEntry>& entries, uint32_t first, uint32_t last,
              ManifestEntry (*make)(uint32_t)) {
  // The range includes both first and last, so 0x82301..0x82321 adds 33 rows. If first is greater
  // than last, nothing is added.
  for (uint32_t id = first; id <= last; ++id) entries.push_back(make(id));
}

std::vector<ArchiveManifest> AllManifests() {
  // Add each area's manifest here (the cutscene archive's: CutsceneManifest).
  std::vector<ArchiveManifest> all;
  // The list's order decides the order of the combined result. An area left out of this list is
  // never included, even if it is declared.
  for (auto* manifest :
       {&InterfaceManifest,  &StartScreenManifest, &Room20001Manifest,  &Room20002Manifest,
        &Room20006Manifest,  &Room20007Manifest,   &Room20008Manifest,  &Room20009Manifest,
        &Room2000AManifest,  &Room2000BManifest,   &Room10001Manifest,  &Room10002Manifest,
        &Room80002Manifest,  &Room80001Manifest,   &Room80003Manifest,  &Room40001Manifest,
        &Room20003Manifest,  &Room100001Manifest,  &Room100002Manifest, &Room200001Manifest,
        &Room10003Manifest,  &Room10004Manifest,   &Room10005Manifest,  &Room10006Manifest,
        &Room20005Manifest,  &Room20004Manifest,   &Room400001Manifest, &Room400003Manifest,
        &Room400004Manifest, &Room400005Manifest,  &Room400002Manifest, &Room400006Manifest,
        &Room800003Manifest, &Room800001Manifest,  &Room800002Manifest, &Room800005Manifest,
        &Room800004Manifest, &Room1000001Manifest, &Room800006Manifest, &Room800007Manifest}) {
    // Each area's returned vector is temporary, so its archives are moved rather than copied.
    for (ArchiveManifest& archive : manifest()) all.push_back(std::move(archive));
  }
  return all;
}

}  // namespace tools
