// The asset generator: groups of pictures and sounds, each drawn by code and
// written into a Sink. Paths are relative to the output folder:
// "embedded/<draw|use|subj|sound|music>/<file>" for the files built into the
// program, "game/<...>" for the plain files of the game folder.
#pragma once
#include <string>
#include <vector>

#include "output.h"

namespace ag {

struct Group {
  const char* name;
  void (*build)(Sink&);
};

const std::vector<Group>& Groups();
// Runs every group (or only those named) into a fresh sink.
Sink GenerateAll();
Sink GenerateGroups(const std::vector<std::string>& names);

// Group builders, one file each.
void BuildFonts(Sink& s);
void BuildHero(Sink& s);
void BuildEffects(Sink& s);
void BuildHud(Sink& s);
void BuildScreens(Sink& s);
void BuildUseObjects(Sink& s);
void BuildWorld(Sink& s);
void BuildCellarMonsters(Sink& s);  // the Old Cellar's own monsters, part of the world
// Lake Road and the Depot (art_lake.cpp), called by BuildWorld.
void BuildLakeArt(Sink& s);
void BuildRidgeArt(Sink& s);  // the monsters of Meadow Path and Windy Ridge, within BuildWorld
void BuildFrontFiles(Sink& s);  // qkdata, logos, cups
void BuildSounds(Sink& s);
void BuildMusic(Sink& s);

}  // namespace ag
