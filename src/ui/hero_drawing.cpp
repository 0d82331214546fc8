/*
 * Draws the hero for one frame: HeroState picks a way of drawing or none, then the stun stars go
 * on top whatever the mode. World positions become screen positions by subtracting the camera. The
 * helpers share the drawing layer's current scale, rotation and alpha, so these must be set before
 * the hero frame is drawn. The carried bag is asked for twice, before and after that frame, and
 * reads the rotation back to find its place.
 */
#include "ui/hero_drawing.h"

#include <algorithm>
#include <cmath>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/numbers.h"
#include "play/hero_animation.h"

namespace {

// Hero modes (values of HeroState) that this drawing tells apart.
enum : int32_t {
  kModeHiding = 1,
  kModeInVehicle = 2,
  kModeAbsent = 3,
  kModeWalkingOut = 4,
  kModeAtVehicleStop = 6,
  kModeFrozen = 7,
  kModeEnteringExit = 8,
  kModeRidingOut = 9,
};

constexpr int32_t kShineEffect = 30;

// The sprite frame of the current animation frame, or -1 (nothing drawn)
// when the animation row or its column lies outside the table.
int32_t HeroSpriteFrame() {
  const auto* row = ElementAt(HeroAnimTable, HeroAct);
  if (row == nullptr) return -1;
  const int32_t* frame = ElementAt(*row, pf::ToInt(HeroFrame));
  return frame ? *frame : -1;
}

void DrawHeroFrameAt(float x, float y) {
  const int32_t frame = HeroSpriteFrame();
  if (frame >= 0) pf::DrawPicture(HeroImage, x, y, frame);
}

// The vehicle picture [v][slot] of the ridden vehicle, or an empty picture.
pf::Picture VehiclePicture(int32_t slot) {
  // Only the vehicle number is checked against the table; slot must be valid, and the callers here
  // pass 0 or 1.
  const auto* v = ElementAt(VehicleImages, Vehicle);
  return v ? (*v)[static_cast<size_t>(slot)] : pf::Picture();
}

float Ms() { return static_cast<float>(pf::MilliSecs()); }

// The rotation of the hero by his animation: the spin turns with the clock,
// the stunned hero tips over to 90 degrees.
float RotationByAnimation() {
  // At 0.75 degrees per millisecond and HeroDir 1, a full turn takes 480 ms.
  if (HeroAct == kAnimSpin) {
    // The product is a 32-bit integer, wrapped as such.
    const auto turn = static_cast<int32_t>(static_cast<uint32_t>(
        static_cast<int64_t>(pf::MilliSecs()) * static_cast<int64_t>(HeroDir)));
    return static_cast<float>(turn) * 0.75f;
  }
  if (HeroAct == kAnimStunned) {
    // The tilt grows as HeroStar falls from 60: 55 gives 40 degrees, 49 gives 88, and 48 or less
    // stays at 90.
    const int64_t tip = std::min<int64_t>(90, (60 - static_cast<int64_t>(HeroStar)) * 8);
    return static_cast<float>(tip * HeroDir);
  }
  return 0.0f;
}

// The hero frame with the bag behind and in front of him.
void DrawHeroWithBag(int32_t mirror, float x, float y) {
  const int32_t camX = pf::ToInt(CameraX);
  const int32_t camY = pf::ToInt(CameraY);
  // The bag is placed from HeroX and HeroY, not from x and y, so an offset such as the 20 pixels
  // of the stunned hero moves only the hero.
  DrawCarriedBag(mirror, camX, camY, 0);
  DrawHeroFrameAt(x, y);
  DrawCarriedBag(mirror, camX, camY, 1);
}

void DrawInVehicle() {
  const float x = HeroX - CameraX;
  const float y = HeroY - CameraY;
  pf::SetRotation(VehicleAngle);
  // Drawn from back to front: picture 1 if there is one, the hero if he is visible, then picture 0
  // over him. The vehicle's rotation applies to all three, but the hero's offset is not turned by
  // it.
  const pf::Picture back = VehiclePicture(1);
  if (back) pf::DrawPicture(back, x, y);
  if (VehicleDrawHero != 0)
    DrawHeroFrameAt(HeroX + static_cast<float>(VehicleHeroX) - CameraX,
                    HeroY + static_cast<float>(VehicleHeroY) - CameraY);
  const int32_t* frames = ElementAt(VehicleFrames, Vehicle);
  // A vehicle whose VehicleFrames entry is 0 or outside the table stays on frame 0.
  const int32_t frame = (frames == nullptr || *frames == 0) ? 0 : pf::ToInt(VehicleFrame);
  pf::DrawPicture(VehiclePicture(0), x, y, frame);
  pf::SetRotation(0.0f);
}

void DrawOnFoot(int32_t mirror, float x, float y) {
  const float m = static_cast<float>(mirror);
  pf::SetScale(m, 1.0f);
  if (ChiAura < 1) {
    pf::SetRotation(RotationByAnimation());
    const float lower = HeroAct == kAnimStunned ? 20.0f : 0.0f;
    // Alpha pulses between 0.45 and 0.75, once every 450 ms.
    if (InvulnerableTime != 0) pf::SetAlpha(0.45f + 0.3f * std::fabs(pf::CosD(Ms() * 0.4f)));
    DrawHeroWithBag(mirror, x, y + lower);
    pf::SetAlpha(1.0f);
  } else {
    const float ms = Ms();
    const pf::Picture& shine = EffectImages[kShineEffect];
    // Two shines turning against each other, in shifting colours.
    pf::SetColor(pf::ToInt(240.0f * pf::SinD(ms * 0.5f)), pf::ToInt(-240.0f * pf::CosD(ms * 0.4f)),
                 255);
    pf::SetScale(m * 1.75f, 1.0f);
    pf::SetAlpha(static_cast<float>(ChiAura) * 0.095f);
    pf::SetRotation(ms * 0.1f);
    pf::DrawPicture(shine, x, y);
    pf::SetRotation(ms * -0.1f);
    pf::SetColor(pf::ToInt(240.0f * pf::CosD(ms * 0.35f)), pf::ToInt(240.0f * pf::SinD(ms * 0.55f)),
                 255);
    pf::DrawPicture(shine, x, y);
    // The shine's width, alpha and rotation must be replaced here, or the hero and bag would
    // inherit them.
    pf::SetScale(m, 1.0f);
    pf::SetAlpha(1.0f);
    pf::SetRotation(RotationByAnimation());
    pf::SetColor(pf::ToInt(155.0f + 100.0f * pf::SinD(ms * 0.5f)),
                 pf::ToInt(155.0f - 100.0f * pf::CosD(ms * 0.4f)), 255);
    DrawHeroWithBag(mirror, x, y);
    pf::SetScale(1.0f, 1.0f);
    pf::SetColor(TintRed, TintGreen, TintBlue);
  }
  pf::SetScale(1.0f, 1.0f);
}

}  // namespace

