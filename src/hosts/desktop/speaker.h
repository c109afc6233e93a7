// The game's sound, through SDL2_mixer. Without a sound device it warns once and stays silent.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "hosts/desktop/asset_folder.h"
#include "hosts/desktop/sdl.h"

namespace kolvane {

// The sounds are baked in this form, so loading them converts nothing.
inline constexpr int kSampleRate = 32000;
inline constexpr int kSoundChannels = 1;
inline constexpr int kSamplesPerBuffer = 512;

class Speaker {
 public:
  explicit Speaker(int sources);

  // Throws if one cannot be decoded, and names it. May run on another thread, until the first sound plays.
  void load(const AssetFolder& assets, std::span<const std::string> names);

  void playEffect(std::string_view sound, float volume);
  void playSource(int source, std::string_view sound, bool loop, float volume);
  void stopSource(int source);
  void setPaused(bool paused);

 private:
  void play(int channel, std::string_view sound, bool loop, float volume);

  std::optional<Library> device_;
  std::map<std::string, Owned<Mix_Chunk>> sounds_;
};

}  // namespace kolvane
