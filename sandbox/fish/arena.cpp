// The fish room's arena: a match inside the room in which every player plays from the same start coins for a while,
// with shots and catches of its own, and the best score wins the award.
#include <map>

#include "net/wire/ids.h"
#include "net/wire/records/bonus.h"
#include "net/wire/records/catches.h"
#include "net/wire/records/shots.h"
#include "net/wire/shot_codes.h"
#include "sandbox/core/wallet.h"
#include "sandbox/fish/fish_room.h"
#include "sandbox/fish/fish_rules.h"
#include "sandbox/game/game.h"

namespace ZUVI::sandbox {
namespace {

using namespace wire::game;
namespace shots = wire::shots;

constexpr std::int32_t kAward = 50'000, kStartScore = 10'000;
constexpr double kShowSeconds = 3;
/// After the result, the winner's award flies to its cannon.
constexpr double kAwardSeconds = 3;

// Begin gives everyone at the desk the start score, Fire takes a stake from it, Hit pays for a
// catch and End names the winner. Timers move the match from the ready time to playing_ and then
// to showing_. In the user ids a negative one is a bot, a positive one a player and zero an empty
// seat or no winner.
class Arena : public Feature {
 public:
  explicit Arena(Sandbox& sandbox)
      : Feature(sandbox), game_(Use<Game>()), room_(Use<FishRoom>()), random_(sandbox.MakeRandom("arena")) {
    // Each login replaces player_, so the commands refer to whoever logged in last.
    game_.OnLogin([this](Peer& peer) { player_ = peer.user; });
    game_.On(kArenaFireRequest, [this](Peer& peer, const MessageBase& message) { Fire(peer, message); });
    game_.On(kArenaHit, [this](Peer& peer, const MessageBase& message) { Hit(peer, message); });
    // The room gets a pointer to the score itself, so whatever it writes there changes the match.
    // Null means that this user has no arena score to use now, which is also the case during the
    // ready time.
    room_.arenaScore = [this](UserId bot) -> std::int64_t* {
      const auto score = scores_.find(bot);
      if (score == scores_.end()) return nullptr;
      if (playing_) return &score->second;
      // While the client shows the result, its seats still show the match's coins: the bots hold their fire.
      return showing_ ? &held_ : nullptr;
    };
    // Unlike arenaScore, this keeps giving the final score while the result shows.
    room_.matchCoins = [this](UserId user) -> std::optional<std::int64_t> {
      const auto score = scores_.find(user);
      if (score == scores_.end() || !(playing_ || showing_)) return std::nullopt;
      return score->second;
    };
    Command("fish arena start [READY] [PLAY]",
            "starts an arena match at the last player's desk: READY and PLAY seconds (5 and 60)",
            [this](Arguments& words) {
              // READY has to be read before PLAY. Two declarations fix that order, which two
              // arguments of one call would not.
              const double ready = words.Number(5), play = words.Number(60);
              Begin(ready, play);
            });
    // The choice holds for one match: End clears it after use. Here "me" is the player who was
    // last when the match began.
    Command("fish arena winner WHO", "decides the next match: me (the last player), bot or none",
            [this](Arguments& words) { winner_ = words.Choice({"me", "bot", "none"}); });
    Command("fish arena bot score", "the match score of the first bot at the last player's desk",
            [this]() -> std::string {
              // The map is sorted by id and bots have negative ids, so a bot comes before every
              // player and the lowest id is reported.
              for (const auto& [user, score] : scores_)
                if (user < 0) return std::to_string(score);
              throw CommandError("no bot plays the match");
            });
    Command("fish arena score", "the last player's score in the match", [this]() -> std::string {
      const auto score = scores_.find(player_);
      if (score == scores_.end()) throw CommandError("the last player plays no match");
      return std::to_string(score->second);
    });
    Command("fish arena expect score SCORE", "checks the last player's score in the match", [this](Arguments& words) {
      const std::int64_t score = words.Integer();
      if (scores_[player_] != score) throw CommandError("the match score is {}, not {}", scores_[player_], score);
    });
  }

 private:
  void Begin(double ready, double play) {
    if (!room_.SeatOf(player_)) throw CommandError("user {} sits at no desk", player_);
    scores_.clear();
    bullets_.clear();
    showing_ = false;
    // The message carries milliseconds: a ready time of 5 seconds is sent as 5000.
    CMD_S_AreaBegin begin{.awardType = 0,
                          .awardValue = kAward,
                          .startScore = kStartScore,
                          .timeReady = static_cast<std::int32_t>(ready * 1000),
                          .timePlay = static_cast<std::int32_t>(play * 1000)};
    const std::array<UserId, 6> mates = room_.DeskMates(player_);
    for (int seat = 0; seat < 6; ++seat) {
      if (mates[seat] == 0) continue;
      scores_[mates[seat]] = kStartScore;
      begin.users.push_back({mates[seat], room_.SeatOfDesk(player_, seat).first});
    }
    room_.TellDeskOf(player_, kArenaBegin, begin);
    // Another login may change player_ before the match ends, so End gets the user that it began
    // with.
    const UserId host = player_;
    playing_ = false;
    // Until this timer runs, playing_ is false and Fire turns shots away, though the desk already
    // knows of the match.
    After(ready, [this] { playing_ = true; });
    After(ready + play, [this, host] { End(host); });
  }

