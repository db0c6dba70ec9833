// The ZarodIdidudi machine on the kit's shell. Three reels of three rows land one after another and pay by ways at
// the bet level; then, in this order: the big-win popup, the ways shown symbol by symbol, the jackpot dialog, the
// twelve-coin pick of three bonus symbols, and the free spins: three scatters bring three cards to choose a type
// from, three more during a series add that type's spins. On entry the bet level, and the free spins held or the
// choice still owed, come back.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/cell_lights.h"
#include "games/slots/kit/slot_machine.h"
#include "games/slots/zarodididudi/rules/zarodididudi_rules.h"

namespace ZUVI::XARN::ZARODIDIDUDI {

class ZarodIdidudiMachine : public SingletonBehaviour<ZarodIdidudiMachine, SLOTS::SlotMachine> {
 public:
  const SLOTS::BetLadder& bet() const { return bet_; }
  /// The first info's jackpot kinds, in the order of the pick's prize labels.
  const std::vector<int>& kinds() const { return kinds_; }
  void SendPick(int index) override;

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void RegisterCommands();
  /// A part of the rules' page `page`, by its name.
  Ref<Node> RulesPart(int page, const std::string& name) const;
  void ShowLevelsInRules();
  void ShowPickRatesInRules();

  Task Land() override;
  std::vector<SLOTS::SpinStage> Stages() override;
  std::optional<double> NextSpinAfter() override;
  void OnIdle() override;
  void PrepareSpin() override;
  void OnLoggedIn() override { bet_.Choose(0, 0); }
  bool HasFirstInfo() const override { return firstInfo_.has_value(); }
  /// The server plays a bonus left open out, and pays it, rather than open it again at an entry.
  bool HoldsFeature() const override { return flags.bonus; }
  void Resume() override;
  void BetChanged() override;
  void SendFreeChoice(int type) override;
  void OnFreeEnded() override;

  bool ReadResult(const ZarodIdidudiSpinSlotResultContent& record);
  void Evaluate();
  /// The ways, row after row: once, or round after round until the next spin.
  Task ShowWays(bool once);
  Task OpenPick();
  Task FreeSpins();
  Task SpinsAgain(int spins);
  /// The answer to the card chosen: the cards turn, a firework, then the count of the spins won.
  Task EndChoice(int type, int spins);
  /// The notice that counts down to a series' first spin.
  void CountDownToSeries();
  void OnFreeStarted(int spins) override;
  void ShowLevel();

  SLOTS::BetLadder bet_{{88}, {10}};
  std::optional<SLOTS::CellLights> cells_;
  std::vector<ZarodWay> ways_;
  std::vector<int> kinds_{2, 4, 6, 10};
  ZarodIdidudiSpinSlotResultContent result_;
  SLOTS::Board board_;
  std::optional<ZarodIdidudiApplyFirstSlotInfoContent> firstInfo_;
  std::optional<std::int64_t> pickBase_;
  bool pickRefused_ = false;
  bool waitingPick_ = false;
  bool choosing_ = false;  ///< A type is asked of the server; its answer is taken once.
  bool chooseDue_ = false;
  bool spinsAgain_ = false;
  bool inSeries_ = false;
  bool countShown_ = false;  ///< The count of a series' spins has just shown.
  int seriesSpins_ = 0;      ///< The series' spins: as it began or came back, and every one it won again.
};

}  // namespace ZUVI::XARN::ZARODIDIDUDI
