#include "net/wire/keys.h"

#include "base/digest.h"

namespace ZUVI::wire {
namespace {

/// Letters and digits that follow from `name`, and are no secret.
std::string Placeholder(const std::string& name, std::size_t length) {
  std::string text;
  while (text.size() < length) text += MD5Hex(name + text);
  return text.substr(0, length);
}

}  // namespace

Keys::Keys()
    : KeyWebService(Placeholder("configuration", 11)),
      KeyEncryptAssetBundle(Placeholder("bundle", 289)),
      KeyEncryptMiniFile(Placeholder("template", 256)),
      SecrectKey(0x5A55'5649'0000'0001),
      TML_SN(Placeholder("identity", 121)),
      szCPUID("100000001"),
      szHardID("1000002"),
      szIDcardNo("100000003"),
      gsqPs(1004) {}

}  // namespace ZUVI::wire
