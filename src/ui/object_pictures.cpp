#include "ui/object_pictures.h"

#include <cmath>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/gfx.h"
#include "platform/numbers.h"

// The kinds drawn so far: the items that show their use slot's picture, the
// fairy, locks and keys, and the particles of the hero's steps, door flashes,
// balls and explosions. The other kinds come with their own work and draw
// nothing until then.

namespace {

// Element i of a picture bank, or an empty picture when i is out of range.
template <typename Bank>
pf::Picture PictureOf(const Bank& bank, int32_t i) {
  return (i >= 0 && static_cast<size_t>(i) < bank.size()) ? bank[static_cast<size_t>(i)]
                                                          : pf::Picture();
}

void DrawAt(const pf::Picture& p, float x, float y, int32_t frame) {
  pf::DrawPicture(p, x - CameraX, y - CameraY, frame);
}

// Scale 1, rotation 0, alpha 1 and the tint again after a particle that
// changed them.
void RestoreState() {
  pf::SetScale(1.0f, 1.0f);
  pf::SetRotation(0.0f);
  pf::SetAlpha(1.0f);
  pf::SetColor(TintRed, TintGreen, TintBlue);
}

}  // namespace

int32_t DrawUseObject(const IType& item) {
  const int32_t frame = pf::ToInt(item.a);
  const pf::Picture slot = PictureOf(ImageLib[3], item.tip);
  switch (item.tip) {
    case 2: case 3: case 4: case 5: case 6:           // doors
    case 8:                                           // chest
    case 17:                                          // cloud, lifted by trig
    case 18: case 19: case 21: case 23:               // stream, pads, chi orb
    case 26: case 27: case 28: case 29: case 30:      // coins and fruit
    case 31: case 32: case 33: case 34: case 35:
    case 37:                                          // gold bag
    case 46: case 47:                                 // gates
      DrawAt(slot, item.x, item.y + (item.tip == 17 ? static_cast<float>(item.trig) : 0.0f),
             frame);
      break;
    case 13: case 14: case 15: case 16:               // hiding niches
    case 22:                                          // air source
    case 42:                                          // vehicle stop
      DrawAt(slot, item.x, item.y, 0);
      break;
    case 7:
      DrawAt(PictureOf(PackItemImages, 0), item.x, item.y, frame);
      break;
    case 38:
      DrawAt(PictureOf(LockImages, item.id), item.x, item.y, frame);
      break;
    case 39:
      DrawAt(PictureOf(KeyImages, item.id), item.x, item.y, frame);
      break;
    default:
      break;
  }
  return 0;
}

int32_t DrawParticle(const PType& p, int32_t pass) {
  const int32_t frame = pf::ToInt(p.a);
  if (pass == kParticlesBehindHero) {
    if (p.tip == 5)  // ball: the rolling picture while it moves fast
      DrawAt(PictureOf(EffectImages, std::fabs(p.xx) >= 1.0f ? 5 : 4), p.x, p.y, frame);
    return 0;
  }
  if (pass != kParticlesInFront) return 0;
  switch (p.tip) {
    case 22:  // explosion
      DrawAt(PictureOf(EffectImages, 25), p.x, p.y, frame);
      break;
    case 3:  // foot dust
      pf::SetAlpha(static_cast<float>(p.t) * 0.1f);
      DrawAt(TapImage, p.x, p.y + p.yy, 0);
      RestoreState();
      break;
    case 0:  // flash, always at the hero
      pf::SetAlpha(p.a);
      pf::SetRotation(static_cast<float>(p.n));
      pf::SetScale(static_cast<float>(p.t) * 0.04f, static_cast<float>(p.t) * 0.04f);
      DrawAt(PictureOf(EffectImages, 0), HeroX, HeroY, 0);
      RestoreState();
      break;
    default:
      break;
  }
  return 0;
}
