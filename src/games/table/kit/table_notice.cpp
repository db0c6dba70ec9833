/*
 * Clones a notice from a template, fills in its text and lets it destroy itself when its time is
 * up.
 */
#include "games/table/kit/table_notice.h"

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"

namespace ZUVI::XARN::TABLE {

void TableNotice::Read(const Markup& markup) { seconds = markup.Float("seconds", static_cast<float>(kShowSeconds)); }

void TableNotice::SetInfoNotifi(const std::string& info) { SetText(node(), "Text", info); }

void TableNotice::OnStarted() {
  if (seconds > 0) node().DestroyAfter(seconds);
}

void ShowTableNotice(Node& root, const std::string& text, bool replace) {
  Node& area = root.At("NoticeArea");
  Node& notices = area.At("Notices");
  // The old notices go before the clone is added, since the clone becomes a child of the same node
  // and would be destroyed with them.
  if (replace) notices.DestroyChildren();
  Node& notice = area.At("NoticeTemplates/Notice").Clone(notices);
  notice.SetActive(true);
  notice.Need<TableNotice>().SetInfoNotifi(text);
}

ZUVI_SCRIPT(TableNotice)

}  // namespace ZUVI::XARN::TABLE
