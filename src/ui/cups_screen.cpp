/*
 * Draws the cups screen and handles its input, one frame per call of UpdateCupsScreen. The call
 * draws the grid, lets a held mouse button choose a cup, shows that cup's panel through
 * DrawCupSkills, then draws the two buttons and changes the screen on Esc, Enter or a click.
 * FadeCounter carries the chosen cup and MenuCursor the chosen button from one call to the next.
 * DescribeSkillLine turns the lines of a cup file into panel text with the kSkills table.
 */
#include "ui/cups_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/font_text.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/sound.h"
#include "frame/text_sets.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "script/runners.h"
#include "ui/menu_common.h"
#include "ui/menus.h"
#include "ui/statistics_room.h"

namespace {

constexpr int kVkEnter = 13, kVkEsc = 27, kVkLeft = 37, kVkRight = 39;

float D(float v) { return DesignToScreen(v); }

// A skill line's first six characters, the "pro" line that describes it and
// whether the line's value goes in front.
struct SkillText {
  const char* prefix;
  int32_t line;
  bool withValue;
};
// Each prefix must be exactly six characters, since it is compared with the first six of the line.
// "ninja " includes its blank: "ninja 1" matches, a bare "ninja" does not.
constexpr std::array<SkillText, 10> kSkills = {{
    {"d-jump", 2, false},
    {"max-ox", 3, true},
    {"shield", 4, true},
    {"kung-f", 5, true},
    {"eye-sk", 8, false},
    {"mich-s", 9, true},
    {"mich-j", 10, true},
    {"chi-sk", 11, false},
    {"ninja ", 12, false},
    {"fall-m", 13, false},
}};

// The buttons' points on the screen: 0 back, 1 the magic room.
int32_t ButtonX(int32_t button) { return DesignPixels(button == 0 ? 505.0f : 750.0f); }
// The points have to agree with those where UpdateCupsScreen draws the two labels (505 and 750
// across, 670 down); moving a label means changing both places.
bool PointerOnCupsButton(int32_t button) {
  return IsPointerOnButton(ButtonX(button), DesignPixels(670.0f)) == 1;
}

}  // namespace

std::string GetSkillValueText(const std::string& line) {
  // Cuts at the first blank only: "max-oxid 20" gives "20 ", and later blanks stay in the value.
  // The blank at the end separates the value from the text that follows.
  const size_t blank = line.find(' ');
  if (blank == std::string::npos) return line + " ";
  return line.substr(blank + 1) + " ";
}

std::string DescribeSkillLine(const std::string& line) {
  const std::string prefix = line.substr(0, 6);
  for (const SkillText& s : kSkills) {
    if (prefix != s.prefix) continue;
    const std::string text = GetText(s.line, "pro");
    return s.withValue ? GetSkillValueText(line) + text : text;
  }
  return line;
}

int32_t DrawCupSkills(int32_t cup) {
  SetDesignScale(1.0f);
  pf::SetColor(255, 0, 200);
  if (cup == 0) {
    SetDesignScale(0.55f);
    pf::SetColor(0, 0, 0);
    DrawFontText(6, "pro", D(235.0f), D(250.0f), DesignPixels(13.0f), 1);
    DrawFontText(7, "pro", D(235.0f), D(290.0f), DesignPixels(13.0f), 0);
  } else {
    DrawFontText(cup, "rare", D(235.0f), D(190.0f), DesignPixels(21.0f), 1);
    SetDesignScale(0.55f);
    pf::SetColor(0, 0, 0);
    DrawFontText(1, "pro", D(235.0f), D(250.0f), DesignPixels(13.0f), 0);
    // The lines sway together, by up to 10 design units.
    const float w = pf::SinD(0.3f * static_cast<float>(pf::MilliSecs()));
    pf::SetColor(0, 0, 255);
    // An owned cup without a file shows its name and the heading only.
    const std::optional<std::vector<std::string>> lines = ReadCupFileLines(cup);
    const size_t count = lines ? lines->size() : 0;
    for (size_t k = 1; k <= count; ++k) {
      // Lines are 25 design units apart below the heading: the first at 315, the second at 340.
      const float y = 25.0f * static_cast<float>(k) + 290.0f;
      DrawFontText(0, DescribeSkillLine((*lines)[k - 1]), D(235.0f + 10.0f * w), D(y),
                   DesignPixels(13.0f), 0);
    }
  }
  // Both panels leave the state as they found it, so the cups drawn after
  // the panel keep their colour and size.
  SetDesignScale(1.0f);
  pf::SetColor(255, 255, 255);
  return 0;
}

