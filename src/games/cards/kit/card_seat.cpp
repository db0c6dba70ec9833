#include "games/cards/kit/card_seat.h"

#include <cmath>
#include <string>

#include "base/digest.h"
#include "base/text.h"
#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/common/counting_label.h"
#include "xarn/state/user_manager.h"

namespace ZUVI::CARDS {
namespace {

constexpr char kCountDownTask[] = "countdown";
constexpr char kEmoticonTask[] = "emoticon";
constexpr char kCoinCountTask[] = "coinCount";
constexpr char kLoseTurnTask[] = "loseTurn";
/// Degrees a second.
constexpr float kLoseTurn = 50;
constexpr float kFloatRise = 50;

constexpr float kEdge = 150;
/// The note beside the name plate: two lines at most, the plate's height, clear of its edge.
constexpr Vec2 kResultBesidePlateAt{198, -46};
constexpr Vec2 kResultBesidePlate{160, 80};

/// Where a seat's result notes stand, from the seat's middle, and their sizes. The room's plaque and the back button
/// take the top-left corner, the announcements the top-right one, and the rows of cards left reach in from the side
/// seats and hang under the top one, so each side has its own free corner of the table:
/// - the own seat: the first over its marks, the second beside the avatar, between the hand and the start button;
/// - a side seat: toward the middle, under the plaque's edge and above the top seat's row, clear of its own marks and
///   of the top seat's plate;
/// - the top seat: in the middle of the table, between its row, the side seats' rows and the start button.
/// A note takes two lines where one does not hold its text.
struct NotesPlace {
  Vec2 first, firstSize;
  Vec2 second, secondSize;
};
constexpr NotesPlace kBottomNotes{{70, 160}, {340, 46}, {300, 88}, {360, 46}};
constexpr NotesPlace kLeftNotes{{258, 118}, {285, 46}, {258, 70}, {285, 46}};
constexpr NotesPlace kRightNotes{{-258, 118}, {285, 46}, {-258, 70}, {285, 46}};
constexpr NotesPlace kTopNotes{{0, -237}, {220, 46}, {0, -286}, {220, 46}};

const NotesPlace& NotesAt(SeatSide side) {
  switch (side) {
    case SeatSide::Left: return kLeftNotes;
    case SeatSide::Right: return kRightNotes;
    case SeatSide::Top: return kTopNotes;
    case SeatSide::Bottom: break;
  }
  return kBottomNotes;
}

const XARN::XarnUserInfo* UserOf(std::int64_t uid) {
  auto& users = XARN::XarnUserManager::Instance();
  return uid == users.Me().UserID() ? &users.Me() : users.GetUser(uid);
}

}  // namespace

int LevelBadge(int level) {
  if (level >= 1 && level <= 5) return 0;
  if (level >= 6 && level <= 15) return 1;
  if (level >= 16 && level <= 25) return 2;
  if (level >= 26 && level <= 55) return 3;
  return 4;
}

SeatSide SideOf(Vec3 place) {
  if (place.y < -kEdge) return SeatSide::Bottom;
  if (place.y > kEdge) return SeatSide::Top;
  return place.x < 0 ? SeatSide::Left : SeatSide::Right;
}

void CardSeat::OnCreated() {
  OnTap(node(), "_bg", this, [this] { OnTapped(); });
  SetVisible(node(), "_user", false);
  SetVisible(node(), "_ring", false);
  SetVisible(node(), "_coinFloat", false);
  SetVisible(node(), "_emo", false);
  SetVisible(node(), "_user/_level", false);
  HideMarks();
}

void CardSeat::Setup(int seatNumber, FreeSeatKeys keys, GAMES::MoneySign sign, SeatLook look, Handlers handlers) {
  seat_ = seatNumber;
  freeKeys_ = std::move(keys);
  sign_ = sign;
  look_ = look;
  handlers_ = std::move(handlers);
  ShowFreeAs(State::SitDown);
}

void CardSeat::OnTapped() {
  if (state_ == State::Taken) {
    if (handlers_.profile) handlers_.profile(uid_);
  } else if (state_ == State::Invite) {
    if (handlers_.invite && inviteEnabled_) handlers_.invite(seat_);
  } else if (handlers_.sit && sitEnabled_) {
    handlers_.sit(seat_);
  }
}

void CardSeat::SitDown(std::int64_t uid, bool owner) {
  state_ = State::Taken;
  uid_ = uid;
  SetVisible(node(), "_free", false);
  SetVisible(node(), "_user", true);
  SetOwner(owner);
  if (const XARN::XarnUserInfo* user = XARN::XarnUserManager::Instance().GetUser(uid)) {
    SetScrollingText(node(), "_user/_mask/_txtName", EscapeTags(user->NickName()));
    // The money at the table comes from the game's own records.
    if (look_.money == SeatLook::Money::Balance) UpdateCoin(user->Coin());
    if (look_.avatarPicture) ShowAvatar(user->Avatar());
    if (!look_.levelPrefix.empty()) ShowLevel(user->Level());
  }
}

void ShowLevelBadge(Node& badge, std::string_view prefix, std::string_view levelText) {
  const int level = ParseNumber<int>(Trim(levelText)).value_or(0);
  badge.SetActive(true);
  SetPicture(badge, "", "level_badge_" + std::to_string(LevelBadge(level)));
  SetText(badge, "_txtLevel", std::string(prefix) + std::to_string(level));
}

void CardSeat::ShowLevel(const std::string& text) {
  if (const Ref<Node> badge = node().Find("_user/_level")) ShowLevelBadge(*badge, look_.levelPrefix, text);
}

void CardSeat::ShowAvatar(const std::string& link) {
  avatar_ = link;
  SetPicture(node(), "_user/_avatar/Picture", "avatar_default");
  if (link.empty()) return;
  // The link names the picture, so it keys the cache too. A seat taken by someone else meanwhile ignores the answer.
  Loader::Instance().DownloadRuntime<Picture>(link, MD5Hex(link), this,
                                              [this, link](std::shared_ptr<const Picture> picture) {
                                                if (!picture || link != avatar_ || !isTaken()) return;
                                                node().At<Image>("_user/_avatar/Picture").SetPicture(*picture);
                                              });
}

void CardSeat::SetOwner(bool owner) {
  owner_ = owner;
  SetVisible(node(), "_user/_owner", owner && look_.ownerMark);
}

void CardSeat::ResetValue(bool ownUserSeated) {
  uid_ = -1;
  playerNo = 0;
  owner_ = false;
  SetVisible(node(), "_user", false);
  SetText(node(), "_user/_mask/_txtName", "");
  SetText(node(), "_user/_txtCoin", "");
  Stop(kCoinCountTask);
  countingCoins_ = false;
  SetVisible(node(), "_user/_level", false);
  SetVisible(node(), "_coinFloat", false);
  StopCountDown();
  HideMarks();
  ShowFreeAs(ownUserSeated ? State::Invite : State::SitDown);
}

void CardSeat::ShowFreeAs(State state) {
  if (state_ == State::Taken && uid_ != -1) return;
  state_ = state;
  SetVisible(node(), "_free", true);
  SetVisible(node(), "_free/_sit", state == State::SitDown);
  SetVisible(node(), "_free/_invite", state == State::Invite);
  SetTextKey(node(), "_free/_state", state == State::Invite ? freeKeys_.invite : freeKeys_.sit);
}

void CardSeat::EnableSitDown(bool enabled, bool invites) {
  sitEnabled_ = enabled;
  inviteEnabled_ = enabled || !invites;
  // Dimmed, so that it does not look like a seat to be had.
  if (const Ref<Node> free = node().Find("_free")) free->SetOpacity(enabled ? 1.0f : 0.45f);
}

void CardSeat::UpdateCoin(std::int64_t coins) {
  if (countingCoins_) return;
  GAMES::CountingLabel::On(node().At("_user/_txtCoin")).Show(coins);
  SetText(node(), "_user/_txtCoin", GAMES::FormatMoney(coins, sign_));
}

void CardSeat::CountCoins(float seconds, float delay) {
  Stop(kCoinCountTask);
  countingCoins_ = true;
  Start(
      [this, seconds, delay]() -> Task {
        co_await Seconds(delay);
        GAMES::CountingLabel& label = GAMES::CountingLabel::On(node().At("_user/_txtCoin"));
        if (const XARN::XarnUserInfo* user = UserOf(uid_)) label.CountTo(user->Coin(), seconds);
        co_await Until([&label] { return !label.IsCounting(); });
        countingCoins_ = false;
        // A change that came while the count ran shows now.
        if (const XARN::XarnUserInfo* user = UserOf(uid_)) UpdateCoin(user->Coin());
      },
      kCoinCountTask);
}

void CardSeat::SettleCoins(bool own, float seconds, float delay) {
  if (!own) return CountCoins(seconds, delay);
  Stop(kCoinCountTask);
  countingCoins_ = false;
  if (const XARN::XarnUserInfo* user = UserOf(uid_)) UpdateCoin(user->Coin());
}

void CardSeat::StartCountDown(float turnSeconds, int remainingMs) {
  StopCountDown();
  if (turnSeconds <= 0) return;
  Start(CountDown(TurnClock::Start(turnSeconds, remainingMs)), kCountDownTask);
}

Task CardSeat::CountDown(TurnClock clock) {
  SetVisible(node(), "_ring", true);
  // A turn resumed part-way, as after a reconnect, is no new turn to announce.
  SetVisible(node(), "_ring/_getTurn", look_.turnGlow && clock.IsFresh());
  Image& ring = node().At<Image>("_ring/_fill");
  Text& seconds = TextAt(node(), "_ring/_badge/_txtCountDown");
  const double started = World::Current().clock().real_time();
  // A turn joined part-way may be no turn to hurry.
  bool warned = !clock.IsFresh() && !handlers_.warnsResumedTurn;
  for (;;) {
    const float elapsed = static_cast<float>(World::Current().clock().real_time() - started);
    ring.SetFillAmount(1 - clock.Progress(elapsed));
    seconds.SetText(std::to_string(clock.SecondsShown(elapsed)));
    if (clock.IsOver(elapsed)) break;
    if (!warned && handlers_.warnAt > 0 && clock.Left(elapsed) <= handlers_.warnAt && handlers_.warn) {
      warned = true;
      handlers_.warn();
    }
    co_await NextFrame();
  }
  SetVisible(node(), "_ring", false);
  SetVisible(node(), "_ring/_getTurn", false);
  if (handlers_.timeUp) handlers_.timeUp();
}

void CardSeat::StopCountDown() {
  Stop(kCountDownTask);
  SetVisible(node(), "_ring", false);
  SetVisible(node(), "_ring/_getTurn", false);
}

bool CardSeat::IsCounting() const { return IsRunning(kCountDownTask); }

void CardSeat::FloatCoins(std::int64_t change) {
  Node& label = node().At("_coinFloat");
  KillTweens(label);
  // Nothing won or lost floats nothing, where a "0" in the loss colour would read as a loss.
  if (change == 0 && !look_.floatsZero) return label.SetActive(false);
  // Beside the avatar, toward the table's middle, clear of the marks and the result notes: the own seat's rises
  // between its two notes, a side seat's under its notes and beside the rows of cards left.
  // A top seat left of the middle floats its change outward, clear of the room's plate at the top's middle.
  const float topSide = node().position().x < 0 ? -200.0f : 200.0f;
  const auto& top = look_.topFloatRest;
  const Vec3 rest = top && side == SeatSide::Top ? Vec3((*top)[0], (*top)[1], 0)
                    : floatFrom                  ? *floatFrom
                    : side == SeatSide::Top      ? Vec3(topSide, 0, 0)
                    : side == SeatSide::Bottom   ? Vec3(310, 150, 0)
                                                 : Vec3(side == SeatSide::Right ? -270 : 270, 10, 0);
  label.SetPosition(rest);
  label.SetActive(true);
  Text& text = TextAt(label, "");
  text.SetText(change >= 1 ? (look_.winsSigned ? "+" : "") + GAMES::FormatMoney(change, GAMES::MoneySign::Dropped)
                           : GAMES::FormatMoney(change, sign_));
  text.SetColor(change >= 1 ? Color::Hex(0xffd75e) : Color::Hex(0xff7a6b));
  const Ref<Node> target = label;
  MoveBy(label, Vec3(0, kFloatRise, 0), look_.floatSeconds)
      .Delay(look_.floatDelay)
      .Eased(look_.floatEasesOut ? Ease::OutExpo : Ease::OutQuad)
      .OwnedBy(this)
      .OnComplete([target, rest] {
        if (!target) return;
        target->SetActive(false);
        target->SetPosition(rest);
      });
}

void CardSeat::StopFloat() {
  Node& label = node().At("_coinFloat");
  KillTweens(label);
  label.SetActive(false);
}

void CardSeat::PlaceMarks() {
  // The seat at the top of the table shows its marks below it, where the screen has room.
  const float below = side == SeatSide::Top ? -1.0f : 1.0f;
  for (const char* mark : {"_win", "_lose", "_loseRays", "_draw"}) node().At(mark).SetPosition(Vec2(0, below * 104));
  Node& result = node().At("_result");
  Node& second = node().At("_result2");
  if (look_.resultBesidePlate) {
    const float toward = side == SeatSide::Right ? -1.0f : 1.0f;
    result.SetPosition(Vec2(toward * kResultBesidePlateAt.x, kResultBesidePlateAt.y));
    result.Need<UiRect>().SetSize(kResultBesidePlate);
    // A second note goes under the first, beside the avatar.
    second.SetPosition(Vec2(toward * kResultBesidePlateAt.x, kResultBesidePlateAt.y + kResultBesidePlate.y + 4));
    second.Need<UiRect>().SetSize(kResultBesidePlate);
    return;
  }
  const NotesPlace& place = NotesAt(side);
  result.SetPosition(place.first);
  result.Need<UiRect>().SetSize(place.firstSize);
  second.SetPosition(place.second);
  second.Need<UiRect>().SetSize(place.secondSize);
}

void CardSeat::ShowWin(std::string_view text) {
  HideMarks();
  PlaceMarks();
  SetVisible(node(), "_win", true);
  SetText(node(), "_win/_txtWin", text);
  PunchScale(node().At("_win"), 0.25f, 0.6f);
}

void CardSeat::ShowDraw(std::string_view text) {
  HideMarks();
  PlaceMarks();
  SetVisible(node(), "_draw", true);
  SetText(node(), "_draw/_txtDraw", text);
}

void CardSeat::ShowLose(std::string_view text) {
  HideMarks();
  PlaceMarks();
  SetVisible(node(), "_lose", true);
  SetText(node(), "_lose/_txtLose", text);
  if (!look_.loseTurns) return;
  SetVisible(node(), "_loseRays", true);
  Start(
      [this]() -> Task {
        Node& rays = node().At("_loseRays");
        for (float angle = 0;; angle = std::fmod(angle + kLoseTurn * World::Current().clock().delta(), 360.0f)) {
          rays.SetAngle(angle);
          co_await NextFrame();
        }
      },
      kLoseTurnTask);
}

void CardSeat::ShowResultText(std::string_view text) {
  PlaceMarks();
  SetVisible(node(), "_result2", false);
  SetVisible(node(), "_result", !text.empty());
  SetText(node(), "_result/_text", text);
}

void CardSeat::AddResultText(std::string_view text, bool stars) {
  if (text.empty()) return;
  PlaceMarks();
  const char* const slot = node().At("_result").active() ? "_result2" : "_result";
  Node& result = node().At(slot);
  result.SetActive(true);
  SetText(result, "_text", text);
  if (!stars) return;
  if (const Ref<ParticleEmitter> burst = result.Find<ParticleEmitter>("_stars")) burst->Play();
}

void CardSeat::HideMarks() {
  Stop(kLoseTurnTask);
  SetVisible(node(), "_loseRays", false);
  SetVisible(node(), "_win", false);
  SetVisible(node(), "_lose", false);
  SetVisible(node(), "_draw", false);
  SetVisible(node(), "_result", false);
  SetVisible(node(), "_result2", false);
}

void CardSeat::PlayEmoticon(std::string_view name, float seconds) {
  Stop(kEmoticonTask);
  Node& emo = node().At("_emo");
  emo.SetActive(true);
  SetPicture(node(), "_emo", name);
  PunchScale(emo, 0.3f, 0.5f);
  After(seconds, [this] { SetVisible(node(), "_emo", false); }, kEmoticonTask);
}

ZUVI_SCRIPT(CardSeat)

}  // namespace ZUVI::CARDS
