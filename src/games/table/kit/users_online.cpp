/*
 * Keeps the table's visitors in order of arrival and draws them as rows. Add and Remove work by
 * user id, Refresh copies newer coins and names from the adapter into the entries, and Fill draws
 * the list as it stands, so a change shows only after another Fill. Pictures arrive later and are
 * matched to their row again before use.
 */
#include "games/table/kit/users_online.h"

#include <algorithm>

#include "base/digest.h"
#include "base/text.h"
#include "engine/render/picture.h"
#include "engine/ui/ui.h"
#include "framework/loading/loader.h"
#include "games/table/kit/amounts.h"
#include "games/table/kit/table_seat.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::TABLE {

bool UsersOnline::Add(OnlineUser user) {
  if (std::any_of(users_.begin(), users_.end(), [&](const OnlineUser& u) { return u.userID == user.userID; })) {
    return false;
  }
  users_.push_back(std::move(user));
  return true;
}

bool UsersOnline::Remove(std::int64_t userId) {
  const auto found =
      std::find_if(users_.begin(), users_.end(), [&](const OnlineUser& user) { return user.userID == userId; });
  if (found == users_.end()) return false;
  users_.erase(found);
  return true;
}

void UsersOnline::Refresh(std::int64_t userId) {
  const XarnUserInfo* info = XarnUserManager::Instance().GetUser(userId);
  if (!info) return;
  for (OnlineUser& user : users_) {
    if (user.userID != userId) continue;
    // A negative coin count or an empty nickname from the adapter does not overwrite what the list
    // already holds.
    if (info->Coin() >= 0) user.coin = info->Coin();
    if (!info->NickName().empty()) user.userName = info->NickName();
  }
}

void UsersOnline::RefreshAll() {
  // Walks a copy, so the loop does not depend on what Refresh does to users_. Each call searches
  // the whole list again.
  for (const OnlineUser& user : std::vector<OnlineUser>(users_)) Refresh(user.userID);
}

void UsersOnline::Fill(Node& list, const Object* owner, int betRate) const {
  FillList(list, users_.size(), [&](Node& row, std::size_t i) {
    const OnlineUser& user = users_[i];
    // A table that numbers its rows counts them from 1.
    if (const Ref<Node> number = row.Find("Number"); number && number->IsActive()) {
      SetText(*number, "", std::to_string(i + 1));
    }
    SetText(row, "Name", EscapeTags(user.userName));
    SetText(row, "Coin", FormatNumber(user.coin * betRate));
    SetPicture(row, "Avatar", DefaultAvatarOf(user.userID));
    const XarnUserInfo* info = XarnUserManager::Instance().GetUser(user.userID);
    const std::string link = info ? info->Avatar() : std::string();
    // Leaves only this row's callback; the row keeps its built-in face and the next rows are still
    // filled.
    if (link.empty()) return;
    // The row shows the user's own picture once it has come, unless the list changed meanwhile. The list lives as
    // long as `owner`, which the download ends with.
    Loader::Instance().DownloadRuntime<Picture>(link, MD5Hex(link), owner,
                                                [this, face = Ref<Image>(&row.At<Image>("Avatar")), i,
                                                 id = user.userID](std::shared_ptr<const Picture> picture) {
                                                  // The index is checked before it is read. With three
                                                  // users, removing the last puts i = 2 out of range,
                                                  // and removing the first puts another id at i = 1;
                                                  // both answers are dropped.
                                                  if (picture && face && i < users_.size() && users_[i].userID == id)
                                                    face->SetPicture(*picture);
                                                });
  });
}

}  // namespace ZUVI::XARN::TABLE
