// STAND-INS: operations that other parts of the game own and that the menus
// call. Each is declared here with the smallest working stand-in in
// pending_menu_calls.cpp until its owner exists; then the declaration moves
// to the owner's header and its stand-in goes.
#pragma once
#include <cstdint>

// STAND-IN (web button of the title screen, with the logo sequence): draws
// nothing and reports the button missing (0).
int32_t DrawWebButton(int32_t x, int32_t y);
