// Checked reads of the picture banks for the drawing code: an index from an
// object's field that lies outside its bank gives an empty picture, which
// draws nothing.
#pragma once
#include <cstddef>
#include <cstdint>

#include "frame/game_state.h"
#include "platform/gfx.h"

// Element i of a picture bank, or an empty picture when i is out of range.
template <typename Bank>
pf::Picture PictureOf(const Bank& bank, int32_t i) {
  return (i >= 0 && static_cast<size_t>(i) < bank.size()) ? bank[static_cast<size_t>(i)]
                                                          : pf::Picture();
}

// The use-object picture of item kind k (ImageLib layer 3).
inline pf::Picture UseSlotPicture(int32_t k) { return PictureOf(ImageLib[3], k); }

// The frame to draw of a use-slot picture: a picture of one frame (a world's
// picture without a frame file) has only frame 0, whatever frame the
// animation has reached, so coins and doors do not vanish.
inline int32_t UseSlotFrame(const pf::Picture& p, int32_t frame) {
  return pf::PictureFrames(p) <= 1 ? 0 : frame;
}
