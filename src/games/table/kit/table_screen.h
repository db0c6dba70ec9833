// The screen of a table game: either landscape, never portrait, and kept from sleeping while the table is open.
#pragma once

#include "engine/scene/component.h"

namespace ZUVI::XARN::TABLE {

class TableScreen : public Component {
 protected:
  void OnCreated() override;
  void OnStarted() override;
};

}  // namespace ZUVI::XARN::TABLE
