// The player card of the profile popup: the signed-in player, with the avatar, copy, VIP, inventory, edit and link
// actions, or another player fetched by id, with the friend button.
#pragma once

#include <optional>

#include "account/profile_records.h"
#include "framework/notify/controller.h"
#include "framework/notify/element.h"

namespace ZUVI {

class InfoUserProfileView : public Element {
 public:
  /// Builds the panel under `host` unless it is there.
  void Show(Node& host);
  void Hide();
  void Fill(const ShownProfile& profile);
  bool IsShown() const { return static_cast<bool>(manager_); }

 private:
  Ref<Node> manager_;
  /// The player whose pictures the card holds.
  int shownId_ = -1;
};

class InfoUserProfileController : public Controller {
 public:
  InfoUserProfileController();

 private:
  void ShowOwn(Node& host);
  void ShowOther(Node& host, int id);
  void FetchOther(int id);
  void FetchOwnFeatured();
  void Redraw();
  ShownProfile Own() const;
  InfoUserProfileView& view();
  void PickAvatar();
  void UploadAvatar(const std::string& png);

  Ref<InfoUserProfileView> view_;
  std::optional<JSONGetUserInfoViaIdData> other_;
  /// The featured achievements of the signed-in player and of the other player shown; the card shows none of them.
  std::vector<JsonDataLastAchieMents> featured_, otherFeatured_;
  std::string vipName_, vipImage_;
  int vipLevel_ = 0;
  int requested_ = 0;
};

}  // namespace ZUVI
