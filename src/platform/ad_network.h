// An advertising network, as a phone's kit offers one: interstitials and rewarded videos that it caches and shows,
// and the callbacks it raises. The desktop's networks play their ads in the game's window.
#pragma once

#include <functional>

namespace ZUVI {

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual bool IsInitialised() const = 0;
  virtual void Initialise() = 0;
  virtual void CacheVideo() = 0;
  virtual bool IsVideoReady() const = 0;
  virtual void ShowVideo() = 0;
  virtual void CacheInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  /// A banner at the top of the screen, in place of an earlier one; it shows once it has loaded. A network without
  /// banners does nothing.
  virtual void RequestBanner() {}
  virtual void ShowBanner() {}

  /// The video ran to its end, so it earns its reward.
  std::function<void()> onVideoCompleted;
  /// The video went away, watched or not. A network may raise this more than once for one video.
  std::function<void()> onVideoClosed;
  std::function<void()> onInterstitialLoaded;
};

}  // namespace ZUVI
