#include "framework/loading/web_download.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "base/digest.h"
#include "base/guard.h"
#include "base/log.h"
#include "engine/content/resources.h"
#include "engine/render/bitmap.h"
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

/// Decodes pictures in turn on a thread of its own, which keeps the memory it takes for them to itself.
class Decoder {
 public:
  std::future<Bitmap> Decode(std::string bytes) {
    std::packaged_task<Bitmap()> job([bytes = std::move(bytes)] { return Bitmap::Decode(bytes, "download"); });
    std::future<Bitmap> pixels = job.get_future();
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return pixels;
  }

 private:
  void Run(const std::stop_token& stop) {
    for (;;) {
      std::packaged_task<Bitmap()> job;
      {
        std::unique_lock lock(mutex_);
        if (!wake_.wait(lock, stop, [&] { return !jobs_.empty(); })) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::packaged_task<Bitmap()>> jobs_;
  // Last, so that it starts once the rest is made and is joined before the rest goes.
  std::jthread thread_{[this](std::stop_token stop) { Run(stop); }};
};

class WebDownloads : public Object {
 public:
  WebDownloads() {
    World::Current().On(Phase::Network).Connect(this, [this] { TakeDecoded(); });
  }

  void Get(std::type_index type, const std::string& link, const std::string& digest, Answer answer) {
    // The digest comes from a server: it names the file only through a digest of its own.
    const std::string key = MD5String(digest);
    if (const auto kept = kept_.find(key); kept != kept_.end()) return Reply(type, key, kept->second, answer);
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
    for (const Waiting& one : waiting) Reply(one.type, key, bytes, one.answer);
  }

  void Reply(std::type_index type, const std::string& key, const std::string& bytes, const Answer& answer) {
    if (!bytes.empty() && type == typeid(Picture)) {
      // A picture is decoded on a thread of its own, once for the seats that ask for it together: a player's avatar
      // was decoded in the frame each time he came to a table, and took it.
      Decoding& decoding = decoding_[key];
      decoding.answers.push_back(answer);
      if (decoding.answers.size() == 1) {
        decoding.begun = World::Current().clock().frame();
        decoding.pixels = decoder_.Decode(bytes);
      }
      return;
    }
    answer(!bytes.empty() && type == typeid(RawData) ? std::make_shared<RawData>(RawData{bytes}) : nullptr);
  }

  /// Answers in the next frame's delivery of what came from outside, so that a journey runs the same each time. The
  /// thread has had a whole frame for its picture; one that is not done yet is waited for, which takes no processor.
  void TakeDecoded() {
    const std::int64_t frame = World::Current().clock().frame();
    std::vector<std::pair<std::shared_ptr<const Picture>, std::vector<Answer>>> done;
    for (auto decoding = decoding_.begin(); decoding != decoding_.end();) {
      if (decoding->second.begun >= frame) {
        ++decoding;
        continue;
      }
      std::shared_ptr<const Picture> picture;
      Guard("Decoding a downloaded picture", [&] {
        try {
          picture = std::make_shared<Picture>(Picture::FromBitmap(decoding->second.pixels.get(), "download"));
        } catch (const PictureError& error) {
          Log::Warn("{}", error.what());
        }
      });
      done.emplace_back(std::move(picture), std::move(decoding->second.answers));
      decoding = decoding_.erase(decoding);
    }
    for (const auto& [picture, answers] : done) {
      for (const Answer& answer : answers) answer(picture);
    }
  }

  struct Decoding {
    std::int64_t begun = 0;
    std::future<Bitmap> pixels;
    std::vector<Answer> answers;
  };

  std::map<std::string, std::string> kept_;
  std::map<std::string, Decoding> decoding_;
  std::map<std::string, std::vector<Waiting>> waiting_;
  Decoder decoder_;
};

}  // namespace

void DownloadFromWeb(std::type_index type, const std::string& link, const std::string& digest, Answer answer) {
  Service<WebDownloads>().Get(type, link, digest, std::move(answer));
}

}  // namespace ZUVI
