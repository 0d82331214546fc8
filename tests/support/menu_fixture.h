// Set-up for the tests of the menus and dialogs: the clean game of GameTest
// with a 1024 x 768 display (UIScale 1), size-only pictures for every menu
// picture (the font with its 83 glyph frames), test sounds, small text sets
// of the menus' own lines, and queries that read the drawn texts back from
// the glyphs.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/headless.h"
#include "support/game_fixture.h"

namespace testsupport {

// Thrown from a poll when a modal loop under test runs past its poll limit.
struct RunawayLoop {
  int polls = 0;
};

// One text as its glyphs were drawn: letters in lower case, digits and
// punctuation as the font has them, spaces left out.
struct DrawnText {
  std::string text;
  float x = 0, y = 0;  // the first glyph's centre
  int r = 0, g = 0, b = 0;
  float alpha = 1;
  float scale = 1;
};

class MenuTest : public GameTest {
 protected:
  void SetUp() override;

  // Opens the display of resolution 0 (640 x 480), 1 (800 x 600) or 2
  // (1024 x 768) and sets UIScale to match.
  void UseResolution(int index);

  // Calls hook on every poll from now on; a poll past limit (counted from
  // now) throws RunawayLoop, so a loop that never returns fails its test.
  void OnEveryPoll(std::function<void(int poll)> hook, int limit = 600);
  // Polls since the last OnEveryPoll (or the set-up): 0 during the first.
  int PollsSinceStart() const { return pf::headless::PollCount() - firstPoll_; }

  // Puts the pointer at (x, y) now (display pixels) in mouse mode.
  void PointAt(int x, int y);

  // The texts of a frame's glyph draws; a text ends where a non-glyph call,
  // another colour or scale, a line change or a step back to the left comes.
  static std::vector<DrawnText> TextsOf(const std::vector<pf::headless::DrawCall>& frame);
  // The first text that reads text, or nullptr.
  static const DrawnText* FindText(const std::vector<DrawnText>& texts, const std::string& text);
  // The calls of the frame that drew that picture.
  static std::vector<pf::headless::DrawCall> CallsOf(
      const std::vector<pf::headless::DrawCall>& frame, const pf::Picture& picture);
  // The sound files played since the last ClearSoundLog, in order ("list",
  // "wow", ...: the names of the files, not of the effects).
  static std::vector<std::string> SoundsPlayed();

 private:
  int firstPoll_ = 0;
};

// The name of the sound file that the effect of that name plays ("" for none).
std::string SfxFile(const std::string& name);

}  // namespace testsupport
