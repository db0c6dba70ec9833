// The request that `KeyAction::MiniPopup_Show` carries. For the usual ones see `ShowPopupOneBtn` and its kin.
#pragma once

#include <cstdint>
#include <string>

#include "base/guard.h"

namespace ZUVI {

enum class TypeMiniPopup : std::int32_t { Waiting = 0, OneButton = 1, TwoButton = 2, NoButton = 3 };

struct DataMiniPopup {
  static constexpr char kWaitingId[] = "w";
  static constexpr char kNoButtonId[] = "nobtn";

  std::string id{};     ///< Empty for a fresh one.
  std::string title{};  ///< The title and the two labels are texts, not keys; empty for the usual ones.
  std::string message{};
  std::string keyButton_1{};
  std::string keyButton_2{};
  Action OnTapAnyWhere{};
  Action OnTapKey_1{};  ///< Without a callback a button closes the popup.
  Action OnTapKey_2{};
  Action OnTimeout{};  ///< Only the waiting popup times out.
  TypeMiniPopup typePopup = TypeMiniPopup::Waiting;
};

}  // namespace ZUVI
