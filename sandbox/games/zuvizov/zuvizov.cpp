// ZuvIzov on the sandbox's Xarn server: the player's own machine, its commands and the control commands of a journey.
#include <memory>

#include "base/log.h"
#include "sandbox/core/accounts.h"
#include "sandbox/games/zuvizov/machine.h"
#include "sandbox/xarn/game.h"
#include "sandbox/xarn/requests.h"
#include "sandbox/xarn/server.h"
#include "xarn/config/games_config.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::sandbox {

using namespace XARN::ZUVIZOV;

namespace {

constexpr char kSavedKey[] = "zuvizov";

std::vector<SLOTS::PayLine> ConfiguredLines() { return PayLinesOf(XARN::XarnGamesConfig().ZuvIzov.Lines).value(); }

}  // namespace

class ZuvIzov;

class ZuvIzovRoom : public XarnRoom {
 public:
  ZuvIzovRoom(XarnGame& game, const RoomSetup& setup, ZuvIzov& machine) : XarnRoom(game, setup), owner_(machine) {}

  void OnJoin(XarnPlayer& player) override;
  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override;

 private:
  ZuvIzovSaved Load(const XarnPlayer& player) const;
  void Save(const XarnPlayer& player, const ZuvIzovSaved& saved) const;
  void Spin(XarnPlayer& player, const SLOTS::SpinRequestContent& request);

  ZuvIzov& owner_;
};

