/*
 * Sends HTTP requests through one libcurl multi handle, polled and never waited for. Send creates
 * a Transfer and Begin hands it to libcurl; Pump moves the bytes and calls Complete, but the
 * game's callbacks run only in Deliver, in the network phase. A non-null easy_ means that libcurl
 * still has the request, and done_ that it has been delivered or cancelled. Every finish goes
 * through End, which releases the handle once.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <fstream>

#include "base/text.h"
#include "engine/scene/world.h"
#include "platform/desktop/traffic.h"

namespace ZUVI {
namespace {

constexpr long kMaxRedirects = 5;
// Set for the first address and for redirects, as libcurl speaks more protocols than these.
constexpr const char* kProtocols = "http,https";

/// One request, from `Send` until its callback has run or it is cancelled.
class Transfer final : public HttpCall {
 public:
  Transfer(Traffic& traffic, Object& owner, HttpRequest request, Http::OnDone onDone, Http::OnProgress onProgress)
      : traffic_(traffic),
        owner_(owner),
        request_(std::move(request)),
        on_done_(std::move(onDone)),
        on_progress_(std::move(onProgress)) {}

  bool Done() const override { return done_; }
  const HttpResponse& Response() const override { return response_; }
  float Progress() const override { return progress_; }
  void Cancel() override {
    if (std::exchange(done_, true)) return;
    End("cancelled");
    // Set again because End returns early when libcurl no longer has the request.
    response_.error = "cancelled";
    on_done_ = {};
  }

  // A refused request never gets an easy_, so the next Deliver reports its error as if it had
  // finished.
  void Begin(CURLM* multi) {
    for (const auto& [name, value] : request_.headers) {
      // To libcurl, "Name;" sends a header without a value, whereas "Name:" would remove it.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      // The length is given so that the zero character counts; it would cut the line short in
      // c_str().
      if (line.find_first_of(std::string_view("\r\n\0", 3)) != line.npos) return Refuse("a header holds a line break");
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    // Stops libcurl from adding "Expect: 100-continue" to larger posts and waiting for the
    // server's consent.
    headers_.reset(curl_slist_append(headers_.release(), "Expect:"));
    if (!request_.file.empty() && !OpenDraft()) {
      response_.unwritten = true;
      return Refuse("the file cannot be written");
    }

    multi_ = multi;
    easy_ = curl_easy_init();
    curl_easy_setopt(easy_, CURLOPT_URL, ReplaceAll(request_.url, " ", "%20").c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // libcurl silently repeats a request that dies on a reused connection, which could buy something twice.
    curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_.get());
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // The plus turns the lambda into a plain function pointer, which a variadic call needs.
    // Returning anything but the size makes libcurl abort the transfer.
    curl_easy_setopt(
        easy_, CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t, std::size_t size, void* self) {
          return static_cast<Transfer*>(self)->Receive({data, size}) ? size : 0;
        });
    if (request_.post) {
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      // libcurl does not copy the body, so request_ must keep it unchanged until End.
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.c_str());
    }
    curl_multi_add_handle(multi_, easy_);
    ++traffic_.requests;
    ++traffic_.actions;
  }

  void Complete(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // Tested first, because the refused write would otherwise show up as a libcurl error.
    if (received_ > request_.maxBytes) return End("the answer is too long");
    if (result != CURLE_OK) return End(curl_easy_strerror(result));
    End(status / 100 == 2 ? "" : "status " + std::to_string(status));
  }

  void Deliver() {
    if (!owner_) Cancel();
    if (done_) return;
    // A limit of 0 is off. The idle limit counts from the last bytes, the first-byte limit only
    // while none have come. For a request that has already ended, End does nothing.
    if (IsOver(request_.timeout, started_) || IsOver(request_.idleTimeout, last_heard_) ||
        (received_ == 0 && IsOver(request_.firstByteTimeout, started_))) {
      End("timed out");
    }
    if (on_progress_ && std::exchange(reported_, progress_) != progress_) on_progress_(progress_);
    // The owner is tested again because the progress callback may have destroyed it. done_ is set
    // before the callback, so a Cancel from inside it changes nothing.
    if (easy_ || !owner_ || std::exchange(done_, true)) return;
    if (const Http::OnDone onDone = std::exchange(on_done_, {})) onDone(response_);
  }

 private:
  static bool IsOver(double limit, double since) { return limit > 0 && RealTime() - since >= limit; }

  void Refuse(std::string error) { response_.error = std::move(error); }

  bool OpenDraft() {
    std::error_code ignored;
    std::filesystem::create_directories(request_.file.parent_path(), ignored);
    // Written beside the target and renamed at the end, so an earlier file stays until the new one
    // is complete.
    draft_ = request_.file.string() + ".part";
    stream_.open(draft_, std::ios::binary | std::ios::trunc);
    return stream_.is_open();
  }

  bool Receive(std::string_view bytes) {
    last_heard_ = RealTime();
    received_ += bytes.size();
    if (received_ > request_.maxBytes) return false;
    curl_off_t length = 0;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // 250 of 1000 bytes give 0.25; without a known length the progress stays at 0 until the end.
    if (length > 0) progress_ = Clamp01(static_cast<float>(received_) / static_cast<float>(length));
    if (draft_.empty()) return response_.body.append(bytes), true;
    if (stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).good()) return true;
    response_.unwritten = true;
    return false;
  }

  void End(std::string error) {
    if (!easy_) return;
    // libcurl wants the handle taken off the multi handle before it is cleaned up.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(std::exchange(easy_, nullptr));
    --traffic_.requests;
    ++traffic_.actions;
    response_.error = std::move(error);
    if (!draft_.empty()) SettleDraft();
    if (response_.Ok()) progress_ = 1;
  }

  void SettleDraft() {
    // Closing flushes the last bytes and may fail, so the stream is tested only afterwards.
    stream_.close();
    std::error_code failure;
    if (response_.Ok() && stream_.good()) std::filesystem::rename(draft_, request_.file, failure);
    if (response_.Ok() && (failure || !stream_.good())) {
      response_.error = "the file cannot be written";
      response_.unwritten = true;
    }
    // After a successful rename there is nothing left to remove; otherwise this discards the
    // partial file.
    std::filesystem::remove(draft_, failure);
  }

  Traffic& traffic_;
  Ref<Object> owner_;
  HttpRequest request_;
  Http::OnDone on_done_;
  Http::OnProgress on_progress_;
  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::filesystem::path draft_;
  std::ofstream stream_;
  HttpResponse response_;
  std::uint64_t received_ = 0;
  double started_ = RealTime();
  double last_heard_ = started_;
  float progress_ = 0;
  float reported_ = 0;
  bool done_ = false;
};

class CurlHttp final : public Http, public Object {
 public:
  CurlHttp() {
    traffic_.pump.Connect(this, &CurlHttp::Pump);
    World::Current().On(Phase::Network).Connect(this, &CurlHttp::Deliver);
  }
  ~CurlHttp() override {
    // Cancelling takes every easy handle off before the multi handle is destroyed.
    for (const auto& transfer : transfers_) transfer->Cancel();
    curl_multi_cleanup(multi_);
  }

  std::shared_ptr<HttpCall> Send(Object& owner, HttpRequest request, OnDone onDone, OnProgress onProgress) override {
    auto transfer =
        std::make_shared<Transfer>(traffic_, owner, std::move(request), std::move(onDone), std::move(onProgress));
    transfer->Begin(multi_);
    return transfers_.emplace_back(std::move(transfer));
  }

 private:
  void Pump() {
    if (traffic_.requests == 0) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      Transfer* transfer = nullptr;
      // Read before Complete, which frees the easy handle and with it the message.
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (message->msg == CURLMSG_DONE) transfer->Complete(message->data.result);
    }
  }

  // In the order of sending, whichever answer came first, so that a run can be repeated.
  void Deliver() {
    Pump();
    // A callback may send another request and so grow the vector; the fixed count leaves that one
    // for the next round.
    for (std::size_t i = 0, count = transfers_.size(); i < count; ++i) {
      Guard("An HTTP callback", [transfer = transfers_[i]] { transfer->Deliver(); });
    }
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->Done(); });
  }

  Traffic& traffic_ = Service<Traffic>();
  CURLM* multi_ = curl_multi_init();
  std::vector<std::shared_ptr<Transfer>> transfers_;
};

}  // namespace

std::unique_ptr<Http> MakeCurlHttp() { return std::make_unique<CurlHttp>(); }

}  // namespace ZUVI
