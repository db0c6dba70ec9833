/*
 * Sets up a card game of four seats and four preset tables, and adds two control commands to those
 * of its base class. Both commands look up the current player's table when they run, so they
 * follow the player from table to table. One hands a refusal text to that table, the other reads a
 * hand from its match.
 */
#include "sandbox/games/shedding/shedding_game.h"

#include <algorithm>

#include "base/text.h"
#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox::shedding {

// The lower-case title goes both to the base class and to prefix_, which must be set before the
// body runs, since Usage builds the command names from it.
SheddingGame::SheddingGame(Sandbox& sandbox, int id, const std::string& title)
    : CardTableGame(sandbox,
                    {.id = id,
                     .title = title,
                     .isCardGame = true,
                     .entry = XarnEntry::Lobby,
                     .seats = 4,
                     .minPlayers = 2,
                     .tables = {{.bet = 1000, .rules = "1,0", .turnSeconds = 20, .bots = 2},
                                {.bet = 5000, .rules = "0,0", .turnSeconds = 15, .bots = 3},
                                {.bet = 10000, .rules = "1,0", .turnSeconds = 30, .bots = 1},
                                {.bet = 50000, .rules = "1,0", .turnSeconds = 20, .bots = 0}}},
                    ToLower(title)),
      prefix_(ToLower(title)) {
  Command(Usage("refuse-next TEXT"), "refuses the player's next play with this text", [this](Arguments& words) {
    std::string text;
    // Only later words get a space before them: "not" and "now" become "not now".
    for (const std::string& word : words.Rest()) text += (text.empty() ? "" : " ") + word;
    Table().RefuseNext(text);
  });
  Command(Usage("hand [NAME]"), "prints how many cards the player, or the one named NAME at his table, holds",
          [this](Arguments& words) -> std::string {
            std::int64_t uid = server().Current().id;
            if (!words.Empty()) {
              const std::string name = words.Word();
              const auto members = Table().members();
              const auto named = std::ranges::find(members, name, &XarnPlayer::name);
              if (named == members.end()) throw CommandError("nobody named {} is at the player's table", name);
              uid = (*named)->id;
            }
            const SheddingMatch* match = Table().match();
            const Hand* hand = match ? match->Of(uid) : nullptr;
            // No match, no hand in it and an empty hand all print 0.
            return hand ? std::to_string(hand->cards.size()) : "0";
          });
}

}  // namespace ZUVI::sandbox::shedding
