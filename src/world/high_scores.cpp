/*
 * Keeps the ten best scores in memory and in a file. Loading parses into a separate table and
 * copies it over only when the whole file is valid; in other cases the empty rows get defaults and
 * the result is saved at once. Inserting a score changes only the memory, so it lasts beyond the
 * session only if SaveHighScores is called afterwards.
 */
#include "world/high_scores.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "world/trailer.h"

namespace {

// The arrays have one element more than this, so that row numbers from 1 serve as indexes.
constexpr size_t kRows = 10;
constexpr std::array<int32_t, kRows + 1> kDefaultScores = {
    0, 1000000, 500000, 250000, 100000, 50000, 25000, 10000, 5000, 2500, 1000};

std::string ScoreFilePath() { return AppDataDir + "save\\HiScore.dat"; }

// --- The score file ---------------------------------------------------------

struct ScoreTable {
  std::array<std::string, kRows + 1> names;
  std::array<int32_t, kRows + 1> values{};
};

// Ten rows of a counted name (one 1251 byte a character) and a 64-bit score
// of which the low 32 bits count; read completely before anything is used.
std::optional<ScoreTable> ParseScoreFile(const pf::Bytes& file) {
  // Comes first because the subtraction below needs a file of at least kTrailerSize bytes.
  if (CheckTrailerBytes(file) != TrailerCheck::Valid) return std::nullopt;
  pf::ByteReader in(file.data(), file.size() - kTrailerSize);
  ScoreTable t;
  for (size_t r = 1; r <= kRows; ++r) {
    t.names[r] = in.ReadCountedString();
    // A stored 4294967301, which is 2^32 + 5, is read as 5. Negative scores survive the round
    // trip.
    t.values[r] = static_cast<int32_t>(static_cast<uint32_t>(in.ReadI64()));
  }
  // One test after the loop is enough, since the reader remembers an earlier failure.
  if (in.Failed()) return std::nullopt;
  return t;
}

}  // namespace

int32_t LoadHighScores() {
  const std::string path = ScoreFilePath();
  std::optional<ScoreTable> table;
  if (pf::GetFileType(path) == pf::FileType::File) {
    if (std::optional<pf::Bytes> bytes = pf::ReadWholeFile(path)) table = ParseScoreFile(*bytes);
  }
  if (!table) return FillDefaultHighScores();
  for (size_t r = 1; r <= kRows; ++r) {
    HiScoreNames[r] = table->names[r];
    HiScoreValues[r] = table->values[r];
  }
  return 0;
}

int32_t SaveHighScores() {
  pf::ByteWriter out;
  for (size_t r = 1; r <= kRows; ++r) {
    out.WriteCountedString(HiScoreNames[r]);
    out.WriteI64(HiScoreValues[r]);
  }
  // The trailer is added last, when the rows it covers are complete.
  pf::Bytes file = std::move(out.Data());
  AppendTrailer(file);
  const std::string path = ScoreFilePath();
  if (!pf::WriteFileAtomic(path, file))
    std::fprintf(stderr, "Vorlen: could not write %s; the old file is kept\n", path.c_str());
  return 0;
}

int32_t FillDefaultHighScores() {
  // The default rows come from the game text set "score"; without it the
  // rows stay as they are and the table is only written.
  bool haveSet = false;
  for (const auto& set : GameTextSets) {
    if (set->name != "score") continue;
    haveSet = true;
    break;
  }
  for (size_t r = 1; haveSet && r <= kRows; ++r) {
    // A row that has a name keeps its score too, so defaults never replace an entry already in
    // memory.
    if (!HiScoreNames[r].empty()) continue;
    HiScoreNames[r] = GetText(static_cast<int32_t>(r) + 1, "score");
    HiScoreValues[r] = kDefaultScores[r];
  }
  return SaveHighScores();
}

int32_t InsertHighScore(int32_t score) {
  // In the default table 60000 stops at row 5: 50000 moves to row 6 and the 1000 of row 10 drops
  // out.
  size_t row = 1;
  while (row <= kRows && HiScoreValues[row] >= score) ++row;
  if (row > kRows) return 0;
  // Goes from the bottom up so that each row is copied before it is overwritten.
  for (size_t r = kRows; r > row; --r) {
    HiScoreNames[r] = HiScoreNames[r - 1];
    HiScoreValues[r] = HiScoreValues[r - 1];
  }
  HiScoreNames[row] = PlayerName;
  HiScoreValues[row] = score;
  return 0;
}
