// PLACEHOLDER until the platform's pictures and input land: the smallest
// stand-ins for what the script links. Delete this file then.
#include "platform/gfx.h"
#include "platform/input.h"

namespace pf {

struct PictureData {
  int frameW = 0;
  int frameH = 0;
  int frames = 0;
};

Picture CreatePicture(int frameW, int frameH, int frames) {
  if (frameW <= 0 || frameH <= 0 || frames <= 0) return nullptr;
  auto p = std::make_shared<PictureData>();
  p->frameW = frameW;
  p->frameH = frameH;
  p->frames = frames;
  return p;
}
int PictureWidth(const Picture& p) { return p ? p->frameW : 0; }
int PictureHeight(const Picture& p) { return p ? p->frameH : 0; }

int KeyHit(int) { return 0; }
bool KeyDown(int) { return false; }
int MouseHit(int) { return 0; }
bool MouseDown(int) { return false; }

}  // namespace pf
