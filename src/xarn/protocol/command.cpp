/*
 * Builds the command envelope as a JSON object and serializes it. Keys are written in the order of
 * insertion, which is why the order of the steps matters here.
 */
#include "xarn/protocol/command.h"

namespace ZUVI::XARN {

std::string WriteCommand(std::string_view key, json::Value parameters, json::Style style) {
  json::Object command{{"c", key}};
  // Null leaves "p" out altogether, whereas WriteGameCommand writes it as null.
  if (!parameters.is_null()) command["p"] = std::move(parameters);
  return json::SerializeValue(command, style);
}

std::string WriteGameCommand(std::string_view key, json::Value parameters, const json::Object& extra, json::Style style,
                             MemberOrder order) {
  json::Object command = order == MemberOrder::PayloadFirst ? json::Object{{"p", std::move(parameters)}, {"c", key}}
                                                            : json::Object{{"c", key}, {"p", std::move(parameters)}};
  // A name already present, such as "c", has its value replaced; a new one goes to the end.
  for (const auto& [name, value] : extra) command[name] = value;
  return json::SerializeValue(command, style);
}

json::Value WithCommandId(json::Value parameters, int cmd) {
  // The parameters must already be an object, not null.
  parameters.as_object()["cmd"] = cmd;
  return parameters;
}

}  // namespace ZUVI::XARN
