// Edits the language bundle that the sandbox serves, so that a journey can see the client's fall-back.
#pragma once

#include <string>
#include <string_view>

#include "base/random.h"

namespace ZUVI::sandbox {

/// The bundle's bytes with `key` taken out of each of its files of `language` ("VIETNAMESE"). Throws a CommandError
/// when no such file holds the key.
std::string WithoutText(const std::string& bundle, std::string_view key, std::string_view language);

/// The bundle's bytes with every language file's texts made as a hostile server's: values of wrong types, huge
/// texts, control bytes, files scrambled.
std::string HostileTexts(const std::string& bundle, Random& random);

}  // namespace ZUVI::sandbox