  void Fire(Peer& peer, const MessageBase& message) {
    const auto shot = game_.Read<CMD_C_UserFire>(message);
    if (!shot) return;
    const std::optional<int> seat = room_.SeatOf(peer.user);
    if (!seat || !playing_ || !scores_.contains(peer.user))
      return Complain("game: user {} fires an arena shot outside a match", peer.user);
    std::int64_t& score = scores_[peer.user];
    // A stake of zero or less is refused, as subtracting a negative one would raise the score. A
    // stake equal to the whole score is allowed.
    if (shot->bullet_mulriple <= 0 || score < shot->bullet_mulriple)
      return Complain("game: user {} fires {} in the arena with {} left", peer.user, shot->bullet_mulriple, score);
    score -= shot->bullet_mulriple;
    // The user is part of the key because two players may use the same bullet id. Hit later pays
    // by this stored stake.
    bullets_[{peer.user, shot->bullet_id}] = shot->bullet_mulriple;
    CMD_S_UserFire told{.bullet_kind = shot->bullet_kind,
                        .bullet_id = shot->bullet_id,
                        .chair_id = static_cast<std::uint16_t>(*seat),
                        .angle = shot->angle,
                        .bullet_mulriple = shot->bullet_mulriple,
                        .lock_fishid = shot->lock_fishid,
                        .fish_score = score};
    room_.TellDeskOf(peer.user, kArenaUserFire, told);
  }

  void Hit(Peer& peer, const MessageBase& message) {
    const auto hit = game_.Read<CMD_C_CatchFish>(message);
    if (!hit) return;
    // The header's code must match the value computed from the fish, the bullet and the stake in
    // the message.
    if (message.Header.HandleCode != shots::ArenaHitCheck(hit->fish_id, hit->bullet_id, hit->bullet_mulriple))
      return Complain("game: an arena hit of user {} has a wrong check value", peer.user);
    const auto bullet = bullets_.find({peer.user, hit->bullet_id});
    if (bullet == bullets_.end()) return;
    // The stake is the one noted when the shot was fired, not the one the hit states. It is copied
    // before the erase, which invalidates the iterator.
    const int bet = bullet->second;
    // The bullet is used up before the checks below, so it counts once even when it catches
    // nothing, meets a boss or arrives after the match.
    bullets_.erase(bullet);
    const std::optional<int> seat = room_.SeatOf(peer.user);
    const std::optional<int> kind = room_.FishAt(peer.user, hit->fish_id);
    if (!seat || !kind || fish::IsBoss(*kind) || !playing_) return;
    // The multiplier is drawn first because the chance of a catch is worked out from it, and the
    // same value then sets the prize.
    const int multiplier = fish::Multiplier(*kind, random_);
    if (!fish::Catches(multiplier, random_)) return;
    room_.FishAt(peer.user, hit->fish_id, true);
    std::int64_t& score = scores_[peer.user];
    // Widening the stake first keeps the product out of int arithmetic. A stake of 100 takes
    // 10,000 to 9,900, and a catch at multiplier 12 brings it to 11,100.
    score += std::int64_t{bet} * multiplier;
    CMD_S_CatchFish_Skill caught{.chair_id = static_cast<std::uint16_t>(*seat),
                                 .fish_id = hit->fish_id,
                                 .fish_kind = static_cast<FishKind>(*kind)};
    caught.detail.fish_score = std::int64_t{bet} * multiplier;
    caught.detail.i64UserFishScore_ = score;
    room_.TellDeskOf(peer.user, kArenaCatchFish, caught);
  }

  void End(UserId host) {
    playing_ = false;
    showing_ = true;
    // The bots' pointer now leads here, so they find no coins to fire with and the final scores
    // stay as they are.
    held_ = 0;
    // The result takes 3 seconds and the flight of the award 3 more, so showing_ lasts 6.
    After(kShowSeconds + kAwardSeconds, [this] { showing_ = false; });
    const std::array<UserId, 6> mates = room_.DeskMates(host);
    // Bots have played their match with their match coins; the command may have decided who wins.
    UserId best = 0;
    // Only a higher score replaces the best, so in a tie the lowest id wins, which puts bots
    // before players.
    for (const auto& [user, score] : scores_)
      if (best == 0 || score > scores_[best]) best = user;
    if (winner_ == "me" && scores_.contains(host)) best = host;
    // The loop runs on, so with several bots the one with the highest id wins. Without a bot the
    // best score still decides.
    if (winner_ == "bot")
      for (const auto& [user, score] : scores_)
        if (user < 0) best = user;
    if (winner_ == "none") best = 0;
    winner_.clear();
    // Only players are paid: a bot's id is negative, and zero means that nobody won.
    if (best > 0) Use<Wallet>().Credit(best, kAward, "fish arena");
    CMD_S_AreaEnd end{.awardType = 0,
                      .awardValue = kAward,
                      .winScore = static_cast<std::int32_t>(best ? scores_[best] : 0),
                      .timeShowEffect = static_cast<std::int32_t>(kShowSeconds * 1000)};
    for (int seat = 0; seat < 6; ++seat) {
      const UserId user = mates[seat];
      if (user == 0 || !scores_.contains(user)) continue;
      // The wallet was credited above, so a winner's coins are expected to include the award here:
      // 130,000 is sent as 80,000.
      auto [name, coins] = room_.SeatOfDesk(host, seat);
      // A winner's money before the award, which the client adds.
      if (user == best && user > 0) coins -= kAward;
      end.users.push_back({user, static_cast<std::int32_t>(scores_[user]), user == best ? 1 : 0, coins, name});
    }
    room_.TellDeskOf(host, kArenaEnd, end);
  }

  Game& game_;
  FishRoom& room_;
  Random random_;
  UserId player_ = 0;
  bool playing_ = false;
  bool showing_ = false;
  std::int64_t held_ = 0;
  std::string winner_;
  // Scores stay after the match until the next Begin, so the score commands can still read them.
  std::map<UserId, std::int64_t> scores_;
  // The stake of each shot that has not hit yet, by user and bullet id.
  std::map<std::pair<UserId, int>, int> bullets_;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Arena);

}  // namespace ZUVI::sandbox
