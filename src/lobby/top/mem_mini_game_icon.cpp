/*
 * Animates one icon and opens its web page on a tap. SetData supplies the frames, pointer events
 * choose between the normal and the selected set through SetStateNormal, and OnLateUpdate steps
 * through the chosen set on the game clock. A tap sends the article type to the web service and
 * opens the link in the answer.
 */
#include "lobby/top/mem_mini_game_icon.h"

#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "lobby/lobby_element.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

struct JSONMiniGameInfoData {
  std::string link{};
};
BOOST_DESCRIBE_STRUCT(JSONMiniGameInfoData, (), (link))

constexpr double kWaitSeconds = 30;

}  // namespace

void MemMiniGameIcon::OnCreated() {
  PointerEvents& pointer = node().GetOrAdd<PointerEvents>();
  pointer.onDown.Connect(this, [this] { SetStateNormal(false); });
  pointer.onEnter.Connect(this, [this] { SetStateNormal(false); });
  pointer.onUp.Connect(this, [this] { SetStateNormal(true); });
  pointer.onExit.Connect(this, [this] { SetStateNormal(true); });
  pointer.onTap.Connect(this, [this] { OnTap(); });
}

void MemMiniGameIcon::Init() {
  ImagesNormalSprite.clear();
  ImagesSelectSprite.clear();
}

void MemMiniGameIcon::SetData(std::vector<Picture> normal, std::vector<Picture> selected, std::string article) {
  articleType = std::move(article);
  ImagesNormalSprite = std::move(normal);
  isSwapSpriteNormal = ImagesNormalSprite.size() > 1;
  const bool selectedBefore = isSwapSpriteSelect;
  ImagesSelectSprite = std::move(selected);
  isSwapSpriteSelect = ImagesSelectSprite.size() > 1;
  if (isSwapSpriteSelect || selectedBefore) return;
  if (Button* button = node().Peek<Button>()) {
    // A selected set of one picture is not animated; the button itself shows that picture while
    // pressed.
    if (!ImagesSelectSprite.empty()) button->pictures.pressed = ImagesSelectSprite.front();
  }
  if (!ImagesNormalSprite.empty()) Show(ImagesNormalSprite.front());
}

void MemMiniGameIcon::SetStateNormal(bool normal) {
  // A press that follows an enter changes nothing, so a repeated event does not restart the
  // timing.
  if (!node().IsActive() || normal == isStateNormal) return;
  isStateNormal = normal;
  // Zero lets the next late update change the picture of an animated set at once, instead of
  // waiting out the last frame's 0.18 seconds.
  timeNow = 0;
}

void MemMiniGameIcon::Show(const Picture& picture) {
  shown_ = picture;
  if (Image* image = node().Peek<Image>()) image->SetPicture(picture);
}

void MemMiniGameIcon::OnLateUpdate() {
  const std::vector<Picture>& frames = isStateNormal ? ImagesNormalSprite : ImagesSelectSprite;
  const bool swaps = isStateNormal ? isSwapSpriteNormal : isSwapSpriteSelect;
  if (!swaps || frames.empty() || GameTime() < timeNow) return;
  // Three frames run 0, 1, 2, 0; after a change to a shorter set the same test brings index back
  // into range.
  index = index + 1 >= frames.size() ? 0 : index + 1;
  Show(frames[index]);
  timeNow = GameTime() + kFrameSeconds;
}

void MemMiniGameIcon::OnTap() {
  if (Ref<Popup> waiting = PopupManager::Instance().CreatePopup_Wating(kWaitSeconds, "")) {
    waiting->onTimeOutCallback.Connect(this, [] { PopupManager::Instance().CreatePopup_ErrNetwork(); });
  }
  WebService::Instance().GetMiniGameInfo("0", articleType).Then<JSONMiniGameInfoData>(this, [this](const auto& answer) {
    PopupManager& popups = PopupManager::Instance();
    // Result 0 with an error is a network failure; any other result but 1 is shown as a wrong
    // format.
    if (!answer.error.empty() && answer.Result == 0) return popups.CreatePopup_ErrNetwork();
    if (answer.Result != 1) return popups.CreatePopup_WrongFormat("");
    popups.DismissAllPopupImmediately();
    if (answer.Data.link.empty()) return;
    Start(
        [link = answer.Data.link]() -> Task {
          co_await EndOfFrame();
          OpenServerLink(link);
        },
        "open");
  });
}

}  // namespace ZUVI
