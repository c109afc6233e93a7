#include "hosts/desktop/speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <iostream>

namespace kolvane {
namespace {

// A source has the mixer's channel of its own number. The effects share those that follow.
constexpr int kEffectChannels = 24;
constexpr int kEffectGroup = 1;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
constexpr int kStopFadeMs = 20;  // a sound cut off in the middle of a wave clicks

// ALSA writes a screenful of its own when there is no device; the player needs one line.
int openDeviceQuietly() {
  const int terminal = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  const int status =
      Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSoundChannels, kSamplesPerBuffer, nullptr, 0);
  dup2(terminal, STDERR_FILENO);
  close(nowhere);
  close(terminal);
  return status;
}

void closeDevice() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

Speaker::Speaker(int sources) {
  try {
    device_.emplace(openDeviceQuietly(), closeDevice, "no sound device, so the game is silent");
  } catch (const std::runtime_error& error) {
    std::cerr << "kolvane: " << error.what() << '\n';
    return;
  }
  Mix_AllocateChannels(sources + kEffectChannels);
  Mix_GroupChannels(sources, sources + kEffectChannels - 1, kEffectGroup);
}

void Speaker::load(const AssetFolder& assets, std::span<const std::string> names) {
  if (!device_) return;
  for (const std::string& name : names) {
    const std::string file = assets.sound(name);
    sounds_.emplace(name, own(Mix_LoadWAV(file.c_str()), "cannot decode the sound " + file));
  }
}

void Speaker::playEffect(std::string_view sound, float volume) {
  if (!device_) return;
  const int free = Mix_GroupAvailable(kEffectGroup);
  play(free >= 0 ? free : Mix_GroupOldest(kEffectGroup), sound, false, volume);
}

void Speaker::playSource(int source, std::string_view sound, bool loop, float volume) {
  if (device_) play(source, sound, loop, volume);
}

void Speaker::stopSource(int source) {
  if (device_) Mix_FadeOutChannel(source, kStopFadeMs);
}

void Speaker::setPaused(bool paused) {
  if (device_) (paused ? Mix_Pause : Mix_Resume)(kEveryChannel);
}

void Speaker::play(int channel, std::string_view sound, bool loop, float volume) {
  if (channel < 0) return;
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, sounds_.at(std::string(sound)).get(), loop ? kForever : 0);
}

}  // namespace kolvane
