// The `$name` and `${expression}` insertions of content sources.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/format/xml.h"

namespace ZUVI {

/// The parameters, counters and named values that are visible at some point of a source.
using Scope = std::map<std::string, std::string, std::less<>>;

/// `text` with every insertion replaced. An unknown name or a malformed expression fails at `place`.
std::string Substitute(std::string_view text, const Scope& scope, const SourcePlace& place);

/// False for "", "0" and "false".
bool IsTrue(std::string_view value);

}  // namespace ZUVI
