// The base of a machine's own bonus board, which the machine plays after a spin: the screen, the session and the
// board's music that the machine hands it, its one pick in flight (a pick goes out only while none is out, and its
// answer is watched as a spin's is, a late one landing), the pick that a refusal gives back to the player, the pick
// whose connection is lost, and the pick made for a player who has let the board sit: a countdown notice, then the
// pick.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"

namespace ZUVI::SLOTS {

class BonusBoard : public Component {
 public:
  /// `music` plays the board's music while it is open, and the machine's again after.
  void Setup(SlotScreen& screen, SlotSession& session, std::function<void(bool open)> music);

 protected:
  SlotScreen& screen() const { return *screen_; }
  SlotSession& session() const { return *session_; }
  void Music(bool open) const {
    if (music_) music_(open);
  }

  /// The pick to the server, with the tap's sound; false, sending nothing, while a pick is out.
  template <class Record>
  bool SendPick(int cmd, const Record& record) {
    if (picking_) return false;
    picking_ = true;
    screen_->PlayTap();
    session_->Send(cmd, record);
    session_->WatchAnswer();
    return true;
  }
  /// A pick's answer has come: false when none was out, and the answer is to be dropped.
  bool TakeAnswer();
  bool Picking() const { return picking_; }
  /// A new round: no pick is out.
  void ClearPick() { picking_ = false; }
  /// The server refused the pick that was out: the player may pick again.
  virtual void OnPickRefused() {}
  /// The pick that was out has no answer to wait for: the connection went. A watch that runs out keeps the pick out,
  /// so that a late answer lands on the board.
  virtual void OnPickLost() {}

  /// After `idle` seconds the notice `countdownKey` counts `countdown` seconds down, and then `pick` runs. A new
  /// arming, or `StopIdlePick`, puts it off.
  void ArmIdlePick(double idle, double countdown, const std::string& countdownKey, std::function<void()> pick);
  void StopIdlePick();

 private:
  SlotScreen* screen_ = nullptr;
  SlotSession* session_ = nullptr;
  std::function<void(bool)> music_;
  bool picking_ = false;
};

}  // namespace ZUVI::SLOTS
