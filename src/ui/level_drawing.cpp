/*
 * Paints one frame of the level from back to front, so the call order in DrawLevel decides what
 * covers what. The camera is placed first, because world objects become screen points by
 * subtracting CameraX and CameraY. The helpers share one drawing state and put scale, rotation and
 * alpha back after changing them, which the next helper relies on. Drawing also moves things: the
 * camera, background scroll, back tiles and eye blink advance one step per drawn frame, while
 * waves, stars and pulses follow the clock.
 */
#include "ui/level_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "frame/builtin_images.h"
#include "frame/display.h"
#include "frame/font_text.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "script/runners.h"
#include "ui/hero_drawing.h"
#include "ui/hud.h"
#include "ui/key_glyphs.h"
#include "ui/object_pictures.h"
#include "ui/picture_banks.h"
#include "ui/world_map_overlay.h"
#include "play/items.h"

// With both at 0, the first hidden frame already passes the limit and picks random values.
int32_t EyesBlinkCounter = 0;
int32_t EyesBlinkLimit = 0;

namespace {

constexpr int32_t kHeroHiding = 1;
// Subject layers (Backdraw).
constexpr int32_t kLayerBack = 1, kLayerFront = 0, kLayerTop = -1;
// Enemy movement kinds drawn upside down and turned to their aim.
constexpr int32_t kAiUpsideDown = 20, kAiAiming = 19;
// The wrap of moving back tiles.
constexpr float kTrainWrap = 1024.0f, kLiftWrap = 768.0f;
// Both the spacing of the wave copies and the wrap of their slide; with two different numbers the
// surface would jump at each wrap.
constexpr int32_t kWaveStep = 256;

float Ms() { return static_cast<float>(pf::MilliSecs()); }

void RestoreTint() { pf::SetColor(TintRed, TintGreen, TintBlue); }

// The view eases towards the hero and is kept inside the area; an earthquake
// shakes it afterwards.
void PlaceCamera() {
  const float w = static_cast<float>(pf::DisplayWidth());
  const float h = static_cast<float>(pf::DisplayHeight());
  // Each frame closes 15 percent of the remaining distance: from 100 pixels away the view moves
  // 15, then 12.75. The ease therefore runs with the frame rate, not the clock.
  CameraCentreX += (HeroX - CameraCentreX) * 0.15f;
  CameraCentreY += (HeroY - CameraCentreY) * 0.15f;
  // The limits below change CameraX and CameraY but not the eased centre, which may go on
  // following the hero beyond them.
  CameraX = CameraCentreX - w * 0.5f;
  CameraY = CameraCentreY - h * 0.5f;
  // The second test of each pair wins when the area is smaller than the view.
  if (CameraY < static_cast<float>(AreaTop)) CameraY = static_cast<float>(AreaTop);
  if (CameraY + h > static_cast<float>(AreaBottom)) CameraY = static_cast<float>(AreaBottom) - h;
  if (CameraX < static_cast<float>(AreaLeft)) CameraX = static_cast<float>(AreaLeft);
  if (CameraX + w > static_cast<float>(AreaRight)) CameraX = static_cast<float>(AreaRight) - w;
  if (QuakeTime > 0) {
    // The clock times the power as a 32-bit product, wrapped as such.
    const auto p = static_cast<int32_t>(static_cast<uint32_t>(
        static_cast<int64_t>(pf::MilliSecs()) * static_cast<int64_t>(QuakePower)));
    // Added after the limits, so the shake may show a strip outside the area. QuakeTime sets the
    // swing: 100 gives at most 5 pixels up or down.
    CameraY += 0.05f * static_cast<float>(QuakeTime) * pf::SinD(static_cast<float>(p) * 0.1f);
  }
}

void DrawBackground() {
  const pf::Picture back = BackMode >= 1 ? PictureOf(BackImages, BackMode) : pf::Picture();
  if (!back) {
    // With no picture to cover it, the last frame would stay visible, so the screen is cleared
    // here.
    pf::Cls();
    return;
  }
  if (WorldMapOn == 0) {
    pf::SetScale(UIScale, UIScale);
    pf::SetBlend(pf::kBlendSolid);
    // Below this speed the offsets are ignored and a single centred picture is drawn. Otherwise
    // the picture is tiled, and the offsets grow after drawing, in design pixels per frame.
    if (std::fabs(BackSX) + std::fabs(BackSY) >= 0.0001f) {
      pf::TilePicture(back, (512.0f + BackOffsetX) * UIScale, (384.0f + BackOffsetY) * UIScale);
      BackOffsetX += BackSX;
      BackOffsetY += BackSY;
    } else {
      pf::DrawPicture(back, 512.0f * UIScale, 384.0f * UIScale);
    }
    ApplyBlendOption();
    pf::SetScale(1.0f, 1.0f);
  } else {
    // A world map: the picture scrolls with the level, at scale 1.
    pf::SetBlend(pf::kBlendSolid);
    pf::SetScale(1.0f, 1.0f);
    // The differences in 64 bits: far-reaching area bounds do not overflow.
    const int64_t width = static_cast<int64_t>(AreaRight) - AreaLeft;
    // With AreaTop at 0 this places the picture at world y 500 + 232 = 732.
    const int64_t above = int64_t{1000} - AreaTop;
    pf::DrawPicture(back, static_cast<float>(width) * 0.5f - CameraX,
                    static_cast<float>(above) * 0.5f + 232.0f - CameraY);
    ApplyBlendOption();
  }
}

// Called once per layer, so a subject's Backdraw value alone decides at which point of the frame
// it appears.
void DrawSubjects(int32_t layer) {
  for (const std::shared_ptr<SbType>& s : SubjectList) {
    if (s->Backdraw != layer || s->Area != CurrentArea || s->Hide != 0) continue;
    pf::SetRotation(s->ANGLE);
    pf::SetScale(s->SCALE_X, s->SCALE_Y);
    float x = s->x - CameraX;
    float y = s->y - CameraY;
    // PlaneCf is the share of the camera's movement that the subject follows: 0 stays fixed on the
    // screen, 0.5 drifts at half speed, 1 moves with the level. The other layers ignore it.
    if (layer == kLayerBack && s->PlaneTrig != 0) {  // parallax
      x = s->x - CameraX * s->PlaneCf;
      y = s->y - CameraY * s->PlaneCf;
    }
    pf::DrawPicture(s->image, x, y, pf::ToInt(s->fr));
    pf::SetRotation(0.0f);
    pf::SetScale(1.0f, 1.0f);
  }
}

// Back tiles; with Train or Lift they move and wrap around the area, and a
// tile on an edge shows a second copy at the other side.
void DrawBackTiles() {
  const float left = static_cast<float>(AreaLeft), right = static_cast<float>(AreaRight);
  const float top = static_cast<float>(AreaTop), bottom = static_cast<float>(AreaBottom);
  for (const std::shared_ptr<BType>& t : BackList) {
    const pf::Picture p = PictureOf(ImageLib[2], t->tip);
    // Taken before the tile moves, so the tile and its edge copies are drawn from the same
    // position.
    const float sx = t->x - CameraX;
    const float sy = t->y - CameraY;
    pf::DrawPicture(p, sx, sy);
    if (Train != 0) {
      // The wrap is a fixed 1024 pixels, not the area's width, so the copies join up in an area
      // that wide. A tile touching the left edge is drawn again 1024 pixels to the right, and the
      // other way round.
      const float h = static_cast<float>(pf::ToInt(static_cast<float>(pf::PictureWidth(p)) * 0.5f));
      if (t->x - h <= left) pf::DrawPicture(p, sx + kTrainWrap, sy);
      if (t->x + h >= right) pf::DrawPicture(p, sx - kTrainWrap, sy);
      t->x += static_cast<float>(Train);
      if (t->x > right) t->x -= kTrainWrap;
      if (t->x < left) t->x += kTrainWrap;
    }
    if (Lift != 0) {
      const float h = static_cast<float>(pf::ToInt(static_cast<float>(pf::PictureHeight(p)) * 0.5f));
      if (t->y - h <= top) pf::DrawPicture(p, sx, sy + kLiftWrap);
      if (t->y + h >= bottom) pf::DrawPicture(p, sx, sy - kLiftWrap);
      t->y += static_cast<float>(Lift);
      if (t->y > bottom) t->y -= kLiftWrap;
      if (t->y < top) t->y += kLiftWrap;
    }
  }
}

// Hidden things (hide 1) show only with the eye skill, at its alpha; hide 2
// and other values never.
template <typename Draw>
void DrawIfVisible(int32_t hide, float eyeAlpha, Draw draw) {
  if (hide == 0) {
    draw();
  } else if (hide == 1 && SkillEye != 0) {
    pf::SetAlpha(eyeAlpha);
    draw();
    pf::SetAlpha(1.0f);
  }
}

void DrawHiddenHeroEyes() {
  if (HeroState != kHeroHiding) return;
  EyesBlinkCounter += 1;
  if (EyesBlinkCounter > EyesBlinkLimit) {
    // The eyes show while the count is 12 or more. Restarted at 0 with a limit of 20, they are
    // gone for 12 frames (0 to 11) and shown for 9 (12 to 20). A restart at 12 to 15 leaves them
    // open without a gap.
    EyesBlinkCounter = pf::ToInt(pf::Rnd(-15.0f, 15.0f));
    EyesBlinkLimit = pf::ToInt(pf::Rnd(20.0f, 100.0f));
  }
  if (EyesBlinkCounter > 11) pf::DrawPicture(EyesImage, HeroX - CameraX, HeroY - CameraY);
}

void DrawEnemies() {
  // One star frame lasts 40 ms and the seven repeat after 280 ms. Computed before the loop, so
  // stunned enemies show the same frame.
  const float stars = std::fmod(Ms() * 0.025f, 7.0f);
  for (const std::shared_ptr<EType>& e : EnemyList) {
    if (e->hide != 0) continue;
    const pf::Picture p = PictureOf(EnemyImages, e->tip);
    if (!p) continue;
    const int32_t ai = EnemyAI[static_cast<size_t>(e->tip)];  // tip checked by the picture
    // The cases exclude each other: an upside-down or aiming enemy is not mirrored when dir is -1.
    if (ai == kAiUpsideDown)
      pf::SetScale(1.0f, -1.0f);
    else if (ai == kAiAiming)
      pf::SetRotation(static_cast<float>(e->CellEye));
    else if (e->dir == -1)
      pf::SetScale(-1.0f, 1.0f);
    const float x = e->x - CameraX;
    const float y = e->y - CameraY;
    pf::DrawPicture(p, x, y, pf::ToInt(e->frame));
    pf::SetRotation(0.0f);
    pf::SetScale(1.0f, 1.0f);
    if (e->dont > 0) {  // stunned
      // The stars grow fainter with a small dont: 4 gives alpha 0.3, while 14 and above give more
      // than 1.
      pf::SetAlpha(static_cast<float>(e->dont) * 0.075f);
      pf::DrawPicture(StarsImage, x, y - static_cast<float>(pf::PictureHeight(p)) * 0.5f,
                      pf::ToInt(stars));
      pf::SetAlpha(1.0f);
    }
  }
}

// The water surface: copies of the wave laid from the screen's left edge
// rightwards, sliding with the clock and the camera. The count follows the
// area's width, bounded by what the display can show.
void DrawWater() {
  // The clock moves the waves 50 pixels a second to the left; adding CameraX keeps them in step
  // with the level when the view scrolls.
  const int32_t o = pf::ToInt(std::fmod(Ms() * 0.05f + CameraX, static_cast<float>(kWaveStep)));
  const int64_t areaCopies =
      std::llabs(static_cast<int64_t>(AreaLeft) - static_cast<int64_t>(AreaRight)) / kWaveStep;
  // On a display 1024 wide with a wave picture 256 wide this is 1280 / 256 + 1 = 6. The loop
  // includes its end, so at most 7 copies are drawn there, however wide the area is.
  const int64_t shown =
      (static_cast<int64_t>(pf::DisplayWidth()) + pf::PictureWidth(WaveImage)) / kWaveStep + 1;
  const int64_t n = std::min(areaCopies, shown);
  const float y = static_cast<float>(Water) - CameraY + 45.0f;
  for (int64_t i = 0; i <= n; ++i)
    pf::DrawPicture(WaveImage, static_cast<float>(i * kWaveStep + 128 - o), y);
}

void DrawUsePrompt() {
  if (PromptAlpha <= 0.1f) return;
  const float x = HeroX - CameraX;
  const float y = HeroY - CameraY - 125.0f;
  const bool mouse = InputMode == 1;
  pf::SetAlpha(PromptAlpha);
  pf::DrawPicture(HelpSignImage, x, y, mouse ? 0 : 1);
  pf::SetColor(255, 255, 255);
  pf::SetScale(1.0f, 1.0f);
  // The key is a little more opaque than the sign behind it: 0.5 becomes 0.6.
  pf::SetAlpha(PromptAlpha * 1.2f);
  pf::DrawPicture(KeyGlyphImage, x - 11.0f, y + 32.0f,
                  GetKeyGlyphFrame(mouse ? MouseUseButton : KeyUse));
  // White, not the tint, from here on.
  pf::SetColor(255, 255, 255);
  pf::SetScale(1.0f, 1.0f);
  pf::SetAlpha(1.0f);
}

void DrawHint() {
  if (HintNumber <= 0 || HintAlpha <= 0.0f) return;
  // Truncation leaves whole steps from -3 to 3 pixels, repeating every 720 ms.
  const int32_t bob = pf::ToInt(pf::CosD(180.0f + Ms() * 0.5f) * 0.25f * 15.0f);
  const float x = HeroX + 40.0f - CameraX;
  const float y = HeroY - CameraY - 50.0f + static_cast<float>(bob);
  pf::SetAlpha(HintAlpha);
  switch (HintNumber) {
    case 1: {
      pf::DrawPicture(NeedCoinImage, x, y);
      pf::SetScale(0.8f, 0.8f);
      pf::SetColor(255, 0, 255);
      // Two digits or more are set tighter, 16 instead of 23, and placed 7 pixels further right.
      const bool wide = HintValue > 9;
      DrawFontText(0, std::to_string(HintValue), HeroX + (wide ? 25.0f : 18.0f) - CameraX, y,
                   wide ? 16 : 23, 0);
      pf::SetScale(1.0f, 1.0f);
      // The number was drawn in magenta, which would otherwise colour what follows.
      RestoreTint();
      break;
    }
    case 2: pf::DrawPicture(NeedGrayImage, x, y); break;
    case 3: pf::DrawPicture(NeedYellowImage, x, y); break;
    case 4: pf::DrawPicture(NeedBlueImage, x, y); break;
    case 5: pf::DrawPicture(NeedTicketImage, x, y); break;
    default: break;
  }
  pf::SetAlpha(1.0f);
}

// In play: the world's "draw" script, the goal arrow and the own pointer.
void DrawPlayOverlay() {
  RunBinScript("draw");
  const float pulse = 1.0f + 0.125f * pf::CosD(180.0f + Ms() * 0.5f);
  DrawGoalArrow(pulse);
  // Drawn after the script and the arrow, so that neither covers the pointer.
  if (InputMode == 1 && HideSystemCursor != 0) {
    pf::SetScale(pulse, pulse);
    pf::DrawPicture(CursorImage, static_cast<float>(pf::MouseX()), static_cast<float>(pf::MouseY()));
    pf::SetScale(UIScale, UIScale);
  }
}

}  // namespace

