// Set-up for the tests of the save slots, the score table, the text sets, the
// font text and the sounds: the clean game of GameTest (headless platform,
// manual clock, temporary game and per-user folders) with no slot selected.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/files.h"
#include "support/game_fixture.h"

namespace testsupport {

class SavesTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh game state over the same folders (as at start-up).
  void ResetState();

  // A file of the game folder (relative, slashes) with that content.
  void WriteGameFile(const std::string& relative, const std::string& contents) const {
    gameFolder.Write(relative, contents);
  }
  // The real path of a path under the per-user folder ("save/save 1/save 0").
  std::string UserPath(const std::string& relative) const;
  std::optional<pf::Bytes> LoadUserFile(const std::string& relative) const;
  void WriteUserFile(const std::string& relative, const pf::Bytes& contents) const;
};

// The body followed by its integrity trailer: the file size and the 32-bit
// wrapping sum of position times byte, each as a 64-bit little-endian value.
pf::Bytes WithTrailer(pf::Bytes body);

// Loads Sounds[1..44] and MusicTracks[0..1] from embedded test sounds named as
// the game's ("sound\jump.ogg", "music\logo.ogg").
void LoadTestSounds();
// A looping test sound under that embedded name in MusicTracks[track].
void LoadTestMusic(int track, const std::string& name);

// Channels started (played or cued) for that source, as the sound log shows.
int StartedChannels(const std::string& source);
// Whether that source's channel was left paused by the last call that started,
// paused or resumed it.
bool LastLeftPaused(const std::string& source);

}  // namespace testsupport
