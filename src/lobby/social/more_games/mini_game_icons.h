// The pictures of the more-games icons: asked of the web service for each extra link type but 5, and kept on the
// device, each in a file named by the MD5 of its link with its checksum in the key-value store, so that a later run
// reads them from there.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/object.h"
#include "engine/render/picture.h"
#include "lobby/top/vip_records.h"

namespace ZUVI {

struct JSONImageIcon {
  std::string Img{};
  std::string Checksum{};
};
BOOST_DESCRIBE_STRUCT(JSONImageIcon, (), (Img, Checksum))

struct JSONMiniGameIconDetail {
  std::vector<JSONImageIcon> ImagesNormal{};
  std::vector<JSONImageIcon> ImagesSelect{};
};
BOOST_DESCRIBE_STRUCT(JSONMiniGameIconDetail, (), (ImagesNormal, ImagesSelect))

namespace MiniGameIcons {

/// The link type that has no icon.
inline constexpr int kNoIconType = 5;

/// The extra link types whose icons are asked for, in ascending order.
std::vector<int> IconTypes();
/// All extra link types, 5 too: how many normal pictures make the table complete.
int LinkTypeCount();
/// The cache's file of a link, in the profile's folder.
std::string CacheFile(std::string_view link);
/// The file is there and the checksum stored with it is this one.
bool CompareCheckSum(std::string_view link, std::string_view checksum);

/// Asks for the icons of every type; `answered(type, data)` gets nothing for a failed or refused answer.
void Request(const Object* owner, std::function<void(int, std::optional<JSONMiniGameIconDetail>)> answered);

/// The picture from the cache when its checksum matches, else from the web, which then replaces the cached file
/// and checksum. `arrived` gets a picture, or nothing when it could not be had.
void Load(Object& owner, const JSONImageIcon& image, std::function<void(Picture)> arrived);

/// New arrays for the answer of a type, every element empty until its picture arrives; pictures go in place by
/// their position, so overlapping loads each fill their own.
void Fill(ImgsIcon& entry, const JSONMiniGameIconDetail& data, int index);

}  // namespace MiniGameIcons
}  // namespace ZUVI
