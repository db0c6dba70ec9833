/*
 * Fetches the icon lists of the extra link types and turns each picture's link into a decoded
 * picture, from the device if possible. Load compares the checksum stored under the link's MD5
 * with the one the server sent; a match is decoded from the file, and anything else goes to
 * Download. Download writes the file and then the checksum, so the next Load of that link can skip
 * the web. Fill prepares empty slots for the pictures, which callers put in by position as they
 * arrive.
 */
#include "lobby/social/more_games/mini_game_icons.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/digest.h"
#include "base/guard.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "framework/loading/web_download.h"
#include "net/config/game_config.h"
#include "net/web/web_service.h"
#include "platform/http.h"
#include "platform/key_value_store.h"
#include "platform/profile.h"

namespace ZUVI::MiniGameIcons {
namespace {

std::filesystem::path PathOf(std::string_view link) { return Service<Profile>().folder() / CacheFile(link); }

std::optional<std::string> ReadCached(std::string_view link) {
  std::ifstream in(PathOf(link), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Download(Object& owner, const JSONImageIcon& image, std::function<void(Picture)> arrived) {
  // The callback keeps its own copies of image and arrived, because the answer comes after the
  // caller's references may have gone.
  Service<Http>().Send(owner, HttpRequest::Get(image.Img),
                       [image, arrived = std::move(arrived)](const HttpResponse& response) {
                         if (!response.Ok()) {
                           Log::Warn("A more-games picture could not be downloaded: {}", response.error);
                           // A failed download leaves the old file and checksum untouched and
                           // still calls back, with an empty picture.
                           return arrived({});
                         }
                         Picture picture;
                         // Bytes refused by FitsAField or failing to decode leave the picture
                         // empty, and the callback still runs.
                         Guard("Decoding a more-games picture", [&] {
                           if (FitsAField(response.body)) picture = Picture::Decode(response.body, "more_games");
                         });
                         // The error code overload keeps a folder that cannot be made from
                         // throwing out of the callback.
                         std::error_code error;
                         std::filesystem::create_directories(PathOf(image.Img).parent_path(), error);
                         // The temporary stream closes at the end of this statement, so the file
                         // is finished with before the checksum that describes it is stored.
                         std::ofstream(PathOf(image.Img), std::ios::binary | std::ios::trunc) << response.body;
                         Service<KeyValueStore>().SetString(CacheFile(image.Img), image.Checksum);
                         arrived(picture);
                       });
}

}  // namespace

// With link types 0, 3 and 5 this gives 0 and 3, while LinkTypeCount gives 3. The order is that of
// the map's keys.
std::vector<int> IconTypes() {
  std::vector<int> types;
  for (const auto& [type, link] : GameConfig::Instance().MapExtendLink)
    if (type != kNoIconType) types.push_back(type);
  return types;
}

int LinkTypeCount() { return static_cast<int>(GameConfig::Instance().MapExtendLink.size()); }

std::string CacheFile(std::string_view link) { return MD5String(link); }

bool CompareCheckSum(std::string_view link, std::string_view checksum) {
  std::error_code error;
  if (!std::filesystem::exists(PathOf(link), error)) return false;
  const std::string stored = Service<KeyValueStore>().GetString(CacheFile(link));
  // A missing checksum never matches, not even an empty one from the server, so a picture sent
  // without a checksum is downloaded each time.
  return !stored.empty() && stored == checksum;
}

void Request(const Object* owner, std::function<void(int, std::optional<JSONMiniGameIconDetail>)> answered) {
  for (const int type : IconTypes()) {
    // One call goes out for each type, and each answers separately with its own type, so the
    // receiver must not count on one combined answer.
    WebService::Instance().GetMiniGameIcon(type).Then<JSONMiniGameIconDetail>(
        owner, [type, answered](const auto& answer) {
          answered(type, answer.Ok() ? std::optional(answer.Data) : std::nullopt);
        });
  }
}

// An empty link or a good cached file calls arrived before Load returns, so the caller must have
// its slots ready before calling.
void Load(Object& owner, const JSONImageIcon& image, std::function<void(Picture)> arrived) {
  if (image.Img.empty()) return arrived({});
  if (CompareCheckSum(image.Img, image.Checksum)) {
    if (const auto bytes = ReadCached(image.Img)) {
      Picture picture;
      Guard("Decoding a cached more-games picture", [&] {
        if (FitsAField(*bytes)) picture = Picture::Decode(*bytes, "more_games");
      });
      // Only a picture that decoded ends the search; a damaged file falls through to the download
      // even though its checksum matched.
      if (picture) return arrived(picture);
    }
  }
  // An unreadable file is replaced by a fresh download.
  Download(owner, image, std::move(arrived));
}

void Fill(ImgsIcon& entry, const JSONMiniGameIconDetail& data, int index) {
  entry.index = index;
  // Old pictures are dropped and the arrays take the new answer's lengths, so a load begun for a
  // longer earlier answer may come back with a position that no longer exists.
  entry.ImagesNormal.assign(data.ImagesNormal.size(), Picture());
  entry.ImagesSelect.assign(data.ImagesSelect.size(), Picture());
}

}  // namespace ZUVI::MiniGameIcons
