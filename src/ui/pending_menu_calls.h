// STAND-INS: operations that other parts of the game own and that the menus
// and dialogs call. Each is declared here with the smallest working stand-in
// in pending_menu_calls.cpp until its owner exists; then the declaration
// moves to the owner's header and its stand-in goes.
#pragma once
#include <cstdint>

// STAND-IN (particles): moves and ages every particle once. Does nothing.
int32_t UpdateParticles();
// STAND-IN (water and weather): one frame of rain, snow and waves. Does nothing.
int32_t UpdateWeather();
// STAND-IN (web button of the title screen): draws nothing and reports the
// button missing (0).
int32_t DrawWebButton(int32_t x, int32_t y);
