/*
 * Sets up a card game for two to four players: its standing tables, the limits on tables that
 * players open, and the console commands that steer and inspect a match. Play itself is left to
 * PhomTable, which MakeRoom creates for a setup. The steering commands check their words first and
 * then act on the current player's room. The reading commands go from that room to its match,
 * which may be null, and answer with plain text.
 */
#include "sandbox/games/phom/phom.h"

#include <algorithm>

#include "sandbox/games/phom/phom_table.h"
#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox::phom {
namespace {

/// What a player may choose when he opens a table.
constexpr std::int64_t kBets[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
// The standing tables in the constructor keep to these times and to the bets above; RefuseTable
// checks a player's setup against both lists.
constexpr int kTurnSeconds[] = {15, 20, 30};

// Gives "waiting" for every case in which the player cannot act: no match, one that has ended, a
// player who is not in it, or another player's turn. The words are those that the help of "phom
// stage" promises.
std::string StageOf(const PhomMatch* match, std::int64_t uid) {
  const Player* player = match && !match->ended() ? match->Of(uid) : nullptr;
  if (!player || player->pn != match->turnPn()) return "waiting";
  switch (match->stage()) {
    case phom::Stage::Draw: return "draw";
    case phom::Stage::Discard: return "discard";
    case phom::Stage::LayDown: return "lay-down";
    case phom::Stage::Send: return "send";
  }
  // The switch has no default, so this covers a stage value outside its four cases.
  return "waiting";
}

// Card numbers with one space between them, so 3 and 17 give "3 17"; no cards give an empty text.
std::string Text(const Cards& cards) {
  std::string text;
  for (int card : cards) text += (text.empty() ? "" : " ") + std::to_string(card);
  return text;
}

}  // namespace

Phom::Phom(Sandbox& sandbox)
    : CardTableGame(sandbox,
                    {.id = 41,
                     .title = "Phom",
                     .isCardGame = true,
                     .entry = XarnEntry::Lobby,
                     .seats = 4,
                     .minPlayers = 2,
                     .tables = {{.bet = 100, .rules = "", .turnSeconds = 15, .bots = 2},
                                {.bet = 1000, .rules = "1", .turnSeconds = 20, .bots = 3},
                                {.bet = 5000, .rules = "", .turnSeconds = 30, .bots = 1},
                                {.bet = 10000, .rules = "1", .turnSeconds = 15, .bots = 0}}},
                    "phom") {
  Command("phom script JSON",
          "deals the next match at the player's table to order: {\"hands\":[[...],...],\"deck\":[...],\"first\":0,"
          "\"rounds\":4}; hands and first count the humans first, then the bots, in seat order",
          [this](Arguments& words) {
            const std::string text = words.Word();
            const auto deal = json::Parse<ScriptedDeal>(text);
            // Text that does not parse stops here, before the room is looked up.
            if (!deal) throw CommandError("{} is not a deal", text);
            CurrentRoom<PhomTable>().Script(*deal);
          });
  Command("phom deal KIND",
          "deals the next match at the player's table to order, led by whoever sits before him: eat (he eats the "
          "King of hearts), swap (he eats the seven of hearts and may swap the eight and nine in), choose (one round: "
          "a set and a run share a card; choose-long: the run has six cards), send (one round: he sends two cards to "
          "the meld laid before him), u (his "
          "first draw is U)",
          [this](Arguments& words) {
            const std::string kind = words.Choice({"eat", "swap", "choose", "choose-long", "send", "u"});
            // Choice lets only the listed words through, so the last branch stands for "u" alone.
            // A new kind needs its own branch, or it would be dealt as U.
            CurrentRoom<PhomTable>().Script(kind == "eat"           ? Scene::Eat
                                            : kind == "swap"        ? Scene::Swap
                                            : kind == "choose"      ? Scene::Choose
                                            : kind == "choose-long" ? Scene::ChooseLong
                                            : kind == "send"        ? Scene::Send
                                                                    : Scene::U);
          });
  Command("phom flood-melds COUNT", "lays COUNT copies of one meld down at once, as a hostile server might",
          [this](Arguments& words) {
            const int count = words.Int();
            // The upper bound keeps a mistyped count from asking for an endless number of melds.
            if (count < 1 || count > 1000000) throw CommandError("{} melds cannot be laid down", count);
            CurrentRoom<PhomTable>().FloodLayDown(count);
          });
  Command("phom refuse-next TEXT", "refuses the player's next discard with this text", [this](Arguments& words) {
    std::string text;
    // Joins the remaining words with single spaces; with no words the text is empty.
    for (const std::string& word : words.Rest()) text += (text.empty() ? "" : " ") + word;
    CurrentRoom<PhomTable>().RefuseNext(text);
  });
  Command("phom stage", "what the player may do now: draw, discard, lay-down, send, or waiting",
          [this] { return StageOf(CurrentRoom<PhomTable>().match(), server().Current().id); });
  Command("phom round", "the round of the player on turn, 1 to 4; 0 without a match", [this]() -> std::string {
    const PhomMatch* match = CurrentRoom<PhomTable>().match();
    // An ended match counts as none, as it does for the stage.
    return match && !match->ended() ? std::to_string(match->round()) : "0";
  });
  Command("phom hand", "the cards that the player holds outside melds", [this]() -> std::string {
    const PhomMatch* match = CurrentRoom<PhomTable>().match();
    // Does not ask whether the match has ended, so a hand can still be read while the room holds
    // the match. Without a match, or for someone not in it, the answer is empty.
    const Player* player = match ? match->Of(server().Current().id) : nullptr;
    return player ? Text(player->hand) : "";
  });
  Command("phom melds", "the melds laid on the table, one a line: id, whose play number, cards", [this] {
    const PhomMatch* match = CurrentRoom<PhomTable>().match();
    std::string text;
    // Both branches must have one type, so the loop runs over a temporary vector, empty without a
    // match, that lives until the loop ends.
    for (const Meld& meld : match ? match->table() : std::vector<Meld>{}) {
      // The line break goes before each meld but the first, so the text does not end with one.
      text += fmt::format("{}{} {} {}", text.empty() ? "" : "\n", meld.id, meld.pn, Text(meld.cards));
    }
    return text;
  });
}

// Returns the reason of the first check that fails, in the order bet, turn time, rules; no value
// means that the table may open.
std::optional<std::string> Phom::RefuseTable(const RoomSetup& setup) const {
  if (std::ranges::find(kBets, setup.bet) == std::end(kBets)) return "There is no table with that bet.";
  if (std::ranges::find(kTurnSeconds, setup.turnSeconds) == std::end(kTurnSeconds)) {
    return "There is no table with that turn time.";
  }
  // The rules are compared as text: only the empty one and "1" pass, the two that the standing
  // tables use.
  if (setup.rules != "" && setup.rules != "1") return "There is no table with those rules.";
  return std::nullopt;
}

// Does not check the setup again; RefuseTable is where the limits are kept.
std::unique_ptr<XarnRoom> Phom::MakeRoom(const RoomSetup& setup) { return std::make_unique<PhomTable>(*this, setup); }

ZUVI_SANDBOX_FEATURE(Phom);

}  // namespace ZUVI::sandbox::phom
