// The headless backend's recording sound sink: what the game did with its
// channels, in order.
#include <vector>

#include "platform/audio_internal.h"
#include "platform/clock.h"

namespace pf {
namespace {

std::vector<headless::SoundEvent> gSoundLog;

}  // namespace

namespace detail {

void LogSound(headless::SoundEvent::Type type, const ChannelData& c, float volume) {
  headless::SoundEvent e;
  e.type = type;
  e.source = c.sound ? c.sound->source : std::string();
  e.volume = volume;
  e.time = MilliSecs();
  e.channel = c.serial;
  gSoundLog.push_back(std::move(e));
}

void ClearSoundLogState() { gSoundLog.clear(); }

}  // namespace detail

namespace headless {

const std::vector<SoundEvent>& SoundLog() { return gSoundLog; }
void ClearSoundLog() { gSoundLog.clear(); }

}  // namespace headless
}  // namespace pf
