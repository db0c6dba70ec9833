// The resolution that the game renders at, chosen by the player, and the switch for decorative effects. The native
// size is taken once a process, before any change of resolution.
#pragma once

#include <cstdint>
#include <vector>

#include "base/object.h"

namespace ZUVI {

enum class TypeScreenSupport : std::int32_t { HD_Customs = 0, FuldHD_Custom = 1, FullHD_Plus = 2 };

struct GraphicConfig {
  TypeScreenSupport CurentResolution() const { return _currentResolution; }
  void SetCurentResolution(TypeScreenSupport level) { _currentResolution = level; }

  TypeScreenSupport _currentResolution = TypeScreenSupport::HD_Customs;
  bool isOnEffect = true;
};

/// A service, kept for the process.
class ResolutionSettting : public Object {
 public:
  static constexpr char kLevelKey[] = "resu";
  static constexpr char kEffectKey[] = "eff";

  static ResolutionSettting& Instance();

  /// A new configuration from the store; the native size only the first time.
  void Init();
  /// Caps the height at 720 lines for level 0, 1080 for 1, and keeps the aspect ratio; stores the level.
  void SetResolution(int level);
  static std::vector<TypeScreenSupport> GetlistSupport() {
    return {TypeScreenSupport::HD_Customs, TypeScreenSupport::FuldHD_Custom};
  }

  std::int32_t originWidth = 0;
  std::int32_t originHeight = 0;
  std::int32_t modifiedWidth = 0;
  std::int32_t modifiedHeight = 0;
  GraphicConfig config;
};

}  // namespace ZUVI
