/*
 * Adds up the bytes of a name to choose one of a fixed set of faces, then gives its address if the
 * content holds the picture.
 */
#include "sandbox/account/player_faces.h"

#include <fmt/format.h>

#include <numeric>

namespace ZUVI::sandbox {
namespace {

/// content/sandbox/social/avatars.svg
constexpr std::string_view kFaces[] = {"face", "mai", "bao", "linh", "tuan", "sokha"};

}  // namespace

std::string PlayerFace(const WebServer& web, std::string_view name) {
  // "ab" gives 97 + 98 = 195, and 195 % 6 = 3 picks "linh".
  const unsigned sum = std::accumulate(name.begin(), name.end(), 0u,
                                       [](unsigned total, char c) { return total + static_cast<unsigned char>(c); });
  const std::string file = fmt::format("social/{}.png", kFaces[sum % std::size(kFaces)]);
  return web.ReadFile(file) ? web.FileUrl(file) : "";
}

}  // namespace ZUVI::sandbox
