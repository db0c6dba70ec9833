// What a hostile server sends in place of its answers: the right shape with wrong types, absurd numbers, huge and
// unreadable texts, bodies scrambled or cut short, and bytes of no shape at all. Drawn from a seed, so that a fault
// that turns up can be played again.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/random.h"

namespace ZUVI::sandbox {

/// `json` with some of its values replaced by others of a wrong type, negative, absurd or huge numbers (counts and
/// amounts of 2^31, 1e11 and 2^63 - 1), lists of 20,000 items, texts of 100,000 characters or control bytes; a text
/// that is no JSON comes back scrambled.
std::string HostileJson(std::string_view json, Random& random);

/// A text of `characters` characters, one sentence over and over: a server's error longer than any screen.
std::string LongText(std::size_t characters);

/// A message of a link spoilt after its first `header` bytes, which stay: its JSON body made hostile, a field of its
/// record made a huge count or amount, its bytes scrambled, or the message cut short; now and then bytes of no shape
/// instead.
std::string HostileMessage(std::string_view message, std::size_t header, Random& random);

}  // namespace ZUVI::sandbox
