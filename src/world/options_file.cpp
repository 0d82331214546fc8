/*
 * Turns the player's settings into fourteen integers and back, with each value's position as its
 * only label. Loading lays the file's values over the defaults, checks the keys, mouse buttons and
 * slot, and passes the rest through ApplyOptions, which sets the globals and reopens the display.
 * Saving gathers the same globals in the same order. The slot, v[11], bypasses ApplyOptions and
 * goes straight to CurrentSlot.
 */
#include "world/options_file.h"

#include <algorithm>
#include <string>

#include "frame/display.h"
#include "frame/game_state.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/stream.h"

int32_t ReservedOption = 0;

namespace {

std::string OptionsPath() { return AppDataDir + "options.dat"; }

// The file's values; those a short or unreadable file lacks keep their
// defaults.
std::array<int32_t, 14> ReadOptionValues() {
  std::array<int32_t, 14> v = kDefaultOptions;
  auto bytes = pf::ReadWholeFile(OptionsPath());
  if (!bytes) return v;
  pf::ByteReader in(std::move(*bytes));
  // A file of 10 bytes gives two values; its last 2 bytes are ignored and the other twelve values
  // stay at their defaults.
  for (int32_t& value : v) {
    if (in.Remaining() < 4) break;
    value = in.ReadI32();
  }
  return v;
}

bool WriteOptionValues(const std::array<int32_t, 14>& v) {
  if (pf::GetFileType(AppDataDir) != pf::FileType::Folder) pf::CreateFolder(AppDataDir);
  pf::ByteWriter out;
  for (int32_t value : v) out.WriteI32(value);
  return pf::WriteFileAtomic(OptionsPath(), out.Data());
}

// Values from the file are checked: what cannot be a key, a button or a slot
// takes its default.
int32_t CheckedKey(int32_t vk, int32_t fallback) { return (vk >= 1 && vk <= 226) ? vk : fallback; }
int32_t CheckedButton(int32_t b, int32_t fallback) { return (b >= 1 && b <= 3) ? b : fallback; }

void ApplyOptionValues(const std::array<int32_t, 14>& v) {
  const auto& d = kDefaultOptions;
  // The twelfth argument is keepScreenMode, not the slot held in v[11]; 0 lets the file's
  // full-screen value take effect.
  ApplyOptions(v[0], v[1], v[2], v[3], CheckedKey(v[4], d[4]), CheckedKey(v[5], d[5]),
               CheckedKey(v[6], d[6]), CheckedKey(v[7], d[7]), v[8], CheckedButton(v[9], d[9]),
               CheckedButton(v[10], d[10]), 0, v[12], v[13]);
}

}  // namespace

int32_t LoadOptions() {
  if (pf::GetFileType(OptionsPath()) == pf::FileType::File) {
    std::array<int32_t, 14> v = ReadOptionValues();
    CurrentSlot = (v[11] >= 1 && v[11] <= 10) ? v[11] : 1;
    ApplyOptionValues(v);
    return 0;
  }
  // First run: write the defaults, then read them back as any other run does;
  // the slot read back is dropped. A file that cannot be written leaves the
  // defaults in force.
  WriteOptionValues(kDefaultOptions);
  std::array<int32_t, 14> v = ReadOptionValues();
  CurrentSlot = 1;
  ApplyOptionValues(v);
  return 0;
}

int32_t SaveOptions() {
  // The order must match the indexes used in LoadOptions and ApplyOptionValues, since nothing in
  // the file names a value.
  WriteOptionValues({MusicVolume, SoundOn, FullScreen, AlphaBlendOption, KeyLeft, KeyRight,
                     KeyJump, KeyUse, ReservedOption, MouseJumpButton, MouseUseButton,
                     CurrentSlot, ResolutionIndex, HideSystemCursor});
  return 0;
}

void ApplyMusicVolume() {
  // Without a channel the setting just stays in MusicVolume until a later call finds one.
  if (!MusicChannel) return;
  if (MusicVolume > 0) {
    pf::ResumeChannel(MusicChannel);
    pf::SetChannelVolume(MusicChannel, static_cast<float>(MusicVolume) * 0.01f);
  } else {
    pf::SetChannelVolume(MusicChannel, 0.0f);
    pf::PauseChannel(MusicChannel);
  }
}

int32_t ApplyOptions(int32_t musicVolume, int32_t soundOn, int32_t fullScreen, int32_t blend,
                     int32_t keyLeft, int32_t keyRight, int32_t keyJump, int32_t keyUse,
                     int32_t reserved, int32_t mouseJumpButton, int32_t mouseUseButton,
                     int32_t keepScreenMode, int32_t resolution, int32_t hideCursor) {
  // The clamp keeps the channel's loudness within 0 to 1: a stored 250 becomes 100, then 1.0. It
  // must come before ApplyMusicVolume, which reads the global.
  MusicVolume = std::clamp(musicVolume, 0, 100);
  ApplyMusicVolume();
  SoundOn = soundOn;
  // The full-screen and resolution settings are stored before OpenGraphics reopens the display.
  if (keepScreenMode == 0) FullScreen = fullScreen;
  ResolutionIndex = resolution;
  OpenGraphics();
  AlphaBlendOption = blend;
  ApplyBlendOption();
  KeyLeft = keyLeft;
  KeyRight = keyRight;
  KeyJump = keyJump;
  KeyUse = keyUse;
  ReservedOption = reserved;
  MouseJumpButton = mouseJumpButton;
  MouseUseButton = mouseUseButton;
  HideSystemCursor = hideCursor;
  if (HideSystemCursor == 0)
    pf::ShowPointer();
  else
    pf::HidePointer();
  return 0;
}
