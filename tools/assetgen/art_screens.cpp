// Screen pictures: the title picture, the magic room, help and wind
// backgrounds, the game's plaque and the words of the game-over screen.
#include <cmath>

#include "art.h"
#include "generate.h"
#include "glyphs.h"

namespace ag {

namespace {

// Composes the large screen pictures and sends them to the sink. BuildScreens lets PaintScene fill
// the backgrounds, each with its own seed, and saves them as JPEG; the plaque, the two words and
// the flying hero are drawn on fresh canvases and saved as PNG with a red mask. The hero is built
// round one anchor point from back to front, scarf first and head last, so reordering the calls
// changes what overlaps.
void DrawFlyingHero(Canvas& c) {
  // The hero flying toward the cup, arms stretched forward, scarf streaming.
  float x = 100, y = 80;
  Draw(c, Union(Capsule(x - 60, y + 6, x - 20, y + 2, 8), Capsule(x - 86, y + 14, x - 60, y + 6, 6)), P(pal::kScarf, 3));
  Draw(c, Capsule(x - 40, y + 20, x - 70, y + 34, 7), P(pal::kFurDark, 3));
  Draw(c, Ellipse(x - 10, y + 14, 34, 20), P(pal::kTunic, 3));
  Draw(c, Union(Capsule(x - 34, y + 26, x - 66, y + 40, 7), Ellipse(x - 72, y + 42, 12, 7)), P(pal::kBoot, 3));
  Draw(c, Union(Capsule(x + 10, y + 4, x + 64, y - 10, 7), Circle(x + 66, y - 11, 9)), P(pal::kFur, 3));
  DrawHeroHead(c, x + 26, y - 22, 34);
}

}  // namespace

void BuildScreens(Sink& s) {
  const std::string d = "embedded/draw/";
  Canvas title(1024, 768);
  PaintScene(title, Scene::Title, 11);
  EmitJpeg(s, d + "backx.jpg", title);
  Canvas magic(1024, 768);
  PaintScene(magic, Scene::Magic, 12);
  EmitJpeg(s, d + "magic.jpg", magic);
  Canvas help(1024, 768);
  PaintScene(help, Scene::Parchment, 13);
  EmitJpeg(s, d + "help.jpg", help);
  // Half as wide as the other backgrounds; the scene's clouds and streaks wrap at this canvas's
  // own width, so copies set side by side join.
  Canvas wind(512, 768);
  PaintScene(wind, Scene::Sky, 14);
  EmitJpeg(s, d + "wind.jpg", wind);

  Canvas logo(560, 420);
  DrawPanel(logo, 10, 110, 540, 300, Col(60, 90, 170), Col(255, 226, 140), 40);
  Draw(logo, Box(280, 262, 230, 120, 26), Flat(Col(40, 64, 140), 0));
  // The banner reaches down to y 124, past the panel's top at 110, so it must follow the panel to
  // lie over it.
  Draw(logo, Box(280, 66, 250, 58, 28), P(Col(250, 150, 60), 4));
  DrawTitle(logo, "VORLEN", 280, 66, 11, Col(255, 246, 200), Col(250, 200, 110), 3);
  DrawHeroHead(logo, 50, 72, 34);
  Draw(logo, Star(510, 60, 22, 9, 5), P(pal::kGold, 3));
  EmitPng(s, d + "logo.png", logo, kMaskRed);

  // Both words use the same size, position and colours on separate canvases, so they match when
  // shown together.
  Canvas game(400, 120), over(400, 120);
  DrawTitle(game, "GAME", 200, 60, 15, Col(255, 210, 90), Col(230, 130, 50), 4);
  DrawTitle(over, "OVER", 200, 60, 15, Col(255, 210, 90), Col(230, 130, 50), 4);
  EmitPng(s, d + "game.png", game, kMaskRed);
  EmitPng(s, d + "over.png", over, kMaskRed);

  Canvas fly(200, 160);
  DrawFlyingHero(fly);
  EmitPng(s, d + "fly.png", fly, kMaskRed);
}

}  // namespace ag
