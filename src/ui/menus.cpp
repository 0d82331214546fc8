/*
 * Draws the title and pause menus and carries out the chosen item, one frame per call. Both menus
 * keep their selection in MenuCursor: the pointer sets it when it is over an item, otherwise Up
 * and Down move it, and a click or a confirm key passes it to the menu's activate function. That
 * function switches the screen, loads or saves. DrawPretitle is the fly-in before the title and
 * takes no input; its positions, like the title's, depend on FadeCounter and come to rest at 0.
 */
#include "ui/menus.h"

#include <string>

#include "frame/builtin_images.h"
#include "frame/font_text.h"
#include "frame/game_state.h"
#include "frame/input_utils.h"
#include "frame/screens.h"
#include "frame/sound.h"
#include "frame/text_sets.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "ui/dialogs.h"
#include "ui/logo.h"
#include "ui/menu_common.h"
#include "world/level_file.h"
#include "world/options_file.h"
#include "world/save_slots.h"

namespace {

constexpr int kVkEnter = 13, kVkSpace = 32, kVkUp = 38, kVkDown = 40;

float D(float v) { return DesignToScreen(v); }

// Up and Down move the selection by one, wrapping within 1..last.
void MoveCursorByKeys(int32_t last) {
  // The wrap also repairs a cursor left by a longer menu: 4 from the title becomes 1 in the pause
  // menu with its three items.
  if (pf::KeyHit(kVkUp)) --MenuCursor;
  if (pf::KeyHit(kVkDown)) ++MenuCursor;
  if (MenuCursor < 1) MenuCursor = last;
  if (MenuCursor > last) MenuCursor = 1;
}

// Space and Enter are both read every frame, so neither waits for a later one.
bool ConfirmKeyHit() {
  const bool space = pf::KeyHit(kVkSpace) != 0;
  const bool enter = pf::KeyHit(kVkEnter) != 0;
  return space || enter;
}

// --- Title -------------------------------------------------------------------

// Title item i's hit rectangle: its corner in design pixels, its size in
// screen pixels (220 x 30 at every scale, so at small scales they overlap).
bool PointerOnTitleItem(int32_t i) {
  // At UIScale 1 item 1 starts at y 399 and the next at 431, which leaves a small gap. At 0.5 they
  // start at 199 and 215, so rectangles 30 high overlap.
  return IsPointInRect(pf::MouseX(), pf::MouseY(), DesignPixels(420.0f),
                       DesignPixels(static_cast<float>(32 * i + 367)), 220, 30) == 1;
}

bool PointerOnNamePanel() {
  return IsPointInRect(pf::MouseX(), pf::MouseY(), DesignPixels(600.0f), DesignPixels(45.0f),
                       DesignPixels(375.0f), DesignPixels(105.0f)) == 1;
}

// Entry 0 of the table is a filler, so that the item numbers 1 to 4 serve as indices. With
// FadeCounter at 50, item 1 stands at x 412 and item 2 at 612; both reach 512 at 0.
struct TitleItem {
  float x, sign, y, scale;
  float spacing;
};
// x moves by sign * 2 * FadeCounter.
constexpr TitleItem kTitleItems[5] = {
    {0, 0, 0, 0, 0},
    {512.0f, -1.0f, 416.0f, 1.2f, 22.0f},
    {512.0f, 1.0f, 453.0f, 0.95f, 19.0f},
    {512.0f, 1.0f, 485.0f, 0.95f, 19.0f},
    {512.0f, -1.0f, 517.0f, 0.95f, 19.0f},
};

void ActivateTitleItem(int32_t item) {
  switch (item) {
    case 1:
      SetScreen("select");
      PlaySfx("select", 0);
      break;
    case 2:
      PlaySfx("select", 0);
      SetScreen("cups");
      break;
    case 3:
      SetScreen("options");
      PlaySfx("select", 0);
      break;
    case 4:
      // Any answer but 1 returns to the menu with nothing saved. On 1, the slot and the options
      // are written before the quit flag is set.
      if (AskYesNo(GetText(2, "other")) == 1) {
        SaveSlot();
        SaveOptions();
        QuitGame = 1;
      }
      break;
    default:
      break;
  }
}

// --- Pause -------------------------------------------------------------------

// Pause item i's rectangle; the pointer must be strictly inside.
bool PointerOnPauseItem(int32_t i) {
  // Item 1 covers y 405 to 435 and item 2 starts at 441, so one pointer position does not match
  // two items.
  return IsMouseInRect(DesignPixels(420.0f), DesignPixels(static_cast<float>(36 * i + 369)),
                       DesignPixels(600.0f), DesignPixels(static_cast<float>(36 * i + 399))) == 1;
}

void ActivatePauseItem(int32_t item) {
  switch (item) {
    case 1:
      SetScreen("game");
      PlaySfx("select", 0);
      break;
    case 2:
      PlaySfx("fall", 0);
      SetScreen("game");
      // A restart: the current level is loaded again by its number, and the slot is not saved.
      LoadLevel(LevelNumber);
      break;
    case 3:
      // Progress is saved before play is left for the title.
      SaveSlot();
      SetScreen("pretitle");
      PlaySfx("select", 0);
      break;
    default:
      break;
  }
}

}  // namespace

