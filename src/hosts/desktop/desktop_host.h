// What the engine asks of a desktop machine: sound, links and the network's state.
#pragma once

#include "engine/host.h"
#include "hosts/desktop/speaker.h"

namespace kolvane {

class DesktopHost final : public Host {
 public:
  explicit DesktopHost(int sources) : speaker(sources) {}

  void playEffect(std::string_view sound, float volume) override { speaker.playEffect(sound, volume); }
  void playSource(int source, std::string_view sound, bool loop, float volume) override {
    speaker.playSource(source, sound, loop, volume);
  }
  void stopSource(int source) override { speaker.stopSource(source); }
  void openUrl(std::string_view url) override;
  bool networkReachable() override;

  Speaker speaker;
};

}  // namespace kolvane
