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
  Picture picture;  // null for rects and text
  int frame = 0;
  float x = 0, y = 0, w = 0, h = 0;
  float scaleX = 1, scaleY = 1, rotation = 0;
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  int blend = 1;
  std::string text;

  // The picture's source ("" for rects, text and created pictures).
  std::string Source() const { return PictureSource(picture); }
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
// Off: a null sink. Drawing calls go nowhere and nothing is recorded (Cls and
// presents are still counted as presents); for timing the game frame alone.
// On again at Reset.
void SetDrawRecording(bool on);
bool DrawRecording();

// Scripted input. Polls (each Flip or PollEvents) are numbered from 0 after
// Reset; PollCount() is the number of the next poll. A poll first calls the
// poll hook, then applies, in the order they were queued, the events queued
// for it or for a poll already past.
struct InputEvent {
  enum Type { KeyPress, KeyRelease, MouseMove, ButtonPress, ButtonRelease, Char, Close, Focus, Blur };
  Type type = KeyPress;
  int code = 0;  // key code, button, 1251 byte
  int x = 0, y = 0;
};
void QueueInput(const InputEvent& e);              // for the next poll
void QueueInputAt(int poll, const InputEvent& e);  // for the poll with that number
// Pressed at the next poll and released at the poll after: after the next
// poll KeyHit gives 1 and KeyDown is true; after the one after, KeyDown is false.
void PressKey(int vk);
void HoldKey(int vk);     // pressed at the next poll and kept held
void ReleaseKey(int vk);  // released at the next poll
// Moves the pointer and presses at the next poll, releases at the poll after.
void ClickMouse(int button, int x, int y);
void TypeText(const std::string& cp1251);  // every byte typed at the next poll
void RequestClose();                       // at the next poll
void SetInactive(bool inactive);           // focus lost or back at the next poll
int PollCount();
// Called on every poll, with its number, before the queued events apply;
// events the hook queues for the next poll apply in this one (tests drive
// loops with it).
void SetPollHook(std::function<void(int poll)> hook);
// Whether the system pointer is shown (ShowPointer / HidePointer).
bool PointerVisible();

// The desktop of the headless display: its size, and whether it also offers
// modes of the game's three sizes (640 x 480, 800 x 600, 1024 x 768). A full
// screen of a size without a mode covers the desktop (ShownFrame). Reset
// gives 1024 x 768 with the three modes.
void SetDesktop(int width, int height, bool gameModes);

// Each Flip advances the manual clock by this many ms (default 17; 0 = none).
void SetFlipAdvance(int32_t ms);

// What the game did with its sound channels, in order: Play (PlaySound),
// Cue (CueSound: started paused), Stop, Pause, Resume and Volume, each with
// the sound's source, the channel's volume after the call, the clock
// (MilliSecs) and the channel's number (1, 2, ... in the order the channels
// were started since Reset).
struct SoundEvent {
  enum Type { Play, Cue, Stop, Pause, Resume, Volume } type = Play;
  std::string source;
  float volume = 1;
  int32_t time = 0;
  int channel = 0;
};
const std::vector<SoundEvent>& SoundLog();
void ClearSoundLog();

// The game paths handed to OpenWithDesktop that it accepted (an existing
// regular file), in order; headless starts nothing for them.
const std::vector<std::string>& OpenedFiles();

// Pictures loaded headless have only a size: the real file is decoded once to
// find it (so frame counts and sizes are right) and its pixels dropped.

// Forgets everything recorded and queued, and puts the drawing state, the mask
// colour, automatic handles and the flip advance back to their start values.
void Reset();

}  // namespace pf::headless
