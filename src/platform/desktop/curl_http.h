// HTTP on libcurl's multi interface, polled from the frame loop.
#pragma once

#include <memory>

#include "platform/http.h"

namespace ZUVI {

/// For the current world.
std::unique_ptr<Http> MakeCurlHttp();

}  // namespace ZUVI
