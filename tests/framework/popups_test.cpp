/*
 * Drives the popup layer inside a framework world: views loaded from prefabs, the stack behind the
 * Back key, mini popups held by id, and PopupManager's windows. The tests act through
 * notifications, helper calls or a pressed key, then let world time pass, because loads, fades and
 * removals take frames or seconds to finish. Where the loader is held, a load stays open until the
 * test answers or fails it, so the state in between can be checked. Results are read from the
 * views' traces, the children of the panels and the logged errors.
 */
#include "base/files.h"
#include "engine/ui/ui.h"
#include "framework/popups/mini_popup_controller.h"
#include "framework/popups/pop_up_container_controller.h"
#include "framework/remap/server_config_model.h"
#include "framework/stores/static_model.h"
#include "platform/profile.h"
#include "tests/framework/framework_world.h"

namespace ZUVI {

// Outside the unnamed namespace, because the server and the popup stack know these by name.

class SampleView : public PopupView {
 public:
  SampleView() : PopupView(PopupStyle{.prefab = KeyResLobby::LOADER_NewLb_Pre_MiniPopupTwoBtn, .box = "_vertical"}) {}
  std::string trace;

 private:
  void Bind(Node&) override { trace += "bind "; }
  void OnShown() override { trace += "shown "; }
  void OnHidden() override { trace += "hidden "; }
};

// Shop and bag hold a view each of the same class and differ only in the actions that show and
// hide them, which lets the tests tell the two apart in the stack.
struct SampleShop : PopupController<SampleView> {
  SampleShop() : PopupController(KeyAction::Shop_ShowUI, KeyAction::Shop_HideUI) {}
  using PopupController::view;
};

struct SampleBag : PopupController<SampleView> {
  SampleBag() : PopupController(KeyAction::Inventory_ShowUI, KeyAction::Inventory_HideUI) {}
  using PopupController::view;
};

namespace {

class Popups : public FrameworkWorld {
 protected:
  // The members below are initialised before this body runs, so MiniPopupController is bound after
  // the model, the stack and both sample controllers.
  Popups() { root.BindingController<MiniPopupController>(); }

  Node& Panel(const char* name) { return *FindScenePanel(name); }
  int MiniPopups() { return Panel(KeyResLobby::NAME_PanelMiniPopup).ChildCount(); }
  void Back() {
    Service<Input>().PressKey(Key::Back);
    world.Step();
  }

