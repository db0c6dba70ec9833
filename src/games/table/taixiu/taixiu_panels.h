// The dice table's lists and its settings bar: the statistics of the recent rounds, the player's bet history, and the
// bar with sound, statistics, history, guide and the way back to the portal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/table/kit/capped_list.h"
#include "games/table/kit/sound_switch.h"
#include "games/table/taixiu/rules/taixiu_rules.h"

namespace ZUVI::XARN::TaiXiu {

/// The tallies of one round: exactly one of even and odd, one of big, small and triple, and the faces shown.
struct TaiXiuTally {
  int countChan = 0, countLe = 0, countTai = 0, countXiu = 0, countBao = 0;
  std::array<int, 6> countDice{};

  static TaiXiuTally Of(const Dice& dice);
  TaiXiuTally& operator+=(const TaiXiuTally& other);
};

class TaiXiuThongKe : public SingletonBehaviour<TaiXiuThongKe> {
 public:
  /// Shows the rounds of the last history answer, one to a row; rows without a round are hidden.
  void UpdateItemFollowData();

  TaiXiuTally totals;

 private:
  void OnStarted() override { UpdateItemFollowData(); }
};

class TaiXiuLichSu : public SingletonBehaviour<TaiXiuLichSu> {
 public:
  struct Entry {
    std::int64_t idVan = 0;
    std::vector<int> listBet;
    std::vector<std::int64_t> listCoinBet;
    std::string md5;
    std::string key;
    std::optional<Dice> dice;
    std::int64_t coinWin = 0;
  };

  void AddData(std::int64_t idVan, std::vector<int> listBet, std::vector<std::int64_t> listCoinBet, std::string md5,
               std::string key, std::optional<Dice> dice, std::int64_t coinWin);
  void HideMD5AllItem();
  /// A tap on entry `index`: shows its digest and key, or hides them when they are shown.
  void ShowMD5andKey(std::size_t index);

  const std::vector<Entry>& entries() const { return entries_.items(); }
  static constexpr std::size_t maxLichSu = 20;

 private:
  /// The list shows the rounds as they are now from the end of the frame on, made once a frame at most and not at all
  /// while it is closed: twenty rows of dice and bets, made again at every round's end, took longer than a frame has.
  void Show() { stale_ = true; }
  void OnLateUpdate() override;

  TABLE::CappedList<Entry> entries_{maxLichSu};
  std::optional<std::size_t> open_;
  bool stale_ = true;
};

class TaiXiuSetting : public Component {
 public:
  void ButtonOpenSetting();
  void ClosePopupSetting();
  void OnOffVolume();
  void ButonClickShowThongKe();
  void ButtonClickShowHistory();
  void ButtonClickBackDuvEz();
  void ButtonGuide();

  bool keyShowPopup = false;

 private:
  void OnCreated() override;
  void OnStarted() override;
  /// The output's mute is the table's: the lobby has a switch of its own.
  void OnDestroyed() override { sound_.Release(); }
  void OnUpdate() override;
  void Slide(bool open);

  /// The host keeps the switch; until it has, the table plays.
  TABLE::SoundSwitch sound_{{.owner = GAMES::SoundOwner::Host, .unset = std::nullopt}};
};

}  // namespace ZUVI::XARN::TaiXiu
