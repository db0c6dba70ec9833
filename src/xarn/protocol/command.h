// The envelope of the extension channel: {"c": key, "p": parameters}.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace ZUVI::XARN {

struct XarnCommand {
  std::string c;
  json::Value p;  ///< Null for a command without a "p".
};
BOOST_DESCRIBE_STRUCT(XarnCommand, (), (c, p))

std::string WriteCommand(std::string_view key, json::Value parameters, json::Style style = {});
/// Where a game's request puts its "p": after "c" for most games, first for the games whose server reads the members
/// in that order.
enum class MemberOrder { CommandFirst, PayloadFirst };

/// A game's request: "c", then "p" (written even when null), then the keys of `extra` at the top level, which some
/// games repeat there from "p".
std::string WriteGameCommand(std::string_view key, json::Value parameters, const json::Object& extra,
                             json::Style style = {}, MemberOrder order = MemberOrder::CommandFirst);
/// A game's parameters, with their command id as the last key.
json::Value WithCommandId(json::Value parameters, int cmd);

/// The "p" of a whole extension body.
template <class Content>
std::optional<Content> ReadParameters(std::string_view body) {
  const auto command = json::Parse<XarnCommand>(body);
  return command ? json::FromValue<Content>(command->p) : std::nullopt;
}

}  // namespace ZUVI::XARN
