/*
 * Turns one use-object or one particle record into picture calls, choosing pictures, frame, scale,
 * rotation, alpha and colour from the record's kind number and its few multi-purpose fields.
 * Records are taken const, so drawing never advances an animation. World points become screen
 * points in DrawAt, and motion that has no field of its own, such as bobbing and spinning, is
 * computed from the clock. The drawing state is global and outlives a call, so a branch that
 * changes it sets it back before returning. Particles go through two passes, one on each side of
 * the hero.
 */
#include "ui/object_pictures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "frame/builtin_images.h"
#include "frame/font_text.h"
#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/numbers.h"
#include "play/collision.h"
#include "play/items.h"
#include "ui/dialogs.h"
#include "ui/hud.h"
#include "ui/picture_banks.h"

namespace {

// The board whose name is "rating" shows this line of the world's "board" set.
constexpr int32_t kRatingBoardLine = 17;
// The copies of the finish line across the area.
constexpr int32_t kFinishCopies = 22;
constexpr float kFinishStep = 48.0f;

float Ms() { return static_cast<float>(pf::MilliSecs()); }

void DrawAt(const pf::Picture& p, float x, float y, int32_t frame = 0) {
  pf::DrawPicture(p, x - CameraX, y - CameraY, frame);
}

// The use-slot picture of kind k, frame f (frame 0 of a one-frame picture).
void DrawSlotAt(int32_t k, float x, float y, int32_t f) {
  const pf::Picture p = UseSlotPicture(k);
  DrawAt(p, x, y, UseSlotFrame(p, f));
}

// Scale 1, rotation 0, alpha 1 and the tint again after a rule that changed
// them.
void RestoreState() {
  pf::SetScale(1.0f, 1.0f);
  pf::SetRotation(0.0f);
  pf::SetAlpha(1.0f);
  pf::SetColor(TintRed, TintGreen, TintBlue);
}

void SetScaleBoth(float s) { pf::SetScale(s, s); }

float F(int32_t v) { return static_cast<float>(v); }

// The line of the world set that a name as a number addresses: -Int(name),
// with the lowest number kept in range.
int32_t WorldLineOf(const std::string& name) {
  // The sign is turned, so a board named "12" asks for line -12, the same form that DrawBoard uses
  // for the rating board. The lowest 32-bit number has no positive counterpart, and negating it
  // would overflow.
  const int32_t n = pf::ParseLeadingInt(name);
  return n == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -n;
}

// What a shop sells, shown on its counter.
pf::Picture GoodsPicture(int32_t kind) {
  // Number ranges come first because these goods have banks of their own: kinds 53 to 73 map to
  // entries 0 to 20, so kind 60 shows SuperItemImages entry 7. What matches no range or single
  // kind falls through to the use-slot picture.
  if (kind >= ItemKind::Key && kind <= ItemKind::Key + 2) return PictureOf(KeyImages, kind - ItemKind::Key);
  if (kind >= 53 && kind <= 73) return PictureOf(SuperItemImages, kind - 53);
  if (kind == ItemKind::Ticket) return PictureOf(EffectImages, 19);
  if (kind == ItemKind::ExtraLife) return PictureOf(EffectImages, 16);
  return UseSlotPicture(kind);
}

// The picture goes out under the level's tint, before green is set for the two texts. A board with
// an empty name still shows its id.
void DrawBoard(const IType& item, int32_t frame) {
  DrawSlotAt(ItemKind::Board, item.x, item.y, frame);
  pf::SetColor(0, 255, 0);
  if (!item.name.empty()) {
    pf::SetScale(0.4f, 0.5f);
    const int32_t line = item.name == "rating" ? -kRatingBoardLine : WorldLineOf(item.name);
    DrawFontText(line, "board", item.x - CameraX, item.y - 15.0f - CameraY, 7, 4);
    pf::SetScale(1.0f, 1.0f);
  }
  DrawFontText(0, std::to_string(item.id), item.x - 1.0f - CameraX, item.y + 10.0f - CameraY, 14, 4);
  pf::SetColor(TintRed, TintGreen, TintBlue);
}

// A stage sign of the map, red while the hero stands at it, with the stage's
// name below it.
void DrawMapSign(const IType& item, int32_t frame) {
  // The margin shrinks both pictures, so -15 enlarges them and the sign turns red a little before
  // the hero's box really reaches it.
  if (ImagesOverlap(RectBoxImage, pf::ToInt(HeroX), pf::ToInt(HeroY), SensorImage,
                    pf::ToInt(item.x), pf::ToInt(item.y), -15) != 0)
    pf::SetColor(255, 0, 0);
  DrawSlotAt(ItemKind::MapSign, item.x, item.y, frame);
  DrawMapLabel(GetText(WorldLineOf(item.name), "worldmap"), pf::ToInt(item.x + 100.0f),
               pf::ToInt(item.y - 10.0f));
  pf::SetColor(TintRed, TintGreen, TintBlue);
}

}  // namespace

