#include "ui/world_map_overlay.h"

#include <memory>

#include "frame/font_text.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/numbers.h"

int32_t DrawWorldMapOverlay() {
  pf::SetScale(UIScale, UIScale);
  // The title circles with a radius of 5 design pixels, once every 1440 ms,
  // over its shadow 3 pixels lower right.
  const float ms = static_cast<float>(pf::MilliSecs());
  const float s = pf::SinD(ms * 0.25f);
  const float c = pf::CosD(ms * 0.25f);
  const int32_t spacing = pf::ToInt(24.0f * UIScale);
  pf::SetColor(0, 0, 0);
  pf::SetAlpha(0.25f);
  DrawFontText(-1, "worldmap", (515.0f + 5.0f * s) * UIScale, (53.0f - 5.0f * c) * UIScale, spacing,
               1);
  pf::SetColor(255, 200, 200);
  pf::SetAlpha(1.0f);
  DrawFontText(-1, "worldmap", (512.0f + 5.0f * s) * UIScale, (50.0f - 5.0f * c) * UIScale, spacing,
               1);
  pf::SetScale(1.0f, 1.0f);

  // The map's own signs, numbered from 1 in list order; the one under the
  // menu cursor in pink. They draw nothing of their own.
  int32_t number = 0;
  for (const std::shared_ptr<Sign>& sign : SignList) {
    ++number;
    if (sign->open != 1) continue;
    if (number == MenuCursor)
      pf::SetColor(255, 0, 175);
    else
      pf::SetColor(255, 255, 255);
    sign->Draw(number);
  }
  pf::SetColor(255, 255, 255);
  return 0;
}
