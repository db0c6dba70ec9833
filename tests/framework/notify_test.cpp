/*
 * Follows an action from Notify to the handler that a controller bound for its number. Arguments
 * travel as a list of loosely typed values, are converted to the handler's parameters, and the
 * handler is skipped when they do not fit. On the way, the server's configuration can send the
 * action to another number with other arguments. The last tests reach the same handlers through
 * the facade and read the stores.
 */
#include <gtest/gtest.h>

#include "base/json.h"
#include "engine/render/picture.h"
#include "framework/duv_ez.h"
#include "framework/notify/boostrap.h"
#include "framework/popups/popup_controller.h"
#include "framework/remap/server_config_model.h"
#include "framework/stores/static_model.h"
#include "tests/framework/framework_world.h"

namespace ZUVI {
namespace {

constexpr int kTapRoom = KeyAction::CenterPanel_OnTapRoomGillrun;
constexpr int kOpenRooms = KeyAction::CenterPanel_OnTapButtonOpenListRoomGillrun;
constexpr int kTapSlot = KeyAction::CenterSlot_OnTapSlot;

class Rooms : public Controller {};
class Slots : public Controller {};
class Wallet : public IModel {};

class Actions : public FrameworkWorld {
 protected:
  // Both are bound to the root of the base fixture, which is built before these members.
  Rooms& rooms = root.BindingController<Rooms>();
  Slots& slots = root.BindingController<Slots>();
  std::string heard;
};

TEST(ActionArguments, AreReadByKindAndNeverMisread) {
  Node node;
  Component& component = node.Add<Rooms>();
  const auto picture = std::make_shared<const Picture>(Picture::Definition{.name = "flag"});
  const Args args = Args::Of(300, 5'000'000'000, 1.5f, true, "text", nullptr, component, XarnGameType::TienLen, picture,
                             [](int number) { return number + 1; });

  EXPECT_EQ(args.Get<std::int64_t>(0), 300);
  EXPECT_EQ(args.Get<double>(0), 300.0);
  // 300 is beyond a byte and is not taken for a bool. Likewise 5,000,000,000 is beyond an int, and
  // neither 1.5 nor true is read as one.
  EXPECT_FALSE(args.Get<std::uint8_t>(0));
  EXPECT_FALSE(args.Get<bool>(0));
  EXPECT_FALSE(args.Get<int>(1));
  EXPECT_FALSE(args.Get<int>(2));
  EXPECT_FALSE(args.Get<int>(3));
  EXPECT_EQ(args.Get<std::string_view>(4), "text");
  EXPECT_FALSE(args.Get<Action>(4));
  EXPECT_FALSE(args.Get<std::string>(5));
  // A null gives an Action that is present but empty, whereas it gives no string at all.
  EXPECT_FALSE(args.Get<Action>(5).value());
  EXPECT_EQ(args.Get<Rooms*>(6), &component);
  // A component can be taken as its own class or as a base, but not as the unrelated Slots.
  EXPECT_EQ(args.Get<Ref<Controller>>(6)->get(), &component);
  EXPECT_FALSE(args.Get<Slots*>(6));
  EXPECT_EQ(args.Get<XarnGameType>(7), XarnGameType::TienLen);
  EXPECT_EQ(args.Get<Picture>(8)->name(), "flag");
  EXPECT_EQ(args.Get<std::function<int(int)>>(9).value()(1), 2);
  // An index past the end gives nothing.
  EXPECT_FALSE(args.Get<int>(10));
  // From(4) counts anew from the fifth argument, so its first text is "text".
  EXPECT_EQ(args.TextAt(1) + args.TextAt(3) + args.From(4).TextAt(0), "5000000000Truetext");
}

TEST_F(Actions, RunOnlyWhenTheArgumentsFit) {
  rooms.AddEvent(kTapRoom, [&](int room, const std::string& name, Node& sender, std::optional<bool> rich) {
    heard += fmt::format("{} {} {} {};", room, name, sender.name(), rich.value_or(false));
  });
  Ref<Node> button = SceneRoot().AddChild("button");
  // The optional last parameter may be missing, and surplus arguments are dropped, as in the next
  // call. The calls after that fail on text for a number, on missing arguments and on a sender
  // that no longer exists.
  Notify(kTapRoom, 1, "free", *button);
  Notify(kTapRoom, 2, "rich", button, true, "ignored");
  Notify(kTapRoom, "3", "text for a number", button);
  Notify(kTapRoom, 4);
  button->Destroy();
  world.Step();
  Notify(kTapRoom, 5, "destroyed sender", button);
  EXPECT_EQ(heard, "1 free button false;2 rich button true;");
}

TEST_F(Actions, HaveAReceiverOnlyWhereAHandlerIsBound) {
  EXPECT_FALSE(HasReceiver(kTapRoom));
  rooms.AddEvent(kTapRoom, [] {});
  EXPECT_TRUE(HasReceiver(kTapRoom));
  EXPECT_FALSE(HasReceiver(kOpenRooms));
  EXPECT_FALSE(HasReceiver(kTapSlot));
}

TEST_F(Actions, ReachOnlyTheNewestControllerOfTheNewestBootstrap) {
  rooms.AddEvent(kTapRoom, [&, word = std::string("first ")] {
    // The handler replaces itself while it runs and then still uses its captured word, so the old
    // function must stay alive until it returns. The second call gets the new one.
    rooms.AddEvent(kTapRoom, [&] { heard += "replaced "; });
    heard += word;
  });
  // After the two taps come an action without a handler and numbers that no handler was bound to;
  // they must pass without effect.
  for (const int id : {kTapRoom, kTapRoom, kOpenRooms, 0, 99, -506, 6501}) Notify(id);
  Rooms& newer = root.BindingController<Rooms>();
  newer.AddEvent(kTapRoom, [&] { heard += "newer"; });
  Notify(kTapRoom);
  Wallet& wallet = root.BindingModel<Wallet>();
  EXPECT_EQ(GetModule<Rooms>(), &newer);
  EXPECT_EQ(GetModule<Wallet>(), &wallet);

  // A newer bootstrap hides the modules of the older one at once.
  Node& next = SceneRoot().AddChild("next").Add<EmptyBoostrap>().node();
  Notify(kTapRoom);
  EXPECT_EQ(GetModule<Rooms>(), nullptr);
  next.Destroy();
  world.Step();
  // The older bootstrap does not take over again when the newer one is gone, or a second "newer"
  // would be heard.
  Notify(kTapRoom);
  EXPECT_EQ(heard, "first replaced newer");
}

TEST_F(Actions, AreRedirectedWithTheServersArguments) {
  const auto hear = [&](const char* who) {
    // Takes the whole argument list, so it runs whatever the arguments are, and records who ran,
    // their number and the first as text.
    return [this, who](const Args& args) { heard = fmt::format("{} {} {}", who, args.size(), args.TextAt(0)); };
  };
  rooms.AddEvent(kOpenRooms, hear("rooms"));
  slots.AddEvent(kTapSlot, hear("slots"));
  // Each row gives the new targets, the parameter entry and the expected record. In the first row
  // 505 is mapped twice and the first target wins; its entry is for action 7, so the caller's
  // arguments stay. Type names ignore case. Lists of unequal length give no arguments, and a bool
  // gives one that reads as empty text. A value that is no int, a null type and the value "old"
  // keep the caller's own, as does a target equal to the old action.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"[1401, 506]", R"("MapActionNew": 7)", "slots 1 own"},
      {"[1401]", R"("MapActionNew": 1401, "NewParam": ["12", "x"], "Types": ["INT", "string"])", "slots 2 12"},
      {"[1401]", R"("MapActionNew": 1401, "NewParam": ["1.5"], "Types": ["float"])", "slots 1 1.5"},
      {"[1401]", R"("MapActionNew": 1401, "NewParam": ["1"], "Types": ["bool"])", "slots 1 "},
      {"[1401]", R"("MapActionNew": 1401, "NewParam": ["12"], "Types": ["int", "string"])", "slots 0 "},
      {"[1401]", R"("MapActionNew": 1401, "NewParam": ["x"], "Types": ["int"])", "slots 1 own"},
      {"[1401]", R"("MapActionNew": 1401, "NewParam": ["1"], "Types": [null])", "slots 1 own"},
      {"[1401]", R"("MapActionNew": 1401, "NewParam": ["old"], "Types": ["string"])", "slots 1 own"},
      {"[505]", R"("MapActionNew": 505, "NewParam": ["12"], "Types": ["int"])", "rooms 1 own"},
      {"[]", "", "rooms 1 own"},
  };
  for (const auto& [targets, param, expected] : cases) {
    const std::string remap =
        fmt::format(R"({{"MapActionOld": [505, 505], "MapActionNew": {}, "MapParam": [{{{}}}]}})", targets, param);
    ServerConfigModel::Instance().Init(json::Parse<ServerRemap>(remap).value());
    Notify(kOpenRooms, "own");
    EXPECT_EQ(heard, expected) << remap;
  }
}

TEST_F(Actions, FromTheFacadeBringAPopupCanvasAndAnswerOnlyALivingCaller) {
  DataServerCallback answer;
  // The facade puts the callback first, and the caller's arguments follow as a list: 7 and true
  // read as "7True".
  slots.AddEvent(KeyAction::TransferSlot_KEY_ACCEPT_FRIEND, [&](DataServerCallback onDone, const Args& input) {
    answer = std::move(onDone);
    heard = input.TextAt(0) + input.TextAt(1);
  });
  // With the canvas gone, the first call has to bring a new one and the second must find it, so
  // one is counted at the end.
  world.FindTagged(KeyResLobby::TAG_PopupCanvas)->Destroy();
  world.Step();
  auto caller = std::make_unique<Object>();
  const auto hear = [&](const Hashtable& table) { heard += json::Get<std::string>(table, "Message").value(); };
  for (int i = 0; i < 2; ++i) {
    DuvEz::Instance().CallGetDataServer(KeyAction::TransferSlot_KEY_ACCEPT_FRIEND, caller.get(), hear,
                                        Args::Of(7, true));
  }
  answer(json::Object{{"Message", " done"}});
  // The callback is bound to the caller's life: the answer after this is dropped, and " again" is
  // not heard.
  caller.reset();
  answer(json::Object{{"Message", " again"}});
  EXPECT_EQ(heard, "7True done");
  EXPECT_EQ(std::ranges::count(SceneRoot().children(), "_popupCanvas", &Node::name), 1);
}

TEST_F(Actions, StoresGiveTheEmptyValueForAnAbsentKeyOrAnotherKind) {
  StaticModel& store = StaticModel::Instance();
  store.updateValue(KeySatticModel::userID, 42);
  store.updateValue(KeySatticModel::isBackFromDuvEz, true);
  EXPECT_EQ(store.getValue<int>(KeySatticModel::userID), 42);
  // The number is not turned into text: asking for another kind gives that kind's empty value, as
  // a removed key does below.
  EXPECT_EQ(store.getValue<std::string>(KeySatticModel::userID), "");
  store.RemoveKey(KeySatticModel::isBackFromDuvEz);
  EXPECT_FALSE(store.getValue<bool>(KeySatticModel::isBackFromDuvEz));
  EXPECT_FALSE(DuvEz::Instance().GetData<Picture>("vip_3"));
}

}  // namespace
}  // namespace ZUVI