int32_t DrawPretitle() {
  const float f = static_cast<float>(FadeCounter);
  SetDesignScale(1.0f);
  SetFadeColor();
  pf::DrawPicture(TitlePicture, D(512.0f), D(384.0f));
  pf::DrawPicture(LogoImage, D(506.0f), D(390.0f - 2.0f * f));
  // The four items fly in along a turning line through item 2; while the
  // spacing is negative their letters run from right to left.
  const int32_t spacing = DesignPixels(20.0f - 0.5f * f);
  for (int32_t i = 1; i <= 4; ++i) {
    // Item 2 gets 0 and stays at (512, 448), while the others turn around it. At FadeCounter 180
    // the line is upright and reversed, with item 1 at y 596 and item 4 at y 152; at 0 the items
    // stand at 416, 448, 480 and 512.
    const float k = static_cast<float>(i - 2);
    const float x = 512.0f + pf::CosD(0.5f * f) * f * k;
    const float y = static_cast<float>(32 * i + 384) - pf::SinD(0.5f * f) * f * k;
    DrawFontText(i + 2, "title", D(x), D(y), spacing, 0);
  }
  pf::SetColor(255, 255, 255);
  DrawMenuPointer();
  return 0;
}

int32_t UpdateTitleMenu() {
  SetDesignScale(1.0f);
  pf::SetColor(255, 255, 255);
  pf::DrawPicture(TitlePicture, D(512.0f), D(384.0f));
  pf::SetAlpha(0.5f);
  pf::DrawPicture(TalkImage, D(800.0f), D(100.0f));
  pf::SetAlpha(1.0f);
  pf::SetColor(255, 0, 0);
  SetDesignScale(0.9f);
  DrawFontText(0, GetText(1, "title") + PlayerName, D(795.0f), D(80.0f), DesignPixels(16.0f), 1);
  SetDesignScale(0.75f);
  pf::SetColor(0, 255, 0);
  DrawFontText(2, "title", D(795.0f), D(120.0f), DesignPixels(13.0f), 0);
  SetDesignScale(1.0f);
  pf::SetColor(255, 255, 255);
  pf::DrawPicture(LogoImage, D(506.0f), D(395.0f));

  // Kept so that a change by pointer or by key plays the "list" sound once, further down.
  const int32_t before = MenuCursor;
  bool hovered = false;
  if (InputMode == 1) {
    for (int32_t i = 1; i <= 4; ++i) {
      if (PointerOnTitleItem(i)) {
        MenuCursor = i;  // a later item wins where they overlap
        hovered = true;
      }
    }
  }
  // A pointer resting on an item holds the selection; the arrow keys work once it is elsewhere.
  if (!hovered) MoveCursorByKeys(4);

  pf::SetAlpha(0.5f);
  pf::SetScale(0.64f * UIScale, 0.37f * UIScale);
  pf::DrawPicture(TalkImage, D(521.0f), D(415.0f));
  pf::SetAlpha(1.0f);
  const float f = static_cast<float>(FadeCounter);
  for (int32_t i = 1; i <= 4; ++i) {
    const TitleItem& item = kTitleItems[i];
    const bool selected = i == MenuCursor;
    if (selected)
      pf::SetColor(255, 0, 175);
    else if (i == 1)
      pf::SetColor(0, 255, 0);
    else
      pf::SetColor(255, 255, 55);
    SetDesignScale(item.scale);
    DrawFontText(i + 2, "title", D(item.x + item.sign * 2.0f * f), D(item.y),
                 DesignPixels(item.spacing), selected ? 1 : 0);
  }

  if (pf::MouseHit(1)) {
    // The pointer is tested again because the cursor may have been set by keys, and a click
    // elsewhere must not start that item.
    if (MenuCursor >= 1 && MenuCursor <= 4 && PointerOnTitleItem(MenuCursor))
      ActivateTitleItem(MenuCursor);
    if (PointerOnNamePanel()) SetScreen("preplayers");
  }
  if (MenuCursor != before) PlaySfx("list", 0);
  // The confirm keys need no pointer test and act on the current selection.
  if (ConfirmKeyHit()) ActivateTitleItem(MenuCursor);
  pf::SetColor(255, 255, 255);
  DrawWebButton(DesignPixels(120.0f), DesignPixels(700.0f));
  DrawMenuPointer();
  return 0;
}

int32_t UpdatePauseMenu() {
  // Nothing is cleared here, so whatever was drawn earlier in the frame stays visible behind the
  // menu.
  pf::SetColor(255, 255, 255);
  SetDesignScale(1.0f);
  pf::DrawPicture(LogoImage, D(506.0f), D(400.0f));

  const int32_t before = MenuCursor;
  bool hovered = false;
  if (InputMode == 1) {
    for (int32_t i = 1; i <= 3; ++i) {
      if (PointerOnPauseItem(i)) {
        MenuCursor = i;
        hovered = true;
      }
    }
  }
  if (!hovered) MoveCursorByKeys(3);

  struct PauseItem {
    int32_t line;
    const char* set;
    float spacing;
  };
  // Entry 0 is again a filler; the third item borrows its text from the title set.
  constexpr PauseItem kItems[4] = {{0, "", 0}, {1, "menu", 20.0f}, {2, "menu", 20.0f},
                                   {6, "title", 18.0f}};
  SetDesignScale(1.0f);
  for (int32_t i = 1; i <= 3; ++i) {
    if (i == MenuCursor)
      pf::SetColor(255, 0, 175);
    else
      pf::SetColor(255, 255, 55);
    DrawFontText(kItems[i].line, kItems[i].set, D(512.0f), D(static_cast<float>(36 * i + 384)),
                 DesignPixels(kItems[i].spacing), 0);
  }

  if (pf::MouseHit(1) && MenuCursor >= 1 && MenuCursor <= 3 && PointerOnPauseItem(MenuCursor))
    ActivatePauseItem(MenuCursor);
  if (ConfirmKeyHit()) ActivatePauseItem(MenuCursor);
  if (MenuCursor != before) PlaySfx("list", 0);
  DrawMenuPointer();
  // Leaves the plain scale for whatever is drawn next.
  pf::SetScale(1.0f, 1.0f);
  return 0;
}

