#include "framework/loading/web_download.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "base/digest.h"
#include "base/files.h"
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
/// No field of the screen shows more pixels than this, at any window size.
constexpr std::uint64_t kMostPixels = 2048 * 2048;
constexpr double kPictureSeconds = 20;
/// The bytes of the files fetched or read that are kept in memory for the next request, the least recently asked
/// for going first; beyond that a request reads its file again.
constexpr std::size_t kKeptBytes = 24 << 20;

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

bool EndsWithin(std::string_view bytes, std::string_view mark, std::size_t last) {
  const std::size_t from = bytes.size() > last ? bytes.size() - last : 0;
  return bytes.find(mark, from) != std::string_view::npos;
}

std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  return value;
}

}  // namespace

bool WholePicture(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (bytes.starts_with("\x89PNG\r\n\x1a\n"sv)) return EndsWithin(bytes, "IEND"sv, 64);
  if (bytes.starts_with("\xff\xd8\xff"sv)) return EndsWithin(bytes, "\xff\xd9"sv, 64);
  if (bytes.starts_with("GIF87a"sv) || bytes.starts_with("GIF89a"sv)) return EndsWithin(bytes, "\x3b"sv, 16);
  if (bytes.size() >= 12 && bytes.starts_with("RIFF"sv) && bytes.substr(8, 4) == "WEBP"sv) {
    return LittleEndian32(bytes, 4) + std::uint64_t{8} <= bytes.size();
  }
  if (bytes.size() >= 6 && bytes.starts_with("BM"sv)) return LittleEndian32(bytes, 2) <= bytes.size();
  return false;
}

bool FitsAField(std::string_view bytes) {
  try {
    const auto [width, height] = Bitmap::SizeOf(bytes, "download");
    if (std::uint64_t(width) * std::uint64_t(height) <= kMostPixels) return true;
    Log::Warn("A downloaded picture of {}x{} is larger than any field shows, and was not decoded", width, height);
  } catch (const PictureError& error) {
    Log::Warn("{}", error.what());
  }
  return false;
}

namespace {

/// What decoding a picture's bytes for the first time came to, told from the decoding thread.
enum class Decoded { Pending, Whole, Damaged };

class WebDownloads : public Object {
 public:
  WebDownloads() {
    World::Current().On(Phase::Update).Connect(this, [this] { Checked(); });
  }

