// The headless backend: records every draw call, takes scripted input per
// frame, keeps a recording sound sink and size-only pictures. Tests assert on
// what it recorded.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/gfx.h"

namespace pf::headless {

enum class DrawKind { Picture, PictureRect, Tile, Rect, Text, Cls };

struct DrawCall {
  DrawKind kind = DrawKind::Picture;
  std::string source;  // the picture's source ("" for rects and text)
  Picture picture;
  int frame = 0;
  float x = 0, y = 0, w = 0, h = 0;
  float scaleX = 1, scaleY = 1, rotation = 0;
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  int blend = 1;
  std::string text;
};

// Draw calls since the last Cls or Flip (the frame being built, a Cls call
// first when it began with one) and those of the last presented frame. Each
// Flip moves the one into the other. Empty pictures and frames out of range
// draw nothing and record nothing. For pictures, w and h are the frame size
// (for PictureRect the stretched size asked for); for text, the unscaled size.
const std::vector<DrawCall>& CurrentFrame();
const std::vector<DrawCall>& LastPresentedFrame();
int PresentCount();
void ClearRecording();

// Scripted input. Each Flip or PollEvents first applies what is queued for
// that poll.
struct InputEvent {
  enum Type { KeyPress, KeyRelease, MouseMove, ButtonPress, ButtonRelease, Char, Close, Focus, Blur };
  Type type = KeyPress;
  int code = 0;  // key code, button, 1251 byte
  int x = 0, y = 0;
};
void QueueInput(const InputEvent& e);          // for the next poll
void QueueInputAt(int poll, const InputEvent& e);  // for the poll with that number (0 = next)
void PressKey(int vk);    // press and release on the next poll
void HoldKey(int vk);     // press and keep held
void ReleaseKey(int vk);
void ClickMouse(int button, int x, int y);
void TypeText(const std::string& cp1251);
void RequestClose();
void SetInactive(bool inactive);
int PollCount();
// Called on every poll before the queued events apply (tests drive loops with it).
void SetPollHook(std::function<void(int poll)> hook);

// Each Flip advances the manual clock by this many ms (default 17; 0 = none).
void SetFlipAdvance(int32_t ms);

// Sounds the game started, in order.
struct SoundEvent {
  enum Type { Play, Stop, Pause, Resume, Volume } type = Play;
  std::string source;
  float volume = 1;
  int32_t time = 0;
};
const std::vector<SoundEvent>& SoundLog();
void ClearSoundLog();

// Pictures loaded headless have only a size: the real file is decoded once to
// find it (so frame counts and sizes are right) and its pixels dropped.

// Forgets everything recorded and queued, and puts the drawing state, the mask
// colour, automatic handles and the flip advance back to their start values.
void Reset();

}  // namespace pf::headless
