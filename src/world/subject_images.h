// The pictures of the level's subjects and monster slots, and the subject
// settings of the level's "init" scripts. The "art" and "init" scripts are
// level scripts whose lines are data.
#pragma once
#include <cstdint>

// Empties the subject picture tables.
int32_t FreeSubjectImages();
// Loads the subject pictures that the level's first "art" script lists.
int32_t LoadSubjectImages();
// Writes the values of every "init" script line into the subjects it names.
int32_t ApplySubjectInit();
// Releases the monster pictures whose slot now names another picture.
int32_t FreeMonsterImages();
// Loads the pictures that the five monster slots name, where they changed.
int32_t LoadMonsterImages();
