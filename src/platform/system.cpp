// Platform start and stop, and the system services: the message box and
// opening a file with the desktop's handler.
#include "platform/system.h"

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend_internal.h"
#include "platform/files.h"
#include "platform/text.h"

extern char** environ;

namespace pf {
namespace {

Backend gBackend = Backend::Headless;
bool gStarted = false;
bool gSdlStarted = false;

// Set by the signal handler, read by the game's pass.
std::atomic<bool> gCloseSignal{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

void NoteCloseSignal(int) { gCloseSignal.store(true, std::memory_order_relaxed); }
std::vector<pid_t> gChildren;  // desktop handlers started and not yet reaped

// Collects the handlers that have finished, so none stays a zombie.
void ReapChildren() {
  std::vector<pid_t> running;
  for (pid_t pid : gChildren) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == 0) running.push_back(pid);
  }
  gChildren.swap(running);
}

// A message box can be shown only on a real video driver with a window.
bool CanShowMessageBox() {
  if (gBackend != Backend::Sdl || detail::Window() == nullptr) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace

bool InitPlatform(Backend backend) {
  if (gStarted) ShutdownPlatform();
  gBackend = backend;
  if (backend == Backend::Sdl) {
    // SDL must not turn SIGINT and SIGTERM into quit events: SIGINT ends the
    // game at once, and CatchCloseSignals takes SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(0) != 0) {
      gBackend = Backend::Headless;
      return false;
    }
    gSdlStarted = true;
  }
  bool ok = detail::VideoInit(backend);
  bool input = false;
  bool audio = false;
  if (ok) ok = input = detail::InputInit(backend);
  if (ok) ok = audio = detail::AudioInit(backend);
  if (!ok) {
    if (input) detail::InputShutdown();
    detail::VideoShutdown();
    if (gSdlStarted) SDL_Quit();
    gSdlStarted = false;
    gBackend = Backend::Headless;
    return false;
  }
  gStarted = true;
  return true;
}

void ShutdownPlatform() {
  if (!gStarted) return;
  detail::AudioShutdown();
  detail::InputShutdown();
  detail::VideoShutdown();
  if (gSdlStarted) SDL_Quit();
  gSdlStarted = false;
  gStarted = false;
  gBackend = Backend::Headless;
  ReapChildren();
}

Backend CurrentBackend() { return gBackend; }

void CatchCloseSignals() {
  struct sigaction action {};
  action.sa_handler = NoteCloseSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a file read or write goes on after it
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

bool CloseSignalled() { return gCloseSignal.exchange(false, std::memory_order_relaxed); }

void ShowMessageBox(std::string_view title, std::string_view text, bool serious) {
  const std::string utfTitle = Cp1251ToUtf8(title);
  const std::string utfText = Cp1251ToUtf8(text);
  if (CanShowMessageBox()) {
    const Uint32 flags = serious ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
    if (SDL_ShowSimpleMessageBox(flags, utfTitle.c_str(), utfText.c_str(), detail::Window()) == 0) return;
  }
  std::fprintf(stderr, "%s: %s\n", utfTitle.c_str(), utfText.c_str());
  std::fflush(stderr);
}

bool OpenWithDesktop(std::string_view gamePath) {
  ReapChildren();
  const std::optional<std::string> resolved = ResolvePath(gamePath);
  if (!resolved) return false;
  struct stat st;
  if (stat(resolved->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (gBackend == Backend::Headless) {
    detail::RecordOpen(std::string(gamePath));
    return true;
  }

  // An absolute path, so that no file name can be taken for an option.
  std::error_code ec;
  const std::string path = std::filesystem::absolute(*resolved, ec).string();
  if (ec) return false;
  std::string program = "xdg-open";
  std::vector<char*> argv = {program.data(), const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) return false;
  gChildren.push_back(pid);
  return true;
}

}  // namespace pf
