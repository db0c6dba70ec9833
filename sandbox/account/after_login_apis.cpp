// What the after-login fetch asks of the lobby's features, answered plainly so that a login completes; the features'
// own parts of the sandbox replace these answers with their own.
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {

class AfterLoginApis : public Feature {
 public:
  explicit AfterLoginApis(Sandbox& sandbox) : Feature(sandbox) {
    Portal& portal = Use<Portal>();
    const auto fallback = [&portal](const std::string& name, json::Value answer) {
      if (!portal.HasApi(name)) portal.Api(name, [answer](const ApiCall&) { return answer; });
    };
    fallback("GetOutsideChargeIcon", json::Object{{"Image", ""}, {"Checksum", ""}, {"Link", ""}});
  }
};

ZUVI_SANDBOX_FEATURE(AfterLoginApis);

}  // namespace ZUVI::sandbox
