/*
 * Covers three parts of the account code: cleaning and folding names, choosing a server endpoint
 * from a login answer, and the user model. The model test works through two UserModel objects and
 * writes to one while reading the other, which shows that they share one state.
 */
#include <gtest/gtest.h>

#include "account/display_name.h"
#include "account/login_answer.h"
#include "account/user_model.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

TEST(DisplayName, DropsBlanksCutsAtTwentyAndKeepsOnlyThePatternsCharacters) {
  struct Case {
    const char* name;
    bool social;
    const char* cleaned;
  };
  // Blanks go before the cut: the alphabet row keeps A to T, whereas cutting first would have
  // spent one of the twenty places on the blank and ended at S. The social flag turns marked
  // letters into plain ones before the filter, yet "Ơ" and "đ" are still dropped. Searching
  // differs there, for it folds "Đ" to "d".
  for (const Case& row : {
           Case{"Galaxy Tab", false, "GalaxyTab"},
           Case{"ABCDEFGHIJ KLMNOPQRSTUVWXYZ", false, "ABCDEFGHIJKLMNOPQRST"},
           Case{"Cá Vàng Ơi", true, "CaVangi"},
           Case{"Cá Vàng", false, "CVng"},
           Case{"a[b]^_`\\c!@#$%", false, "a[b]^_`\\c!@#"},
           Case{"đặng", true, "ang"},
           Case{"", true, ""},
       }) {
    EXPECT_EQ(CleanDisplayName(row.name, row.social), row.cleaned) << row.name;
  }
}

TEST(DisplayName, FoldsCaseAndVietnameseMarksForSearching) {
  EXPECT_EQ(FoldForSearch("Việt Nam"), "viet nam");
  EXPECT_EQ(FoldForSearch("VIET"), "viet");
  EXPECT_EQ(FoldForSearch("Đà Nẵng"), "da nang");
}

TEST(LoginAnswer, ChoosesTheEndpointOfTheTransportAndRefusesAnUnusableOne) {
  JSONLoginApiData data;
  data.raw = JSONLoginApiDataBySocketType{"10.0.0.1", "9000", "raw-ticket", ""};
  data.ws = JSONLoginApiDataBySocketType{"host", "8472", "ws-ticket", ""};
  data.wss = JSONLoginApiDataBySocketType{"", "443", "wss-ticket", ""};
  const auto ws = ChooseEndpoint(data, SocketType::WS);
  ASSERT_TRUE(ws);
  EXPECT_EQ(ws->ip, "host");
  EXPECT_EQ(ws->port, 8472);
  EXPECT_EQ(ws->flashVar, "ws-ticket");
  EXPECT_EQ(ChooseEndpoint(data, SocketType::Raw)->flashVar, "raw-ticket");
  EXPECT_FALSE(ChooseEndpoint(data, SocketType::WSS)) << "no host";
  // Only the port changes from the endpoint accepted above, so each refusal is due to it: trailing
  // or leading characters, no digits, or a number outside 1 to 65535.
  for (const char* port : {"80a", "", "-1", "0", "70000", " 80"}) {
    data.ws->Port = port;
    EXPECT_FALSE(ChooseEndpoint(data, SocketType::WS)) << port;
  }
}

TEST(UserModel, KeepsTheValuesThatBothRecordsCarryEqual) {
  World world;
  UserModel lobby, room;
  JsonUserInfoFullDetail full;
  full.Coin = 500;
  full.Level = 3;
  full.TotalExp = 120.9;
  full.Avatar = "http://avatar/full";
  lobby.UpdateData(full, 1);
  EXPECT_EQ(room.dataBase().Gold, 500);
  EXPECT_EQ(room.dataBase().Experience, 120);
  EXPECT_EQ(room.Avatar(), "http://avatar/full");

  JSONGetUserBaseInfoData base;
  base.Gold = 700;
  base.Level = 4;
  base.AvatarUrl = "http://avatar/base";
  // The second argument is the order of asking. This one is 3, so the answers numbered 2 further
  // down count as late.
  room.UpdateData(base, 3);
  EXPECT_EQ(lobby.Coin(), 700);
  EXPECT_EQ(lobby.Level(), 4);
  EXPECT_EQ(lobby.Avatar(), "http://avatar/base");

  // An answer asked for before the one shown, and come after it, keeps the figures shown and brings the rest.
  full.Coin = 100;
  full.DisplayName = "late";
  lobby.UpdateData(full, 2);
  EXPECT_EQ(room.Coin(), 700);
  EXPECT_EQ(room.Level(), 4);
  EXPECT_EQ(room.DisplayName(), "late");
  base.Gold = 650;
  // The same holds for the other kind of record: 2 is compared with the 3 already shown, and 650
  // is not taken.
  room.UpdateData(base, 2);
  EXPECT_EQ(lobby.Coin(), 700);

  lobby.setLoggedIn(true);
  EXPECT_TRUE(room.isLoggedIn());
  room.ResetAll();
  EXPECT_FALSE(lobby.isLoggedIn());
  EXPECT_EQ(lobby.Coin(), 0);
  // A reset brings back the defaults, and for these two flags the default is true, not false.
  EXPECT_TRUE(lobby.dataFull().IsAllowedUpdatePhone);
  EXPECT_TRUE(lobby.dataBase().IsReceiveDailyBonus);
  EXPECT_EQ(lobby.Age(), "");
}

}  // namespace
}  // namespace ZUVI
