// The program entry, the once-per-pass window check and the way out.
#pragma once
#include <cstdint>

// Thrown by ExitProgram once the display is closed; main catches it and ends
// the process with status. Nested modal loops unwind through it.
struct ProgramExit {
  int status = 0;
};

// Prepares the run, switches to the first screen and runs the main loop. It
// ends only through ExitProgram.
[[noreturn]] void GameMain();

// The window's state, checked once per pass and by every modal wait: a close
// request asks whether to quit (without asking when the window was found
// inactive and no pass has run since), saving and ending on yes; SIGTERM or
// SIGHUP saves and ends without asking. Returns 0 while the window is
// inactive (the pass then does no work), else 1.
int32_t PollAppEvents();

// Closes the display, opens the exit hand-off files that exist ("play.url",
// then the launcher in "fscommand") and ends the program by throwing
// ProgramExit with status (not 0 after a fatal error).
[[noreturn]] void ExitProgram(int32_t status = 0);

// How many close questions are open, one inside another; a close request
// while three are open is dropped.
int32_t CloseQuestionDepth();

// The hero animation rows built into the program, into HeroAnimTable.
void FillHeroAnimTable();

// The embedded names of the 44 sound effects, slot 1 first.
extern const char* const kSoundFileNames[44];
