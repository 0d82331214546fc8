/*
 * Gives world tests a clean headless game and writes the files it reads. PngBytes assembles a
 * picture in memory from chunks, with no image library, and LevelSource turns lists of records
 * into the bytes of a level file. WorldTest sets the globals, the manual clock and the temporary
 * folder, and its writers put such bytes under that folder. A test usually fills a LevelSource,
 * passes it to WriteLevel and then lets the game load it.
 */
#include "support/world_fixture.h"

#include <filesystem>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "support/game_fixture.h"
#include "world/trailer.h"

namespace testsupport {

namespace {

// Bitwise CRC-32 as PNG uses it, lowest bit first. When the low bit is 1, 0 - 1 wraps to all ones
// and the polynomial is mixed in; when it is 0 the mask is 0 and only the shift remains.
uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

// Highest byte first, as PNG wants: 258 is written as 0, 0, 1, 2.
void PutBe32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers the type and the data; a decoder may
// reject the chunk if the two are mixed up.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBe32(out, static_cast<uint32_t>(data.size()));
  std::string typed = std::string(type, 4) + data;
  out += typed;
  PutBe32(out, Crc32(typed));
}

}  // namespace

std::string PngBytes(int w, int h) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  PutBe32(ihdr, static_cast<uint32_t>(w));
  PutBe32(ihdr, static_cast<uint32_t>(h));
  // The explicit length 5 is needed because the text contains zero bytes, at which a plain C
  // string would end.
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  PutChunk(png, "IHDR", ihdr);

  // Raw rows (filter byte 0, then transparent pixels) in stored deflate blocks.
  const std::string raw(static_cast<size_t>(h) * (1 + 4 * static_cast<size_t>(w)), '\0');
  std::string z = "\x78\x01";
  size_t at = 0;
  // A stored block holds at most 65535 bytes, so bigger pictures need several: 200 x 100 gives 100
  // * 801 = 80100 raw bytes, split into 65535 and 14565. Each block has a last-block flag, its
  // length and the inverted length, low byte first; the 5 raw bytes of a 1 x 1 picture get the
  // header 01 05 00 FA FF. The loop tests at its end, so even empty data gets its one final block.
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    const bool last = at + n == raw.size();
    z += static_cast<char>(last ? 1 : 0);
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, at, n);
    at += n;
  } while (at < raw.size());
  // Adler-32 over the uncompressed rows, which closes the zlib stream. With all bytes 0, a stays 1
  // and b grows by 1 per byte, so 5 bytes give 0x00050001.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  PutBe32(z, (b << 16) | a);
  PutChunk(png, "IDAT", z);
  PutChunk(png, "IEND", "");
  return png;
}

LevelSource& LevelSource::Item(int32_t tip, int32_t x, int32_t y, int32_t id, std::string name,
                               uint8_t hide) {
  // The 1 is the extra flag: it makes Body write id, hide and name after the position. Returning
  // the object lets calls be chained.
  items.push_back({tip, x, y, 1, id, hide, std::move(name)});
  return *this;
}

LevelSource& LevelSource::Zone(int32_t tip, int32_t x, int32_t y, int32_t id) {
  zones.push_back({tip, x, y, id});
  return *this;
}

