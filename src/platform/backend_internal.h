// Shared between the platform's own modules only; game code never includes it.
#pragma once
#include <string>

#include "platform/system.h"

struct SDL_Window;
union SDL_Event;

namespace pf::detail {

// Each module starts and stops its part of the chosen backend; InitPlatform
// calls them in the order video, input, audio.
bool VideoInit(Backend backend);
void VideoShutdown();
bool InputInit(Backend backend);
void InputShutdown();
bool AudioInit(Backend backend);
void AudioShutdown();

// The game window (null headless or while no display is open).
SDL_Window* Window();
// Display size, for clamping the pointer.
int DisplayW();
int DisplayH();
// Pointer positions between window coordinates and display pixels: the same
// unless the frame is shown scaled in a larger full-screen window.
void WindowToDisplay(int& x, int& y);
void DisplayToWindow(int& x, int& y);

// Headless: each module forgets what it recorded and queued.
void ResetHeadlessVideo();
void ResetHeadlessInput();
void ResetHeadlessAudio();
// Headless: a file OpenWithDesktop accepted (kept for OpenedFiles).
void RecordOpen(std::string gamePath);

}  // namespace pf::detail
