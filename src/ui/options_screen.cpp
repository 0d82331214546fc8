/*
 * Draws the options screen and then lets input change it, once per call of UpdateOptionsScreen.
 * Pointer and arrow keys settle MenuCursor first, and a click, Space or Enter then hands that item
 * to ActivateOption, which edits the global option variables directly. Because drawing comes
 * before input, a change shows on the next frame. Volume is special: ActivateOption raises
 * HeroGrab, and the end of the frame turns the pointer position into a volume until the mouse
 * button is up. Binding a key or button blocks in RunPrompt, which loops by itself.
 */
#include "ui/options_screen.h"

#include <array>
#include <cmath>
#include <string>

#include "frame/builtin_images.h"
#include "frame/display.h"
#include "frame/font_text.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/sound.h"
#include "frame/text_sets.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "ui/key_glyphs.h"
#include "ui/menu_common.h"
#include "ui/menus.h"
#include "world/options_file.h"

namespace {

constexpr int kVkEnter = 13, kVkEsc = 27, kVkSpace = 32;
constexpr int kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40;
constexpr int kHighestBindableKey = 226;
constexpr int32_t kItems = 14;

float D(float v) { return DesignToScreen(v); }

// The six rows that bind a key or a button: item, label line, label point,
// the row's y, and the option it edits.
struct BindingRow {
  int32_t item, line;
  float labelX, y;
  int32_t* value;
};
std::array<BindingRow, 6> BindingRows() {
  return {{{9, 10, 178.0f, 225.0f, &KeyLeft},
           {10, 11, 185.0f, 250.0f, &KeyRight},
           {11, 12, 178.0f, 275.0f, &KeyJump},
           {12, 13, 170.0f, 300.0f, &KeyUse},
           {13, 15, 178.0f, 385.0f, &MouseJumpButton},
           {14, 16, 170.0f, 410.0f, &MouseUseButton}}};
}

// The hit rectangles of items 1..7 and 9..14 in design units; item 8 is the
// back button, tested by the pointer box.
struct ItemBox {
  int32_t item;
  float x, y, w, h;
};
// A binding box starts 10 units above its row's y and is 20 high, so moving a row in BindingRows
// means moving its box here and its bar in DrawBindings.
constexpr std::array<ItemBox, 13> kBoxes = {{{1, 560, 225, 290, 40},
                                             {2, 560, 290, 290, 30},
                                             {3, 560, 340, 290, 30},
                                             {4, 560, 390, 290, 30},
                                             {5, 560, 430, 290, 30},
                                             {6, 560, 485, 290, 30},
                                             {7, 560, 535, 290, 35},
                                             {9, 240, 215, 75, 20},
                                             {10, 240, 240, 75, 20},
                                             {11, 240, 265, 75, 20},
                                             {12, 240, 290, 75, 20},
                                             {13, 240, 375, 75, 20},
                                             {14, 240, 400, 75, 20}}};

bool PointerInBox(const ItemBox& b) {
  return IsPointInRect(pf::MouseX(), pf::MouseY(), DesignPixels(b.x), DesignPixels(b.y),
                       DesignPixels(b.w), DesignPixels(b.h)) == 1;
}

void DrawOptionLines() {
  pf::SetColor(255, 0, 0);
  DrawFontText(1, "options", D(720.0f), D(185.0f), DesignPixels(23.0f), 1);
  SetDesignScale(0.75f);
  const int32_t sp = DesignPixels(16.0f);
  struct Line {
    int32_t item;
    float x, y;
    int32_t style;
  };
  constexpr Line kLines[] = {{1, 570, 250, 5}, {2, 570, 300, 5}, {3, 570, 350, 5},
                             {4, 570, 400, 5}, {5, 570, 450, 5}, {6, 710, 500, 0}};
  for (const Line& l : kLines) {
    SetMenuItemColor(l.item, MenuCursor, 0, 75, 255);
    DrawFontText(l.item + 1, "options", D(l.x), D(l.y), sp, l.style);
    if (l.item == 4) {
      const std::string size = std::to_string(ScreenWidth) + " " + std::to_string(ScreenHeight);
      DrawFontText(0, size, D(780.0f), D(400.0f), DesignPixels(17.0f), 0);
    }
  }
  SetDesignScale(1.0f);
  SetMenuItemColor(7, MenuCursor, 0, 75, 255);
  DrawFontText(8, "options", D(710.0f), D(550.0f), DesignPixels(20.0f), 0);
}

void DrawBindings() {
  pf::SetColor(255, 0, 0);
  DrawFontText(9, "options", D(230.0f), D(185.0f), DesignPixels(23.0f), 1);
  DrawFontText(14, "options", D(230.0f), D(345.0f), DesignPixels(23.0f), 1);
  SetDesignScale(0.64f);
  pf::SetColor(255, 255, 255);
  for (float y : {225.0f, 250.0f, 275.0f, 300.0f, 385.0f, 410.0f})
    pf::DrawPicture(Bar2Image, D(280.0f), D(y));
  for (const BindingRow& row : BindingRows()) {
    SetDesignScale(0.64f);
    SetMenuItemColor(row.item, MenuCursor, 255, 255, 255);
    DrawFontText(row.line, "options", D(row.labelX), D(row.y), DesignPixels(16.0f), 0);
    SetDesignScale(1.0f);
    pf::DrawPicture(KeyGlyphImage, D(280.0f), D(row.y), GetKeyGlyphFrame(*row.value));
  }
}

void DrawCheckBox(float y, bool ticked) {
  pf::DrawPicture(ButtImage, D(830.0f), D(y));
  if (ticked) pf::DrawPicture(TickImage, D(830.0f), D(y - 5.0f));
}

// The slider's knob is the hero in his rest animation.
void DrawVolumeKnob() {
  SetDesignScale(0.7f);
  pf::SetColor(255, 255, 255);
  if (HeroFrame < 9.0f)
    HeroFrame += 0.15f;
  else
    HeroFrame += 0.075f;
  if (HeroFrame > static_cast<float>(HeroMaxFrame)) HeroFrame = 20.0f;
  int32_t frame = 0;
  if (const auto* row = ElementAt(HeroAnimTable, HeroAct + 1))
    if (const int32_t* f = ElementAt(*row, pf::ToInt(HeroFrame))) frame = *f;
  // Volume 0 to 100 maps to x 730 to 830, centred on the bar at 780; the drag code in
  // UpdateOptionsScreen inverts this and must use the same 730.
  pf::DrawPicture(HeroImage, D(static_cast<float>(MusicVolume) + 730.0f), D(245.0f), frame);
  SetDesignScale(1.0f);
}

void ActivateOption(int32_t item, bool byKey) {
  switch (item) {
    case 1:
      // Keys step the volume: 75 goes to 100, and the next step passes it and wraps to 0. A click
      // leaves the value to the drag code.
      if (byKey) {
        MusicVolume += 25;
        if (MusicVolume > 100) MusicVolume = 0;
      }
      PlaySfx("select", 0);
      // Also set for a key press, so that the end of this frame clamps and applies the new volume.
      HeroGrab = 1;
      break;
    case 2:
      PlaySfx("teleport", 1);
      SoundOn = 1 - SoundOn;
      break;
    case 3:
      FullScreen = 1 - FullScreen;
      OpenGraphics();
      break;
    case 4:
      ++ResolutionIndex;
      if (ResolutionIndex > 2) ResolutionIndex = 0;
      OpenGraphics();
      break;
    case 5:
      // The remainder folds a stored value such as 2 to 0 first, so the result is 1; plain 1 - 2
      // would give -1.
      HideSystemCursor = 1 - HideSystemCursor % 2;
      if (HideSystemCursor == 0) pf::ShowPointer();
      if (HideSystemCursor == 1) pf::HidePointer();
      break;
    case 6:
      SetScreen("preplayers");
      break;
    case 7: {
      // The display mode is kept; the pointer option returns to the own one.
      const auto& d = kDefaultOptions;
      ApplyOptions(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10], 1, d[12],
                   d[13]);
      break;
    }
    case 8:
      SaveOptions();
      PlaySfx("unselect", 0);
      SetScreen("pretitle");
      break;
    default:
      for (const BindingRow& row : BindingRows()) {
        if (row.item != item) continue;
        // The prompt sits on the row's own bar, and the pointer it leaves there is inside the
        // row's box, which keeps the row selected.
        const int32_t x = DesignPixels(280.0f), y = DesignPixels(row.y);
        *row.value = item <= 12 ? WaitForKey(x, y, *row.value)
                                : WaitForMouseButton(x, y, *row.value);
      }
      break;
  }
}

