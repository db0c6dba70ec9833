// The portal's mail: each player's messages, read or not, with a PIN code, a link or an HTML text.
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

#include <map>
#include <vector>

#include "sandbox/core/web_server.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

struct Mail {
  std::int64_t id;
  int type;          ///< 0 text, 1 web content
  int content;       ///< 0 text, 1 link, 2 HTML
  std::string text;  ///< A text that a command sent; `texts` or `page` are used when they are set.
  std::string pin;
  std::string date;
  bool read = false;
  bool toNobody = false;
  Texts texts{};
  const char* page = nullptr;  ///< A served page, linked in the reader's language.
};

constexpr Texts kWelcome{
    "Chào mừng bạn đến với đại dương! Đây là mã quà tặng khởi đầu dành cho bạn.",
    "Welcome to the ocean! Here is a starter gift code for you.", "欢迎来到海洋！这是送给你的新手礼包码。",
    "សូមស្វាគមន៍មកកាន់មហាសមុទ្រ! នេះជាលេខកូដអំណោយចាប់ផ្តើមសម្រាប់អ្នក។", "ยินดีต้อนรับสู่มหาสมุทร! นี่คือรหัสของขวัญเริ่มต้นสำหรับคุณ"};
constexpr Texts kGoldenTide{
    "<h2>Cuối tuần thủy triều vàng</h2><p>Mọi con cá vàng đều trả gấp đôi đến tối Chủ nhật.</p>",
    "<h2>Golden tide weekend</h2><p>Every golden fish pays double until Sunday night.</p>",
    "<h2>黄金潮汐周末</h2><p>周日晚上之前，每条金鱼都双倍奖励。</p>",
    "<h2>ចុងសប្តាហ៍ជំនោរមាស</h2><p>ត្រីមាសគ្រប់ក្បាលផ្តល់ទ្វេដង រហូតដល់យប់ថ្ងៃអាទិត្យ។</p>",
    "<h2>สุดสัปดาห์กระแสน้ำทองคำ</h2><p>ปลาทองทุกตัวจ่ายสองเท่าจนถึงคืนวันอาทิตย์</p>"};
// What the portal tells every player today; nothing of a history that a new player does not have.
constexpr Texts kNotes[] = {
    {"Súng Rồng hôm nay giảm giá 20%.", "The Dragon Cannon is 20% off today.", "神龙炮今天八折优惠。",
     "កាំភ្លើងនាគបញ្ចុះតម្លៃ 20% ថ្ងៃនេះ។", "ปืนใหญ่มังกรลดราคา 20% วันนี้"},
    {"Đấu trường mở cửa lúc 20:00 tối nay.", "The arena opens at 20:00 tonight.", "竞技场今晚20:00开放。",
     "សង្វៀនបើកនៅម៉ោង 20:00 យប់នេះ។", "สนามประลองเปิดเวลา 20:00 คืนนี้"},
};
constexpr Texts kMoving{"Tối nay máy chủ sẽ chuyển sang một máy nhanh hơn.",
                        "The server moves to a faster machine tonight.", "今晚服务器将迁移到一台更快的机器。",
                        "យប់នេះម៉ាស៊ីនមេនឹងផ្លាស់ទៅម៉ាស៊ីនលឿនជាងមុន។", "คืนนี้เซิร์ฟเวอร์จะย้ายไปยังเครื่องที่เร็วกว่า"};
constexpr Texts kEveryone{"Mọi người", "Everyone", "所有人", "គ្រប់គ្នា", "ทุกคน"};

