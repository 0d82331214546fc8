// The named screens: switching between them, their entry actions and the
// main-loop pass that runs the current screen's per-frame work.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Flushes the keyboard and the mouse, makes name the current screen and runs
// its entry action. A name that no screen has is stored and does nothing.
int32_t SetScreen(const std::string& name);
// The tint of the level and the hero.
int32_t SetTint(int32_t red, int32_t green, int32_t blue);
// Shows cutscene n of the current world (the hero's collision picture when it
// has none) and marks it as seen.
int32_t ShowCutscene(int32_t n);
// Shows the help screen that runs the level-script block label.
int32_t ShowHelp(const std::string& label);

// One pass of the main loop: window events, the current screen's work, the
// paced present and a 1 ms sleep. Returns false when the game is to end
// (QuitGame is 1).
bool RunMainLoopPass();
// Called at the start of every main-loop pass, before its input is read; the
// smoke runs feed their input and read the last frame there. None by
// default; an empty function removes it.
void SetMainLoopPassHook(std::function<void()> hook);
// Runs passes until QuitGame is 1.
void RunMainLoop();

// One frame of the "wind" screen (a cup flies in).
int32_t UpdateWindScreen();