// Picks the drawing rule by item.tip and always returns 0. Fields such as trig, trig2 and a mean
// different things from kind to kind, so read them inside the branch concerned.
int32_t DrawUseObject(const IType& item) {
  const int32_t tip = item.tip;
  const int32_t frame = pf::ToInt(item.a);
  const float x = item.x, y = item.y;
  switch (tip) {
    case 2: case 3: case 4: case 5: case 6:           // doors
    case ItemKind::Chest:
    case ItemKind::Stream: case ItemKind::JumpPad: case ItemKind::SpringBoard:
    case ItemKind::ChiOrb:
    case 26: case 27: case 28: case 29: case 30:      // coins and fruit
    case 31: case 32: case 33: case 34: case 35:
    case ItemKind::GoldBag:
    case ItemKind::TicketGate: case ItemKind::Gate:
      DrawSlotAt(tip, x, y, frame);
      break;
    case ItemKind::Fairy:
      DrawAt(PictureOf(PackItemImages, 0), x, y, frame);
      break;
    case ItemKind::LevelExit:
      // A value of a below 0.5 mirrors the exit left to right, so here a is a facing and the frame
      // comes from anim instead: 200 gives frame 2.
      if (item.a < 0.5f) pf::SetScale(-1.0f, 1.0f);
      DrawSlotAt(tip, x, y, pf::ToInt(F(item.anim) * 0.01f));
      pf::SetScale(1.0f, 1.0f);
      break;
    case ItemKind::Cup: {
      // The angle moves half a degree per millisecond, so the cup rises and sinks by up to 2 whole
      // pixels every 720 ms. The picture behind it shares b to stay centred while it turns once in
      // 7200 ms.
      const float b = F(pf::ToInt(2.0f * pf::SinD(90.0f - Ms() * 0.5f)));
      pf::SetRotation(Ms() * 0.05f);
      DrawAt(PictureOf(EffectImages, 30), x, y + b);
      pf::SetRotation(0.0f);
      DrawAt(PictureOf(CupImages, item.id), x, y + b);
      break;
    }
    case ItemKind::ExtraLife:
    case ItemKind::Ticket:
      DrawAt(PictureOf(EffectImages, tip == ItemKind::ExtraLife ? 16 : 19), x,
             y + 5.0f * pf::SinD(Ms() * 0.25f), frame);
      break;
    case 13: case 14: case 15: case 16:               // hiding niches
    case ItemKind::AirSource:
    case ItemKind::VehicleStop:
      DrawSlotAt(tip, x, y, 0);
      break;
    case ItemKind::Cloud:
      DrawSlotAt(tip, x, y + F(item.trig), frame);
      break;
    case ItemKind::Geyser:
      // trig2 is both the height risen and the growth: at 10 the picture stands 10 pixels higher
      // at 1.5 times its size. trig acts as opacity in percent. At zero trig2 the picture is drawn
      // plain, with no state to reset.
      if (item.trig2 > 0) {
        SetScaleBoth(1.0f + F(item.trig2) * 0.05f);
        pf::SetAlpha(F(item.trig) * 0.01f);
      }
      DrawSlotAt(tip, x, y - F(item.trig2), frame);
      if (item.trig2 > 0) {
        pf::SetScale(1.0f, 1.0f);
        pf::SetAlpha(1.0f);
      }
      break;
    case ItemKind::Blob:
      if (item.id == 0)
        DrawSlotAt(tip, x, y, 0);
      else
        DrawAt(PictureOf(BlobImages, item.id), x, y);
      break;
    case ItemKind::GreatFairy:
      pf::SetRotation(Ms() * 0.05f);
      SetScaleBoth(0.75f);
      DrawAt(PictureOf(EffectImages, 30), x, y);
      pf::SetRotation(0.0f);
      pf::SetScale(1.0f, 1.0f);
      DrawSlotAt(tip, x, y, frame);
      break;
    case ItemKind::Lock:
      DrawAt(PictureOf(LockImages, item.id), x, y, frame);
      break;
    case ItemKind::Key:
      DrawAt(PictureOf(KeyImages, item.id), x, y, frame);
      break;
    case ItemKind::Shop:
      if (item.trig2 == 0) {  // sold out
        DrawAt(Zony2Image, x, y, frame);
      } else {
        DrawSlotAt(tip, x, y, frame);
        // trig2 holds the kind on sale, and a shifts the goods up or down on top of choosing the
        // counter's frame.
        DrawAt(GoodsPicture(item.trig2), x + 10.0f, y + item.a + 10.0f);
      }
      break;
    case ItemKind::TvEntrance:
      DrawSlotAt(tip, x, y, frame);
      DrawAt(TvStripeImage, x, y, pf::ToInt(F(item.trig2) * 0.1f));
      break;
    case ItemKind::ShowEntrance:
      DrawSlotAt(tip, x, y, 0);
      DrawAt(SignImage, x, y - 35.0f);
      DrawAt(NeonImage, x, y - 35.0f, pf::ToInt(std::fmod(Ms() * 0.01f, 3.0f)));
      break;
    case ItemKind::Board:
      DrawBoard(item, frame);
      break;
    case ItemKind::SuperItem:
      DrawAt(PictureOf(SuperItemImages, item.id), x, y, frame);
      break;
    case ItemKind::MapSign:
      DrawMapSign(item, frame);
      break;
    case ItemKind::Label:
      DrawMapLabel(GetText(WorldLineOf(item.name), "board"), pf::ToInt(x), pf::ToInt(y));
      break;
    default:  // the hero's start, dispensers, spawn points, triggers: nothing
      break;
  }
  return 0;
}