// The frame of a prompt: the red bar and the blinking question.
void DrawPrompt(int32_t x, int32_t y, int32_t line) {
  SetDesignScale(1.0f);
  pf::SetColor(255, 50, 50);
  pf::DrawPicture(Bar2Image, static_cast<float>(x), static_cast<float>(y));
  // The phase runs from 0 to 100 once a second, so the question is white for half a second and
  // black for the next.
  const double phase = std::fmod(static_cast<double>(pf::MilliSecs()) * 0.1, 100.0);
  if (phase < 50.0)
    pf::SetColor(255, 255, 255);
  else
    pf::SetColor(0, 0, 0);
  SetDesignScale(0.75f);
  DrawFontText(line, "other", static_cast<float>(x), static_cast<float>(y), DesignPixels(16.0f),
               0);
}

// Runs a prompt until readAnswer gives a code above 0 or Esc is hit.
template <typename ReadAnswer>
int32_t RunPrompt(int32_t x, int32_t y, int32_t current, int32_t line, ReadAnswer readAnswer) {
  int32_t result = current;
  // Empties the queues so that the click or Enter that opened the prompt is not taken as its
  // answer.
  pf::FlushKeys();
  pf::FlushMouse();
  while (true) {
    DrawPrompt(x, y, line);
    const int32_t code = readAnswer();
    if (code > 0) {
      result = code;
      break;
    }
    if (pf::KeyHit(kVkEsc)) break;
    // The main loop is held up while this loop runs, so events and the screen flip must be served
    // here.
    PollAppEvents();
    pf::Flip();
  }
  pf::SetScale(1.0f, 1.0f);
  // The answer must not act a second time as a menu key or click after the return.
  pf::FlushKeys();
  pf::FlushMouse();
  pf::MoveMouse(x, y);
  return result;
}

}  // namespace

