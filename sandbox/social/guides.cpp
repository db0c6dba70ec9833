// The help articles that the guides list, each a page of the sandbox's web server.
#include "sandbox/core/web_server.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

constexpr Texts kTitles[] = {
    {"Cách chơi Ocean Hunt", "How to play Ocean Hunt", "Ocean Hunt 玩法", "របៀបលេង Ocean Hunt", "วิธีเล่น Ocean Hunt"},
    {"Súng, đạn và giá của chúng", "Cannons, bullets and their costs", "炮台、子弹及其价格", "កាំភ្លើង គ្រាប់ និងតម្លៃរបស់វា",
     "ปืนใหญ่ กระสุน และราคา"},
    {"Boss và những gì chúng rơi ra", "Bosses and what they drop", "Boss 及其掉落", "Boss និងអ្វីដែលវាទម្លាក់",
     "บอสและของที่ดรอป"},
    {"Cấp VIP và phần thưởng", "VIP levels and their rewards", "VIP 等级与奖励", "កម្រិត VIP និងរង្វាន់",
     "ระดับ VIP และรางวัล"},
    {"Vòng quay hằng ngày và nhiệm vụ", "Daily wheel and missions", "每日转盘与任务", "កង់ប្រចាំថ្ងៃ និងបេសកកម្ម",
     "วงล้อรายวันและภารกิจ"},
    {"Bạn bè, hộp thư và mã quà tặng", "Friends, mail and gift codes", "好友、邮件与礼包码", "មិត្តភក្តិ សំបុត្រ និងលេខកូដអំណោយ",
     "เพื่อน จดหมาย และรหัสของขวัญ"},
    {"Game bài: luật chơi", "Card games: the rules", "纸牌游戏：规则", "ហ្គេមបៀ៖ ច្បាប់លេង", "เกมไพ่: กติกา"},
    {"Máy quay hũ: dòng thưởng và hũ", "Slot machines: lines and jackpots", "老虎机：赔付线与大奖",
     "ម៉ាស៊ីនស្លត៖ ខ្សែ និងជែកផត", "สล็อต: ไลน์และแจ็กพอต"},
    {"Giữ an toàn cho tài khoản", "Keeping your account safe", "保护你的账号安全", "ការរក្សាគណនីរបស់អ្នកឱ្យមានសុវត្ថិភាព",
     "รักษาบัญชีของคุณให้ปลอดภัย"},
    {"Mua xu", "Buying coins", "购买金币", "ការទិញកាក់", "การซื้อเหรียญ"},
    {"Sự kiện và bảng xếp hạng", "Events and leaderboards", "活动与排行榜", "ព្រឹត្តិការណ៍ និងតារាងចំណាត់ថ្នាក់",
     "กิจกรรมและกระดานอันดับ"},
    {"Hỏi và đáp", "Questions and answers", "问与答", "សំណួរ និងចម្លើយ", "ถามและตอบ"},
};

class Guides : public Feature {
 public:
  explicit Guides(Sandbox& sandbox) : Feature(sandbox) {
    Use<Portal>().Api("GetGuideInfos", [this](const ApiCall& call) {
      json::Array guides;
      for (int i = 0; i < count_ && i < static_cast<int>(std::size(kTitles)); ++i) {
        guides.push_back(json::Object{{"ArticleID", 100 + i},
                                      {"Title", call.In(kTitles[i])},
                                      {"IsOpenNewTab", 1},
                                      {"Link", Use<WebServer>().FileUrlIn("social/guide.html", call.Text("Lang")) +
                                                   "?id=" + std::to_string(100 + i)}});
      }
      return guides;
    });
    Command("guides count N", "how many guides there are, twelve at most (3)",
            [this](Arguments& words) { count_ = words.Int(); });
  }

 private:
  int count_ = 3;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Guides);

}  // namespace ZUVI::sandbox
