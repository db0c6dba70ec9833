#include "platform/http.h"

#include "base/text.h"

namespace ZUVI {

HttpRequest HttpRequest::Get(std::string url) { return {.url = std::move(url)}; }

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
  return {.url = std::move(url),
          .post = true,
          .body = std::move(body),
          .headers = {{"Content-Type", std::move(contentType)}}};
}

HttpRequest HttpRequest::Form(std::string url, const HttpFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    body += (body.empty() ? "" : "&") + PercentEncode(name) + "=" + PercentEncode(value);
  }
  return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::Download(std::string url, std::filesystem::path file) {
  constexpr std::uint64_t kLargestDownload = 512 << 20;
  return {.url = std::move(url), .file = std::move(file), .maxBytes = kLargestDownload};
}

}  // namespace ZUVI
