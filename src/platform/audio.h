// Sounds decoded from Ogg Vorbis into 16-bit PCM at 44100 Hz and played on
// channels by our own mixer. Sample data is shared: a sound released while it
// plays keeps playing safely.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

struct SoundData;
using Sound = std::shared_ptr<SoundData>;
struct ChannelData;
using Channel = std::shared_ptr<ChannelData>;

// From a source string (game path or embedded name): mono or stereo, other
// rates resampled to 44100 Hz. A plain sound (an effect) is decoded whole and
// is empty when missing or damaged (not Ogg Vorbis, broken data, more than
// two channels, longer than 60 seconds). A looping sound (music) is streamed:
// only its headers are checked here, and each channel decodes it in small
// blocks as it plays, seeking back to the start at the end.
Sound LoadSound(std::string_view source, bool loop);
// LoadSound of every source, decoded side by side on the machine's cores; the
// same sounds, in the same order.
std::vector<Sound> LoadSounds(const std::vector<std::string>& sources, bool loop);
// Starts the sound on a new channel (so effects overlap); empty for an empty sound.
Channel PlaySound(const Sound& s);
// Starts the sound on a new channel that waits paused (to set its volume first).
Channel CueSound(const Sound& s);
// A stopped (or finished) channel never starts again. Every channel call
// does nothing for an empty channel.
void StopChannel(const Channel& c);
void PauseChannel(const Channel& c);
void ResumeChannel(const Channel& c);
void SetChannelVolume(const Channel& c, float volume);  // clamped to 0..1 (NaN: 0)
// From PlaySound or CueSound until stopped or, for a plain sound, played to
// its end; a paused channel still counts as playing. False for an empty one.
bool ChannelPlaying(const Channel& c);

// Length in sample frames (for a streamed sound, as its file announces it);
// 0 for an empty sound.
long SoundFrames(const Sound& s);

}  // namespace pf
