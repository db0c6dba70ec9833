// A TienLen table of the sandbox: it deals when the owner starts, plays for its bots, and reports each play, turn,
// cut and result as the TienLen client reads them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sandbox/games/tienlen/tien_len_match.h"
#include "sandbox/xarn/room.h"

namespace ZUVI::sandbox::tienlen {

/// What a control command asks of the next deal.
enum class ForcedDeal { None, Leading, Following, FourPairs, InstantWin };
/// The first seat's hand of a forced deal; empty for none.
Cards ForcedHand(ForcedDeal deal);

class TienLenTable : public XarnRoom {
 public:
  using XarnRoom::XarnRoom;

  void Start();
  void ForceDeal(ForcedDeal deal) { forced_ = deal; }
  void RefuseNext(std::string text) { refuseNext_ = std::move(text); }
  /// Ends the current turn as its time would.
  void ExpireTurn();
  /// Plays the humans' turns as the bots do, a second after each begins.
  void SetAutoplay(bool on) { autoplay_ = on; }
  /// How long a bot thinks before it plays.
  void SetThinkSeconds(double seconds) { think_ = seconds; }
  const TienLenMatch* match() const { return match_.get(); }

  void OnOpen() override;
  void OnJoin(XarnPlayer& player) override;
  void OnSit(XarnPlayer& player) override;
  void OnStand(XarnPlayer& player, int seat) override;
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override;
  void OnStartRequest(XarnPlayer& player) override { Start(); }
  void OnStartConfirm(XarnPlayer& player) override;
  void OnRestore(XarnPlayer& player) override;

 private:
  void Deal();
  std::unique_ptr<TienLenMatch> MakeMatch();
  void After(const Outcome& outcome, int actor, bool played, const Cards& cards);
  void AnnounceTurn(int pn, bool roundEnded);
  void ArmTurn();
  void BotTurn();
  void End();
  void ScheduleBotStart();
  XarnPlayer* PlayerOf(const Hand& hand) const;

  std::unique_ptr<TienLenMatch> match_;
  std::int64_t lastWinner_ = 0;
  ForcedDeal forced_ = ForcedDeal::None;
  std::optional<std::string> refuseNext_;
  bool starting_ = false;
  bool autoplay_ = false;
  double think_ = 1.2;
  TimerId turnTimer_ = 0;
  TimerId botTimer_ = 0;
  TimerId startTimer_ = 0;
  double turnStarted_ = 0;
};

}  // namespace ZUVI::sandbox::tienlen