class MailBox : public Feature {
 public:
  explicit MailBox(Sandbox& sandbox) : Feature(sandbox) {
    auto& portal = Use<Portal>();
    portal.Api("GetOfflineMessage", [this](const ApiCall& call) {
      if (call.Text("MessageType") != "-1" || call.Number("PageNumber") != 1 || call.Number("PageSize") != 100)
        Complain("web: GetOfflineMessage asks for type {} page {}", call.Text("MessageType"), call.Text("PageNumber"));
      json::Array list;
      int row = 0;
      for (const Mail& mail : Box(call.user)) list.push_back(Record(call, mail, ++row));
      return json::Object{{"TotalRows", row}, {"ListData", list}};
    });
    portal.Api("GetOfflineMessageDetails", [this](const ApiCall& call) {
      const std::int64_t id = std::stoll(call.Text("MessageId").empty() ? "0" : call.Text("MessageId"));
      for (Mail& mail : Box(call.user)) {
        if (mail.id != id) continue;
        mail.read = true;
        return Record(call, mail, 0);
      }
      throw ApiRefusal{"No such message"};
    });
    Command("mail send TEXT", "sends the current account a plain message", [this](Arguments& words) {
      auto& box = Box(Use<Accounts>().Current());
      box.insert(box.begin(), Mail{NextId(), 0, 0, words.Word(), "", DateAgo(0)});
    });
    Command("mail read", "how many messages of the current account have been read", [this] {
      const auto& box = Box(Use<Accounts>().Current());
      return static_cast<int>(std::ranges::count_if(box, [](const Mail& mail) { return mail.read; }));
    });
  }

 private:
  std::int64_t NextId() { return next_++; }

  /// "28/12/2026 09:00": the sandbox's wall clock, `minutesAgo` earlier.
  std::string DateAgo(int minutesAgo) const {
    const auto time = static_cast<std::time_t>(clock().UnixTime() - std::int64_t{minutesAgo} * 60);
    return fmt::format("{:%d/%m/%Y %H:%M}", fmt::gmtime(time));
  }

  /// A new player's box, all of it sent since he arrived: a welcome with a PIN code, a page of the portal, an HTML
  /// notice and the day's notes.
  std::vector<Mail>& Box(UserId user) {
    auto [found, added] = boxes_.try_emplace(user);
    if (!added) return found->second;
    auto& box = found->second;
    box.push_back({NextId(), 0, 0, "", "ZUVI-5K-WELCOME", DateAgo(0), false, false, kWelcome});
    box.push_back({NextId(), 1, 1, "", "", DateAgo(1), false, false, {}, "social/mail_news.html"});
    box.push_back({NextId(), 1, 2, "", "", DateAgo(2), false, false, kGoldenTide});
    int minutes = 3;
    for (const Texts& note : kNotes) box.push_back({NextId(), 0, 0, "", "", DateAgo(minutes++), false, false, note});
    // A broadcast that names no receiver: the client asks no detail for it.
    Mail broadcast{NextId(), 0, 0, "", "", DateAgo(minutes), false, false, kMoving};
    broadcast.toNobody = true;
    box.push_back(broadcast);
    return box;
  }

  json::Object Record(const ApiCall& call, const Mail& mail, int row) const {
    const UserId user = call.user;
    const Account account = Use<Accounts>().Get(user);
    return {{"RowNumber", row},
            {"MessageId", mail.id},
            {"SenderId", 0},
            {"SenderName", "ZUVI"},
            {"ReceiverId", mail.toNobody ? 0 : static_cast<std::int64_t>(user)},
            {"ReceiverName",
             mail.toNobody ? call.In(kEveryone) : (account.nickname.empty() ? account.name : account.nickname)},
            {"MessageType", mail.type},
            {"MessageContent", mail.page       ? Use<WebServer>().FileUrlIn(mail.page, call.Text("Lang"))
                               : mail.texts.en ? call.In(mail.texts)
                                               : mail.text},
            {"SendDate", mail.date},
            {"ReadDate", mail.read ? mail.date : ""},
            {"IsRead", mail.read},
            {"Status", 1},
            {"ParentId", 0},
            {"PinCode", mail.pin},
            {"TypeContent", mail.content}};
  }

  /// Past 32 bits, as the portal's ids are.
  std::int64_t next_ = 5'000'000'001;
  std::map<UserId, std::vector<Mail>> boxes_;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(MailBox);

}  // namespace ZUVI::sandbox
