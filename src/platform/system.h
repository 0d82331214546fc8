// Platform start and the few system services the game uses.
#pragma once
#include <string_view>

namespace pf {

enum class Backend { Sdl, Headless };

// Starts the chosen backend (video, audio, input). SDL's own signal handlers
// stay off, so SIGTERM ends the game.
bool InitPlatform(Backend backend);
void ShutdownPlatform();
Backend CurrentBackend();

// A modal message box (standard error when no display can show it).
void ShowMessageBox(std::string_view title, std::string_view text, bool serious);

// Opens an existing regular file with the desktop's default handler
// (xdg-open with an argument list, never a shell string). False when the
// file is missing or nothing could be started; a no-op headless.
bool OpenWithDesktop(std::string_view gamePath);

}  // namespace pf
