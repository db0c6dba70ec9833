/*
 * Reads a language key from the markup and, at the start, writes its translation into the node's
 * text.
 */
#include "games/table/taixiu/taixiu_captions.h"

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"

namespace ZUVI::XARN::TaiXiu {

void TaiXiuSingleKeyLanguage::Read(const Markup& markup) { keyName = markup.String("caption-key"); }

void TaiXiuSingleKeyLanguage::OnStarted() {
  // A node without a Text is left as it is.
  if (Text* label = node().Peek<Text>()) label->SetText(Tr(keyName) + ": ");
}

ZUVI_SCRIPT(TaiXiuSingleKeyLanguage)

}  // namespace ZUVI::XARN::TaiXiu
