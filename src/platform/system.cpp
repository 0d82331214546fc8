// Platform start and stop, and the system services: the message box and
// opening a file with the desktop's handler.
#include "platform/system.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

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
    // SDL must not catch SIGINT and SIGTERM: they end the game at once.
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
