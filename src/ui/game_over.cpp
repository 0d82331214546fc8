// One frame of the game-over screen: the title picture glows from black to
// orange while the words "game" and "over" slide together, 5 design pixels
// for each step of FadeCounter. The main loop lowers the counter and, once it
// is 0, restarts on a confirming input.
#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/gfx.h"
#include "platform/numbers.h"
#include "ui/menu_common.h"
#include "ui/menus.h"

int32_t DrawGameOver() {
  const float f = static_cast<float>(FadeCounter);
  const float glow = 255.0f - f;
  SetDesignScale(1.0f);
  // The drawing layer clamps: the frame at a counter of -3 is full orange.
  pf::SetColor(pf::ToInt(glow), pf::ToInt(glow * 0.25f), 0);
  pf::DrawPicture(TitlePicture, DesignToScreen(512.0f), DesignToScreen(384.0f));
  SetFadeColor();
  pf::DrawPicture(GameWordImage, DesignToScreen(500.0f + 5.0f * f), DesignToScreen(350.0f));
  pf::DrawPicture(OverWordImage, DesignToScreen(500.0f - 5.0f * f), DesignToScreen(450.0f));
  pf::SetColor(255, 255, 255);
  DrawMenuPointer();
  return 0;
}
