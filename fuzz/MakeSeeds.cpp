// Writes the seed corpus of the fuzz targets with the archive, container,
// text-table, speech-archive and saved-game writers: DIR/<target>/<seed>.
// Usage: pemblet_fuzz_seeds DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Secrets.h"
#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/ContainerWriter.h"
#include "tools/lib/SaveGameWriter.h"
#include "tools/lib/SpeechArchiveWriter.h"
#include "tools/lib/TestDataSet.h"
#include "tools/lib/TextArchiveWriter.h"

namespace {

namespace fs = std::filesystem;
using tools::ArchivePart;

std::vector<uint8_t> Pixels(uint16_t width, uint16_t height, uint8_t bits) {
  std::vector<uint8_t> pixels(tools::BitmapRowSize(width, bits) * height);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 5);
  return pixels;
}

bool Save(const fs::path& file, const std::vector<uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// The stored bytes of one part behind a control byte (the compression flag).
std::vector<uint8_t> PartSeed(const ArchivePart& part, uint8_t flag) {
  tools::ArchiveWriter writer;
  writer.AddEntry(0x10001, flag, {part});
  const std::vector<uint8_t> archive = writer.Build();
  std::vector<uint8_t> seed = {flag};
  seed.insert(seed.end(), archive.begin() + 12 + 14, archive.end());
  return seed;
}

// A table behind the byte that chooses its reader.
std::vector<uint8_t> TableSeed(uint8_t reader, const std::vector<uint8_t>& table) {
  std::vector<uint8_t> seed = {reader};
  seed.insert(seed.end(), table.begin(), table.end());
  return seed;
}

// The seeds of the text tables, the speech archive and saved games.
bool SaveDialogueSeeds(const fs::path& dir) {
  const tools::TextTables tables = tools::TestDataTexts();
  bool ok = Save(dir / "fuzz_tables" / "texts", TableSeed(0, tools::TextTable(tables.texts)));
  ok &= Save(dir / "fuzz_tables" / "names", TableSeed(1, tools::ObjectNameTable(tables.names)));
  ok &= Save(dir / "fuzz_tables" / "links", TableSeed(2, tools::LinkTable(tables.links)));

  const std::vector<tools::VoiceEntry> voices = {
      {0x01050001, {Pixels(9, 1, 8)}},
      {0x01050002, {Pixels(5, 1, 8), Pixels(7, 1, 8)}},
  };
  ok &= Save(dir / "fuzz_speech" / "voices", tools::SpeechArchive(voices));

  tools::SaveGameImage image;
  image.room = 0x20006;
  image.vars = {{0x10001, 1}, {0xE0000002, -7}};
  image.ownership = {{0xA0001, 1}};
  image.inventory = {0xA0001};
  image.textFlags = {{100, 1}, {102, 0}};
  image.objectStates = {{0x20A01, {1, 0, 1, 0}}};
  image.links = {{0xA0001, 0x20A01, 0}};
  image.heroX = -4;
  image.name = u"seed";
  ok &= Save(dir / "fuzz_save" / "game", tools::SaveGameFile(image));
  image.dataOffset = 0;
  ok &= Save(dir / "fuzz_save" / "offset0", tools::SaveGameFile(image));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const fs::path dir = argv[1];
  const std::vector<uint16_t> colours = {0xF81F, 0x07E0, 0x001F, 0xFFE0};
  const std::vector<tools::FrameRecord> frames = {{0, 0, 4, 3, 0, 0}, {4, 0, 8, 3, -1, 2}};
  bool ok = true;
  for (uint8_t flag : {0, 1}) {
    const std::string suffix = flag == 1 ? "-zlib" : "-stored";
    ok &= Save(dir / "fuzz_bitmap" / ("8" + suffix),
               PartSeed(tools::BitmapPart(5, 3, 8, Pixels(5, 3, 8)), flag));
    ok &= Save(dir / "fuzz_bitmap" / ("16" + suffix),
               PartSeed(tools::BitmapPart(4, 4, 16, Pixels(4, 4, 16)), flag));
    ok &= Save(dir / "fuzz_bitmap" / ("24" + suffix),
               PartSeed(tools::BitmapPart(3, 2, 24, Pixels(3, 2, 24)), flag));
    ok &= Save(dir / "fuzz_palette" / ("p" + suffix), PartSeed(tools::PalettePart(colours), flag));
    ok &= Save(dir / "fuzz_frametable" / ("f" + suffix),
               PartSeed(tools::FrameTablePart(frames), flag));
    ok &= Save(dir / "fuzz_mp3" / ("m" + suffix), PartSeed(tools::Mp3Part(Pixels(8, 2, 8)), flag));
    ok &= Save(dir / "fuzz_data" / ("d" + suffix),
               PartSeed(tools::DataPart(0x0401, Pixels(7, 5, 8)), flag));

    tools::ArchiveWriter archive;
    archive.AddEntry(0x10001, flag,
                     {tools::BitmapPart(4, 3, 8, Pixels(4, 3, 8)), tools::PalettePart(colours),
                      tools::FrameTablePart(frames)});
    archive.AddEntry(0x20001, flag, {tools::BitmapPart(4, 3, 16, Pixels(4, 3, 16))});
    archive.AddEntry(0x8000001, flag, {tools::BitmapPart(3, 2, 24, Pixels(3, 2, 24))});
    archive.AddEntry(0x4000001, flag, {tools::DataPart(0x0301, Pixels(9, 4, 8))});
    const std::vector<uint8_t> image = archive.Build();
    ok &= Save(dir / "fuzz_archive" / ("a" + suffix), image);

    TextArchiveKey key;
    if (GetTextArchiveKey(key)) {
      ok &=
          Save(dir / "fuzz_container" / ("c" + suffix),
               tools::BuildContainer(image, reinterpret_cast<const uint8_t*>(key.keyText), key.iv));
      ClearTextArchiveKey(key);
    }
  }
  ok &= SaveDialogueSeeds(dir);
  if (!ok) {
    std::fprintf(stderr, "cannot write the seeds into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
