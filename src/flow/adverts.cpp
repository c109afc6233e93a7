// Adverts and the review link. No advert grants anything, and nothing waits for one.

#include "director/director.h"

namespace kolvane {

// Looks the two video adverts up once, under the object names in the settings, and keeps them in
// rewardUtility and interstitialUtility, which the play methods use later. Both report to the same
// callback, hooked up before either is initialised.
void GameDirector::initAdverts() {
  const auto callback = [this](Name first, Name second) { onStartPlaying(first, second); };

  const Object rewarded = platform.findObject(settings.rewardedVideoObjectName);
  rewardUtility.bind(platform.advertOf(rewarded, AdvertKind::kRewardedVideo));
  platform.onStartPlaying(rewardUtility, callback);
  platform.initRewardedVideo(rewardUtility);

  const Object interstitial = platform.findObject(settings.videoInterstitialObjectName);
  interstitialUtility.bind(platform.advertOf(interstitial, AdvertKind::kVideoInterstitial));
  platform.onStartPlaying(interstitialUtility, callback);
  platform.initVideoInterstitial(interstitialUtility);
}

void GameDirector::BANAzenXX() { platform.playRewardedVideo(rewardUtility); }

void GameDirector::BANAzenYY() { platform.playVideoInterstitial(interstitialUtility); }

void GameDirector::BANAzenZZ() { ShowIntersAd(0); }

// Finds its object afresh at each call, and does nothing if that object carries no interstitial
// advert.
void GameDirector::ShowIntersAd(int index) {
  const Object object = platform.findObject(settings.interstitialObjectName);
  if (const Advert advert = platform.advertOf(object, AdvertKind::kInterstitial)) {
    platform.showInterstitial(advert, index);
  }
}

void GameDirector::onAppPause(bool pauseStatus) {
  // False means that the app has come back, so the advert meets a returning player.
  if (!pauseStatus) ShowIntersAd(0);
}

void GameDirector::openReviewPage() {
  platform.openUrl(settings.reviewLink);
  // Opening the link is enough to earn the record. earn changes memory only, so SAVE has to
  // follow.
  earn(Record::kReview);
  SAVE();
}

}  // namespace kolvane
