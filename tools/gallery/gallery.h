// The Gallery scene: every piece of the theme and each engine feature, in all five scripts. The shipped client cannot
// reach it; the journey driver (`scene Gallery`) and zuvi-gallery can.
#pragma once

#include <filesystem>

namespace ZUVI {

inline constexpr const char* kGalleryScene = "Gallery";

/// In the current world: opens the Gallery's bundle from the packed content, and has the scene move once it loads.
void InstallGallery(const std::filesystem::path& content);

}  // namespace ZUVI