class ZuvIzov : public XarnGame {
 public:
  explicit ZuvIzov(Sandbox& sandbox)
      : XarnGame(sandbox, {.id = 411, .title = "ZuvIzov", .entry = XarnEntry::OwnRoom, .seats = 1}),
        machine(ConfiguredLines()),
        random(sandbox.MakeRandom("zuvizov")) {
    Command("zuvizov next OUTCOME", "the next spin: any, lose, line, big, super, scatter, jackpot or envelopes",
            [this](Arguments& words) {
              const std::string outcome =
                  words.Choice({"any", "lose", "line", "big", "super", "scatter", "jackpot", "envelopes"});
              using enum ZuvIzovOutcome;
              static const std::map<std::string, ZuvIzovOutcome> kOutcomes{
                  {"any", Any},     {"lose", Lose},       {"line", Line},       {"big", Big},
                  {"super", Super}, {"scatter", Scatter}, {"jackpot", Jackpot}, {"envelopes", Envelopes}};
              next = kOutcomes.at(outcome);
            });
    Command("zuvizov free TYPE SPINS", "the player holds free spins of a type (0: waiting for a choice)",
            [this](Arguments& words) {
              const int type = words.Int();
              const int spins = words.Int();
              ZuvIzovSaved saved = Saved();
              saved = {
                  .fstyp = type, .fs = spins, .bm = 25'000, .lines = 25, .migp = saved.migp, .micoin = saved.micoin};
              Keep(saved);
            });
    Command("zuvizov counter POINTS", "the red-envelope counter, out of 40", [this](Arguments& words) {
      ZuvIzovSaved saved = Saved();
      saved.migp = std::clamp(words.Int(), 0, ZuvIzovMachine::kCounterMax);
      saved.micoin = std::max<std::int64_t>(saved.micoin, 20'000);
      Keep(saved);
    });
    Command("zuvizov state", "what the server keeps for the player",
            [this](Arguments&) { return json::Serialize(Saved()); });
    Command("zuvizov honour KIND NAME COINS", "someone's win in the winners' feed", [this](Arguments& words) {
      const int kind = words.Int();
      const std::string name = words.Word();
      const std::int64_t coins = words.Integer();
      Honour(kind, name, coins, 0);
    });
    Command("zuvizov silent FLAG", "spins get no answer", [this](Arguments& words) { silent = words.Flag(); });
  }

  void Honour(int kind, const std::string& name, std::int64_t coins, int spins) const {
    const SLOTS::HonourContent line{.typ = kind, .un = name, .wcoin = coins, .teff = "ZuvIzov", .fs = spins};
    for (XarnRoom* room : Rooms()) room->Answer(ZuvIzovCmdIndex::ZuvIzovVinhDanhResultCmdIndex, json::ToValue(line));
  }

  std::optional<std::array<std::int64_t, 4>> Jackpots() const override { return machine.jackpots(); }

  void PushJackpots(const XarnPlayer& player) const {
    const auto& amounts = machine.jackpots();
    player.Push(XARN::XarnCommandKey::CMDHuGameInfo,
                json::Object{{"c", json::Array{amounts[0], amounts[1], amounts[2], amounts[3]}}});
  }

  ZuvIzovMachine machine;
  Random random;
  ZuvIzovOutcome next = ZuvIzovOutcome::Any;
  bool silent = false;

 private:
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override {
    return std::make_unique<ZuvIzovRoom>(*this, setup, *this);
  }
  UserId Current() const { return Use<Accounts>().Current(); }
  ZuvIzovSaved Saved() const {
    const auto text = Use<Accounts>().Load(Current(), kSavedKey);
    return text ? json::Parse<ZuvIzovSaved>(*text).value_or(ZuvIzovSaved{}) : ZuvIzovSaved{};
  }
  void Keep(const ZuvIzovSaved& saved) const { Use<Accounts>().Store(Current(), kSavedKey, json::Serialize(saved)); }
};

ZuvIzovSaved ZuvIzovRoom::Load(const XarnPlayer& player) const {
  const auto text = game().sandbox().Get<Accounts>().Load(player.id, kSavedKey);
  return text ? json::Parse<ZuvIzovSaved>(*text).value_or(ZuvIzovSaved{}) : ZuvIzovSaved{};
}

void ZuvIzovRoom::Save(const XarnPlayer& player, const ZuvIzovSaved& saved) const {
  game().sandbox().Get<Accounts>().Store(player.id, kSavedKey, json::Serialize(saved));
}

void ZuvIzovRoom::OnJoin(XarnPlayer& player) {
  const ZuvIzovSaved saved = Load(player);
  std::string lines;
  for (int line = 1; line <= saved.lines; ++line) lines += (line > 1 ? "," : "") + std::to_string(line);
  const ZuvIzovApplyFirstSlotInfoContent first{
      .mb = 0,
      .ifs = {.fstyp = saved.fstyp, .fs = saved.fs, .bm = saved.bm, .ddc = lines},
      .ing = {.micoin = saved.micoin, .migp = saved.migp, .migpmx = ZuvIzovMachine::kCounterMax}};
  player.Answer(ZuvIzovCmdIndex::ZuvIzovApplyFirstSlotInfoCmdIndex, json::ToValue(first));
  json::Array tiers;
  for (const std::int64_t bet : ZuvIzovMachine::kTierBets) tiers.push_back(bet);
  player.Push(XARN::XarnCommandKey::CMDHuBetEachGameConfigInfo, json::Object{{"c", tiers}});
  owner_.PushJackpots(player);
}

void ZuvIzovRoom::OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) {
  ZuvIzovSaved saved = Load(player);
  switch (cmd) {
    case ZuvIzovCmdIndex::ZuvIzovSpinSlotCmdIndex: return Spin(player, Require<SLOTS::SpinRequestContent>(parameters));
    case ZuvIzovCmdIndex::ZuvIzovChooseTypeFreeSpinCmdIndex: {
      const auto choice = Require<ZuvIzovChooseTypeFreeSpinContent>(parameters);
      const std::optional<int> spins = owner_.machine.ChooseFreeSpins(saved, choice.fstyp);
      if (!spins) return player.Error("There are no free spins to choose.");
      Save(player, saved);
      return player.Answer(cmd, json::ToValue(ZuvIzovTypeChooseFreeSpinResultContent{choice.fstyp, *spins}));
    }
    case ZuvIzovCmdIndex::ZuvIzovChooseItemMiniGameCmdIndex: {
      const auto pick = Require<ZuvIzovChooseItemMiniGameContent>(parameters);
      const auto result = owner_.machine.PickEnvelope(saved, pick.giidx, owner_.random);
      if (!result) return player.Error("The red envelopes are not open.");
      Save(player, saved);
      player.Answer(cmd, json::ToValue(*result));
      player.Settle(result->c);
      player.PushCoins();
      return owner_.Honour(SLOTS::HonourKind::kMiniGame, player.name, result->c, 0);
    }
    default: XarnRoom::OnCommand(player, cmd, parameters);
  }
}

void ZuvIzovRoom::Spin(XarnPlayer& player, const SLOTS::SpinRequestContent& request) {
  if (owner_.silent) return;
  ZuvIzovSaved saved = Load(player);
  const bool free = saved.fstyp > 0 && saved.fs > 0;
  if (!free && player.Coins() <= request.bm) return player.Error("You do not have enough coins for this bet.");
  const ZuvIzovOutcome outcome = std::exchange(owner_.next, ZuvIzovOutcome::Any);
  const auto spin = owner_.machine.Play(saved, request.bm, request.ddc, owner_.random, outcome);
  if (!spin) return player.Error("That bet is not one of this machine's.");
  if (spin->debit > 0 && !player.Debit(spin->debit)) return player.Error("You do not have enough coins for this bet.");
  Save(player, saved);
  if (spin->jackpot > 0) player.Push(XARN::XarnCommandKey::CMDWinHuInfo, json::Object{{"c", spin->jackpot}});
  player.Answer(ZuvIzovCmdIndex::ZuvIzovSpinSlotResultCmdIndex, json::ToValue(spin->result));
  player.Settle(spin->result.c + spin->jackpot);
  player.PushCoins();
  owner_.PushJackpots(player);
  const std::int64_t won = spin->result.c + spin->jackpot;
  if (won >= 10 * request.bm) {
    owner_.Honour(won >= 50 * request.bm ? SLOTS::HonourKind::kLarge : SLOTS::HonourKind::kMedium, player.name, won, 0);
  }
}

ZUVI_SANDBOX_FEATURE(ZuvIzov);

}  // namespace ZUVI::sandbox