// Fields carry no tags, so their order and widths are the format: a field added, dropped or moved
// here shifts everything the reader takes after it. Lists are preceded by their count.
pf::Bytes LevelSource::Body() const {
  pf::ByteWriter w;
  w.WriteI32(static_cast<int32_t>(scripts.size()));
  for (const auto& s : scripts)
    for (size_t i = 0; i < 25; ++i) w.WriteCountedString(i < s.size() ? s[i] : std::string());
  w.WriteI32(0);
  w.WriteI32(0);
  w.WriteI32(useSet);
  // Slot 0 exists only so that the index equals the slot number; it is not written.
  for (int slot = 1; slot <= 5; ++slot) {
    w.WriteI32(slots[slot].ai);
    w.WriteCountedString(slots[slot].picture);
    w.WriteI32(slots[slot].shot);
    w.WriteI32(slots[slot].contact);
    w.WriteI32(slots[slot].hp);
  }
  w.WriteI32(static_cast<int32_t>(backs.size()));
  for (const auto& t : backs) {
    w.WriteI32(t.tip);
    w.WriteI32(t.x);
    w.WriteI32(t.y);
  }
  w.WriteI32(static_cast<int32_t>(walls.size()));
  for (const auto& t : walls) {
    w.WriteI32(t.tip);
    w.WriteI32(t.x);
    w.WriteI32(t.y);
    w.WriteU8(t.extra);
    if (t.extra == 1) {
      w.WriteI32(t.pro);
      w.WriteU8(t.hide);
      w.WriteCountedString(t.name);
    }
  }
  w.WriteI32(static_cast<int32_t>(items.size()));
  for (const auto& t : items) {
    w.WriteI32(t.tip);
    w.WriteI32(t.x);
    w.WriteI32(t.y);
    w.WriteU8(t.extra);
    if (t.extra == 1) {
      w.WriteI32(t.id);
      w.WriteU8(t.hide);
      w.WriteCountedString(t.name);
    }
  }
  w.WriteI32(static_cast<int32_t>(zones.size()));
  for (const auto& z : zones) {
    w.WriteI32(z.tip);
    w.WriteI32(z.x);
    w.WriteI32(z.y);
    w.WriteI32(z.id);
  }
  w.WriteI32(static_cast<int32_t>(enemies.size()));
  for (const auto& e : enemies) {
    w.WriteI32(e.tip);
    w.WriteI32(e.x);
    w.WriteI32(e.y);
  }
  w.WriteI32(static_cast<int32_t>(areas.size()));
  // Without areas the file body ends at the count 0, with no top or width after it.
  if (!areas.empty()) {
    w.WriteI32(areaTop);
    w.WriteI32(areaWidth);
    for (const auto& name : areas) w.WriteLine(name);
  }
  return w.Data();
}

pf::Bytes LevelSource::File() const {
  pf::Bytes file = Body();
  AppendTrailer(file);
  return file;
}

void WorldTest::SetUp() {
  StartHeadlessPlatform();
  pf::headless::Reset();
  pf::headless::SetPollHook(nullptr);
  pf::UseManualClock(true);
  pf::SetManualTime(1000);
  pf::SetGameFolder(folder_.path());
  ResetGameState();
  pf::SeedRnd(12345);
  // Cleared after the resets, so a test sees only what it causes itself.
  pf::headless::ClearRecording();
  WorldTable[0] = {"main", "main-id"};
  CurrentWorld = 0;
  // Touch boxes of fixed sizes, so overlaps in the tests are plain sums.
  HeroCollisionImage = pf::CreatePicture(40, 60);
  RectBoxImage = pf::CreatePicture(50, 50);
  SensorImage = pf::CreatePicture(20, 20);
  LoadBarImage = pf::CreatePicture(20, 80, 10);
  // The second line repeats the id that WorldTable holds for world 0; change both together.
  Write("world/main/data.pak", "0\nmain-id\n");
}

void WorldTest::TearDown() {
  ResetGameState();
  // The pictures are globals, so they are let go here and do not reach the next test.
  HeroCollisionImage = nullptr;
  RectBoxImage = nullptr;
  SensorImage = nullptr;
  LoadBarImage = nullptr;
  pf::headless::Reset();
  pf::SetGameFolder(std::filesystem::current_path().string());
}

void WorldTest::Write(const std::string& relative, const std::string& contents) const {
  folder_.Write(relative, contents);
}

void WorldTest::Write(const std::string& relative, const pf::Bytes& contents) const {
  // Built from the iterator range, so zero bytes inside the contents are kept.
  folder_.Write(relative, std::string(contents.begin(), contents.end()));
}

void WorldTest::WritePng(const std::string& relative, int w, int h) const {
  Write(relative, PngBytes(w, h));
}

void WorldTest::WriteLevel(int32_t n, const LevelSource& level) const {
  Write("world/main/level/" + std::to_string(n) + ".lvl", level.File());
}

}  // namespace testsupport
