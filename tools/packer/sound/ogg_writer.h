// Compresses synthesised sound, which keeps a game's bundle a tenth of the size it would have with plain samples.
#pragma once

#include <string>

#include "tools/packer/sound/signal_chain.h"

namespace ZUVI::tools {

/// The bytes of an Ogg Vorbis file.
std::string EncodeOgg(const Samples& samples);

}  // namespace ZUVI::tools
