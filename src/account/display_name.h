// The display name that quick play and the social login send, made from a device's or a profile's name.
#pragma once

#include <string>
#include <string_view>

namespace ZUVI {

/// Without blanks, cut to 20 characters, then only ASCII letters, digits, "!@#" and the signs between Z and a.
/// `social` first turns marked Vietnamese lower-case vowels into their base letters.
std::string CleanDisplayName(std::string_view name, bool social);

/// The text in lower case, with marked Vietnamese vowels and "đ" as their base letters: for searching by name.
std::string FoldForSearch(std::string_view text);

}  // namespace ZUVI
