#include "framework/loading/web_download.h"

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "base/digest.h"
#include "base/log.h"
#include "engine/content/resources.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "framework/do_main_thread.h"
#include "platform/http.h"
#include "platform/profile.h"

namespace ZUVI {
namespace {

using Answer = std::function<void(std::shared_ptr<const void>)>;

constexpr std::uint64_t kLargestPicture = 8 << 20;
constexpr double kPictureSeconds = 20;

class WebDownloads : public Object {
 public:
  void Get(std::type_index type, const std::string& link, const std::string& digest, Answer answer) {
    // The digest comes from a server: it names the file only through a digest of its own.
    const std::string key = MD5String(digest);
    if (const auto kept = kept_.find(key); kept != kept_.end()) return Reply(type, kept->second, std::move(answer));
    auto& waiting = waiting_[key];
    waiting.push_back({type, std::move(answer)});
    if (waiting.size() > 1) return;
    const std::filesystem::path file = Folder() / key;
    if (std::ifstream in(file, std::ios::binary); in) {
      std::ostringstream bytes;
      bytes << in.rdbuf();
      return Arrived(key, bytes.str());
    }
    // A picture from a link that a server or another player gave (an avatar) is small, and comes soon or never.
    HttpRequest request = HttpRequest::Get(link);
    request.maxBytes = kLargestPicture;
    request.timeout = kPictureSeconds;
    Service<Http>().Send(*this, std::move(request), [this, key, file](const HttpResponse& response) {
      if (!response.Ok()) {
        Log::Warn("A picture could not be downloaded: {}", response.error);
        return Arrived(key, {});
      }
      std::error_code error;
      std::filesystem::create_directories(file.parent_path(), error);
      std::ofstream(file, std::ios::binary) << response.body;
      Arrived(key, response.body);
    });
  }

 private:
  struct Waiting {
    std::type_index type;
    Answer answer;
  };

  static std::filesystem::path Folder() { return Service<Profile>().folder() / "downloads"; }

  void Arrived(const std::string& key, const std::string& bytes) {
    if (!bytes.empty()) kept_[key] = bytes;
    const std::vector<Waiting> waiting = std::exchange(waiting_[key], {});
    waiting_.erase(key);
    for (const Waiting& one : waiting) Reply(one.type, bytes, one.answer);
  }

  static void Reply(std::type_index type, const std::string& bytes, const Answer& answer) {
    std::shared_ptr<const void> made;
    if (!bytes.empty() && type == typeid(Picture)) {
      Guard("Decoding a downloaded picture", [&] {
        if (Picture picture = Picture::Decode(bytes, "download"); picture) made = std::make_shared<Picture>(picture);
      });
    } else if (!bytes.empty() && type == typeid(RawData)) {
      made = std::make_shared<RawData>(RawData{bytes});
    }
    answer(std::move(made));
  }

  std::map<std::string, std::string> kept_;
  std::map<std::string, std::vector<Waiting>> waiting_;
};

}  // namespace

void DownloadFromWeb(std::type_index type, const std::string& link, const std::string& digest, Answer answer) {
  Service<WebDownloads>().Get(type, link, digest, std::move(answer));
}

}  // namespace ZUVI
