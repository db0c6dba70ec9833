// The constants that the client shares with a portal's servers and with whoever produces its content.
#pragma once

#include <cstdint>
#include <string>

namespace ZUVI::wire {

/// The defaults suit the sandbox and the content packer. The client's settings replace them for a real portal.
struct Keys {
  Keys();

  std::string KeyWebService;          ///< 11 characters: scrambles the configuration answer.
  std::string KeyEncryptAssetBundle;  ///< 289 characters: scrambles content bundles and the slot configuration.
  std::string KeyEncryptMiniFile;     ///< 256 characters: scrambles fish-trace templates.
  std::int64_t SecrectKey = 0;        ///< Enters a connection's check code.

  // How the client identifies itself in a login by name.
  std::string TML_SN;
  std::string szCPUID;
  std::string szHardID;
  std::string szIDcardNo;
  std::int32_t gsqPs = 0;
};

}  // namespace ZUVI::wire
