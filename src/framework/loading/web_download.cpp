#include "framework/loading/web_download.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "base/digest.h"
#include "base/log.h"
#include "engine/content/resources.h"
#include "engine/render/decoding_thread.h"
#include "engine/render/gl/shared_page.h"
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

/// Runs jobs in turn on one thread of its own, so that the memory they take is kept by one pool of the allocator, not
/// by a new one for each thread.
class Decoder {
 public:
  void Run(std::function<void()> job) {
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

 private:
  void Work(const std::stop_token& stop) {
    // Decoded ahead of their first use, the pictures wait while a scene comes in over the last one's pages.
    while (const std::function<void()> job = Next(stop)) {
      if (!WaitToDecodeAhead(stop)) break;
      job();
    }
    ForgetDecodingThread();
  }

  /// Nothing once the thread is to stop.
  std::function<void()> Next(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    if (!wake_.wait(lock, stop, [&] { return !jobs_.empty(); })) return {};
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  // Last, so that it starts once the rest is made and is joined before the rest goes.
  std::jthread thread_{[this](std::stop_token stop) { Work(stop); }};
};

class WebDownloads : public Object {
 public:
  void Get(std::type_index type, const std::string& link, const std::string& digest, Answer answer) {
    // The digest comes from a server: it names the file only through a digest of its own.
    const std::string key = MD5String(digest);
    if (const auto kept = kept_.find(key); kept != kept_.end()) return Reply(type, kept->second, answer);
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

  /// A picture that is shown somewhere, held by nothing here.
  struct Shown {
    std::weak_ptr<const Texture> texture;
    Picture::Definition place;

    Picture Again() const {
      Picture::Definition again = place;
      again.texture = texture.lock();
      return again.texture ? Picture(std::move(again)) : Picture();
    }
  };

  static std::filesystem::path Folder() { return Service<Profile>().folder() / "downloads"; }

  void Arrived(const std::string& key, const std::string& bytes) {
    if (!bytes.empty()) kept_[key] = bytes;
    const std::vector<Waiting> waiting = std::exchange(waiting_[key], {});
    waiting_.erase(key);
    for (const Waiting& one : waiting) Reply(one.type, bytes, one.answer);
  }

  /// Answers at once. A picture's pixels are decoded off the frame, and a picture that is still shown somewhere is
  /// shared, not decoded again: the seats of a table ask for the same faces over and over, and a portal may give one
  /// picture under many links, as the list of countries does with its plain flag. A small one takes a place in a page
  /// that others share, so that a board of faces is drawn at once.
  void Reply(std::type_index type, const std::string& bytes, const Answer& answer) {
    std::shared_ptr<const void> made;
    if (!bytes.empty() && type == typeid(Picture)) {
      Guard("Decoding a downloaded picture", [&] {
        Shown& shown = shown_[MD5String(bytes)];
        Picture picture = shown.Again();
        if (!picture) {
          picture = SharedPage::DecodeAhead(bytes, "download",
                                            [this](std::function<void()> job) { decoder_.Run(std::move(job)); });
        }
        if (!picture) return;
        shown.place = picture.definition();
        shown.texture = std::exchange(shown.place.texture, nullptr);
        made = std::make_shared<const Picture>(std::move(picture));
      });
    } else if (!bytes.empty() && type == typeid(RawData)) {
      made = std::make_shared<RawData>(RawData{bytes});
    }
    answer(std::move(made));
  }

  std::map<std::string, std::string> kept_;
  std::map<std::string, Shown> shown_;  ///< Under the digest of the picture's file.
  std::map<std::string, std::vector<Waiting>> waiting_;
  Decoder decoder_;
};

}  // namespace

void DownloadFromWeb(std::type_index type, const std::string& link, const std::string& digest, Answer answer) {
  Service<WebDownloads>().Get(type, link, digest, std::move(answer));
}

}  // namespace ZUVI
