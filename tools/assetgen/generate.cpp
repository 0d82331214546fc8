#include "generate.h"

namespace ag {

const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = {
      {"fonts", BuildFonts},       {"hero", BuildHero},       {"effects", BuildEffects},
      {"hud", BuildHud},           {"screens", BuildScreens}, {"use", BuildUseObjects},
      {"world", BuildWorld},       {"front", BuildFrontFiles}, {"sounds", BuildSounds},
      {"music", BuildMusic},
  };
  return groups;
}

Sink GenerateAll() {
  Sink s;
  for (const auto& g : Groups()) g.build(s);
  return s;
}

Sink GenerateGroups(const std::vector<std::string>& names) {
  Sink s;
  for (const auto& g : Groups())
    for (const auto& n : names)
      if (n == g.name) g.build(s);
  return s;
}

}  // namespace ag
