// A made-up card room, unlike TienLen's in every choice the kit takes, checked through what the kit does with it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "games/cards/kit/card_seat.h"
#include "games/cards/kit/room_policy.h"
#include "games/common/popup_layer.h"
#include "tests/games/cards/kit/made_up_profile.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"

namespace ZUVI::CARDS {
namespace {

const CardRoomProfile& kFiveSeats = TEST::FiveSeats();

TEST(MadeUpCardRoom, FiveSeatsGoRoundTheTableFromTheOwnOne) {
  const RoomPolicy policy(kFiveSeats);
  // Own seat 4: seats 4, 5, 1, 2, 3 at places 0 to 4.
  const int expected[] = {2, 3, 4, 0, 1};
  for (int seat = 1; seat <= 5; ++seat) EXPECT_EQ(policy.Place(seat, 4), expected[seat - 1]) << seat;
  EXPECT_EQ(policy.Place(6, 4), -1);
  // A watcher holds no seat, and sees the seats in their own order.
  for (int seat = 1; seat <= 5; ++seat) EXPECT_EQ(policy.Place(seat, 0), seat - 1) << seat;
  EXPECT_EQ(RoomPolicy(CardRoomProfile{}).Place(5, 1), -1);  // four seats by default

  // The kit's five places: bottom, the right, the top two, the left.
  const Vec3 places[] = {{-540, -250, 0}, {540, -60, 0}, {300, 262, 0}, {-300, 262, 0}, {-540, 40, 0}};
  const SeatSide sides[] = {SeatSide::Bottom, SeatSide::Right, SeatSide::Top, SeatSide::Top, SeatSide::Left};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SideOf(places[i]), sides[i]) << i;
}

TEST(MadeUpCardRoom, NoStartButtonForAnyoneWhileTheOwnersHasOne) {
  const RoomPolicy none(kFiveSeats);
  const RoomPolicy owner(CardRoomProfile{});
  CardRoomProfile dealerProfile;
  dealerProfile.start = {.button = StartPolicy::Button::Dealer, .dealerFrom = 2};
  const RoomPolicy dealer(dealerProfile);

  struct Case {
    StartState table;
    bool none, owner, dealer;
  } cases[] = {
      {{.ownsTable = true, .seated = 1}, false, true, false},
      {{.ownsTable = true, .isDealer = true, .seated = 1}, false, true, false},  // the dealer alone waits
      {{.isDealer = true, .seated = 2}, false, true, true},
      {{.playing = true, .ownsTable = true, .isDealer = true, .seated = 4}, false, false, false},
      {{.seated = 4}, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(none.ShowsStartButton(c.table), c.none);
    EXPECT_EQ(owner.ShowsStartButton(c.table), c.owner);
    EXPECT_EQ(dealer.ShowsStartButton(c.table), c.dealer);
  }
}

TEST(MadeUpCardRoom, AfterAResultOnlyTheNamedUserStartsWhereResultsNameHim) {
  CardRoomProfile profile;
  profile.start.resultNamesStarter = true;
  const RoomPolicy named(profile);
  struct Case {
    StartState table;
    bool shown;
  } cases[] = {
      // Before any result the owner starts, as at every table.
      {{.ownsTable = true, .seated = 2}, true},
      // The result named someone else: the owner waits for him.
      {{.ownsTable = true, .seated = 2, .resultNamed = true}, false},
      {{.seated = 2, .resultNamed = true, .namedByResult = true}, true},
      {{.playing = true, .seated = 2, .resultNamed = true, .namedByResult = true}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(named.ShowsStartButton(c.table), c.shown);
  // A table whose results name nobody keeps the owner's button.
  EXPECT_TRUE(RoomPolicy(CardRoomProfile{}).ShowsStartButton({.ownsTable = true, .resultNamed = true}));
}

TEST(MadeUpCardRoom, AResumedUserWithoutAPlaceGoesBackToTheLobby) {
  CardRoomProfile unseated;
  unseated.lobbyReturn.onResumeUnseated = true;
  const RoomPolicy seatedOnly(CardRoomProfile{});
  const RoomPolicy always(unseated);
  struct Case {
    bool seatShown, inLobby, seatedOnly, always;
  } cases[] = {
      {true, false, true, true},
      {false, false, false, true},  // the table shows him nowhere
      {false, true, false, false},  // already in the lobby
  };
  for (const Case& c : cases) {
    EXPECT_EQ(seatedOnly.LeavesUnseated(c.seatShown, c.inLobby), c.seatedOnly);
    EXPECT_EQ(always.LeavesUnseated(c.seatShown, c.inLobby), c.always);
  }
}

TEST(MadeUpCardRoom, LevelsHaveFiveBadges) {
  const std::pair<int, int> cases[] = {{0, 4},  {1, 0},  {5, 0},  {6, 1},  {15, 1}, {16, 2},
                                       {25, 2}, {26, 3}, {55, 3}, {56, 4}, {60, 4}, {-3, 4}};
  for (const auto& [level, badge] : cases) EXPECT_EQ(LevelBadge(level), badge) << level;
}

TEST(MadeUpCardRoom, TheSenderHoldsBackEveryRepeatAndNoReceiverJudges) {
  RoomPolicy sender(kFiveSeats);
  EXPECT_TRUE(sender.MaySend(7, "hello"));
  EXPECT_FALSE(sender.MaySend(7, "hello"));
  EXPECT_FALSE(sender.MaySend(7, "hello"));  // a repeat stays held back, however often it comes
  EXPECT_TRUE(sender.MaySend(7, "bye"));
  EXPECT_TRUE(sender.MaySend(7, "hello"));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(sender.IsSpamOnReceipt(9, false, "again"));

  // TienLen's room lets every line out and turns the third repeat of any seat into the notice, on receipt.
  RoomPolicy receiver(CardRoomProfile{});
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(receiver.MaySend(7, "again"));
  EXPECT_FALSE(receiver.IsSpamOnReceipt(9, false, "again"));
  EXPECT_FALSE(receiver.IsSpamOnReceipt(9, false, "again"));
  EXPECT_TRUE(receiver.IsSpamOnReceipt(9, false, "again"));

  // BigTwo's room judges every seat's repeats at every client (only the sender is told, which the room decides).
  CardRoomProfile own;
  own.chatGuard = ChatGuard::SenderOnly;
  own.chat.spamRepeat = 2;
  RoomPolicy senderOnly(own);
  EXPECT_FALSE(senderOnly.IsSpamOnReceipt(9, false, "x"));
  EXPECT_TRUE(senderOnly.IsSpamOnReceipt(9, false, "x"));
  EXPECT_FALSE(senderOnly.IsSpamOnReceipt(7, true, "x"));
  EXPECT_TRUE(senderOnly.IsSpamOnReceipt(7, true, "x"));
}

TEST(MadeUpCardRoom, ANewTableSendsTheGamesOwnTerms) {
  const RoomPolicy policy(kFiveSeats);
  EXPECT_EQ(policy.RuleText(0), "");
  EXPECT_EQ(policy.RuleText(1), "1");
  EXPECT_EQ(policy.RuleText(7), "1");
  EXPECT_EQ(policy.Bet(0), 500);
  EXPECT_EQ(policy.Bet(5), 1000);
  EXPECT_FALSE(policy.Solo(true));  // the game has no one-against-one tables

  CardRoomProfile noRules;
  EXPECT_EQ(RoomPolicy(noRules).RuleText(1), "");
  EXPECT_EQ(RoomPolicy(noRules).Bet(0), 0);
  EXPECT_TRUE(RoomPolicy(noRules).Solo(true));
}

// RazOvur's room holds back the line that arrived last, from whoever it came, and only that one: its own line sent
// twice goes out again once another line came between.
TEST(MadeUpCardRoom, TheLineHeldBackIsTheLastOneReceivedFromAnyone) {
  CardRoomProfile own;
  own.chatGuard = ChatGuard::LastReceived;
  RoomPolicy policy(own);
  EXPECT_TRUE(policy.MaySend(7, "hello"));
  EXPECT_TRUE(policy.MaySend(7, "hello"));  // nothing arrived yet
  policy.Heard("hi all");                   // another seat's line
  EXPECT_FALSE(policy.MaySend(7, "hi all"));
  EXPECT_TRUE(policy.MaySend(7, "hello"));
  policy.Heard("hello");  // the own line, back from the room
  EXPECT_FALSE(policy.MaySend(7, "hello"));
  policy.Heard("bye");
  EXPECT_TRUE(policy.MaySend(7, "hello"));
  EXPECT_FALSE(policy.IsSpamOnReceipt(9, false, "bye"));
}

TEST(MadeUpCardRoom, ItsPopupsStackWhereTienLensReplaceEachOther) {
  LoggedErrors errors;
  PackedContent content{{{"a/a.xml", R"(<content>
    <prefab name="Layer" script="GamePopupLayer">
      <panel name="_dim"/>
      <panel name="Error"><panel name="_box"><text name="_text"/></panel></panel>
      <panel name="Reconnect"><panel name="_box"/></panel>
    </prefab></content>)"}}};
  World world;
  OpenContent(content.options.output);
  auto& layer = Service<Resources>().Get<Prefab>("Layer")->Instantiate(world.scene()).Need<GAMES::GamePopupLayer>();

  layer.SetStyle(kFiveSeats.popups);
  layer.Show("Error", "lost");
  layer.Show("Reconnect");
  world.Run(0.5);
  EXPECT_TRUE(layer.IsShown("Error"));
  EXPECT_TRUE(layer.IsShown("Reconnect"));
  EXPECT_EQ(layer.Top(), "Reconnect");
  layer.Close();
  world.Run(0.1);
  EXPECT_EQ(layer.Top(), "Error");

  layer.HideAll();
  layer.SetStyle(CardRoomProfile{}.popups);
  layer.Show("Error", "lost");
  layer.Show("Reconnect");
  world.Run(0.6);
  EXPECT_FALSE(layer.IsShown("Error"));
  EXPECT_EQ(layer.Top(), "Reconnect");
}

/// One popup on a layer of its own.
struct OnePopup {
  LoggedErrors errors;
  PackedContent content{{{"a/a.xml", R"(<content><prefab name="Layer" script="GamePopupLayer"><panel name="_dim"/>
      <panel name="Error"><panel name="_box"><text name="_text"/></panel></panel></prefab></content>)"}}};
  World world;
  GAMES::GamePopupLayer& Layer() {
    OpenContent(content.options.output);
    return Service<Resources>().Get<Prefab>("Layer")->Instantiate(world.scene()).Need<GAMES::GamePopupLayer>();
  }
};

// A popup that drops in falls from 720 above, overshoots its place on the way and settles there, whole all the way;
// with no time to hide it goes at once.
TEST(MadeUpCardRoom, ItsPopupsDropInFromAbove) {
  OnePopup made;
  World& world = made.world;
  GAMES::GamePopupLayer& layer = made.Layer();
  Node& popup = layer.node().At("Error");
  Node& box = popup.At("_box");

  layer.SetStyle({.motion = GAMES::PopupLayerStyle::Motion::Drop, .showSeconds = 0.25f, .hideSeconds = 0});
  layer.Show("Error", "lost");
  EXPECT_FLOAT_EQ(box.position().y, 720);
  EXPECT_FLOAT_EQ(popup.opacity(), 1);
  float lowest = 720;
  for (int frame = 0; frame < 20; ++frame) {
    world.Run(0.02);
    lowest = std::min(lowest, box.position().y);
  }
  EXPECT_LT(lowest, -1.0f);
  EXPECT_FLOAT_EQ(box.position().y, 0);
  layer.Close();
  EXPECT_FALSE(layer.IsShown("Error"));
  EXPECT_FALSE(popup.active());
}

// A message that is on show already is not shown again where the style refuses it, and it drops in anew for another
// text or once closed.
TEST(MadeUpCardRoom, ItsMessageRefusesTheTextOnShow) {
  OnePopup made;
  GAMES::GamePopupLayer& layer = made.Layer();
  layer.SetStyle({.motion = GAMES::PopupLayerStyle::Motion::Drop, .refuseSameText = true, .showSeconds = 0.35f});
  EXPECT_NE(layer.Show("Error", "lost"), nullptr);
  made.world.Run(1);
  EXPECT_EQ(layer.Show("Error", "lost"), nullptr);
  EXPECT_FLOAT_EQ(layer.node().At("Error/_box").position().y, 0);
  EXPECT_NE(layer.Show("Error", "refused"), nullptr);
  made.world.Run(1);
  layer.Close();
  made.world.Run(1);
  EXPECT_NE(layer.Show("Error", "refused"), nullptr);
}

// Where the first popup stays, the messages that come meanwhile wait their turn instead of being lost, each once.
TEST(MadeUpCardRoom, PopupsThatComeWhileTheFirstStaysWaitTheirTurn) {
  LoggedErrors errors;
  PackedContent content{{{"a/a.xml", R"(<content>
    <prefab name="Layer" script="GamePopupLayer">
      <panel name="_dim"/>
      <panel name="Error"><panel name="_box"><text name="_text"/></panel></panel>
      <panel name="Refused"><panel name="_box"/></panel>
    </prefab></content>)"}}};
  World world;
  OpenContent(content.options.output);
  auto& layer = Service<Resources>().Get<Prefab>("Layer")->Instantiate(world.scene()).Need<GAMES::GamePopupLayer>();
  const auto text = [&] { return TextAt(layer.node().At("Error"), "_box/_text").GetText(); };

  layer.SetStyle({.order = GAMES::PopupLayerStyle::Order::FirstStays, .showSeconds = 0.2f, .hideSeconds = 0.3f});
  EXPECT_NE(layer.Show("Error", "first"), nullptr);
  EXPECT_EQ(layer.Show("Refused"), nullptr);
  EXPECT_EQ(layer.Show("Refused"), nullptr);
  world.Run(0.5);
  EXPECT_EQ(layer.Top(), "Error");
  EXPECT_FALSE(layer.IsShown("Refused"));

  layer.Close();
  layer.Show("Error", "second");  // arrives while the first is closing: it waits behind the refusal
  world.Run(0.5);
  EXPECT_EQ(layer.Top(), "Refused");
  layer.Close();
  world.Run(0.5);
  EXPECT_EQ(layer.Top(), "Error");
  EXPECT_EQ(text(), "second");
  layer.Close();
  world.Run(0.5);
  EXPECT_FALSE(layer.AnyShown());

  layer.Show("Error", "third");
  layer.Show("Refused");
  layer.HideAll();  // leaving the table forgets what waited
  world.Run(1);
  EXPECT_FALSE(layer.AnyShown());
}

}  // namespace
}  // namespace ZUVI::CARDS