  void Get(std::type_index type, const std::string& link, const std::string& digest, Answer answer) {
    // The digest comes from a server: it names the file only through a digest of its own.
    const std::string key = MD5String(digest);
    if (const auto kept = kept_.find(key); kept != kept_.end()) {
      // The most recently asked for goes to the front.
      order_.splice(order_.begin(), order_, kept->second.order);
      return Reply(type, kept->second.bytes, answer);
    }
    if (type == typeid(Picture)) {
      if (std::shared_ptr<const Picture> shown = Ghost(key)) return answer(std::move(shown));
    }
    auto& waiting = waiting_[key];
    waiting.push_back({type, std::move(answer)});
    if (waiting.size() > 1) return;
    const std::filesystem::path file = Folder() / key;
    if (std::optional<std::string> bytes = ReadWholeFile(file)) {
      if (type != typeid(Picture) || WholePicture(*bytes)) return Arrived(key, std::move(*bytes), false);
      // A file cut short by a kill or a full disk, or a page that came in place of a picture: fetched again.
      Log::Warn("A downloaded picture on the device was damaged, and is fetched again");
      std::error_code error;
      std::filesystem::remove(file, error);
    }
    // A picture from a link that a server or another player gave (an avatar) is small, and comes soon or never.
    HttpRequest request = HttpRequest::Get(link);
    request.maxBytes = kLargestPicture;
    request.timeout = kPictureSeconds;
    Service<Http>().Send(*this, std::move(request), [this, key, file, type](const HttpResponse& response) {
      if (!response.Ok()) {
        Log::Warn("A picture could not be downloaded: {}", response.error);
        return Arrived(key, {}, false);
      }
      // Only a whole picture is kept; the next request fetches again what was not one.
      if (type == typeid(Picture) && !WholePicture(response.body)) {
        Log::Warn("A download of {} bytes was not a whole picture, and was not kept", response.body.size());
        return Arrived(key, {}, false);
      }
      // A picture goes to the device once its pixels have been decoded, whole: one spoilt inside is not kept.
      if (type != typeid(Picture)) Store(file, response.body);
      Arrived(key, response.body, type == typeid(Picture));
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

  /// Written to a draft and renamed: a kill or a full disk leaves the file as it was, or none.
  static void Store(const std::filesystem::path& file, const std::string& bytes) {
    if (!WriteWholeFile(file, bytes)) Log::Warn("A downloaded picture could not be kept on the device");
  }

  /// `fresh` bytes came from the web and are not on the device yet.
  void Arrived(const std::string& key, const std::string& bytes, bool fresh) {
    const std::vector<Waiting> waiting = std::exchange(waiting_[key], {});
    waiting_.erase(key);
    const Checking checking{key, fresh};
    for (const Waiting& one : waiting) Reply(one.type, bytes, one.answer, &checking);
    if (!bytes.empty()) Keep(key, bytes);
  }

  /// Bytes whose pixels are being decoded for the first time: once they are, whole ones are written to the device
  /// where they are not there yet, and damaged ones are forgotten and their file removed, so that the next request
  /// fetches them again.
  struct Checking {
    std::string key;
    bool fresh = false;
  };
  struct Check {
    Checking checking;
    std::string bytes;
    std::shared_ptr<const std::atomic<Decoded>> decoded;
  };

  void Checked() {
    std::erase_if(checks_, [this](const Check& check) {
      const Decoded decoded = check.decoded->load();
      // A picture dropped before its pixels were decoded leaves nothing to wait for.
      if (decoded == Decoded::Pending) return check.decoded.use_count() == 1;
      const std::filesystem::path file = Folder() / check.checking.key;
      if (decoded == Decoded::Whole) {
        if (check.checking.fresh) Store(file, check.bytes);
        return true;
      }
      Log::Warn("A downloaded picture could not be decoded, and is fetched again when it is next asked for");
      if (const auto kept = kept_.find(check.checking.key);
          kept != kept_.end() && kept->second.digest == MD5String(check.bytes)) {
        keptBytes_ -= kept->second.bytes.size();
        order_.erase(kept->second.order);
        kept_.erase(kept);
      }
      std::error_code error;
      if (!check.checking.fresh) std::filesystem::remove(file, error);
      return true;
    });
  }

  /// The picture of `bytes`, its pixels decoded off the frame, and what their decoding comes to told to `decoded`.
  /// Empty for bytes that are no picture or claim more pixels than a field shows.
  Picture DecodeAhead(const std::string& bytes, const std::shared_ptr<std::atomic<Decoded>>& decoded) {
    if (!FitsAField(bytes)) return {};
    const auto [width, height] = Bitmap::SizeOf(bytes, "download");
    auto file = std::make_shared<const std::string>(bytes);
    Texture::Source source = [file, width, height, decoded] {
      try {
        Bitmap bitmap = Bitmap::Decode(*file, "download");
        decoded->store(Decoded::Whole);
        return bitmap;
      } catch (const PictureError& error) {
        Log::Warn("{}", error.what());
        decoded->store(Decoded::Damaged);
        return Bitmap::Filled(width, height, kClear);
      }
    };
    const Texture::Runner run = [this](std::function<void()> job) { decoder_.Run(std::move(job)); };
    if (std::max(width, height) <= SharedPage::kLargest) {
      return SharedPage::Place("download", width, height, std::move(source), run);
    }
    auto texture = std::make_shared<Texture>("download", width, height, std::move(source), Texture::Wrap::Clamp, false);
    texture->Prepare(run);
    return Picture(Picture::Definition{.name = "download",
                                       .texture = std::move(texture),
                                       .width = width,
                                       .height = height,
                                       .size = Vec2(width, height)});
  }

  /// Keeps the bytes for the next request, within the bound: the least recently asked for go first. A picture that is
  /// still shown keeps its texture, which answers a request for it without its bytes.
  void Keep(const std::string& key, const std::string& bytes) {
    order_.push_front(key);
    keptBytes_ += bytes.size();
    kept_[key] = {bytes, MD5String(bytes), order_.begin()};
    ghosts_.erase(key);
    while (keptBytes_ > kKeptBytes && order_.size() > 1) {
      const auto kept = kept_.find(order_.back());
      order_.pop_back();
      keptBytes_ -= kept->second.bytes.size();
      if (Shows(kept->second.digest)) ghosts_[kept->first] = kept->second.digest;
      kept_.erase(kept);
    }
    std::erase_if(ghosts_, [this](const auto& ghost) { return !Shows(ghost.second); });
  }

  /// Whether a picture of those bytes is shown somewhere; forgets it when it is not.
  bool Shows(const std::string& digest) {
    const auto shown = shown_.find(digest);
    if (shown == shown_.end()) return false;
    if (!shown->second.texture.expired()) return true;
    shown_.erase(shown);
    return false;
  }

  /// The picture of a key whose bytes went while it is still shown.
  std::shared_ptr<const Picture> Ghost(const std::string& key) {
    const auto ghost = ghosts_.find(key);
    if (ghost == ghosts_.end()) return nullptr;
    if (const auto shown = shown_.find(ghost->second); shown != shown_.end()) {
      if (Picture again = shown->second.Again()) return std::make_shared<const Picture>(std::move(again));
    }
    ghosts_.erase(ghost);
    return nullptr;
  }

  /// Answers at once. A picture's pixels are decoded off the frame, and a picture that is still shown somewhere is
  /// shared, not decoded again: the seats of a table ask for the same faces over and over, and a portal may give one
  /// picture under many links, as the list of countries does with its plain flag. A small one takes a place in a page
  /// that others share, so that a board of faces is drawn at once.
  void Reply(std::type_index type, const std::string& bytes, const Answer& answer, const Checking* checking = nullptr) {
    std::shared_ptr<const void> made;
    if (!bytes.empty() && type == typeid(Picture)) {
      Guard("Decoding a downloaded picture", [&] {
        Shown& shown = shown_[MD5String(bytes)];
        Picture picture = shown.Again();
        if (!picture) {
          auto decoded = std::make_shared<std::atomic<Decoded>>(Decoded::Pending);
          picture = DecodeAhead(bytes, decoded);
          // Bytes already shown decoded whole; the first decoding of others tells whether they are kept.
          if (picture && checking) checks_.push_back({*checking, bytes, decoded});
        } else if (checking && checking->fresh && std::ranges::none_of(checks_, [&](const Check& check) {
                     return check.checking.key == checking->key;
                   })) {
          Store(Folder() / checking->key, bytes);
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

  struct Kept {
    std::string bytes;
    std::string digest;  ///< Of the bytes, which the pictures shown go by.
    std::list<std::string>::iterator order;
  };
  std::map<std::string, Kept> kept_;
  std::list<std::string> order_;               ///< The keys kept, the most recently asked for first.
  std::map<std::string, std::string> ghosts_;  ///< Keys whose bytes went while their picture is shown: its digest.
  std::size_t keptBytes_ = 0;
  std::map<std::string, Shown> shown_;  ///< Under the digest of the picture's file.
  std::map<std::string, std::vector<Waiting>> waiting_;
  std::vector<Check> checks_;
  Decoder decoder_;
};

}  // namespace

void DownloadFromWeb(std::type_index type, const std::string& link, const std::string& digest, Answer answer) {
  Service<WebDownloads>().Get(type, link, digest, std::move(answer));
}

}  // namespace ZUVI