int32_t DrawHero() {
  const int32_t mirror = HeroDir == 1 ? 1 : -1;
  const float x = HeroX - CameraX;
  const float y = HeroY - CameraY - 1.0f;
  switch (HeroState) {
    // These modes skip the hero but still reach the stars below.
    case kModeRidingOut:
    case kModeAbsent:
    case kModeHiding:
      break;  // the hiding hero's eyes belong to the level drawing
    case kModeEnteringExit:
    case kModeWalkingOut:
    case kModeAtVehicleStop:
      pf::SetScale(static_cast<float>(mirror), 1.0f);
      DrawHeroWithBag(mirror, x, y);
      pf::SetScale(1.0f, 1.0f);
      break;
    case kModeFrozen:
      pf::SetScale(static_cast<float>(mirror), 1.0f);
      pf::SetAlpha(0.75f);
      DrawHeroWithBag(mirror, x, y);
      // Unmirrored again before the ice, whose alpha follows HeroIce: 20 gives 0.7.
      pf::SetScale(1.0f, 1.0f);
      pf::SetAlpha(static_cast<float>(HeroIce) * 0.035f);
      pf::DrawPicture(ColdImage, x, y);
      pf::SetAlpha(1.0f);
      break;
    case kModeInVehicle:
      DrawInVehicle();
      break;
    default:
      DrawOnFoot(mirror, x, y);
      break;
  }
  // DrawOnFoot leaves its rotation set; without this the stars would tilt with the hero.
  pf::SetRotation(0.0f);
  if (HeroStar != 0) {
    pf::SetAlpha(static_cast<float>(HeroStar) * 0.05f);
    // Frames 0 to 6 last 40 ms each, so the cycle repeats every 280 ms.
    const int32_t frame = pf::ToInt(std::fmod(Ms() * 0.025f, 7.0f));
    pf::DrawPicture(StarsImage, HeroX - CameraX,
                    HeroY - CameraY - static_cast<float>(pf::PictureHeight(HeroImage)) * 0.5f, frame);
    pf::SetAlpha(1.0f);
  }
  return 0;
}

int32_t DrawCarriedBag(int32_t mirror, int32_t camX, int32_t camY, int32_t front) {
  if (CarriedBag < 0) return 0;
  const pf::Picture* bag = ElementAt(BagImages, CarriedBag);
  const pf::Picture picture = bag ? *bag : pf::Picture();
  // The bag turns with the hero: its offset follows his rotation.
  const float r = static_cast<float>(pf::ToInt(-pf::GetRotation()));
  const float hx = HeroX - static_cast<float>(camX);
  const float hy = HeroY - static_cast<float>(camY);
  // The bag faces against the hero; the scale is put back at the end because the hero is drawn
  // right after the first call.
  pf::SetScale(static_cast<float>(-mirror), 1.0f);
  if (front == 0) {
    if (HeroAct == kAnimExitDoor) {
      pf::DrawPicture(picture, hx, hy);
    } else if (HeroAct != kAnimEnterDoor) {
      const float dir = static_cast<float>(HeroDir);
      // The bag hangs 20 pixels behind him. With HeroDir 1, rotation 0 puts it at hx - 20;
      // rotation 90 makes r -90 and puts it at hy - 20.
      pf::DrawPicture(picture, hx - 20.0f * dir * pf::CosD(r), hy + 20.0f * dir * pf::SinD(r));
    }
  } else if (front == 1 && HeroAct == kAnimEnterDoor) {
    pf::DrawPicture(picture, hx, hy);
  }
  pf::SetScale(static_cast<float>(mirror), 1.0f);
  return 0;
}
