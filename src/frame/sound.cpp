/*
 * Plays short sounds by name and switches the background music. PlaySfx looks the name up in a
 * fixed table, drops a repeat that comes too soon after the last play in the same guard slot, and
 * starts the sound. SetMusic changes MusicChannel and CurrentTrack; with -1 it keeps the track and
 * only applies MusicVolume again, which PlaySfx asks for after certain names.
 */
#include "frame/sound.h"

#include <array>

#include "frame/game_state.h"
#include "platform/audio.h"
#include "platform/clock.h"

namespace {

// Sounds elements, in the order start-up loads them from the folder sound.
enum SoundFile : int32_t {
  // Numbering starts at 1 and runs on without gaps, so kChpock is 11 and kBigfall 44; a name
  // inserted in the middle shifts every later index into Sounds.
  kCoin = 1, kCoin2, kKeySound, kJump, kClatch, kFoot, kDoor, kOh, kOpen, kHide,
  kChpock, kGong, kWow, kUp, kNo, kGo2, kSelect, kList, kLogo, kDrop,
  kLock, kBall, kLaser, kUnlaser, kBall2, kOneUp, kUnselect, kBall3, kBall4, kTeleport,
  kCar, kChange, kTouch, kFairy, kCow, kStep, kWell, kTime, kFall, kGo4,
  kDiscover, kWaterflash, kBulp, kBigfall,
};

// Guard slots are numbered 1.. in table order; "key" shares the slot of
// "coin 2" and "big open" that of "open".
constexpr std::array<SfxEntry, 46> kSfxTable = {{
    {"logo", kLogo, 150, 1},
    {"no", kNo, 150, 2},
    {"coin", kCoin2, 150, 3},
    {"coin 2", kCoin, 150, 4},
    {"key", kCoin, 150, 4},
    {"jump", kJump, 150, 5},
    {"door", kDoor, 150, 6},
    {"open", kOpen, 150, 7},
    {"big open", kOpen, 150, 7},
    {"foot", kFoot, 150, 8},
    {"hide", kHide, 150, 9},
    {"over", kOh, 150, 10},
    {"win", kGong, 150, 11},
    {"win 2", kWow, 150, 12},
    {"up", kUp, 150, 13},
    {"crush", kClatch, 150, 14},
    {"drop", kDrop, 150, 15},
    {"explode", kChpock, 150, 16},
    {"lock", kLock, 150, 17},
    {"list", kList, 150, 18},
    {"select", kSelect, 150, 19},
    {"ball", kBall, 150, 20},
    {"laser", kLaser, 150, 21},
    {"unlaser", kUnlaser, 150, 22},
    {"unball", kBall2, 150, 23},
    {"1 up", kOneUp, 150, 24},
    {"unselect", kUnselect, 150, 25},
    {"ball 2", kBall3, 150, 26},
    {"ball 3", kBall4, 150, 27},
    {"teleport", kTeleport, 150, 28},
    {"car", kCar, 150, 29},
    {"change", kChange, 150, 30},
    {"enter", kGo2, 150, 31},
    {"fairy", kFairy, 150, 32},
    {"enemy", kCow, 300, 33},
    {"step", kStep, 450, 34},
    {"step 2", kStep, 225, 35},
    {"well done", kWell, 150, 36},
    {"time out", kTime, 150, 37},
    {"fall", kFall, 150, 38},
    {"tube", kGo4, 150, 39},
    {"discover", kDiscover, 150, 40},
    {"touch", kTouch, 150, 41},
    {"water", kWaterflash, 150, 42},
    {"bulp", kBulp, 450, 43},
    {"bigfall", kBigfall, 450, 44},
}};

// The names whose play also re-applies the music volume.
bool TouchesMusic(const std::string& name) {
  return name == "over" || name == "well done" || name == "time out" || name == "tube" ||
         name == "discover";
}

}  // namespace

const SfxEntry* FindSfx(const std::string& name) {
  // The match is exact, and the result points into the static table, so callers must not free it.
  for (const SfxEntry& e : kSfxTable)
    if (name == e.name) return &e;
  return nullptr;
}

int32_t PlaySfx(const std::string& name, int32_t force) {
  // A force of 1 gets past the sound switch only; the repeat guard below still applies.
  if (SoundOn <= 0 && force != 1) return 0;
  const SfxEntry* e = FindSfx(name);
  if (!e) return 0;
  int32_t* last = ElementAt(SoundLastPlayed, e->guardSlot);
  if (!last) return 0;
  // With a guard of 150, a repeat after 150 ms is dropped and one after 151 ms plays. Slots can be
  // shared, so a recent "coin 2" also silences "key". A negative difference lets the sound
  // through.
  if (const int32_t since = pf::MilliSecsSince(*last); since >= 0 && since <= e->guardMs) return 0;
  *last = pf::MilliSecs();
  if (const pf::Sound* sound = ElementAt(Sounds, e->sound); sound && *sound) pf::PlaySound(*sound);
  if (TouchesMusic(name)) SetMusic(-1);
  return 0;
}

int32_t SetMusic(int32_t track) {
  if (track < -1 || track > 20) return 0;  // no such track: the music goes on
  bool started = false;
  // Asking for the track that is already current does not restart it.
  if (track != -1 && track != CurrentTrack) {
    CurrentTrack = track;
    if (MusicChannel) {
      pf::StopChannel(MusicChannel);
      MusicChannel = nullptr;
    }
    if (const pf::Sound* music = ElementAt(MusicTracks, track); music && *music) {
      // Started paused so that it is heard only at its volume.
      MusicChannel = pf::CueSound(*music);
      started = MusicChannel != nullptr;
    }
  }
  if (!MusicChannel) return 0;
  if (MusicVolume > 0) {
    // MusicVolume counts in hundredths: 40 gives 0.4.
    pf::SetChannelVolume(MusicChannel, static_cast<float>(MusicVolume) * 0.01f);
    if (started) pf::ResumeChannel(MusicChannel);
  } else {
    // At volume 0 the channel is muted and paused but kept.
    pf::SetChannelVolume(MusicChannel, 0.0f);
    pf::PauseChannel(MusicChannel);
  }
  return 0;
}
