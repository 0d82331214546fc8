/*
 * Turns recorded draw calls into text, one line a call, and checks that text against a stored file
 * or rewrites the file. Numbers pass through one short format on the way out, so the comparison is
 * plain string equality with no tolerance of its own.
 */
#include "support/golden_draws.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace testsupport {

namespace hl = pf::headless;

namespace {

const char* KindName(hl::DrawKind k) {
  switch (k) {
    case hl::DrawKind::Picture: return "picture";
    case hl::DrawKind::PictureRect: return "rect-picture";
    case hl::DrawKind::Tile: return "tile";
    case hl::DrawKind::Rect: return "rect";
    case hl::DrawKind::Text: return "text";
    case hl::DrawKind::Cls: return "cls";
  }
  return "?";
}

// Short, exact enough for float32 drawing values.
std::string Num(float v) {
  // Six significant digits hide float32 noise: 0.1f gives 0.1 and 927.75 stays whole, but 1234567
  // becomes 1.23457e+06, so differences beyond the sixth digit go unseen.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(v));
  return buf;
}

// A newline at the end adds no empty line, so texts that differ only in that compare equal. Blank
// lines in the middle are kept and count.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

}  // namespace

std::string DrawCallLines(const std::vector<hl::DrawCall>& calls, const PictureNames& names) {
  std::ostringstream out;
  for (const hl::DrawCall& c : calls) {
    std::string source = c.Source();
    if (auto it = names.find(c.picture.get()); it != names.end()) source = it->second;
    // Text calls show their quoted text in place of a name or source, so an empty text prints as
    // two quotes and not as "-".
    if (c.kind == hl::DrawKind::Text) source = "\"" + c.text + "\"";
    if (source.empty()) source = "-";
    out << KindName(c.kind) << ' ' << source << " f" << c.frame << " at " << Num(c.x) << ','
        << Num(c.y) << " size " << Num(c.w) << 'x' << Num(c.h) << " scale " << Num(c.scaleX) << ','
        << Num(c.scaleY) << " rot " << Num(c.rotation) << " rgb " << c.r << ',' << c.g << ','
        << c.b << " alpha " << Num(c.alpha) << '\n';
  }
  return out.str();
}

void ExpectGoldenFile(const std::filesystem::path& file, const std::string& text) {
  const char* update = std::getenv("VORLEN_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    std::printf("wrote %s\n", file.string().c_str());
    return;
  }
  std::ifstream in(file, std::ios::binary);
  // A fatal failure leaves only this function; the calling test carries on.
  ASSERT_TRUE(in.good()) << "no " << file << "; run with VORLEN_UPDATE_GOLDEN=1";
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<std::string> want = Lines(expected);
  const std::vector<std::string> got = Lines(text);
  int shown = 0;
  for (size_t i = 0; (i < want.size() || i < got.size()) && shown < 20; ++i) {
    const std::string g = i < got.size() ? got[i] : "(none)";
    const std::string w = i < want.size() ? want[i] : "(none)";
    if (g != w) {
      ++shown;
      ADD_FAILURE() << file.filename() << " line " << i + 1 << "\n  got:  " << g
                    << "\n  want: " << w;
    }
  }
}

}  // namespace testsupport
