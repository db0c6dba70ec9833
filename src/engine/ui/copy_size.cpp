#include "engine/ui/copy_size.h"

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace ZUVI {

void CopySize::Read(const Markup& markup) {
  target = markup.String("copy-target");
  extra = markup.Float("copy-extra", 30);
}

Task CopySize::Fit() {
  // The target's height is known once the frame's layout has run; the width stays as it is.
  co_await EndOfFrame();
  const Ref<UiRect> source = node().Find<UiRect>(target);
  if (!source) co_return;
  node().Need<UiRect>().SetHeight(source->Size().y + extra);
  // The parent places its children again, around the new height.
  if (Node* parent = node().parent()) {
    if (UiRect* rect = parent->Peek<UiRect>()) rect->MarkDirty();
  }
}

ZUVI_SCRIPT(CopySize)

}  // namespace ZUVI
