/*
 * Serializes the text, object-name and link records into the byte tables described in the header,
 * and packs them into an archive image. Each table function passes a lambda to Table. Table runs
 * the lambda once per record against a shared RecordWriter, and EndRecord flushes each body behind
 * its length into the table. TextArchiveImage puts the three tables into an ArchiveWriter as fixed
 * entries. WriteTextArchive hands that image to WriteContainer with the key and IV.
 */
#include "tools/lib/TextArchiveWriter.h"

#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/ContainerWriter.h"

namespace tools {
namespace {

class RecordWriter {
 public:
  void U8(uint8_t v) { m_body.push_back(v); }
  void U32(uint32_t v) {
    // Little-endian: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) m_body.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void Str(const std::string& text) {
    m_body.insert(m_body.end(), text.begin(), text.end());
    // The NUL terminator is appended after the bytes as they are, so a string holding a NUL byte
    // would end early for a reader.
    m_body.push_back(0);
  }
  template <typename T>
  void Count(const std::vector<T>& items) {
    // Only the low byte of the size is written; the caller writes the items themselves right
    // after.
    U8(static_cast<uint8_t>(items.size()));
  }
  // Appends the record, its length first, to the table.
  void EndRecord(std::vector<uint8_t>& table) {
    // The length counts only the body, not its own four bytes. For example, an object-name record
    // with id, no names and a state byte has a body of 4 + 1 + 1 = 6 bytes, written as 06 00 00 00
    // before it.
    const auto length = static_cast<uint32_t>(m_body.size());
    for (int i = 0; i < 4; ++i) table.push_back(static_cast<uint8_t>(length >> (8 * i)));
    table.insert(table.end(), m_body.begin(), m_body.end());
    // Clearing lets the same writer start the next record from an empty body.
    m_body.clear();
  }

 private:
  std::vector<uint8_t> m_body;
};

// Each record's body, written by `body`, behind its length.
template <typename Record, typename Body>
std::vector<uint8_t> Table(const std::vector<Record>& records, Body body) {
  std::vector<uint8_t> table;
  RecordWriter out;
  for (const Record& record : records) {
    body(out, record);
    out.EndRecord(table);
  }
  return table;
}

}  // namespace

std::vector<uint8_t> TextTable(const std::vector<TextRecord>& records) {
  // The write order here is the record layout the reader expects; reordering or adding a field
  // changes the format.
  return Table(records, [](RecordWriter& out, const TextRecord& r) {
    out.U32(r.id);
    out.Count(r.followUps);
    for (uint32_t id : r.followUps) out.U32(id);
    out.U8(r.enabled);
    out.Str(r.text);
    out.U8(r.red);
    out.U8(r.green);
    out.U8(r.blue);
    out.Str(r.voice);
    out.Count(r.directives);
    // The comma operator writes each directive's code byte before its u32 value.
    for (const DirectiveRecord& d : r.directives) out.U8(d.code), out.U32(d.value);
    out.Count(r.variableEffects);
    for (const EffectRecord& e : r.variableEffects) out.U32(e.id), out.U8(e.operation);
    out.Count(r.textEffects);
    for (const EffectRecord& e : r.textEffects) out.U32(e.id), out.U8(e.operation);
    out.U32(r.effectObject);
    out.U8(r.effectState);
  });
}

std::vector<uint8_t> ObjectNameTable(const std::vector<ObjectNameRecord>& records) {
  return Table(records, [](RecordWriter& out, const ObjectNameRecord& r) {
    out.U32(r.id);
    out.Count(r.names);
    for (const std::string& name : r.names) out.Str(name);
    out.U8(r.initialState);
  });
}

std::vector<uint8_t> LinkTable(const std::vector<LinkRecord>& records) {
  return Table(records, [](RecordWriter& out, const LinkRecord& r) {
    out.U32(r.a);
    out.U32(r.b);
    out.Count(r.responses);
    for (uint32_t id : r.responses) out.U32(id);
    out.Str(r.text1);
    out.Str(r.text2);
  });
}

std::vector<uint8_t> TextArchiveImage(const std::vector<uint8_t>& texts,
                                      const std::vector<uint8_t>& names,
                                      const std::vector<uint8_t>& links) {
  ArchiveWriter archive;
  // Entry ids 0x4000001 to 0x4000003 hold the texts, names and links tables in that order. Each
  // table is one data part with magic 0x0301.
  archive.AddEntry(0x4000001, 0, {DataPart(0x0301, texts)});
  archive.AddEntry(0x4000002, 0, {DataPart(0x0301, names)});
  archive.AddEntry(0x4000003, 0, {DataPart(0x0301, links)});
  return archive.Build();
}

std::vector<uint8_t> TextArchiveImage(const TextTables& tables) {
  return TextArchiveImage(TextTable(tables.texts), ObjectNameTable(tables.names),
                          LinkTable(tables.links));
}

bool WriteTextArchive(const std::string& path, const TextTables& tables, const uint8_t key[16],
                      const uint8_t iv[16]) {
  // Succeeds or fails exactly as WriteContainer does; the image is built in memory first.
  return WriteContainer(path, TextArchiveImage(tables), key, iv);
}

}  // namespace tools
