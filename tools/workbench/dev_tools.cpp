/*
 * Runs the scene components that measure the game and switch features while testing. The frame
 * counter is a coroutine looping on real time, the memory profiler counts updates, and the panel
 * ties named taps to its methods when it is created. On a tap, a switch's state is copied into the
 * panel's flags, which are read through ToolTest::Instance() and flag(). One shared reference
 * leads to the panel, set on creation or by a search when empty.
 */
#include "tools/workbench/dev_tools.h"

#include <SDL.h>

#include <cmath>

#include "base/log.h"
#include "engine/content/script.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "framework/language/khmer_table.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "net/web/web_service.h"
#include "platform/device_bridge.h"
#include "tools/workbench/filter_offline_data.h"
#include "xarn/session.h"

namespace ZUVI::tools {
namespace {

/// Frames between two memory reports, less one.
constexpr float kFramesPerReport = 30;

struct Switch {
  const char* handler;
  const char* toggle;
  ToolTest::Flag flag;
};
// A row must name its toggle exactly as the markup does, odd spelling included, because Copy()
// leaves the flag as it was when it finds no such node. A new flag needs its place before
// kFlagCount, which sizes the array, and a row here.
constexpr Switch kSwitches[] = {
    {"ClickToggle_LobbyShowAllSlot", "toggleLobby_ShowAllSlots", ToolTest::keyToggleLobby_ShowAllSlots},
    {"ClickToggle_LobbyShowShop", "toggleLobby_Shop", ToolTest::keyToggleLobby_Shop},
    {"ClickToggle_LobbyShowBag", "togglelobby_Bag", ToolTest::keyTogglelobby_Bag},
    {"Toggle_LobbyShowAchievemt", "togglelobby_Achievemet", ToolTest::keyTogglelobby_Achievemet},
    {"Toggle_LobbyShowUserInfo", "togglelobby_userInfo", ToolTest::keyTogglelobby_userInfo},
    {"ClickOneShotFish2D", "toggleDuvEz2D_OneShotFish", ToolTest::keyTtoggleDuvEz2D_OneShotFish},
    {"ClickOpenAllSkill2D", "toggleDuvEz2D_OpenAllSkill", ToolTest::keytoggleDuvEz2D_OpenAllSkill},
    {"ClickOpenAllGun2D", "toggleDuvEz2D_OpenAllGun", ToolTest::keytoggleDuvEz2D_OpenAllGun},
    {"ClickOneShotFish3D", "toggleTarnix_OneShotFish", ToolTest::keytoggleTarnix_OneShotFish},
    {"ClickOpenAllSkill3D", "toggletarnix_OpenAllSkill", ToolTest::keytoggletarnix_OpenAllSkill},
    {"ClickOpenAllGun3D", "toggleTarnix_OpenAllGun", ToolTest::keytoggleTarnix_OpenAllGun},
};

Ref<ToolTest>& KnownToolTest() {
  struct Known {
    Ref<ToolTest> tool;
  };
  return Service<Known>().tool;
}

}  // namespace

// The three card games each had their own copy of the counter.
using BaccaratFPSCounter = FPSCounter;
using RazOvurFPSCounter = FPSCounter;
using PhomFPSCounter = FPSCounter;
ZUVI_SCRIPT(FPSCounter)
ZUVI_SCRIPT(BaccaratFPSCounter)
ZUVI_SCRIPT(RazOvurFPSCounter)
ZUVI_SCRIPT(PhomFPSCounter)
ZUVI_SCRIPT(StatProfiler)
ZUVI_SCRIPT(ToolTest)
ZUVI_SCRIPT(TestUI)
ZUVI_SCRIPT(UIHandleTest)

void FPSCounter::Read(const Markup& markup) { frequency_ = markup.Float("frequency", frequency_); }

void FPSCounter::FramesPerSec(int value) {
  frames_per_sec_ = value;
  if (const Ref<Text> text = node().GetBelow<Text>()) text->SetText(std::to_string(value) + " FPS");
}

void FPSCounter::OnStarted() {
  node().MakePersistent();
  FramesPerSec(0);
  Start(Measure());
}

Task FPSCounter::Measure() {
  for (;;) {
    const std::int64_t frames = TheClock().frame();
    const double since = RealTime();
    co_await RealSeconds(frequency_);
    const double seconds = RealTime() - since;
    if (seconds > 0) FramesPerSec(static_cast<int>(std::lround((TheClock().frame() - frames) / seconds)));
  }
}

void StatProfiler::OnStarted() {
  node().MakePersistent();
  frames_ = 0;
  SDL_DisableScreenSaver();
}

void StatProfiler::OnUpdate() {
  // Updates 1 to 30 return here; the 31st counts to 31, reports and starts again from 0.
  if (++frames_ <= kFramesPerReport) return;
  Service<DeviceBridge>().PrintDebugMemoryInfo();
  ++reports_;
  frames_ = 0;
}

// A failed search leaves the slot empty, so the next call searches again.
ToolTest* ToolTest::Instance() {
  Ref<ToolTest>& known = KnownToolTest();
  if (!known) known = World::Current().FindComponent<ToolTest>();
  return known.get();
}

void ToolTest::OnCreated() {
  KnownToolTest() = this;
  node().MakePersistent();
  BindTap(node(), "OpenTool", this, &ToolTest::OpenTool);
  BindTap(node(), "CloseTool", this, &ToolTest::CloseTool);
  BindTap(node(), "buttonShowListToolLobby", this, &ToolTest::buttonShowListToolLobby);
  BindTap(node(), "ShowHideListCheckDuvEz2D", this, &ToolTest::ShowHideListCheckDuvEz2D);
  BindTap(node(), "ShowHideListChecktarnix", this, &ToolTest::ShowHideListChecktarnix);
  // The profiler sits on the panel's own node, which persists, so the reports go on in the next
  // scene. The Peek keeps a second one from being added.
  BindTap(node(), "OnToggleMemoryReport", this, [this](Node& sender) {
    if (!sender.Need<Toggle>().IsOn()) {
      if (StatProfiler* profiler = node().Peek<StatProfiler>()) profiler->Remove();
    } else if (!node().Peek<StatProfiler>()) {
      node().Add<StatProfiler>();
    }
  });
  BindTap(node(), "OnTapFilterData", this, [this] {
    if (const Ref<FilterOfflineDataTool> filter = node().GetBelow<FilterOfflineDataTool>()) {
      ShowNotify(Tr("key_wb_filtered", filter->FilterData()));
    }
  });
  BindTap(node(), "OnTapStartAgain", this, [this] {
    // Closed first, because the panel survives the scene change and would still lie open over the
    // newly loaded scene.
    CloseTool();
    Navigator::NavigateTo(0);
  });
  // The boss's switch has nothing to switch any more.
  BindTap(node(), "ClickThaBotMedusa2D", this, [] {});
  BindTap(node(), "ClickThaBotMedusa3D", this, [] {});
  for (const Switch& each : kSwitches) {
    BindTap(node(), each.handler, this, [this, each] { Copy(each.flag, each.toggle); });
  }
}

void ToolTest::OpenTool() { SetVisible(node(), "panelTool", true); }
void ToolTest::CloseTool() { SetVisible(node(), "panelTool", false); }

// `shown` is the panel's own record and is not read from the node. The lists have to start hidden
// in the markup: with `shown` false, the first tap calls SetActive(true).
void ToolTest::Flip(const char* list, bool& shown) {
  if (const Ref<Node> found = node().FindNamed(list)) found->SetActive(!shown);
  shown = !shown;
}

// Reads the toggle instead of inverting the flag, so that after a tap the two agree.
void ToolTest::Copy(Flag which, const std::string& toggle) {
  if (const Ref<Node> found = node().FindNamed(toggle)) flags_[which] = found->Need<Toggle>().IsOn();
}

void TestUI::OnStarted() {
  World::Current().Provide<KhmerUtilHandle>(std::make_unique<KhmerUtilHandle>());
  WebService::Instance().GetShop(0).WhenDone(this, [this](const WebCall& call) {
    if (const auto answer = call.Answer(); !answer.Ok()) {
      // Signed out, the shop refuses: the workbench opened before the lobby.
      return Log::Info("The test view's shop list failed: {}", answer.error.empty() ? answer.Message : answer.error);
    }
    // The text is the raw body; Answer() above only decides whether the call succeeded.
    if (Text* text = node().Peek<Text>()) text->SetText(KhmerUtil::Convert(call.text()));
  });
}

void UIHandleTest::OnUpdate() {
  auto& app = XARN::XarnApp::Instance();
  if (Service<Input>().KeyDown(Key::Back) && app.onBackHandler.HasListeners()) app.onBackHandler.Emit();
}

void Navigator::NavigateTo(int level) { Service<Scenes>().Load(level); }

}  // namespace ZUVI::tools