int32_t UpdateCupsScreen() {
  pf::SetColor(255, 255, 255);
  SetDesignScale(1.0f);
  pf::DrawPicture(MagicPicture, D(512.0f), D(384.0f));
  // On this screen the fade counter holds the selected cup (0: none).
  FadeCounter = std::clamp(FadeCounter, 0, 25);

  for (int32_t n = 1; n <= 25; ++n) {
    // Cups count from 1 and fill the grid row by row: cup 7 has r = 1 and c = 1, so its centre is
    // at 645, 314 in design units.
    const int32_t r = (n - 1) / 5, c = (n - 1) % 5;
    const int32_t cx = DesignPixels(static_cast<float>(575 + 70 * c));
    const int32_t cy = DesignPixels(static_cast<float>(250 + 64 * r));
    const bool owned = Cups[static_cast<size_t>(n)] != 0;
    const pf::Picture* picture = ElementAt(CupImages, n);
    // An owned cup without a loaded picture shows ColonImage like one not owned, but its panel
    // below is still that of an owned cup.
    const bool shown = owned && picture != nullptr && *picture;
    pf::DrawPicture(shown ? *picture : ColonImage, static_cast<float>(cx), static_cast<float>(cy));
    // Tests the held button, not a fresh click, so dragging across the grid changes the choice
    // from cup to cup. The comparison with FadeCounter limits the sound to real changes, and the
    // choice stays after release.
    if (pf::MouseDown(1)) {
      // The areas are 68 by 63 design units on a grid step of 70 by 64, so neighbouring cups do
      // not overlap.
      const float half = 34.0f * UIScale;
      const int32_t left = pf::ToInt(static_cast<float>(cx) - half);
      const int32_t top = pf::ToInt(static_cast<float>(cy) - half);
      if (IsPointInRect(pf::MouseX(), pf::MouseY(), left, top, DesignPixels(68.0f),
                        DesignPixels(63.0f)) == 1 &&
          FadeCounter != n) {
        FadeCounter = n;
        PlaySfx("touch", 0);
      }
    }
    // Tested after the mouse, so a cup chosen in this pass gets its marker and panel in the same
    // frame.
    if (FadeCounter == n) {
      pf::DrawPicture(PhotoImage, static_cast<float>(cx), static_cast<float>(cy));
      DrawCupSkills(owned ? n : 0);
    }
  }

  // The test of MenuCursor makes a held key act once: after the move the condition is false, and
  // the sound does not repeat.
  if (pf::KeyDown(kVkLeft) && MenuCursor == 1) {
    MenuCursor = 0;
    PlaySfx("list", 0);
  }
  if (pf::KeyDown(kVkRight) && MenuCursor == 0) {
    MenuCursor = 1;
    PlaySfx("list", 0);
  }

  SetMenuItemColor(0, MenuCursor, 0, 75, 255);
  DrawFontText(6, "title", D(505.0f), D(670.0f), DesignPixels(19.0f), 0);
  SetMenuItemColor(1, MenuCursor, 1, 75, 255);
  DrawFontText(3, "magic", D(750.0f), D(670.0f), DesignPixels(16.0f), 0);
  pf::SetColor(255, 0, 0);
  DrawFontText(1, "magic", D(720.0f), D(185.0f), DesignPixels(23.0f), 1);
  SetDesignScale(0.5f);
  DrawFontText(2, "magic", D(720.0f), D(550.0f), DesignPixels(12.0f), 0);

  // The pointer moves the cursor only in input mode 1; in another mode a pointer resting on a
  // button does not undo the arrow keys.
  if (InputMode == 1) {
    for (int32_t button = 0; button <= 1; ++button) {
      if (PointerOnCupsButton(button) && MenuCursor != button) {
        MenuCursor = button;
        PlaySfx("list", 0);
      }
    }
  }

  // There is no return here, so the rest of the frame is still drawn and Enter or a click is still
  // handled after Esc.
  if (pf::KeyHit(kVkEsc)) SetScreen("pretitle");

  // Enter wins over a click of the same frame; a click acts only on the
  // button under the pointer.
  const bool click = pf::MouseHit(1) != 0;
  const bool enter = pf::KeyHit(kVkEnter) != 0;
  if ((enter || click) && (MenuCursor == 0 || MenuCursor == 1)) {
    if (enter || PointerOnCupsButton(MenuCursor)) {
      PlaySfx("select", 0);
      SetScreen(MenuCursor == 0 ? "pretitle" : "mroom");
    }
  }

  pf::SetColor(255, 255, 255);
  // Nothing in this function sets a chosen cup back to 0, so after a choice the scores stay away
  // until FadeCounter is changed elsewhere.
  if (FadeCounter == 0) DrawHighScores();
  DrawMenuPointer();
  return 0;
}