  MiniPopupModel& minis = root.BindingModel<MiniPopupModel>();
  PopUpContainerController& stack = root.BindingController<PopUpContainerController>();
  SampleShop& shop = root.BindingController<SampleShop>();
  SampleBag& bag = root.BindingController<SampleBag>();
};

TEST_F(Popups, AViewLoadsOnceAndRecoversFromACancelledOrFailedLoad) {
  HeldLoader& loader = HoldLoads();
  SampleView& view = shop.view();
  view.Show();
  // Hiding during the load cancels it: the late answer must not bind anything, and the trace gets
  // its first "hidden".
  view.Hide();
  loader.AnswerAll();
  EXPECT_FALSE(view.IsLoaded());

  view.Show();
  loader.FailAll();
  EXPECT_FALSE(view.isShow());
  // The exchange counts the failed load's one error and empties the log in the same step.
  EXPECT_EQ(std::exchange(errors.lines, {}).size(), 1u);

  // Two shows during one load share it, so the answer yields a single "bind shown".
  view.Show();
  view.Show();
  loader.AnswerAll();
  view.Hide();
  view.Show();
  loader.AnswerAll();
  world.Run(1);
  // The first "hidden" is the cancelled load and the second the failed one. The last "bind" shows
  // that a view hidden after loading binds afresh when shown again.
  EXPECT_EQ(view.trace, "hidden hidden bind shown hidden bind shown ");
  EXPECT_EQ(Panel(KeyResLobby::NAME_PanelPopup).ChildCount(), 1);
  EXPECT_EQ(view.popup().opacity(), 1);
}

TEST_F(Popups, TheServerReshapesAViewByItsClassName) {
  // Old text is written first, so the starts_with check at the end fails if the log is appended to
  // rather than rewritten.
  ASSERT_TRUE(WriteWholeFile(Service<Profile>().folder() / "Logpath.txt", "stale"));
  HeldLoader& loader = HoldLoads();
  // Targets and replacements are paired by position: the header gets key_HUY, shown as "Cancel",
  // the message gets the plain words, and "non" leaves the button's text empty. Entries without a
  // match, such as "nowhere", the second image without a link or a text for "_dim", must not stop
  // the others from being applied.
  ServerConfigModel::Instance().Init(
      {.ServerRemapView = {{.NameView = "ZUVI.SampleView",
                            .ObjsHide = {"", "nowhere", "_vertical/_broupBtn/_btn2"},
                            .BtnsDisable = {"this", "_vertical/_broupBtn/_btn1"},
                            .ImgsUIReplace = {"_dim", "this"},
                            .ImgsLinkReplace = {"http://portal/dim.png"},
                            .TxtsUIReplace = {"_vertical/_txtHeader", "_vertical/_txtMessage",
                                              "_vertical/_broupBtn/_btn1/Text", "_dim"},
                            .TxtsParamReplace = {"key_HUY", "Plain words", "non", "key_HUY"}}}});
  Notify(KeyAction::Shop_ShowUI);
  loader.AnswerAll();

  const Node& box = shop.view().popup().At("_vertical");
  EXPECT_FALSE(box.At("_broupBtn/_btn2").active());
  EXPECT_FALSE(box.At<Button>("_broupBtn/_btn1").IsInteractable());
  EXPECT_EQ(Shown(box, "_txtHeader") + Shown(box, "_txtMessage") + Shown(box, "_broupBtn/_btn1/Text"),
            "CancelPlain words");
  EXPECT_EQ(shop.view().popup().At<Image>("_dim").GetPicture().name(), "http://portal/dim.png");
  EXPECT_TRUE(
      ReadWholeFile(Service<Profile>().folder() / "Logpath.txt")
          ->starts_with("\n----------------\nZUVI.SampleView\n\n/NewLb_Pre_MiniPopupTwoBtn/_dim\n---------ZUVI."));
}

TEST_F(Popups, BackClosesTheNewestShownPopupAndThenStepsThroughTheLobby) {
  LobbyBackState lobby{.roomListShown = true, .loggedIn = true};
  // The lambda reads the local `lobby` by reference, so later changes to its flags count at the
  // next press of Back.
  stack.lobbyState = [&] { return lobby; };
  int steps_back = 0;
  struct Centre : Controller {};
  root.BindingController<Centre>().AddEvent(KeyAction::CenterPanel_OnListRoomGillrunBackMenu, [&] { ++steps_back; });

  // Showing the shop again moves it to the top, so the first Back closes the shop and leaves the
  // bag open.
  for (const int action : {KeyAction::Shop_ShowUI, KeyAction::Inventory_ShowUI, KeyAction::Shop_ShowUI}) Notify(action);
  Back();
  EXPECT_TRUE(!shop.isShow() && bag.isShow());
  Notify(KeyAction::Shop_ShowUI);
  // The shop is now the newest entry but hidden, so Back has to pass over it and close the bag.
  Notify(KeyAction::Shop_HideUI);
  Back();
  EXPECT_FALSE(bag.isShow());

  ShowWaiting();
  // While the waiting box is up, Back must not reach the lobby; the same press counts once the box
  // is hidden.
  Back();
  EXPECT_EQ(steps_back, 0);
  HideWaiting();
  Back();
  EXPECT_EQ(steps_back, 1);

  StaticModel::Instance().updateValue(KeySatticModel::isNotDisplaySlot, true);
  // With fast play on, Back opens no mini popup; with it off, the same press asks about logging
  // out. Neither adds to steps_back.
  lobby.fastPlay = true;
  Back();
  EXPECT_FALSE(minis.isHaveMiniPopupShow());
  lobby.fastPlay = false;
  Back();
  EXPECT_TRUE(minis.GetMiniPopupByID("LB.logout"));
  EXPECT_EQ(steps_back, 1);
}

TEST_F(Popups, ShowingOneBufferedTypeDropsTheOthers) {
  // Both views are loaded beforehand, so each later showing adds just "shown " to a trace.
  for (SampleView* view : {&shop.view(), &bag.view()}) view->Show();
  world.Step();
  for (const char* type : {"SampleShop", "SampleBag", "SampleShop"})
    Notify(KeyAction::PopUpContainer_AddBufferShow, DataPopup{type});
  Notify(KeyAction::PopUpContainer_Show, "Unknown");
  // The shop was buffered twice but is shown once, and the bag's entry is dropped with the rest,
  // so the ShowAll that follows finds nothing to show.
  Notify(KeyAction::PopUpContainer_Show, "SampleShop");
  Notify(KeyAction::PopUpContainer_ShowAll);
  EXPECT_EQ(shop.view().trace, "bind shown shown ");
  EXPECT_EQ(bag.view().trace, "bind shown ");
}

TEST_F(Popups, MiniPopupsAreOnePerIdAndCloseTheWaitingBox) {
  int timeouts = 0;
  ShowWaiting([&] { timeouts += 100; });
  // The second call takes over the box and its callback: after 31 seconds the count is 1, where
  // the first callback would have added 100.
  ShowWaiting([&] { ++timeouts; });
  world.Run(31);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(MiniPopups(), 1);

  ShowPopupOneBtn("first", "same");
  ShowPopupOneBtn("second", "same");
  ShowPopupOneBtn("unnamed");
  world.Run(1);
  // Two popups remain: one for the id "same", however often it was asked for, and the unnamed one.
  // The waiting box would make it three.
  EXPECT_EQ(MiniPopups(), 2);
  HideAllPopup();
  world.Run(1);
  EXPECT_EQ(MiniPopups(), 0);
  EXPECT_TRUE(root.node().GetAllBelow<PopupView>().empty());
}

TEST_F(Popups, TheButtonlessPopupSurvivesBeingShownWhileItFades) {
  const auto show = [](const char* message) {
    Notify(KeyAction::MiniPopup_Show,
           DataMiniPopup{.id = "nobtn", .message = message, .typePopup = TypeMiniPopup::NoButton});
  };
  show("first");
  Notify(KeyAction::MiniPopup_HidePopupNoBtn);
  // A fifth of a second leaves the popup in the middle of its fade, so the next two shows meet a
  // window that is on its way out.
  world.Run(0.2);
  show("second");
  show("third");
  world.Run(1);
  ASSERT_EQ(MiniPopups(), 1);
  EXPECT_EQ(Shown(Panel(KeyResLobby::NAME_PanelMiniPopup).Child(0), "_vertical/_txtMessage"), "third");
}

TEST_F(Popups, AMiniPopupThatCannotBeShownFreesItsId) {
  HeldLoader& loader = HoldLoads();
  ShowPopupOneBtn("lost", "id");
  // If the failed load kept the id taken, the second popup with that id would never appear.
  loader.FailAll();
  errors.lines.clear();
  EXPECT_FALSE(minis.isHaveMiniPopupShow());
  ShowPopupOneBtn("found", "id");
  loader.AnswerAll();
  EXPECT_EQ(MiniPopups(), 1);
}

TEST_F(Popups, AReusedWindowIsListedOnceAndForgetsItsCallbacks) {
  PopupManager& manager = PopupManager::Instance();
  EXPECT_FALSE(manager.CreatePopup_OK(""));
  const Ref<Popup> first = manager.CreatePopup_OK("one");
  first->onPopupClickOKCallback.Connect(&root, [] {});
  EXPECT_EQ(manager.CreatePopup_OK("two"), first);
  EXPECT_FALSE(first->onPopupClickOKCallback.HasListeners());
  // One dismissal empties the list although the window was asked for twice, so reuse does not list
  // it again.
  first->DismissPopup();
  EXPECT_FALSE(manager.HasOpenPopup());

  world.Run(1);
  // The window is taken up again one second after its dismissal. The 2.1 seconds below run past
  // the closing delay, and it must still be active, while the custom window is destroyed and its
  // Ref turns empty.
  manager.CreatePopup_OK("three");
  const Ref<Popup> custom = manager.CreatePopup_Customs_OneButton("four", "Go");
  custom->DismissPopup();
  world.Run(2.1);
  EXPECT_TRUE(first->node().At("_window").IsActive());
  EXPECT_FALSE(custom);
}

TEST_F(Popups, AWaitingWindowTimesOutOnceAndOnlyWhileOpen) {
  int timeouts = 0;
  PopupManager& manager = PopupManager::Instance();
  manager.CreatePopup_Wating()->onTimeOutCallback.Connect(&root, [&] { ++timeouts; });
  world.Run(10);
  manager.DismissAllPopup();
  // Together with the 10 seconds before, this is longer than the waiting time would need, yet a
  // dismissed window must not report a timeout.
  world.Run(25);
  EXPECT_EQ(timeouts, 0);
  manager.CreatePopup_Wating()->onTimeOutCallback.Connect(&root, [&] { ++timeouts; });
  world.Run(65);
  // A count of 1 also shows that the listener of the first showing is gone, and that the window
  // stays open after its timeout.
  EXPECT_EQ(timeouts, 1);
  EXPECT_TRUE(manager.HasOpenPopup());
}

TEST_F(Popups, AReusedWindowGetsBackTheLabelsThatOneShowingChanged) {
  PopupManager& manager = PopupManager::Instance();
  EXPECT_FALSE(manager.CreatePopup_TRY_CANCLE(""));
  const Ref<Popup> retry = manager.CreatePopup_TRY_CANCLE("Update now?");
  EXPECT_EQ(retry->typePopup(), TypePopup::Try_Cancle);
  // Changes the label for this showing alone; the next CreatePopup_TRY_CANCLE returns the same
  // window and has to put key_THULAI back.
  SetTextKey(*retry->node().FindNamed("_btnOK"), "", "key_DONGY");
  EXPECT_EQ(TextAt(*retry->node().FindNamed("_btnOK"), "").GetKey(), "key_DONGY");
  retry->DismissPopup();
  world.Run(2.1);
  EXPECT_EQ(manager.CreatePopup_TRY_CANCLE("The room did not answer."), retry);
  EXPECT_EQ(TextAt(*retry->node().FindNamed("_btnOK"), "").GetKey(), "key_THULAI");
  EXPECT_EQ(TextAt(*retry->node().FindNamed("_btnCancel"), "").GetKey(), "key_HUY");
}

TEST_F(Popups, AFlashNoticeTimesOutOnceStaysUntilDismissedAndIsThenDestroyed) {
  int timeouts = 0;
  PopupManager& manager = PopupManager::Instance();
  const Ref<Popup> flash = manager.CreatePopup_FLASH("Saved", 3);
  EXPECT_EQ(flash->typePopup(), TypePopup::Orther);
  flash->onTimeOutCallback.Connect(&root, [&] { ++timeouts; });
  // Unlike the OK window, the same text gives a second window while the first is open.
  EXPECT_NE(manager.CreatePopup_FLASH("Saved", 3), flash);
  // Ten seconds would hold three rounds of a 3-second timer, so a count of 1 shows that it does
  // not repeat.
  world.Run(10);
  EXPECT_EQ(timeouts, 1);
  EXPECT_TRUE(flash && flash->node().At("_window").IsActive());
  manager.DismissAllPopup();
  EXPECT_FALSE(manager.HasOpenPopup());
  world.Run(2.1);
  EXPECT_FALSE(flash);
}

}  // namespace
}  // namespace ZUVI
