// The rewarded video of the bottom bar: it waits out the server's countdown, waits for a video, shows the coins on
// offer, and pays once the video was watched to its end.
#pragma once

#include <map>
#include <string>

#include "base/json.h"
#include "framework/notify/element.h"

namespace ZUVI {

struct JSONGetRemainVideoAdsData {
  int TimeCountDown = 0;
  int CountWatch = 0;
  int MoneyReward = 0;
  bool isFirstTimeInDay = false;
};
BOOST_DESCRIBE_STRUCT(JSONGetRemainVideoAdsData, (), (TimeCountDown, CountWatch, MoneyReward, isFirstTimeInDay))

class GetRewardAdsModel : public IModel {
 public:
  void UpdateDataReward(const JSONGetRemainVideoAdsData& data, int location) { data_[location] = data; }
  JSONGetRemainVideoAdsData GetDataInLocation(int location) const;
  void ResetAll() { data_.clear(); }

 private:
  std::map<int, JSONGetRemainVideoAdsData> data_;
};

/// A watched video's claim whose answer was lost: the server may have paid it all the same, so the video counts as
/// claimed, the player is told that the network failed and the coins are asked again.
void VideoClaimLost();

/// "01:02:05" for 3725 seconds.
std::string CountdownText(double seconds);

class BotPanelView_GetReward : public Element {
 public:
  void UpdateInfoShowAds(int time, int count);
  void DisableTap();
  void ResetCountDown();
  void EffectSpineOpenOK();
  void PlayAnimCoinFly() { Notify(KeyAction::TopPanel_PlayCoinFlyEffect); }

 protected:
  void OnStarted() override;

 private:
  Task CountDownTimeGetReward();
  void ShowReward();
  void Glow(bool playing);
  void Tap();

  double timeCountDown = 0;
  Ref<Node> textCountDownTime;
  Ref<Node> _imgWatch;
  Ref<Node> _imgCoin;
  Ref<Node> _imgOpen;
};

}  // namespace ZUVI