int32_t WaitForKey(int32_t x, int32_t y, int32_t current) {
  // Esc is skipped without asking KeyHit for it, which leaves its hit for RunPrompt to read as
  // cancel.
  return RunPrompt(x, y, current, 5, [] {
    int32_t hit = 0;
    // Every key is read, so a pass uses up all its hits; the highest wins.
    for (int vk = 1; vk <= kHighestBindableKey; ++vk)
      if (vk != kVkEsc && pf::KeyHit(vk)) hit = vk;
    return hit;
  });
}

int32_t WaitForMouseButton(int32_t x, int32_t y, int32_t current) {
  return RunPrompt(x, y, current, 6, [] {
    int32_t hit = 0;
    for (int button = 1; button <= 3; ++button)
      if (pf::MouseHit(button)) hit = button;
    return hit;
  });
}

int32_t UpdateOptionsScreen() {
  const int32_t before = MenuCursor;
  pf::SetColor(255, 255, 255);
  SetDesignScale(1.0f);
  pf::DrawPicture(MagicPicture, static_cast<float>(pf::DisplayWidth()) * 0.5f,
                  static_cast<float>(pf::DisplayHeight()) * 0.5f);
  DrawOptionLines();
  DrawBindings();
  SetDesignScale(1.0f);
  SetMenuItemColor(8, MenuCursor, 0, 75, 255);
  DrawFontText(6, "title", D(505.0f), D(670.0f), DesignPixels(16.0f), 0);
  pf::SetScale(1.25f * UIScale, 0.75f * UIScale);
  SetMenuItemColor(1, MenuCursor, 55, 200, 255);
  pf::DrawPicture(Bar2Image, D(780.0f), D(250.0f));
  SetDesignScale(1.0f);
  pf::SetColor(255, 255, 255);
  DrawCheckBox(300.0f, SoundOn != 0);
  DrawCheckBox(350.0f, FullScreen != 0);
  DrawCheckBox(450.0f, HideSystemCursor == 1);
  DrawVolumeKnob();

  // A pointer resting in a box selects that item anew each frame; outside the boxes the cursor
  // stays put.
  if (InputMode == 1) {
    for (const ItemBox& b : kBoxes)
      if (PointerInBox(b)) MenuCursor = b.item;
    if (IsPointerOnButton(DesignPixels(505.0f), DesignPixels(670.0f)) == 1) MenuCursor = 8;
    if (MenuCursor != before) PlaySfx("list", 0);
  }
  bool moved = false;
  if (pf::KeyHit(kVkUp)) {
    --MenuCursor;
    moved = true;
  }
  if (pf::KeyHit(kVkDown)) {
    ++MenuCursor;
    moved = true;
  }
  if (pf::KeyHit(kVkLeft)) {
    MenuCursor = 9;
    moved = true;
  }
  if (pf::KeyHit(kVkRight)) {
    MenuCursor = 1;
    moved = true;
  }
  if (moved) PlaySfx("list", 0);
  // Wraps in both directions: up from 1 gives 0 and then 14, down from 14 gives 15 and then 1.
  if (MenuCursor < 1) MenuCursor = kItems;
  if (MenuCursor > kItems) MenuCursor = 1;

  // A click acts on the selected item wherever the pointer is.
  const bool click = pf::MouseHit(1) != 0;
  if (click) PlaySfx("select", 0);
  const bool space = pf::KeyHit(kVkSpace) != 0;
  const bool enter = pf::KeyHit(kVkEnter) != 0;
  const bool byKey = space || enter;
  if (byKey) PlaySfx("select", 0);
  if (byKey || click) ActivateOption(MenuCursor, byKey);

  if (HeroGrab == 1) {
    // A key step has already set the volume, so the pointer must not overwrite it. At UIScale 2,
    // mouse x 1560 gives (1560 - 1460) / 2 = 50.
    if (!byKey)
      MusicVolume = pf::ToInt((static_cast<float>(pf::MouseX()) - 730.0f * UIScale) * (1.0f / UIScale));
    if (MusicVolume < 0) MusicVolume = 0;
    if (MusicVolume > 100) MusicVolume = 100;
    ApplyMusicVolume();
    // Ends a drag on release; after a key step with the mouse button up, the flag is cleared
    // within the same frame.
    if (!pf::MouseDown(1)) HeroGrab = 0;
  }
  return 0;
}
