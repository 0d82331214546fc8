// The high-score file.
#include <cstddef>
#include <cstdint>

#include "support.h"
#include "world/high_scores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  // The insert runs on whatever table the load has just left behind, whether the file was accepted
  // or refused.
  for (const pf::Bytes& file : {fuzz::AsIs(data, size), fuzz::WithTrailer(data, size)}) {
    fuzz::WriteUserFile("save\\HiScore.dat", file);
    LoadHighScores();
    InsertHighScore(5000);
  }
  return 0;
}
