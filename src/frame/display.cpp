/*
 * Opens the game's display from the option globals and wraps the blend, window style and message
 * box calls of pf. OpenGraphics settles size and depth first, opens the display, then applies the
 * pointer and blend options.
 */
#include "frame/display.h"

#include "frame/game_state.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/system.h"

int32_t ScreenDepth = 0;

int32_t OpenGraphics() {
  switch (ResolutionIndex) {
    case 0:
      // UIScale is the width divided by 1024, so 640 gives 0.625 and 800 gives 0.78125.
      ScreenWidth = 640;
      ScreenHeight = 480;
      UIScale = 0.625f;
      break;
    case 1:
      ScreenWidth = 800;
      ScreenHeight = 600;
      UIScale = 0.78125f;
      break;
    default:
      ScreenWidth = 1024;
      ScreenHeight = 768;
      UIScale = 1.0f;
      break;
  }
  ScreenDepth = pf::DisplayModeExists(ScreenWidth, ScreenHeight, 32) ? 32 : 16;
  if (FullScreen != 0) {
    pf::OpenDisplay(ScreenWidth, ScreenHeight, true, ScreenDepth);
  } else {
    // A window takes the desktop's depth.
    pf::OpenDisplay(ScreenWidth, ScreenHeight, false, 0);
    SetWindowStyle(kWindowedStyle);
  }
  if (HideSystemCursor == 0)
    pf::ShowPointer();
  else
    pf::HidePointer();
  ApplyBlendOption();
  return 0;
}

int32_t ApplyBlendOption() {
  // Only the value 1 selects alpha blending; any other value falls back to masking.
  pf::SetBlend(AlphaBlendOption == 1 ? pf::kBlendAlpha : pf::kBlendMask);
  return 0;
}

int32_t SetWindowStyle(int32_t style) {
  if (style == kWindowedStyle) pf::SetFixedWindowStyle();
  return 0;
}

int32_t ShowMessage(const std::string& text, int32_t serious) {
  pf::ShowMessageBox(kWindowTitle, text, serious != 0);
  return 0;
}
