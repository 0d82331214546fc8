// What the menu screens share: the design space of 1024 x 768 scaled by
// UIScale, the colour of an item, the hit tests, the drawn mouse pointer and
// the grey of a fade-in.
#pragma once
#include <cstdint>

// A design coordinate in screen pixels, for drawing (not truncated).
float DesignToScreen(float v);
// A design coordinate or size in screen pixels, truncated: the unit of hit
// rectangles and of text spacings.
int32_t DesignPixels(float v);
// The drawing scale k of the design space: k * UIScale on both axes.
void SetDesignScale(float k);

// Red (255, 0, 0) when item is the selected one, else (r, g, b).
int32_t SetMenuItemColor(int32_t item, int32_t selected, int32_t r, int32_t g, int32_t b);
// 1 when x <= px <= x + w and y <= py <= y + h (edges included), else 0.
int32_t IsPointInRect(int32_t px, int32_t py, int32_t x, int32_t y, int32_t w, int32_t h);
// 1 when the pointer's sensor box touches the button box placed at the
// screen point (x, y) (the back and magic-room buttons).
int32_t IsPointerOnButton(int32_t x, int32_t y);

// The own mouse pointer, the last thing of a menu frame: while the mouse is
// in use and the system pointer is hidden, CursorImage in white at the raw
// pointer position, pulsing in size; the drawing scale is 1 afterwards.
int32_t DrawMenuPointer();

// The drawing colour of a fade-in: the grey 255 - FadeCounter (clamped).
int32_t SetFadeColor();
