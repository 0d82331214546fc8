// The pictures of the use-object kinds: use slots 1..54 of ImageLib layer 3.
// Each slot has a built-in picture; a world's use sets replace slots per
// level.
#pragma once
#include <cstdint>
#include <string>

#include "platform/gfx.h"

inline constexpr int32_t kFirstUseSlot = 1;
inline constexpr int32_t kLastUseSlot = 54;

// Applies use set n of the current world (0 returns named slots to their
// built-ins), then gives every empty slot its built-in picture.
int32_t LoadUseSet(int32_t set);
// Loads the world's picture use\<name>.png (with its frame file) into slot.
int32_t LoadUseImage(int32_t slot, const std::string& name);
// The embedded picture use\<name>.png: a strip of frames cells of
// width x height when frames is above 0, else one picture.
pf::Picture LoadBuiltinUseImage(const std::string& name, int32_t frames, int32_t width,
                                int32_t height);
