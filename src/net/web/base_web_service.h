// The web service's session, and the forms that a signed call can take.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/text.h"
#include "net/web/web_call.h"
#include "net/wire/signature.h"

namespace ZUVI {

/// An argument of an API: a text, a number or a truth value.
struct WebValue {
  template <class T>
  WebValue(const T& value) : text(ToText(value)) {}
  std::string text;
};

/// An API's name, then its arguments.
using WebValues = std::vector<WebValue>;

class BaseWebService : public Object {
 public:
  static constexpr std::string_view APIDefaultFormat = "ApiName={0}";

  BaseWebService();

  /// Kept in memory only.
  std::string Token;
  /// The campaign that a deep link named; registrations carry it.
  std::string utm_source;
  bool isIPVietNam = false;
  int UserId() const { return user_id_; }
  void SetUserId(int id);
  const std::string& ServerCode() const { return server_code_; }
  void SetServerCode(std::string code);

  /// All of `values` are signed, whether `format` places them or not.
  WebCall CallAPI(std::string_view format, const WebValues& values, HttpFields headers = {});
  /// A plain GET of the service that tells the country of our address.
  WebCall CheckIPVietNam();
  WebCall UploadAvatarWebRequest(std::span<const std::uint8_t> image);

 protected:
  WebCall CallSigningOnly(std::string_view format, const WebValues& values, const WebValues& signedValues);
  WebCall CallSlotAPI(std::string_view format, const WebValues& values, bool signAppId);

 private:
  wire::Caller Caller() const;
  std::string createRequestLink(std::string_view format, const WebValues& values, const WebValues& signedValues) const;
  WebCall createAPI(std::string link, HttpFields headers = {});

  int user_id_ = 0;
  std::string server_code_;
};

}  // namespace ZUVI
