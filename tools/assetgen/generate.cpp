#include "generate.h"

#include <thread>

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
  // Groups are independent: each draws into its own sink on its own thread,
  // and the sinks are joined in group order, so the output never depends on
  // timing.
  const auto& groups = Groups();
  std::vector<Sink> parts(groups.size());
  std::vector<std::thread> threads;
  for (size_t i = 0; i < groups.size(); ++i) threads.emplace_back([&, i] { groups[i].build(parts[i]); });
  for (auto& t : threads) t.join();
  Sink s;
  for (auto& p : parts)
    for (auto& f : p.files) s.files.push_back(std::move(f));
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
