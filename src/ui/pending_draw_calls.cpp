// PENDING: stand-ins until the owning modules land (see the header). Each
// does only what the drawing and the hero animation rely on.
#include "ui/pending_draw_calls.h"

#include <memory>

#include "frame/game_state.h"
#include "platform/numbers.h"

// Stand-in: draws nothing.
int32_t DrawFontText(int32_t, const std::string&, float, float, int32_t, int32_t) { return 0; }

// Stand-in: no script runs.
int32_t RunBinScript(std::string_view) { return 0; }

// Stand-in: the particle records only its kind, place, parameter and text.
int32_t SpawnParticle(int32_t kind, int32_t x, int32_t y, int32_t param, const std::string& text) {
  auto p = std::make_shared<PType>();
  p->tip = kind;
  p->x = static_cast<float>(x);
  p->y = static_cast<float>(y);
  p->vid = param;
  p->text = text;
  ParticleList.Append(p);
  return 0;
}

// Stand-in: the live lists stay as they are.
int32_t EnterArea() { return 0; }

// Stand-in: no pieces.
void SpawnLockPieces(int32_t) {}

// Stand-in with the game's box rule: each box shrunk by the margin, edges
// truncated toward zero, touching counts.
int32_t ImagesOverlap(const pf::Picture& image1, int32_t x1, int32_t y1, const pf::Picture& image2,
                      int32_t x2, int32_t y2, int32_t margin) {
  if (!image1 || !image2) return 0;
  const float w1 = static_cast<float>(pf::PictureWidth(image1) - margin);
  const float w2 = static_cast<float>(pf::PictureWidth(image2) - margin);
  const float h1 = static_cast<float>(pf::PictureHeight(image1) - margin);
  const float h2 = static_cast<float>(pf::PictureHeight(image2) - margin);
  const int32_t left1 = pf::ToInt(static_cast<float>(x1) - w1 * 0.5f);
  const int32_t left2 = pf::ToInt(static_cast<float>(x2) - w2 * 0.5f);
  const int32_t top1 = pf::ToInt(static_cast<float>(y1) - h1 * 0.5f);
  const int32_t top2 = pf::ToInt(static_cast<float>(y2) - h2 * 0.5f);
  if (static_cast<float>(left1) > static_cast<float>(left2) + w2 ||
      static_cast<float>(left1) + w1 < static_cast<float>(left2))
    return 0;
  if (static_cast<float>(top1) > static_cast<float>(top2) + h2 ||
      static_cast<float>(top1) + h1 < static_cast<float>(top2))
    return 0;
  return 1;
}