int32_t DrawLevel() {
  RestoreTint();
  PlaceCamera();
  DrawBackground();
  DrawSubjects(kLayerBack);
  DrawBackTiles();
  // Swings between 0.4 and 0.7 every 1200 ms; it is computed once, so hidden items and walls pulse
  // together.
  const float eyeAlpha = SkillEye != 0 ? 0.55f + 0.15f * pf::SinD(Ms() * 0.3f) : 0.0f;
  for (const std::shared_ptr<IType>& item : UseList)
    if (item->tip != ItemKind::Bag) DrawIfVisible(item->hide, eyeAlpha, [&] { DrawUseObject(*item); });
  if (WorldMapOn != 0) DrawWorldMapOverlay();
  DrawSubjects(kLayerFront);
  DrawHiddenHeroEyes();
  // Bags wait for a second pass so that they lie over the front subjects and the world map
  // overlay, yet behind the hero. Their hide value is not looked at.
  for (const std::shared_ptr<IType>& item : UseList) {
    if (item->tip != ItemKind::Bag) continue;
    const pf::Picture bag = PictureOf(BagImages, item->id);
    if (bag) pf::DrawPicture(bag, item->x - CameraX, item->y - CameraY);
  }
  for (const std::shared_ptr<PType>& p : ParticleList) DrawParticle(*p, kParticlesBehindHero);
  DrawHero();
  for (const std::shared_ptr<WType>& w : WallList)
    DrawIfVisible(w->hide, eyeAlpha, [&] {
      pf::DrawPicture(PictureOf(ImageLib[1], w->tip), w->x - CameraX, w->y - CameraY);
    });
  DrawEnemies();
  DrawWater();
  for (const std::shared_ptr<PType>& p : ParticleList) DrawParticle(*p, kParticlesInFront);
  DrawUsePrompt();
  DrawSubjects(kLayerTop);
  DrawHint();
  pf::SetScale(UIScale, UIScale);
  DrawHud();
  pf::SetScale(1.0f, 1.0f);
  // Other screens that draw the level get neither the "draw" script nor the goal arrow.
  if (ScreenName == "game") DrawPlayOverlay();
  pf::SetScale(1.0f, 1.0f);
  return 0;
}
