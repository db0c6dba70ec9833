/*
 * Keeps four jackpot counters moving, marks the tier that the bet reaches, and plays the dialog of
 * a jackpot won. Setup comes first, since the rest reads its profile and hooks. The server's
 * amounts land in `amounts_` and `updates_`, where an endless loop for each tier picks them up, so
 * new figures need no call to the labels. ShowWon and Close share `closing_`: a tap's Close sets
 * it, and the waiting ShowWon then finishes.
 */
#include "games/slots/kit/jackpot_board.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "base/text.h"
#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/slots/kit/slot_count.h"
#include "games/slots/kit/slot_notices.h"
#include "xarn/protocol/bounds.h"

namespace ZUVI::SLOTS {
namespace {

constexpr int kTiers = 4;
constexpr double kCloseSeconds = 0.25;
/// A drifting counter wanders between these shares of its amount.
constexpr double kDriftLow = 0.97;

std::string TierPath(int tier) { return "Top/Jackpots/Tier" + std::to_string(tier); }

}  // namespace

// Goes down from the top tier, so the first least bet reached is the highest: with {0, 100, 500,
// 1000} a bet of 600 gives 2. An empty list starts at -1 and gives `none`.
int JackpotTierOf(const std::vector<std::int64_t>& thresholds, std::int64_t totalBet, int none) {
  for (int tier = std::min<int>(kTiers, static_cast<int>(thresholds.size())) - 1; tier >= 0; --tier) {
    if (thresholds[tier] <= totalBet) return tier;
  }
  return none;
}

void JackpotBoard::Setup(JackpotProfile profile, JackpotHooks hooks) {
  profile_ = std::move(profile);
  hooks_ = std::move(hooks);
  BindTap(node(), "OnCloseJackpot", this, [this] {
    hooks_.tap();
    Close();
  });
  BindTap(node(), "OnJackpotTier", this, [this](Node& sender) {
    // "Tier2" without its first four letters is 2; a name with no number after them does nothing.
    if (const std::optional<int> tier = ParseNumber<int>(sender.name().substr(4))) CountAgain(*tier);
  });
  SetVisible(node(), "Jackpot", false);
}

void JackpotBoard::SetAmounts(const std::vector<std::int64_t>& amounts) {
  // Amounts below zero or beyond any real figure are no news: the board keeps those it trusted last.
  if (std::ranges::any_of(amounts, [](std::int64_t amount) { return amount < 0 || amount > XARN::kMostAmount; })) {
    return Log::Warn("Left out jackpots beyond any real figure");
  }
  for (int tier = 0; tier < kTiers && tier < static_cast<int>(amounts.size()); ++tier) {
    amounts_[tier] = amounts[tier];
    // Goes up even when the amount is the same, as Roll waits for the server's word and not for a
    // change.
    ++updates_[tier];
  }
  MarkTier();
}

void JackpotBoard::SetThresholds(std::vector<std::int64_t> thresholds) {
  thresholds_ = std::move(thresholds);
  MarkTier();
}

void JackpotBoard::StartCounters() {
  for (const int tier : {3, 2, 0, 1}) CountAgain(tier);
}

void JackpotBoard::CountAgain(int tier) {
  // One loop a tier: a second one would fight the first for the label.
  if (tier < 0 || tier >= kTiers) return;
  const std::string name = "counter" + std::to_string(tier);
  Stop(name);
  Start(CountTier(tier), name);
}

Task JackpotBoard::CountTier(int tier) {
  GAMES::CountingLabel& label = GAMES::CountingLabel::On(node().At(TierPath(tier) + "/Amount"));
  // Empty at first, so a loop started afresh rolls to its amount even if the label shows it
  // already.
  std::optional<std::int64_t> rolledTo;
  while (true) {
    co_await NextFrame();
    const std::int64_t amount = amounts_[tier] * profile_.rate;
    switch (profile_.counting) {
      case JackpotCounting::Climb: {
        // With a stretch of 500, an amount of 12000 counts from 11500 in `climbSeconds`, while 300
        // counts from 0 in `shortClimbSeconds`.
        const bool climbs = amount >= profile_.climb;
        const double seconds = climbs ? profile_.climbSeconds : profile_.shortClimbSeconds;
        label.Count(climbs ? amount - profile_.climb : 0, amount, static_cast<float>(seconds), 0, profile_.count);
        co_await Seconds(seconds);
        break;
      }
      case JackpotCounting::Drift: {
        const double share = kDriftLow + (1 - kDriftLow) * World::Current().random().Real();
        label.CountTo(static_cast<std::int64_t>(static_cast<double>(amount) * share),
                      static_cast<float>(profile_.shortClimbSeconds), 0, profile_.count);
        co_await Seconds(profile_.shortClimbSeconds);
        break;
      }
      case JackpotCounting::Hold:
        label.Show(amount);
        co_await Seconds(profile_.shortClimbSeconds);
        break;
      case JackpotCounting::Roll: {
        const int seen = updates_[tier];
        if (amount != rolledTo) {
          label.CountTo(amount, static_cast<float>(profile_.rollSeconds), 0, profile_.count);
        } else {
          // At 2 percent, 10050 starts from 9850, as the division drops the odd 50 first. The
          // smaller of that and the figure shown is taken, so that a roll still under way goes on
          // from where it is instead of jumping ahead.
          const std::int64_t below = std::max<std::int64_t>(0, amount - amount / 100 * profile_.idlePercent);
          label.Count(std::min(below, label.Shown()), amount, static_cast<float>(profile_.idleSeconds), 0,
                      profile_.count);
        }
        rolledTo = amount;
        // Ends on the server's next word, even in the middle of a count.
        co_await Until([this, tier, seen] { return updates_[tier] != seen; });
        break;
      }
      case JackpotCounting::Straight: {
        label.CountTo(amount, static_cast<float>(profile_.shortClimbSeconds), 0, profile_.count);
        // Waits for another figure, so a repeated one leaves the label alone.
        co_await Until([this, tier, amount] { return amounts_[tier] * profile_.rate != amount; });
        break;
      }
    }
  }
}

void JackpotBoard::MarkTier() {
  if (thresholds_.empty()) return;
  // Bets are whole coins: above a least bet is reaching it with one coin less.
  const std::int64_t total = hooks_.totalBet() - (profile_.marksAbove ? 1 : 0);
  // With `marksAbove`, a bet of 1000 counts as 999 and misses a least bet of 1000, while 1001
  // reaches it. The -1 matches no tier, so each mark goes out and each name turns white.
  const int marked = JackpotTierOf(thresholds_, total, profile_.marksNone ? -1 : 0);
  for (int tier = 0; tier < kTiers; ++tier) {
    SetVisible(node(), TierPath(tier) + "/Mark", tier == marked);
    TextAt(node(), TierPath(tier) + "/Name").SetColor(tier == marked ? Color::Hex(0xffe45c) : Color::Hex(0xffffff));
  }
}

Task JackpotBoard::ShowWon(std::int64_t amount) {
  // Must come before the wait: while this is set, Close does nothing and the wait would end at
  // once.
  closing_ = false;
  Node& dialog = node().At("Jackpot");
  dialog.SetActive(true);
  SetVisible(dialog, "Close", true);
  Node& box = dialog.At("Box");
  box.SetScale(0.3f);
  ScaleTo(box, 1, 0.5f).Eased(Ease::OutBack);
  if (profile_.shakes && !(hooks_.shake && hooks_.shake(profile_.shakeSeconds)))
    Shake(node().At(profile_.shakeNode), Vec3(12, 12, 0), static_cast<float>(profile_.shakeSeconds));
  hooks_.music(true);
  if (const Ref<ParticleEmitter> coins = dialog.Find<ParticleEmitter>("Coins")) coins->Play();
  GAMES::CountingLabel::On(*box.FindNamed("Amount"))
      .Count(0, amount * profile_.rate, static_cast<float>(profile_.countSeconds), 0, profile_.count);
  hooks_.notices->Countdown(Tr(profile_.countdown), profile_.dialogSeconds);
  const double closeAt = World::Current().clock().game_time() + profile_.dialogSeconds;
  co_await Until([this, closeAt] { return closing_ || World::Current().clock().game_time() >= closeAt; });
  // After a tap Close has already run and this call returns at once; when the time has run out,
  // this one does the closing.
  Close();
  co_await Seconds(kCloseSeconds);
  dialog.SetActive(false);
}

void JackpotBoard::Close() {
  // The button and the dialog's own time both lead here; the closing runs once.
  if (closing_) return;
  closing_ = true;
  SetVisible(node(), "Jackpot/Close", false);
  if (const Ref<ParticleEmitter> coins = node().Find<ParticleEmitter>("Jackpot/Coins")) coins->Stop();
  KillTweens(node().At(profile_.shakeNode));
  if (hooks_.still) hooks_.still();
  hooks_.notices->Clear();
  hooks_.music(false);
}

ZUVI_SCRIPT(JackpotBoard)

}  // namespace ZUVI::SLOTS
