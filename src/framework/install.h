// Connects the framework to a new world.
#pragma once

namespace ZUVI {

/// Gives the user interface its translator and its click sound, and starts the main-thread queue.
void InstallFramework();

}  // namespace ZUVI
