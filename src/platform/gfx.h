// Display, drawing state and pictures.
//
// Pictures are shared handles that keep their decoded pixels, so reopening the
// display (another mode, full screen or a window) keeps every picture usable.
// An empty picture, or a frame out of range, draws nothing and has size 0.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

struct PictureData;
using Picture = std::shared_ptr<PictureData>;

// --- Loading ---------------------------------------------------------------
enum PictureFlag : int {
  kPicMasked = 1,    // the mask colour becomes transparent
  kPicFiltered = 2,  // smooth scaling
  kPicMipmapped = 4,
};
inline constexpr int kPicDefault = kPicMasked | kPicFiltered;

// The colour that becomes transparent in pictures loaded from now on.
void SetMaskColor(int r, int g, int b);
// When on, pictures loaded from now on get their handle at the frame centre.
void SetAutoMidHandle(bool on);

// Loads a PNG, JPEG or BMP (chosen by its first bytes) from a source string:
// a game path or an embedded name (see resources.h). A damaged picture, one
// over 16384 pixels a side, or frames that do not fit give an empty picture.
Picture LoadPicture(std::string_view source, int flags = kPicDefault);
// A strip: frames of frameW x frameH cut left to right, top to bottom.
Picture LoadStrip(std::string_view source, int frameW, int frameH, int frames,
                  int flags = kPicDefault);
// A picture of the given frame size and frame count with no pixels of note
// (transparent); for tests and the headless backend.
Picture CreatePicture(int frameW, int frameH, int frames = 1);

int PictureWidth(const Picture& p);   // of one frame; 0 for an empty picture
int PictureHeight(const Picture& p);
int PictureFrames(const Picture& p);
void SetPictureHandle(const Picture& p, float x, float y);
void MidHandlePicture(const Picture& p);
float PictureHandleX(const Picture& p);
float PictureHandleY(const Picture& p);
// The source the picture was loaded from ("" for created ones).
std::string PictureSource(const Picture& p);

// --- Display ---------------------------------------------------------------
bool DisplayModeExists(int width, int height, int depth);
// Opens (or reopens) the display. depth 0: the desktop's (windowed).
bool OpenDisplay(int width, int height, bool fullScreen, int depth);
void CloseDisplay();
bool DisplayIsOpen();
int DisplayWidth();
int DisplayHeight();
// Where the frame is shown: the window's size and the frame's rectangle in
// it, in window pixels. The same as the display unless a full screen without
// a mode of the display's size covers the desktop: then the frame is as large
// as fits, keeping its shape, centred between bars. All 0 while no display is
// open.
struct FramePlacement {
  int windowW = 0, windowH = 0;
  int x = 0, y = 0, w = 0, h = 0;
};
FramePlacement ShownFrame();
// Kept when no display is open and given to the window when one opens.
void SetWindowTitle(std::string_view title);
// The title the window shows (the one set, while no window is open).
std::string WindowTitle();
// Gives the window the fixed style: caption, system menu, minimise box, no
// sizing border and no maximise box.
void SetFixedWindowStyle();

void SetClsColor(int r, int g, int b);
void Cls();
// Shows the frame, paced to 60 frames a second by the game clock (a late
// frame is shown at once and the schedule caught up; the manual clock never
// waits), then reads pending events. The frame persists: what is not drawn
// over stays.
void Flip();
// Shows the frame at once, without waiting for the 60 Hz step and without
// moving the schedule (a loading bar), then reads pending events.
void FlipNow();
// Called by every Flip once the frame is shown and before the events are
// read, with the number of frames shown so far: the smoke runs watch (and
// read back) the frames of loops that run inside the game. None by default;
// an empty function removes it.
void SetPresentHook(std::function<void(int presents)> hook);

// Read-back for tests and the smoke run, as 0xAARRGGBB, rows top to bottom;
// empty headless or while no display is open. The frame being drawn:
std::vector<uint32_t> ReadDisplayPixels();
// What the window shows (the last presented frame; exact with the software
// renderer, whose window keeps its pixels after a present):
std::vector<uint32_t> ReadWindowPixels();

// --- Drawing state ---------------------------------------------------------
// Mask draws the pixels whose alpha is at least 128, fully; solid draws every
// pixel, ignoring alpha; alpha mixes by the pixel's alpha times the current
// alpha. Other values leave the mode unchanged.
enum BlendMode : int { kBlendMask = 1, kBlendSolid = 2, kBlendAlpha = 3 };

void SetColor(int r, int g, int b);  // clamped to 0..255
void GetColor(int& r, int& g, int& b);
void SetAlpha(float a);  // clamped to 0..1
float GetAlpha();
void SetBlend(int mode);
int GetBlend();
void SetScale(float sx, float sy);  // a negative scale mirrors
float GetScaleX();
float GetScaleY();
void SetRotation(float degrees);  // clockwise on screen, about the handle
float GetRotation();

// --- Drawing ---------------------------------------------------------------
// Frame f of p with its handle at (x, y), under the current state.
void DrawPicture(const Picture& p, float x, float y, int frame = 0);
// Stretched to w x h (times the scale); the top-left corner stays where the
// unstretched picture's would be.
void DrawPictureRect(const Picture& p, float x, float y, float w, float h, int frame = 0);
// Tiles the whole display with p at its own pixel size, edge to edge, one
// copy's handle at (x, y); scale and rotation are ignored.
void TilePicture(const Picture& p, float x, float y, int frame = 0);
// A filled rectangle, top-left (x, y), size w x h times the scale (rotation
// ignored).
void DrawRect(float x, float y, float w, float h);
// The small built-in text font (8x8 pixels a character, times the scale;
// rotation ignored), top-left at (x, y); characters 32..126 have glyphs, others
// leave a blank. Width and height are unscaled.
void DrawText(std::string_view text, float x, float y);
int TextWidth(std::string_view text);
int TextHeight();

}  // namespace pf
