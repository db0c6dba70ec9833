/*
 * Turns the room config into tappable buttons and draws download progress over them. Build comes
 * first: it finds each labelled icon below the node, gives it a ButtonRoomGillrun, and keeps its
 * overlay and percent label in arrays under the label's index. UpdatePercentDownload works on
 * those arrays, not on listRoom, and takes text and fill from RoomDownloadView. A tap leaves as
 * CenterPanel_OnTapRoomGillrun with the room's index.
 */
#include "lobby/middle/list_room_gillrun.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/coin_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "lobby/middle/config_room_gillrun_model.h"
#include "lobby/tutorial/tut_checkpoint.h"

namespace ZUVI {

std::string PercentText(double percent) {
  // The check comes before the rounding, so 99.96 still shows as "100.0%".
  if (percent == 0 || percent == 100) return {};
  return fmt::format("{:.1f}%", percent);
}

DownloadView RoomDownloadView(double percent, float currentFill) {
  if (percent == 0 || percent == 100) return {};
  const float left = 1 - std::min(1.0f, static_cast<float>(percent / 100));
  // The smaller fill wins, so progress that falls back does not regrow the overlay: 30 percent
  // gives 0.7, and a later 20 keeps 0.7 instead of 0.8. A current fill of 0 means that no download
  // is on view yet, so the new value is taken as it is.
  return {PercentText(percent), currentFill != 0 ? std::min(currentFill, left) : left};
}

void ButtonRoomGillrun::OnCreated() {
  for (const char* path : {"_btnMain", "_btnPlay"}) {
    if (Ref<Node> button = node().Find(path)) {
      // indexRoom is read at the tap, so a later SetData needs no new binding.
      OnTap(*button, "", this, [this] { Notify(KeyAction::CenterPanel_OnTapRoomGillrun, indexRoom); });
    }
  }
  if (!minCoin.empty() && node().Find("_txtMinCoin")) SetText(node(), "_txtMinCoin", minCoin);
  ServerConfig(node());
}

void ButtonRoomGillrun::SetData(const OneRoomGillrunDatal& room) {
  indexRoom = room.index;
  minCoin = Tr(room.isDaiGia ? "key_Lobby_Min_100k" : "key_Lobby_Min_10", GoldToStringWithComma(room.minCoin()));
  if (node().Find("_txtMinCoin")) SetText(node(), "_txtMinCoin", minCoin);
  if (room.index == 0) {
    const Ref<Node> spot = node().Find("_tutorialSpot");
    Notify(KeyAction::TutorialQelo_AddCheckpoint, TUT_CHECKPOINT::Focus2DNor, spot ? spot.get() : &node());
  }
}

void ButtonRoomGillrun::PlayAppear() {
  Node& icon = node();
  // Tweens left from an earlier call would fight the new ones over scale and opacity.
  KillTweens(icon);
  icon.SetScale(0.7f);
  ScaleTo(icon, 1, 1.5f).Eased(Ease::OutBounce);
  icon.SetOpacity(0);
  FadeTo(icon, 1, 1).Eased(Ease::OutCirc);
}

void CenterPanel_ListRoomGillrun::Build(const ConfigRoomGillrunModel& rooms) {
  listRoom.clear();
  hasList = true;
  for (std::size_t i = 0; i < kRoomLabels.size(); ++i) {
    const Ref<Node> icon = node().FindNamed(kRoomLabels[i].icon);
    if (!icon) continue;
    // A missing icon adds no entry, so a place in listRoom can differ from i, while the two arrays
    // stay matched to kRoomLabels.
    listRoom.push_back(icon->Add<ButtonRoomGillrun>());
    allImgDownload[i] = icon->Find("_imgDownload");
    allTextPercent[i] = icon->Find("_txtDownload");
    if (icon->Find("_btnPlay/_txt")) SetText(*icon, "_btnPlay/_txt", Tr("key_PLAY"));
    if (icon->Find("key_lobby_BINHDAN")) SetText(*icon, "key_lobby_BINHDAN", Tr(kRoomLabels[i].title));
    listRoom.back()->SetData(rooms.config[i]);
  }
  // Zero percent empties the labels and hides the overlays of both groups.
  UpdatePercentDownload(RoomGroup::Group2D, 0);
  UpdatePercentDownload(RoomGroup::Group3D, 0);
  if ((_btnHome = node().Find("_btnHome"))) NotifyOnTap(*_btnHome, "", KeyAction::TopPanel_ShowHome);
  ServerConfig(node());
}

void CenterPanel_ListRoomGillrun::UpdatePercentDownload(RoomGroup group, double percent) {
  for (std::size_t i = 0; i < 4; ++i) {
    // Group2D covers icons 0 and 1, Group3D icons 2 and 3: for Group3D and i = 1 both sides are
    // true, so the icon is skipped.
    if ((group == RoomGroup::Group3D) == (i < 2)) continue;
    Image* overlay = allImgDownload[i] ? allImgDownload[i]->Peek<Image>() : nullptr;
    const DownloadView view = RoomDownloadView(percent, overlay ? overlay->FillAmount() : 0);
    if (allTextPercent[i]) SetText(*allTextPercent[i], "", view.text);
    if (overlay) {
      overlay->SetFillAmount(view.fill);
      allImgDownload[i]->SetActive(view.fill > 0);
    }
  }
}

void CenterPanel_ListRoomGillrun::PlayAppear() {
  for (const Ref<ButtonRoomGillrun>& room : listRoom) {
    if (room) room->PlayAppear();
  }
}

}  // namespace ZUVI
