// VarOzi's message popup, on the game's own popup style.
#include <gtest/gtest.h>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "games/cards/varozi/var_ozi_room_profile.h"
#include "games/common/popup_layer.h"
#include "tests/support/logged_errors.h"
#include "tests/support/packed_content.h"

namespace ZUVI {
namespace {

// A message that is on show already is not shown again, and it drops in anew for another text or once closed.
TEST(VarOziPopups, AMessageRefusesTheTextOnShow) {
  struct OnePopup {
    LoggedErrors errors;
    PackedContent content{{{"a/a.xml", R"(<content><prefab name="Layer" script="GamePopupLayer"><panel name="_dim"/>
        <panel name="Error"><panel name="_box"><text name="_text"/></panel></panel></prefab></content>)"}}};
    World world;
    GAMES::GamePopupLayer& Layer() {
      OpenContent(content.options.output);
      return Service<Resources>().Get<Prefab>("Layer")->Instantiate(world.scene()).Need<GAMES::GamePopupLayer>();
    }
  } made;
  GAMES::GamePopupLayer& layer = made.Layer();
  layer.SetStyle(XARN::VAROZI::VarOziRoomProfile().popups);
  EXPECT_NE(layer.Show("Error", "lost"), nullptr);
  made.world.Run(1);
  EXPECT_EQ(layer.Show("Error", "lost"), nullptr);
  EXPECT_FLOAT_EQ(layer.node().At("Error/_box").position().y, 0);
  EXPECT_NE(layer.Show("Error", "refused"), nullptr);
  made.world.Run(1);
  layer.Close();
  made.world.Run(1);
  EXPECT_NE(layer.Show("Error", "refused"), nullptr);
}

}  // namespace
}  // namespace ZUVI
