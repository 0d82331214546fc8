// The start-up logos and the web button of the title screen.
#pragma once
#include <cstdint>
#include <string>

#include "platform/gfx.h"

// The splash pictures (splash 2, then splash 1, each when loaded), then every
// logo of the list "logo\logo.dat": 26 blank frames, an 18-frame fade in over
// its background colour, a hold of at most 5000 ms from its start (Enter,
// Space, Esc or a mouse button ends it once 100 ms have passed) and an
// 18-frame fade out; then 26 blank frames more. A missing list ends the
// sequence after the splashes; a line whose picture does not load, or whose
// name is not a plain file name, is skipped. The mask colour of picture
// loading is left at the last logo's colour.
int32_t PlayLogoSequence();

// One splash picture stretched over the display: a fade in from black of
// about a second, a 2000 ms hold that keys do not shorten, a fade out.
int32_t FadeLogoImage(const pf::Picture& picture);

// Replaces line by its first word and gives the integer values of words
// 2, 3 and 4 (0 for a word without a leading number). Words are separated by
// single blanks, so two blanks in a row make an empty word.
int32_t ParseLogoLine(std::string& line, int32_t& red, int32_t& green, int32_t& blue);

// The caption of the web button at (700, 720) in design pixels, always; the
// button at the display point (x, y), in its hover picture while the pointer
// is on it, where holding the left button opens "website.url" (when it is a
// file) once per press. 0 when a button picture is missing, else 1.
int32_t DrawWebButton(int32_t x, int32_t y);
