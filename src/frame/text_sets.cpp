#include "frame/text_sets.h"

#include <memory>
#include <optional>

#include "frame/game_state.h"
#include "platform/files.h"
#include "platform/stream.h"

namespace {

constexpr int32_t kLines = 30;

// A missing or unreadable file reads as an empty one.
pf::ByteReader OpenText(const std::string& path) {
  std::optional<pf::Bytes> bytes = pf::ReadWholeFile(path);
  return bytes ? pf::ByteReader(std::move(*bytes)) : pf::ByteReader();
}

// Set names come from a data file and become part of a path: a name that
// could reach outside the folder of its index reads no set file.
bool SafeSetName(const std::string& name) {
  return name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

// Reads the index in folder (ending in a backslash) and every set it names,
// appending one record per index line.
template <typename Set>
void ReadTextSets(const std::string& folder, ObjectList<Set>& sets) {
  pf::ByteReader index = OpenText(folder + "id.sss");
  while (!index.Eof()) {
    auto set = std::make_shared<Set>();
    set->name = index.ReadLine();
    sets.Append(set);
    if (!SafeSetName(set->name)) continue;
    pf::ByteReader lines = OpenText(folder + set->name + ".sss");
    lines.ReadLine();  // the heading
    for (int32_t i = 1; i <= kLines && !lines.Eof(); ++i)
      set->mass[static_cast<size_t>(i)] = lines.ReadLine();
  }
}

template <typename Set>
std::string FindLine(ObjectList<Set>& sets, const std::string& name, int32_t line) {
  for (const auto& set : sets)
    if (set->name == name) return set->mass[static_cast<size_t>(line)];
  return std::string();
}

}  // namespace

int32_t LoadGameTexts() {
  ReadTextSets("lang\\", GameTextSets);
  return 0;
}

int32_t LoadWorldTexts() {
  for (const auto& set : WorldTextSets) {
    for (std::string& line : set->mass) line.clear();
    WorldTextSets.Remove(set);
  }
  if (const auto* row = ElementAt(WorldTable, CurrentWorld))
    ReadTextSets("world\\" + (*row)[0] + "\\lang\\", WorldTextSets);
  return 0;
}

std::string GetText(int32_t index, const std::string& setName) {
  if (index == 0) return setName;
  if (index >= 1 && index <= kLines) return FindLine(GameTextSets, setName, index);
  if (index <= -1 && index >= -kLines) return FindLine(WorldTextSets, setName, -index);
  return std::string();
}
