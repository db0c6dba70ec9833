// The portal's gift codes: each is good once, for whoever types it first with the captcha of their device.
#include <map>
#include <set>

#include "base/coin_text.h"
#include "sandbox/account/captchas.h"
#include "sandbox/core/wallet.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

class GiftCodes : public Feature {
 public:
  explicit GiftCodes(Sandbox& sandbox) : Feature(sandbox) {
    Use<Portal>().Api("EventsGiftCode", [this](const ApiCall& call) { return Redeem(call); });
    Command("giftcode add CODE COINS", "a code that pays COINS once", [this](Arguments& words) {
      const std::string code = words.Word();
      codes_[code] = words.Int();
    });
  }

 private:
  json::Value Redeem(const ApiCall& call) {
    const std::string code = call.Text("Code");
    // Every outcome reaches the player as the answer's message.
    if (!Use<Captchas>().Take(call.device, call.Text("Captcha")))
      throw ApiRefusal{"The captcha is wrong. Please try again."};
    const auto found = codes_.find(code);
    if (found == codes_.end()) throw ApiRefusal{"This gift code does not exist."};
    if (!used_.insert(code).second) throw ApiRefusal{"This gift code has already been used."};
    Use<Wallet>().Credit(call.user, found->second, "gift code");
    call.successMessage = call.Say("The gift code brought you {0} coins!", {GroupDigits(found->second)});
    return nullptr;
  }

  std::map<std::string, std::int64_t> codes_{{"ZUVI2026", 50'000}, {"OCEAN", 20'000}};
  std::set<std::string> used_;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(GiftCodes);

}  // namespace ZUVI::sandbox
