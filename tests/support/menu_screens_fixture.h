// Set-up for the tests of the profile, options, cups and statistics-room
// screens: the menu set-up of MenuTest with the pictures of these screens,
// their text sets, scripted taps and a way to write a player's slot.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "support/menu_fixture.h"

namespace testsupport {

class MenuScreensTest : public MenuTest {
 protected:
  void SetUp() override;

  // A key press and release seen by the next poll only as a hit.
  static void TapKey(int vk);
  // A left (or other) click at the pointer's place, seen as a hit.
  static void TapButton(int button = 1);
  // The button pressed at the pointer's place and kept held, or released.
  static void HoldButton(int button, bool down);

  // Writes slot n's four copies with that player name (and the cups given),
  // as a save of that slot would; the current slot is left as it was.
  void WriteSlot(int n, const std::string& name, const std::vector<int>& cups = {});

  // A line of a game text set, made when missing.
  static void SetTextLine(const std::string& set, int line, const std::string& text);

  // The colour of a drawn text or call, as {r, g, b}.
  static std::vector<int> Rgb(const DrawnText& t) { return {t.r, t.g, t.b}; }
  static std::vector<int> Rgb(const pf::headless::DrawCall& c) { return {c.r, c.g, c.b}; }

  // Moves the manual clock on by more than every sound's repeat guard.
  static void PastSoundGuards();
};

}  // namespace testsupport
