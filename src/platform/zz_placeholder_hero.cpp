// Temporary stand-ins for the picture functions the hero's collision tests
// need, until the display and drawing module lands: pictures that are only a
// size. Removed when that module is in.
#include <memory>

#include "platform/gfx.h"

namespace pf {

struct PictureData {
  int w = 0;
  int h = 0;
  int frames = 0;
};

Picture CreatePicture(int frameW, int frameH, int frames) {
  if (frameW <= 0 || frameH <= 0 || frames <= 0) return nullptr;
  auto p = std::make_shared<PictureData>();
  p->w = frameW;
  p->h = frameH;
  p->frames = frames;
  return p;
}

int PictureWidth(const Picture& p) { return p ? p->w : 0; }
int PictureHeight(const Picture& p) { return p ? p->h : 0; }
int PictureFrames(const Picture& p) { return p ? p->frames : 0; }

}  // namespace pf
