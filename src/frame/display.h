// The display mode, the design-space scale, the blend option and the system
// message box.
#pragma once
#include <cstdint>
#include <string>

// Colour depth of a full-screen display: 32, or 16 when the display has no
// 32-bit mode of the chosen size.
extern int32_t ScreenDepth;

// The window style of a windowed display: visible, caption, system menu and
// minimise box; no sizing border and no maximise box.
inline constexpr int32_t kWindowedStyle = 0x10CA0000;

// Opens (or reopens) the display that the options ask for and sets
// ScreenWidth, ScreenHeight and UIScale. Every loaded picture stays usable.
int32_t OpenGraphics();
// Alpha blending when AlphaBlendOption is 1, else mask blending.
int32_t ApplyBlendOption();
// Gives the game window the given style; the windowed style is the only one
// the game uses.
int32_t SetWindowStyle(int32_t style);
// A modal message box with the window title as caption; a warning when
// serious is not 0, else information. Returns when the player presses OK.
int32_t ShowMessage(const std::string& text, int32_t serious);

// The window title, also the caption of message boxes.
inline constexpr const char* kWindowTitle = "Vorlen";
