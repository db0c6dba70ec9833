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
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) pairs.push_back(PercentEncode(name) + '=' + PercentEncode(value));
  return Post(std::move(url), Join(pairs, "&"), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::Download(std::string url, std::filesystem::path file) {
  return {.url = std::move(url), .file = std::move(file)};
}

}  // namespace ZUVI
