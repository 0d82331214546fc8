#include "frame/game_main.h"
#include "platform/system.h"

// The program entry: start the platform, run the game, end with the status
// that ExitProgram gives.
int main() {
  if (!pf::InitPlatform(pf::Backend::Sdl)) return 1;
  // Logout and shutdown save the game as a close from the task bar does.
  pf::CatchCloseSignals();
  int status = 0;
  try {
    GameMain();
  } catch (const ProgramExit& e) {
    status = e.status;
  }
  pf::ShutdownPlatform();
  return status;
}
