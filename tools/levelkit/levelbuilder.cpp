// levelbuilder: turns the text form of a level (or world map) into the game's
// binary file and back.
//
//   levelbuilder build in.txt out.lvl      text form -> level file with trailer
//   levelbuilder dump in.lvl out.txt       level file -> text form
//   levelbuilder build-map in.txt out.dat  text form -> world map file
//   levelbuilder dump-map in.dat out.txt   world map file -> text form
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "levelkit.h"

namespace {

pf::Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw levelkit::Error("cannot open " + path);
  pf::Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw levelkit::Error("cannot read " + path);
  return data;
}

// Writes beside the target and renames over it, so a failed run leaves no
// half-written file behind.
void WriteFile(const std::string& path, const void* data, size_t size) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw levelkit::Error("cannot create " + temp);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.flush();
    if (!out) throw levelkit::Error("cannot write " + temp);
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    throw levelkit::Error("cannot replace " + path);
  }
}

std::string AsText(const pf::Bytes& b) { return std::string(b.begin(), b.end()); }

int Usage() {
  std::fprintf(stderr,
               "usage: levelbuilder build in.txt out.lvl\n"
               "       levelbuilder dump in.lvl out.txt\n"
               "       levelbuilder build-map in.txt out.dat\n"
               "       levelbuilder dump-map in.dat out.txt\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Usage();
  const std::string command = argv[1], in = argv[2], out = argv[3];
  try {
    if (command == "build") {
      const pf::Bytes file = levelkit::CompileLevelText(AsText(ReadFile(in)));
      WriteFile(out, file.data(), file.size());
    } else if (command == "dump") {
      const levelkit::Level level = levelkit::DecodeLevelFile(ReadFile(in));
      if (std::string problem = levelkit::ValidateLevel(level); !problem.empty())
        std::fprintf(stderr, "%s: warning: %s (the text cannot be built back until it is mended)\n", in.c_str(),
                     problem.c_str());
      const std::string text = levelkit::LevelToText(level);
      WriteFile(out, text.data(), text.size());
    } else if (command == "build-map") {
      const pf::Bytes file = levelkit::EncodeWorldMap(levelkit::ParseWorldMapText(AsText(ReadFile(in))));
      WriteFile(out, file.data(), file.size());
    } else if (command == "dump-map") {
      const std::string text = levelkit::WorldMapToText(levelkit::DecodeWorldMap(ReadFile(in)));
      WriteFile(out, text.data(), text.size());
    } else {
      return Usage();
    }
  } catch (const levelkit::Error& e) {
    std::fprintf(stderr, "%s: %s\n", in.c_str(), e.what());
    return 1;
  }
  return 0;
}
