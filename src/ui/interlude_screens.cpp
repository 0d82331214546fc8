// The three screens that interrupt play and return to it on any key: the
// cutscene picture, the result of a rated challenge and the help page. Each
// draws one frame per main-loop pass; the level stays loaded and frozen.
#include <string>

#include "frame/builtin_images.h"
#include "frame/font_text.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/text_sets.h"
#include "platform/gfx.h"
#include "script/runners.h"
#include "ui/dialogs.h"
#include "ui/menu_common.h"
#include "ui/menus.h"

namespace {

float D(float v) { return DesignToScreen(v); }

// Enter, Space, Esc or a mouse button held (and flushed) goes back to play;
// otherwise the window has been polled.
void ReturnToPlayOnAnyKey() {
  if (PollAnyKey(0) != 0) SetScreen("game");
}

// The key prompt at the foot of the cutscene and help screens.
void DrawKeyPrompt() {
  SetDesignScale(0.5f);
  pf::SetColor(250, 0, 0);
  DrawFontText(8, "other", D(512.0f), D(750.0f), DesignPixels(12.0f), 0);
}

// A whole-screen picture in white over a cleared screen.
void DrawBackdrop(const pf::Picture& picture) {
  pf::Cls();
  SetDesignScale(1.0f);
  pf::SetColor(255, 255, 255);
  pf::DrawPicture(picture, D(512.0f), D(384.0f));
}

}  // namespace

int32_t UpdateCutsceneScreen() {
  DrawBackdrop(CutscenePicture);
  DrawKeyPrompt();
  SetDesignScale(1.0f);
  ReturnToPlayOnAnyKey();
  return 0;
}

int32_t UpdateRatingScreen() {
  DrawBackdrop(TitlePicture);
  pf::SetColor(255, 0, 0);
  SetDesignScale(1.75f);
  DrawFontText(0, RatingLines[0], D(512.0f), D(250.0f), DesignPixels(50.0f), 1);
  SetDesignScale(1.0f);
  pf::SetColor(0, 255, 0);
  DrawFontText(0, GetText(7, "other") + std::to_string(Rating), D(512.0f), D(350.0f),
               DesignPixels(21.0f), 0);
  pf::SetColor(255, 255, 255);
  // The messages end at the first empty line.
  for (size_t i = 1; i < RatingLines.size() && !RatingLines[i].empty(); ++i) {
    DrawFontText(0, RatingLines[i], D(512.0f), D(350.0f + 40.0f * static_cast<float>(i)),
                 DesignPixels(21.0f), 0);
  }
  pf::SetScale(1.0f, 1.0f);
  ReturnToPlayOnAnyKey();
  return 0;
}

int32_t UpdateHelpScreen() {
  DrawBackdrop(HelpPicture);
  // The level script block of that label draws the page over the picture.
  RunNamedScript(HelpText);
  DrawKeyPrompt();
  pf::SetScale(1.0f, 1.0f);
  ReturnToPlayOnAnyKey();
  return 0;
}
