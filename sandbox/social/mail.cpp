// The portal's mail: each player's messages, read or not, with a PIN code, a link or an HTML text.
#include <fmt/format.h>

#include <map>
#include <vector>

#include "sandbox/core/web_server.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

struct Mail {
  std::int64_t id;
  int type;     ///< 0 text, 1 web content
  int content;  ///< 0 text, 1 link, 2 HTML
  std::string text;
  std::string pin;
  std::string date;
  bool read = false;
  bool toNobody = false;
};

class MailBox : public Feature {
 public:
  explicit MailBox(Sandbox& sandbox) : Feature(sandbox) {
    auto& portal = Use<Portal>();
    portal.Api("GetOfflineMessage", [this](const ApiCall& call) {
      if (call.Text("MessageType") != "-1" || call.Number("PageNumber") != 1 || call.Number("PageSize") != 100)
        Complain("web: GetOfflineMessage asks for type {} page {}", call.Text("MessageType"), call.Text("PageNumber"));
      json::Array list;
      int row = 0;
      for (const Mail& mail : Box(call.user)) list.push_back(Record(call.user, mail, ++row));
      return json::Object{{"TotalRows", row}, {"ListData", list}};
    });
    portal.Api("GetOfflineMessageDetails", [this](const ApiCall& call) {
      const std::int64_t id = std::stoll(call.Text("MessageId").empty() ? "0" : call.Text("MessageId"));
      for (Mail& mail : Box(call.user)) {
        if (mail.id != id) continue;
        mail.read = true;
        return Record(call.user, mail, 0);
      }
      throw ApiRefusal{"No such message"};
    });
    Command("mail send TEXT", "sends the current account a plain message", [this](Arguments& words) {
      auto& box = Box(Use<Accounts>().Current());
      box.insert(box.begin(), Mail{NextId(), 0, 0, words.Word(), "", "28/06/2026 09:00"});
    });
    Command("mail read", "how many messages of the current account have been read", [this] {
      const auto& box = Box(Use<Accounts>().Current());
      return static_cast<int>(std::ranges::count_if(box, [](const Mail& mail) { return mail.read; }));
    });
  }

 private:
  std::int64_t NextId() { return next_++; }

  /// A new player's box: a welcome, a gift with a PIN code, a page of the portal and an HTML notice among others.
  std::vector<Mail>& Box(UserId user) {
    auto [found, added] = boxes_.try_emplace(user);
    if (!added) return found->second;
    auto& box = found->second;
    const std::string page = Use<WebServer>().FileUrl("social/mail_news.html");
    box.push_back({NextId(), 0, 0, "Welcome to the ocean! Here is a starter gift code for you.", "ZUVI-5K-WELCOME",
                   "28/06/2026 08:15"});
    box.push_back({NextId(), 1, 1, page, "", "27/06/2026 19:40"});
    box.push_back({NextId(), 1, 2,
                   "<h2>Golden tide weekend</h2><p>Every golden fish pays double until Sunday night.</p>", "",
                   "27/06/2026 10:02"});
    const char* kNotes[] = {"Your weekly rank: 12th in the Coral Sea.",   "Mai sent you 2,000 coins.",
                            "The Dragon Cannon is 20% off today.",        "Your VIP points grew by 60.",
                            "Bao accepted your friend request.",          "The arena opens at 20:00 tonight.",
                            "Thank you for playing: a gift of 500 coins."};
    int day = 26;
    for (const char* note : kNotes) {
      Mail mail{NextId(), 0, 0, note, "", fmt::format("{:02}/06/2026 {:02}:30", day, 8 + day % 10)};
      mail.read = day % 3 == 0;
      box.push_back(mail);
      --day;
    }
    // A broadcast that names no receiver: the client asks no detail for it.
    Mail broadcast{NextId(), 0, 0, "The server moves to a faster machine tonight.", "", "15/06/2026 12:00"};
    broadcast.toNobody = true;
    box.push_back(broadcast);
    return box;
  }

  json::Object Record(UserId user, const Mail& mail, int row) const {
    const Account account = Use<Accounts>().Get(user);
    return {{"RowNumber", row},
            {"MessageId", mail.id},
            {"SenderId", 0},
            {"SenderName", "ZUVI"},
            {"ReceiverId", mail.toNobody ? 0 : static_cast<std::int64_t>(user)},
            {"ReceiverName", mail.toNobody ? "Everyone" : (account.nickname.empty() ? account.name : account.nickname)},
            {"MessageType", mail.type},
            {"MessageContent", mail.text},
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