namespace {

// Particles behind the hero: the deflection flash, a parked vehicle's back
// picture and the balls.
void DrawParticleBehind(const PType& p) {
  const int32_t frame = pf::ToInt(p.a);
  switch (p.tip) {
    case 63:
      SetScaleBoth((9.0f + p.a) * 0.1f);
      pf::SetAlpha(p.a);
      DrawAt(PictureOf(EffectImages, 6), p.x, p.y);
      RestoreState();
      break;
    case 8:
      // A vehicle of this kind is drawn in both passes, entry 1 here and entry 0 in front, which
      // puts the hero between the two layers. A vid outside the bank yields null and draws
      // nothing.
      if (const auto* pictures = ElementAt(VehicleImages, p.vid)) DrawAt((*pictures)[1], p.x, p.y);
      break;
    case 5:  // the rolling picture while it moves fast
      DrawAt(PictureOf(EffectImages, std::fabs(p.xx) >= 1.0f ? 5 : 4), p.x, p.y, frame);
      break;
    default:
      break;
  }
}

// Every other kind. A rule that changes the drawing state breaks out of the
// switch to have it set back; the others return.
void DrawParticleInFront(const PType& p) {
  const int32_t frame = pf::ToInt(p.a);
  const float t = F(p.t);
  const float ms = Ms();
  switch (p.tip) {
    case 62:
    case 11:
      DrawAt(PictureOf(EffectImages, 10), p.x, p.y, frame);
      return;
    case 61:
      SetScaleBoth(2.0f);
      DrawAt(PictureOf(EffectImages, 10), p.x, p.y, frame);
      break;
    case 60:
      pf::SetRotation(F(p.vid));
      DrawAt(PictureOf(EffectImages, 8), p.x, p.y);
      break;
    case 59:
      DrawAt(FlashImage, p.x, p.y, frame);
      return;
    case 58: case 57: case 56:  // snow flake, rain drop, bubble
      // vid is the size in tenths: 10 is full size, 5 is half. Subtracting 56 gives bank entry 0
      // for the bubble, 1 for the drop and 2 for the flake.
      SetScaleBoth(F(p.vid) * 0.1f);
      DrawAt(PictureOf(WeatherImages, p.tip - 56), p.x, p.y);
      break;
    case 55:
      // t drives fade and size together: t = 10 gives alpha 0.75 and scale 0.2. vid offsets the
      // spin angle, so neighbours need not turn in step.
      pf::SetAlpha(t * 0.075f);
      SetScaleBoth(t * 0.02f);
      pf::SetRotation(F(p.vid) + ms * 0.5f);
      DrawAt(PictureOf(CmxImages, 8), p.x, p.y + p.yy);
      break;
    case 54:
      pf::SetAlpha(t * 0.1f);
      pf::SetRotation(ms * 0.2f);
      DrawAt(PictureOf(CmxImages, 7), p.x, p.y + p.yy);
      break;
    case 52:
      pf::SetAlpha(t * 0.05f);
      SetScaleBoth(t * 0.03f);
      DrawAt(PictureOf(CmxImages, 5), p.x, p.y + p.yy);
      break;
    case 48: case 49: case 50: case 51: case 53:  // puffs
      // Kinds 48 to 51 use entries 1 to 4 and 53 uses entry 6; entry 5 belongs to kind 52, which
      // also scales.
      pf::SetAlpha(t * 0.1f);
      DrawAt(PictureOf(CmxImages, p.tip - 47), p.x, p.y + p.yy);
      break;
    case 47:
      DrawSpeechBubble(p.text, pf::ToInt(p.x), pf::ToInt(p.y), p.a);
      return;
    case 46:
      // The row starts at the area's left edge and ignores p.x; the last of the 22 copies lies 21
      // * 48 = 1008 units to the right.
      for (int32_t i = 0; i < kFinishCopies; ++i)
        DrawAt(FinishImage, F(AreaLeft) + kFinishStep * F(i), p.y);
      return;
    case 45:
      pf::SetAlpha(p.a);
      SetScaleBoth(0.75f);
      pf::SetColor(255, 0, 0);
      DrawFontText(0, p.text, p.x - CameraX, p.y - CameraY, 12, 1);
      break;
    case 44:
      pf::SetRotation(t);
      DrawAt(LaserballImage, p.x, p.y, frame);
      break;
    case 43:
      DrawAt(Bomb2Image, p.x, p.y, frame);
      return;
    case 42:
      DrawAt(BombImage, p.x, p.y, frame);
      return;
    case 41:
      pf::SetRotation(ms * 0.1f);
      DrawAt(SnowballImage, p.x, p.y);
      break;
    case 40:
      DrawAt(Bomb3Image, p.x, p.y);
      return;
    // Loose coins, fruit, great fairies and gold: the use-object picture of
    // the same kind number.
    case 26: case 27: case 28: case 29: case 30: case 31:
    case 32: case 33: case 34: case 35: case 36: case 37:
      DrawSlotAt(p.tip, p.x, p.y, frame);
      return;
    case 25:
      pf::SetAlpha(p.a);
      pf::SetRotation(F(p.n));
      SetScaleBoth(t * 0.04f);
      DrawAt(PictureOf(EffectImages, 0), p.x, p.y);
      break;
    case 24:
      DrawAt(PictureOf(EffectImages, 27), p.x, p.y, frame);
      return;
    case 23:
      DrawAt(PictureOf(EffectImages, 26), p.x, p.y, frame);
      return;
    case 22:
      DrawAt(PictureOf(EffectImages, 25), p.x, p.y, frame);
      return;
    case 20:
      DrawAt(PictureOf(EffectImages, 16), p.x, p.y, frame);
      return;
    case 19:
      DrawAt(PictureOf(EffectImages, 19), p.x, p.y, frame);
      return;
    case 18:  // the world's critter, with its thanks while it fades
      DrawAt(PictureOf(PackItemImages, 1), p.x, p.y, frame);
      // Alpha is changed after the critter is drawn, so only the thanks fade: vid 400 is opaque
      // and 200 half visible.
      if (PackItemCount == 1 && p.vid > 0) {
        pf::SetAlpha(F(p.vid) * 0.0025f);
        DrawAt(PictureOf(EffectImages, 28), p.x - 22.0f, p.y - 32.0f);
      }
      break;
    case 12:
      DrawAt(PictureOf(EffectImages, 14), p.x, p.y + p.yy);
      return;
    case 10:
      DrawAt(PictureOf(EffectImages, 12), p.x, p.y);
      return;
    case 9:
      // The picture is narrower and taller the lower t is: at 100 the scale is 1.25 by 1, at 0 it
      // is 0.25 by 2.
      pf::SetScale(0.25f + t * 0.01f, 1.0f + (100.0f - t) * 0.01f);
      DrawAt(PictureOf(EffectImages, 10), p.x, p.y, 14);
      break;
    case 8:
      if (const auto* pictures = ElementAt(VehicleImages, p.vid)) DrawAt((*pictures)[0], p.x, p.y);
      return;
    case 7:
      pf::SetAlpha(t * 0.05f);
      pf::SetRotation(p.a);
      DrawAt(PictureOf(EffectImages, 7), p.x, p.y, p.n);
      break;
    case 4:
      pf::SetAlpha(t * 0.15f);
      DrawAt(PictureOf(EffectImages, 3), p.x, p.y, frame);
      break;
    case 3:
      pf::SetAlpha(t * 0.1f);
      DrawAt(TapImage, p.x, p.y + p.yy);
      break;
    case 2:
      pf::SetAlpha(t * 0.5f);
      pf::SetColor(255, pf::ToInt(t * 12.0f), 0);
      DrawAt(PictureOf(EffectImages, 2), p.x, p.y);
      break;
    case 1:
      pf::SetAlpha(t * 0.07f);
      DrawAt(PictureOf(EffectImages, 2), p.x, p.y);
      break;
    case 0:  // always at the hero
      pf::SetAlpha(p.a);
      pf::SetRotation(F(p.n));
      SetScaleBoth(t * 0.04f);
      DrawAt(PictureOf(EffectImages, 0), HeroX, HeroY);
      break;
    default:  // the token, the invisible script particles
      return;
  }
  RestoreState();
}

}  // namespace

int32_t DrawParticle(const PType& p, int32_t pass) {
  if (pass == kParticlesBehindHero) {
    DrawParticleBehind(p);
  } else if (pass == kParticlesInFront) {
    // Kinds 63 and 5 belong wholly to the pass behind the hero. Kind 8 is let through because it
    // has a picture in each pass.
    if (p.tip != 63 && p.tip != 5) DrawParticleInFront(p);
  }
  return 0;
}
