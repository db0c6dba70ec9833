// A machine's free spins: the choice of a kind of series, made for the player when time runs out, or none; the
// dialog that counts the spins won, which goes by itself or waits for its start button; the count on the spin button,
// and spins won again during the series; and the panel of the series' total. A series won in a spin goes on inside
// that spin's cycle; one that the server still holds on entry starts the cycle itself.
//
// Its node holds the panels "FreeIntro" (shown while the choice is called), "FreeChoice" (with the buttons "Type1"...),
// "FreeCount" (with the text "Count") and "FreeEnd" (with the text "Counter"), and a `PanelFreeSpinScript` "FreeSwitch"
// for the count on the spin button, whose text is `FreeSpinProfile::counter`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "games/slots/kit/slot_count.h"

namespace ZUVI::SLOTS {

class SlotNotices;
class SpinCycle;

struct FreeSpinProfile {
  int types = 3;             ///< Buttons "Type1" to "Type<types>".
  int defaultType = 3;       ///< Asked for when the player lets the choice run out.
  double choiceSeconds = 9;  ///< Then the default type is asked for; 0: the choice waits for the player.
  double choiceNoticeSeconds = 10;
  double introSeconds[3] = {1.5, 0.5, 1};  ///< The call before the panel: fireball, banner, panel.
  double countSeconds = 3;                 ///< The dialog of the spins won, then a pause before the first spin.
  double afterCount = 1;
  bool countsUp = true;  ///< The dialog counts its spins up in half a second; without, it shows them at once.
  /// A series won in play turns to its own music; without, the machine's music plays on until the end panel.
  bool wonSeriesMusic = true;
  bool countSlidesOut = false;  ///< The dialog's "Box" slides off to the left over `afterCount` before it goes.
  bool startButton = false;     ///< The count waits for a tap on its button bound to "OnFreeStart"...
  bool startsByItself = false;  ///< ...or, with this, for `countSeconds` at most.
  /// The end panel counts the total for `countPerMultiple` seconds every `multiple` total bets, at most `countCap`, and
  /// stays a second longer than the count, rounded.
  double countPerMultiple = 4;
  int multiple = 5;
  double countCap = 15;
  /// When above 0, the end panel stays this long whatever was won, its total counting a second less...
  double endSeconds = 0;
  /// ...or, when above 0, this long.
  double endCountSeconds = 0;
  /// A series that won nothing says so in the end panel's counter, with its "Header" and "Footer" hidden, rather than
  /// in a notice.
  bool nothingWonInPanel = false;
  int rate = 1;                          ///< Every amount shown is the stored one times this.
  GAMES::CountStyle count = kSlotCount;  ///< How its amounts count, as the machine's others do.
  std::string counter = "Bottom/Spin/Free/Count";
  std::string spinIcon = "Bottom/Spin/Icon";
  // Language keys; `retriggered` takes {0}, the spins won again. `countNotice`, when set, counts the count dialog's
  // seconds down in a notice.
  std::string choiceNotice, countNotice, endNotice, nothingWon, retriggered;
  /// The machine puts up its own countdown to the first spin, in its own time: the series' start leaves the notices
  /// standing, and the count's end takes them away as the first spin goes.
  bool ownCountNotice = false;
  // Sounds.
  std::string soundBegin, soundFireball, soundBanner, soundCount;
};

/// What the series needs of its machine.
struct FreeSpinHooks {
  std::function<void(int type)> send;  ///< The player's choice, to the server.
  std::function<void(std::string_view)> play;
  std::function<void(bool free)> music;  ///< The series' music, or the machine's own again.
  std::function<void()> lock;            ///< No bet or spin while the choice is on.
  std::function<void()> tap;
  std::function<void(int spins)> started;  ///< The series is on, with this many spins.
  std::function<std::int64_t()> won;       ///< The series' total so far.
  std::function<std::int64_t()> totalBet;
  std::function<void()> ended;  ///< The end panel has closed.
  SlotNotices* notices = nullptr;
  SpinCycle* cycle = nullptr;
};

class FreeSpinSeries : public Component {
 public:
  void Setup(FreeSpinProfile profile, FreeSpinHooks hooks);

  /// Inside a spin's cycle: until the spins won have been counted, ready for the first.
  Task Choose();
  /// A series won with no choice: until its spins have been counted.
  Task Won(int spins);
  /// A series that starts with no dialog, its count on the button: `after` seconds later an idle machine spins the
  /// first; inside a spin's cycle the cycle goes on.
  Task Begin(int spins, double after);
  /// Spins won again during the series: the count on the button, and a notice.
  void Retriggered(int left, int added);
  /// A series that waits for its kind on entry: chosen from an idle machine, which then spins.
  void ChooseFromIdle();
  /// The player's choice; a second one, or the time-out after one, sends nothing.
  void Pick(int type);
  /// The server refused the choice that was out: the choice is open again, its time counting anew. False when no
  /// choice was out.
  bool Refused();
  /// The server's answer to the choice, or a series resumed on entry: the spins are counted, then the first is spun.
  void Granted(int spins);
  void ShowCount(int left);
  /// Until the end panel has closed.
  Task End();
  void CloseEnd();

 private:
  Task Call();
  void ArmChoice();
  Task Count(int spins);

  FreeSpinProfile profile_;
  FreeSpinHooks hooks_;
  bool choosing_ = false;
  bool chosen_ = false;
  bool counted_ = false;
  bool closing_ = true;
  bool started_ = false;
};

/// Where a series ends: when no spin is left, or when the server's own flag says so.
enum class SeriesEnd { NoSpinsLeft, ServerFlag };
bool SeriesIsOver(SeriesEnd end, int spinsLeft, bool flag);

/// How long an end panel counts a series' total, and how long it stays.
double FreeSpinEndCount(std::int64_t won, std::int64_t totalBet, const FreeSpinProfile& profile);

}  // namespace ZUVI::SLOTS
