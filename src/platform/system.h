// Platform start and the few system services the game uses.
#pragma once
#include <string_view>

namespace pf {

enum class Backend { Sdl, Headless };

// Starts the chosen backend (video, audio, input). SDL's own signal handlers
// stay off: SIGINT ends the game at once.
bool InitPlatform(Backend backend);
void ShutdownPlatform();
Backend CurrentBackend();

// Catches SIGTERM and SIGHUP (sent at logout and shutdown, or when the
// terminal closes) from now on. The handler only notes the signal; the game
// reads it with CloseSignalled once a pass and saves and ends. SIGINT and
// SIGKILL keep their usual effect.
void CatchCloseSignals();

// Whether SIGTERM or SIGHUP arrived since the last call; reading clears it.
bool CloseSignalled();

// A modal message box (standard error when no display can show it).
void ShowMessageBox(std::string_view title, std::string_view text, bool serious);

// Opens an existing regular file with the desktop's default handler
// (xdg-open with an argument list, never a shell string). False when the
// file is missing or nothing could be started; a no-op headless.
bool OpenWithDesktop(std::string_view gamePath);

}  // namespace pf
