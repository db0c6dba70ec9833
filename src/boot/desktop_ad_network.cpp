#include "boot/desktop_ad_network.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "framework/do_main_thread.h"
#include "framework/language/tr.h"
#include "platform/settings.h"

namespace ZUVI {
namespace {

/// Counts the ad down, and reports how it ended.
class AdPlayer : public Component {
 public:
  std::function<void(bool completed)> ended;
  double seconds = 5;

  void OnStarted() override {
    OnTap(node(), "_panel/_btnClose", this, [this] { End(false); });
    Start([this]() -> Task {
      for (double left = seconds; left > 0; left -= 1) {
        SetText(node(), "_panel/_frame/_txtCountdown", Tr("key_ads_seconds_left", static_cast<int>(left)));
        co_await Seconds(1);
      }
      End(true);
    });
  }

 private:
  void End(bool completed) {
    if (done_) return;
    done_ = true;
    node().Destroy();
    if (ended) ended(completed);
  }
  bool done_ = false;
};

class DesktopAdNetwork final : public AdNetwork {
 public:
  DesktopAdNetwork(std::string name, bool closesTwice) : name_(std::move(name)), closesTwice_(closesTwice) {}

  bool IsInitialised() const override { return initialised_; }
  void Initialise() override { initialised_ = true; }
  void CacheVideo() override { videoCached_ = initialised_; }
  bool IsVideoReady() const override { return videoCached_; }
  void ShowVideo() override {
    if (!videoCached_) return;
    videoCached_ = false;
    Play("AdsVideoPlayer", [this](bool completed) {
      if (completed && onVideoCompleted) onVideoCompleted();
      if (onVideoClosed) onVideoClosed();
      if (closesTwice_ && onVideoClosed) onVideoClosed();
    });
  }
  void CacheInterstitial() override {
    interstitialCached_ = initialised_;
    if (interstitialCached_ && onInterstitialLoaded) onInterstitialLoaded();
  }
  bool IsInterstitialReady() const override { return interstitialCached_; }
  void RequestBanner() override {
    if (banner_) banner_->Destroy();
    Node& banner = Service<Resources>().Get<Prefab>("AdsBanner")->Instantiate(World::Current().persistent());
    SetText(banner, "_bar/_txtNetwork", name_);
    OnTap(banner, "_bar/_btnClose", &banner, [banner = Ref<Node>(banner)] {
      if (banner) banner->Destroy();
    });
    banner.SetActive(false);
    banner_ = banner;
    // It loads in the next frame, and shows once loaded.
    Service<DoMainThread>().Post([banner = banner_] {
      if (banner) banner->SetActive(true);
    });
  }
  void ShowBanner() override {
    if (banner_) banner_->SetActive(true);
  }
  void ShowInterstitial() override {
    if (!interstitialCached_) return;
    interstitialCached_ = false;
    Play("AdsInterstitial", [](bool) {});
  }

 private:
  void Play(std::string_view prefab, std::function<void(bool)> ended) {
    Node& ad = Service<Resources>().Get<Prefab>(prefab)->Instantiate(World::Current().persistent());
    SetText(ad, "_panel/_frame/_txtNetwork", name_);
    AdPlayer& player = ad.Add<AdPlayer>();
    player.seconds = Service<Settings>().GetInt("ads.seconds", 5);
    player.ended = std::move(ended);
  }

  std::string name_;
  bool closesTwice_;
  bool initialised_ = false;
  bool videoCached_ = false;
  bool interstitialCached_ = false;
  Ref<Node> banner_;
};

}  // namespace

std::unique_ptr<AdNetwork> MakeDesktopAdNetwork(std::string name, bool closesTwice) {
  return std::make_unique<DesktopAdNetwork>(std::move(name), closesTwice);
}

}  // namespace ZUVI
