// The first scene's note about the device's content: start-up fetches content itself, so the note stays empty.
#include "engine/content/script.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace ZUVI {

class DownloadObbManager : public Component {
  void OnStarted() override {
    noteForUser = node().Find<Text>("noteForUser");
    txtTextVersion = node().Find<Text>("txtTextVersion");
    Start(
        [this]() -> Task {
          if (noteForUser) noteForUser->SetText("");
          co_await NextFrame();
          co_await NextFrame();
        },
        "note");
  }

  Ref<Text> noteForUser;
  Ref<Text> txtTextVersion;
};

ZUVI_SCRIPT(DownloadObbManager)

}  // namespace ZUVI
