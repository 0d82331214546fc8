/*
 * Converts design coordinates to screen pixels and gives the menus their shared hit tests, colours
 * and pointer. The conversions all multiply by UIScale, so a drawn item and its hit area agree as
 * long as both go through them.
 */
#include "ui/menu_common.h"

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "play/collision.h"

float DesignToScreen(float v) { return v * UIScale; }

int32_t DesignPixels(float v) { return pf::ToInt(v * UIScale); }

void SetDesignScale(float k) { pf::SetScale(k * UIScale, k * UIScale); }

int32_t SetMenuItemColor(int32_t item, int32_t selected, int32_t r, int32_t g, int32_t b) {
  if (item == selected)
    pf::SetColor(255, 0, 0);
  else
    pf::SetColor(r, g, b);
  return 0;
}

int32_t IsPointInRect(int32_t px, int32_t py, int32_t x, int32_t y, int32_t w, int32_t h) {
  // 64-bit sums: a rectangle from data cannot overflow the edges.
  const int64_t right = static_cast<int64_t>(x) + w;
  const int64_t bottom = static_cast<int64_t>(y) + h;
  return (x <= px && px <= right && y <= py && py <= bottom) ? 1 : 0;
}

int32_t IsPointerOnButton(int32_t x, int32_t y) {
  // The mouse is tested as a small picture, not as a point, so a near miss can still count.
  return ImagesOverlap(SensorImage, pf::MouseX(), pf::MouseY(), BigBoxImage, x, y, 8);
}

int32_t DrawMenuPointer() {
  if (InputMode != 1 || HideSystemCursor == 0) return 0;
  // The size swings between 0.875 and 1.125 every 720 ms.
  const float p =
      1.0f + 0.125f * pf::CosD(180.0f + 0.5f * static_cast<float>(pf::MilliSecs()));
  pf::SetColor(255, 255, 255);
  pf::SetScale(p, p);
  pf::DrawPicture(CursorImage, static_cast<float>(pf::MouseX()), static_cast<float>(pf::MouseY()));
  pf::SetScale(1.0f, 1.0f);
  return 0;
}

int32_t SetFadeColor() {
  // A FadeCounter of 255 gives black, 55 gives 200 and 0 gives white.
  const int32_t grey = 255 - FadeCounter;
  pf::SetColor(grey, grey, grey);
  return 0;
}
