// The control commands of the fish rooms: bots, catches, releases, tides, gifts, skills, bosses and kicks, for the
// journeys and for whoever plays against the sandbox.
#include <algorithm>

#include "net/wire/records/room_control.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/wallet.h"
#include "sandbox/fish/fish_room.h"
#include "sandbox/fish/fish_rules.h"
#include "sandbox/game/game.h"

namespace ZUVI::sandbox {

using namespace wire::game;

// Registers the commands once, from the constructor; their bodies run later and see the room as it
// is then. Some only store a setting that later play reads, some act on every desk, and the rest
// look up the current player's desk or seat first. A CommandError ends a command that cannot be
// carried out.
void FishRoom::Commands() {
  // Only the number is stored, so bots already seated stay. Three is the most because four seats
  // have a cannon and the player needs one: 7 becomes 3.
  Command("fish bots COUNT", "how many bots sit down with a player who enters a fish room (0 to 3)",
          [this](Arguments& arguments) { bots_ = std::clamp(arguments.Int(), 0, 3); });
  Command("fish bot-name TEXT", "the bots that sit down from now on are called TEXT",
          [this](Arguments& arguments) { botName_ = arguments.Word(); });
  Command("fish catches MODE", "how hits of players roll from now on: random, always or never",
          [this](Arguments& arguments) {
            const std::string mode = arguments.Choice({"random", "always", "never"});
            // Three states fit in one optional: empty leaves hits to chance, true stands for
            // always and false for never.
            standingCatch_ = mode == "random" ? std::nullopt : std::optional<bool>(mode == "always");
          });
  Command("fish releases FLAG", "whether the desks release fish of their own (commands still release theirs)",
          [this](Arguments& arguments) { releasing_ = arguments.Flag(); });
  Command("fish tide [KIND]", "sends a fish tide of a scene kind, 0 to 8, to every desk", [this](Arguments& arguments) {
    // The default is drawn before Int looks at the arguments, so the random sequence moves on even
    // when a kind is given.
    const int kind = std::clamp(arguments.Int(random_.Int(0, 9)), 0, 8);
    for (auto& [game, desk] : desks_) Tide(desk, kind);
  });
  Command("fish gift TEXT", "what the next caught gift box gives: \"type|value|notice|factor\", type 0 to 6",
          [this](Arguments& arguments) {
            std::string text;
            // The words are joined again with single spaces, so a notice inside the gift may have
            // several words. The text is stored without being parsed, and no words at all leave it
            // empty, which means a random gift.
            for (const std::string& word : arguments.Rest()) text += (text.empty() ? "" : " ") + word;
            nextGift = text;
          });
  // A false flag still fills the optional, so it forces a miss rather than clearing the setting.
  Command("fish catch-next FLAG", "makes the next hit of a player catch its fish, or miss it",
          [this](Arguments& arguments) { forcedCatch_ = arguments.Flag(); });
  Command("fish cross KIND [red]", "one fish of a kind straight across the middle of the player's sea, red or not",
          [this](Arguments& arguments) {
            // A kind out of range is moved to the nearest end rather than refused: 50 becomes 39.
            const int kind = std::clamp(arguments.Int(), 0, 39);
            const bool red = !arguments.Empty() && arguments.Choice({"red"}) == "red";
            Desk* desk = DeskOfUser(Use<Accounts>().Current());
            if (!desk) throw CommandError("the player sits at no desk");
            ReleaseAcross(*desk, kind, red);
          });
  Command("fish place KIND X Y", "one fish of a kind that stays at a point of the player's screen (1280x720, y up)",
          [this](Arguments& arguments) {
            const int kind = std::clamp(arguments.Int(), 0, 39);
            // Points off the screen are pulled to its edge: an x of 1500 becomes 1280.
            const int x = std::clamp(arguments.Int(), 0, 1280);
            const int y = std::clamp(arguments.Int(), 0, 720);
            Desk* desk = DeskOfUser(Use<Accounts>().Current());
            if (!desk) throw CommandError("the player sits at no desk");
            ReleaseAt(*desk, kind, static_cast<float>(x), static_cast<float>(y));
          });
  Command("fish release KIND [COUNT] [FIRST_ID]",
          "releases fish of a kind on every desk now; a first id past those used picks a figure",
          [this](Arguments& arguments) {
            const int kind = arguments.Int();
            const int count = std::clamp(arguments.Int(1), 1, 12);
            // The default of -1 means that no first id was given, and each desk then goes on from
            // its own counter.
            const int first = arguments.Int(-1);
            for (auto& [game, desk] : desks_) {
              if (first >= 0) {
                // Ids are never reused while a desk lives, so the client's registry cannot confuse two lives.
                if (first < desk.nextFishId) throw CommandError("that id was used already");
                // The counter must move before Release runs. With nextFishId at 57, a first id of
                // 40 is refused, while 100 is taken and 57 to 99 are skipped for good.
                desk.nextFishId = first;
              }
              Release(desk, kind, count);
            }
          });
  // A boss and the fish it carries are entries of the same map, so they count too. Without a desk
  // the answer is 0, not an error.
  Command("fish count", "how many fish swim on the current player's desk", [this] {
    const Desk* desk = DeskOfUser(Use<Accounts>().Current());
    return desk ? desk->fish.size() : 0;
  });
  // The return type is written out because the branches return both strings and a literal, which
  // could not be deduced as one type.
  Command("fish bot WHAT", "the first bot at the current player's desk: its name, its coins, or leave (it stands up)",
          [this](Arguments& arguments) -> std::string {
            const std::string what = arguments.Choice({"name", "coins", "leave"});
            Desk* desk = DeskOfUser(Use<Accounts>().Current());
            if (!desk) throw CommandError("the player sits at no desk");
            const auto bot = std::ranges::find_if(desk->seats, &Seat::IsBot);
            if (bot == desk->seats.end()) throw CommandError("no bot sits at the desk");
            // Coins and StandUp take a seat number, so the iterator is turned into its index in
            // the array.
            const int seat = static_cast<int>(bot - desk->seats.begin());
            if (what == "name") return bot->name;
            if (what == "coins") return std::to_string(Coins(*desk, seat));
            StandUp(*desk, seat);
            return "";
          });
  Command("fish free-award SCORE [TEXT]",
          "the server gives the current player a fish of the sea for SCORE coins, with the gift that TEXT names",
          [this](Arguments& arguments) {
            const int score = arguments.Int();
            std::string text;
            for (const std::string& word : arguments.Rest()) text += (text.empty() ? "" : " ") + word;
            // CurrentSeat throws when the player sits nowhere, so the desk pointer is not null
            // from here on.
            const auto [desk, seat] = CurrentSeat();
            if (desk->fish.empty()) throw CommandError("no fish swims on the player's desk");
            // The map is ordered by id, so the award is the fish with the lowest id, the one
            // released earliest among those still there.
            const auto fish = desk->fish.begin();
            // The id and kind are copied into the record first, since erasing the fish makes the
            // iterator invalid.
            CMD_S_CatchFish_Skill award{.chair_id = static_cast<std::uint16_t>(seat),
                                        .fish_id = fish->first,
                                        .fish_kind = static_cast<FishKind>(fish->second.kind)};
            desk->fish.erase(fish);
            award.detail.fish_score = score;
            // The score is credited before the desk is told, so the notice can carry the wallet's
            // result: 500 on a balance of 1,000 is told as 1,500.
            award.detail.i64UserFishScore_ = Use<Wallet>().Credit(desk->seats[seat].user, score, "fish free award");
            award.detail.more_info = text;
            Tell(*desk, kFreeAward, award);
          });
  Command("fish free-bullet-end", "tells the current player's desk that the player's free or fast bullets are over",
          [this] {
            const auto [desk, seat] = CurrentSeat();
            // Only the notice goes out; the room's own record of free bullets is left as it is.
            Tell(*desk, kFreeBulletTimeOut, CMD_S_Time_Out_Free_Bullet_info{desk->seats[seat].user});
          });
  Command("fish coin-message TEXT...", "tells the current player the balance, with a message",
          [this](Arguments& arguments) {
            std::string text;
            for (const std::string& word : arguments.Rest()) text += (text.empty() ? "" : " ") + word;
            const auto [desk, seat] = CurrentSeat();
            // Tell reaches every player at the desk, so the record names whose balance it is. No
            // money moves.
            CMD_S_UpdateUserCoinIngame coins{.UserID = static_cast<std::int32_t>(desk->seats[seat].user),
                                             .UserFishScore = Coins(*desk, seat)};
            coins.Message = text;
            Tell(*desk, kUpdateUserCoin, coins);
          });
  Command("fish stand-up", "stands the current player up from the seat, as the server may", [this] {
    const auto [desk, seat] = CurrentSeat();
    StandUp(*desk, seat);
  });
  Command("fish last-shot", "the bullet kind of the current player's last shot", [this] {
    const auto [desk, seat] = CurrentSeat();
    return desk->seats[seat].lastShotKind;
  });
  Command("fish last-skill", "where the current player's last skill shot went, as x,y", [this] {
    const auto [desk, seat] = CurrentSeat();
    return desk->seats[seat].lastSkillAt;
  });
  Command("fish last-skill-hit", "the kind of the current player's last skill hit and how many fish it named", [this] {
    const auto [desk, seat] = CurrentSeat();
    return desk->seats[seat].lastSkillHit;
  });
  Command("fish last-hit", "how many hit records the current player's last bullet to hit sent", [this] {
    const auto [desk, seat] = CurrentSeat();
    return desk->seats[seat].lastHitReports;
  });
  Command("fish shot-ids", "the bullet ids of the current player's latest shots of every kind, oldest first", [this] {
    const auto [desk, seat] = CurrentSeat();
    std::string ids;
    // Ids are joined by commas, as in 7,8,9. TookShot keeps the latest eight, and the text is
    // empty before the first shot.
    for (const int id : desk->seats[seat].shotIds) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    return ids;
  });
  Command("fish bot-bet BET", "the first bot at the current player's desk fires at BET coins from now on",
          [this](Arguments& arguments) {
            const int bet = arguments.Int();
            Desk* desk = DeskOfUser(Use<Accounts>().Current());
            if (!desk) throw CommandError("the player sits at no desk");
            const auto bot = std::ranges::find_if(desk->seats, &Seat::IsBot);
            if (bot == desk->seats.end()) throw CommandError("no bot sits at the desk");
            // BotsPlay passes over a bot whose coins are below its bet, so a large enough BET
            // silences it.
            bot->bet = bet;
          });
  Command("fish seat", "the current player's seat, or -1", [this] {
    // DeskOfUser writes the seat only when it finds the user, so -1 survives for a player who sits
    // nowhere.
    int seat = -1;
    DeskOfUser(Use<Accounts>().Current(), &seat);
    return seat;
  });
  Command("fish skill KIND",
          "the skill that every seat charges from now on: 1 laser, 2 sound wave, 3 bomb, 4 torpedo, or 0 for none "
          "named, so that the client draws one",
          [this](Arguments& arguments) {
            const int kind = arguments.Int();
            // Zero is let through before the search because it is not in kSkills but stands for no
            // named skill. A bad kind is refused before any desk changes.
            if (kind != 0 && std::ranges::find(kSkills, kind) == kSkills.end()) throw CommandError("no such skill");
            // NameSkill reads skill_, so it must be set before the seats are gone through.
            skill_ = kind;
            for (auto& [game, desk] : desks_) {
              for (Seat& seat : desk.seats)
                if (seat.skillScore >= kSkillScore) NameSkill(seat);
              Tell(desk, kSkillInfo, SkillInfo());
            }
          });
  Command("fish charge", "fills the current player's skill: the next catch arms it", [this] {
    const auto [desk, seat] = CurrentSeat();
    // Only the score is filled, to 3,000; no skill is named to the seat here, so the charge alone
    // does not arm it.
    desk->seats[seat].skillScore = kSkillScore;
  });
  Command("fish boss KIND [SIDE] [CHILDREN]",
          "sends a boss of a kind (33, 51, 52, 54, 59, 101, 102 or 105) to every desk, from the right (0) "
          "or the left (1), carrying some fish (3 unless told, at most 10)",
          [this](Arguments& arguments) {
            const int kind = arguments.Int();
            // The kind is checked before the loop, so a wrong one leaves every desk untouched.
            if (!fish::IsBoss(kind)) throw CommandError("no such boss");
            const int side = std::clamp(arguments.Int(0), 0, 1);
            const int children = std::clamp(arguments.Int(kBossChildren), 0, kMostBossChildren);
            // SendBoss does not ask whether a boss is there already: the new one becomes the
            // desk's boss at once. With 0 children no list of carried fish follows.
            for (auto& [game, desk] : desks_) SendBoss(desk, kind, side, children);
          });
  Command("fish kick TEXT...", "sends the current player out of the room with a message", [this](Arguments& arguments) {
    std::string text;
    for (const std::string& word : arguments.Rest()) text += (text.empty() ? "" : " ") + word;
    // The player is found by connection, not by seat, so one who has stood up can still be kicked.
    Peer* peer = server_.Find(Use<Accounts>().Current());
    if (!peer) throw CommandError("the current player is in no fish room");
    DL_GM_KickUser kick{};
    kick.cMsgText = text;
    // This only sends the notice; the seat and its coins are not touched here.
    peer->Send(kKickUser, kick);
  });
}

}  // namespace ZUVI::sandbox
