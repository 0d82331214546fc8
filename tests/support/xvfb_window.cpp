/*
 * Prepares a player folder whose options ask for a window, and reads that window back as pixels
 * for the tests to examine.
 */
#include "support/xvfb_window.h"

#include <array>
#include <cstdlib>
#include <string>

#include "platform/gfx.h"
#include "platform/stream.h"
#include "world/options_file.h"

namespace testsupport {

void UseWindowedPlayerFolder(const TempFolder& folder) {
  // Changes the environment of the whole process, so call this before the game looks up its
  // folder.
  setenv("APPDATA", folder.path().c_str(), 1);
  std::array<int32_t, 14> options = kDefaultOptions;
  options[2] = 0;  // full screen off
  pf::ByteWriter out;
  for (int32_t v : options) out.WriteI32(v);
  folder.Write("Drennic/Vorlen QXR/options.dat", std::string(out.Data().begin(), out.Data().end()));
}

std::vector<uint32_t> ReadWholeWindow() {
  std::vector<uint32_t> px = pf::ReadWindowPixels();
  const size_t whole = static_cast<size_t>(pf::DisplayWidth()) * static_cast<size_t>(pf::DisplayHeight());
  // A zero display size counts as unreadable too.
  if (px.size() != whole || whole == 0) px.clear();
  return px;
}

}  // namespace testsupport
