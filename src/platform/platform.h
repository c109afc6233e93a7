// All that the game asks of the world around it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/references.h"

namespace kolvane {

enum class AdvertKind { kRewardedVideo, kVideoInterstitial, kInterstitial };

// Fixed for a build; see the cache variables in CMakeLists.txt.
struct Settings {
  std::string rewardedVideoObjectName;
  std::string videoInterstitialObjectName;
  std::string interstitialObjectName;
  std::string reviewLink;
  std::string developerPageLink;
};

class Platform {
 public:
  using AdvertCallback = std::function<void(std::string_view, std::string_view)>;

  virtual ~Platform() = default;

  // The scene. What is not found comes back empty.
  virtual Object findObject(std::string_view name) = 0;
  virtual void setShown(Object object, bool shown) = 0;
  virtual Picture picture(Object holder) = 0;
  virtual void setPicture(Object holder, Picture picture) = 0;
  virtual void setTint(Object holder, Colour colour) = 0;
  virtual void setEnabled(Button button, bool enabled) = 0;
  virtual void setText(Label label, std::string_view text) = 0;
  virtual void setColour(Label label, Colour colour) = 0;
  virtual Player playerOf(Object object) = 0;
  virtual void playClip(Player player, std::string_view clip) = 0;

  // Sound. Effects overlap; `play` restarts the source's own clip.
  virtual Source soundSource(int position) = 0;
  virtual void playOnce(Source source, Sound sound) = 0;
  virtual void play(Source source) = 0;
  virtual void stop(Source source) = 0;
  virtual void setVolume(Source source, float volume) = 0;

  // Timed calls. Those due together run in the order in which they were scheduled.
  virtual void schedule(std::string_view operation, Millis delay) = 0;
  virtual void cancel(std::string_view operation) = 0;

  // The store. A missing key reads as 0; all writes of one event last together or not at all.
  virtual int readInt(std::string_view key) = 0;
  virtual void writeInt(std::string_view key, int value) = 0;
  // The storage refused the last writes offered to it; each event offers them again until it takes them.
  virtual bool saveRefused() = 0;

  // The network.
  virtual void openUrl(std::string_view url) = 0;
  virtual bool networkReachable() = 0;

  // Adverts. The game never learns whether one was seen.
  virtual Advert advertOf(Object object, AdvertKind kind) = 0;
  virtual void onStartPlaying(Advert advert, AdvertCallback callback) = 0;
  virtual void initRewardedVideo(Advert advert) = 0;
  virtual void initVideoInterstitial(Advert advert) = 0;
  virtual void playRewardedVideo(Advert advert) = 0;
  virtual void playVideoInterstitial(Advert advert) = 0;
  virtual void showInterstitial(Advert advert, int slot) = 0;
};

}  // namespace kolvane
