#include "games/slots/zuvizov/zuvizov_feeds.h"

#include "base/text.h"
#include "engine/content/script.h"
#include "engine/render/text_block.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/money_text.h"
#include "games/slots/zuvizov/zuvizov_game.h"
#include "games/slots/zuvizov/zuvizov_gui_manager.h"
#include "games/slots/zuvizov/zuvizov_slot_handle_message.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

constexpr double kHonourDelay = 7;
constexpr std::size_t kMostSpecial = 11;
constexpr std::size_t kMostNormal = 21;
constexpr std::size_t kMostChat = 51;
constexpr float kBroadcastSpeed = 110;  ///< Pixels a second.

const char* HonourKey(int kind) {
  switch (kind) {
    case SLOTS::HonourKind::kMiniGame: return "key_slot_ZuvIzov_VinhDanhMiniGame";
    case SLOTS::HonourKind::kFreeSpin: return "key_slot_ZuvIzov_VinhDanhFreeSpin";
    case SLOTS::HonourKind::kNormal: return "key_slot_ZuvIzov_VinhDanhWinNomal";
    case SLOTS::HonourKind::kMedium: return "key_slot_ZuvIzov_VinhDanhWinMedium";
    case SLOTS::HonourKind::kLarge: return "key_slot_ZuvIzov_VinhDanhWinLarge";
    default: return nullptr;
  }
}

}  // namespace

void ZuvIzovFeeds::OnInstanceCreated() {
  BindTap(node(), "OnSendChat", this, [this] {
    InputField& input = node().At<InputField>("Feed/Chat/Input");
    const std::string text(Trim(input.GetText()));
    if (text.empty()) return;
    ZuvIzovSlotHandleMessage::instance()->session().SendChat(text);
    input.SetText("");
  });
  BindTap(node(), "OnFeedTab", this, [this](Node& sender) {
    const bool chat = sender.name() == "ChatTab";
    SetVisible(node(), "Feed/Honour", !chat);
    SetVisible(node(), "Feed/Chat", chat);
  });
  SetVisible(node(), "Broadcast", false);
}

void ZuvIzovFeeds::OnReceivedVinhDanh(const ZuvIzovVinhDanhResultContent& record) {
  const char* key = HonourKey(record.typ);
  if (!key) return;
  // Names and effects come from other players: they are shown as written, never as markup.
  std::string text = Tr(key, EscapeTags(record.teff), "<color=#ffd75e>" + EscapeTags(record.un) + "</color>",
                        GAMES::FormatMoney(record.wcoin * ZuvIzovGame::FLAG_RATE_X10), record.fs);
  std::ranges::replace(text, '\0', ' ');
  const bool special = record.typ <= SLOTS::HonourKind::kFreeSpin;
  After(kHonourDelay, [this, special, text] {
    AddRow(special ? "Feed/Honour/Special" : "Feed/Honour/Normal", text, special ? kMostSpecial : kMostNormal);
  });
}

void ZuvIzovFeeds::OnReceivedPublicMessage(const std::string& username, const std::string& msg) {
  AddRow("Feed/Chat/Lines", "<color=#ffd75e>" + EscapeTags(username) + ": </color>" + EscapeTags(msg), kMostChat);
}

void ZuvIzovFeeds::AddRow(const std::string& list, const std::string& text, std::size_t most) {
  Node& content = node().At(list);
  std::vector<Ref<Node>> rows;
  for (const Ref<Node>& child : content.ChildList()) {
    if (child->name() != "_row" && !child->IsDoomed()) rows.push_back(child);
  }
  if (rows.size() >= most) rows.front()->Destroy();
  Node& row = content.At("_row").Clone(content);
  row.SetName("Row");
  row.SetActive(true);
  SetText(row, "Text", text);
}

void ZuvIzovFeeds::AddInfomation(const std::string& info) {
  textInfo.push_back(info);
  if (!keyCheckShow) ShowBroadcast();
}

void ZuvIzovFeeds::ShowBroadcast() {
  if (textInfo.empty()) {
    keyCheckShow = false;
    return SetVisible(node(), "Broadcast", false);
  }
  keyCheckShow = true;
  Node& strip = node().At("Broadcast");
  strip.SetActive(true);
  Node& text = strip.At("Window/Text");
  SetText(text, "", EscapeTags(textInfo.front()));
  LayoutNow(strip);
  const float window = strip.At<UiRect>("Window").Size().x;
  const float width = TextAt(text, "").PreferredSize().x;
  text.SetX(window / 2 + width / 2);
  MoveXTo(text, -window / 2 - width / 2, (window + width) / kBroadcastSpeed).Eased(Ease::Linear).OnComplete([this] {
    textInfo.pop_front();
    ShowBroadcast();
  });
}

ZUVI_SCRIPT(ZuvIzovFeeds)

}  // namespace ZUVI::XARN::ZUVIZOV
