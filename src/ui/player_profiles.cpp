// The player profiles: the intro "preplayers", in which the list of the ten
// slots swings into place, and the list "players" beside the high scores.
#include <string>

#include "frame/builtin_images.h"
#include "frame/font_text.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/sound.h"
#include "frame/text_sets.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "ui/dialogs.h"
#include "ui/menu_common.h"
#include "ui/menus.h"
#include "ui/statistics_room.h"
#include "world/save_slots.h"

namespace {

constexpr int kVkEnter = 13, kVkSpace = 32, kVkUp = 38, kVkDown = 40, kVkRightShift = 161;
constexpr int32_t kSlots = 10;

float D(float v) { return DesignToScreen(v); }

float RowY(int32_t i) { return static_cast<float>(32 * i + 210); }

// Row i at design x: the empty-slot mark, or the player's name as it is.
void DrawSlotRow(int32_t i, float x) {
  SetMenuItemColor(i, MenuCursor, 0, 75, 255);
  const std::string& title = SlotTitles[static_cast<size_t>(i)];
  if (title.empty())
    pf::DrawPicture(NewSlotImage, D(x), D(RowY(i)));
  else
    DrawFontText(0, title, D(x), D(RowY(i)), DesignPixels(20.0f), 0);
}

bool PointerOnRow(int32_t i) {
  return IsPointInRect(pf::MouseX(), pf::MouseY(), DesignPixels(620.0f),
                       DesignPixels(static_cast<float>(32 * i + 195)), DesignPixels(300.0f),
                       DesignPixels(32.0f)) == 1;
}

}  // namespace

int32_t DrawPlayerListIntro() {
  const float f = static_cast<float>(FadeCounter);
  SetDesignScale(1.0f);
  SetFadeColor();
  pf::DrawPicture(MagicPicture, D(512.0f), D(384.0f));
  pf::SetColor(255, 0, 0);
  DrawFontText(1, "player", D(720.0f), D(185.0f), DesignPixels(20.0f - 2.0f * f), 1);
  // Odd rows swing out to the right and to the left in turn; even rows slide.
  for (int32_t i = 1; i <= kSlots; ++i)
    DrawSlotRow(i, 720.0f + f + pf::SinD(90.0f * static_cast<float>(i)) * f * 3.0f);
  DrawHighScores();
  SetDesignScale(0.5f);
  pf::SetColor(0, 0, 0);
  // The hint rises from below the screen: 2F screen pixels.
  DrawFontText(2, "player", D(512.0f), 750.0f * UIScale + 2.0f * f, DesignPixels(10.0f), 0);
  return 0;
}

int32_t UpdatePlayerList() {
  const int32_t before = MenuCursor;
  SetDesignScale(1.0f);
  pf::SetColor(255, 255, 255);
  pf::DrawPicture(MagicPicture, D(512.0f), D(384.0f));
  pf::SetColor(255, 0, 0);
  DrawFontText(1, "player", D(720.0f), D(185.0f), DesignPixels(20.0f), 1);
  for (int32_t i = 1; i <= kSlots; ++i) DrawSlotRow(i, 720.0f);
  pf::SetColor(255, 255, 255);
  DrawHighScores();
  SetDesignScale(0.5f);
  pf::SetColor(0, 0, 0);
  DrawFontText(2, "player", D(512.0f), D(750.0f), DesignPixels(10.0f), 0);

  if (InputMode == 1) {
    for (int32_t i = 1; i <= kSlots; ++i) {
      if (PointerOnRow(i)) {
        MenuCursor = i;  // on a shared edge the upper row wins
        break;
      }
    }
    if (MenuCursor != before) PlaySfx("list", 0);
  }
  if (pf::KeyHit(kVkUp)) {
    --MenuCursor;
    PlaySfx("list", 0);
  }
  if (pf::KeyHit(kVkDown)) {
    ++MenuCursor;
    PlaySfx("list", 0);
  }
  if (MenuCursor > kSlots) MenuCursor = 1;
  if (MenuCursor < 1) MenuCursor = kSlots;

  // A click anywhere acts on the highlighted slot.
  const bool click = pf::MouseHit(1) != 0;
  if (click) PlaySfx("select", 0);
  const bool enter = pf::KeyHit(kVkEnter) != 0;
  const bool space = pf::KeyHit(kVkSpace) != 0;
  if (enter || space) PlaySfx("select", 0);
  const bool deleting = pf::KeyDown(kVkRightShift);

  if ((click || enter || space) && MenuCursor != 0 && !deleting) {
    SelectSlot(MenuCursor);
    PlaySfx("select", 0);
    SetScreen("pretitle");
  }
  if (click && deleting && MenuCursor >= 1 && MenuCursor <= kSlots &&
      !SlotTitles[static_cast<size_t>(MenuCursor)].empty()) {
    if (AskYesNo(GetText(10, "other")) == 1) DeleteSlot(MenuCursor);
  }
  pf::SetColor(255, 255, 255);
  DrawMenuPointer();
  return 0;
}
