#include "sandbox/commerce/articles.h"

#include <fmt/format.h>

namespace ZUVI::sandbox {
namespace {

struct Article {
  Texts title;
  Texts text;  ///< Its paragraphs, one to a line.
};

constexpr Article kArticles[] = {
    {{"Lễ hội Đại dương", "Ocean Festival", "海洋节", "ពិធីបុណ្យមហាសមុទ្រ", "เทศกาลมหาสมุทร"},
     {"Hãy bắt rùa vàng trước khi thủy triều đổi: mỗi con rùa bắt được trong tuần này mang về một rương ngọc trai.\n"
      "Ba thợ săn giỏi nhất tuần chia nhau giải độc đắc của lễ hội.",
      "Catch the golden turtle before the tide turns: every turtle caught this week brings a chest of pearls.\n"
      "The three best hunters of the week share the festival's jackpot.",
      "趁潮水转向之前捕获金龟：本周每捕获一只金龟，都能得到一箱珍珠。\n本周最强的三位猎手将平分节日大奖。",
      "ចាប់អណ្តើកមាសមុនពេលជំនោរប្រែប្រួល៖ អណ្តើកនីមួយៗដែលចាប់បានក្នុងសប្តាហ៍នេះនាំមកនូវហិបគុជមួយ។\n"
      "អ្នកប្រមាញ់ពូកែបំផុតទាំងបីនៃសប្តាហ៍នឹងចែករំលែករង្វាន់ធំនៃពិធីបុណ្យ។",
      "จับเต่าทองก่อนน้ำจะเปลี่ยนทิศ: เต่าทุกตัวที่จับได้ในสัปดาห์นี้มอบหีบไข่มุกหนึ่งใบ\n"
      "นักล่าที่เก่งที่สุดสามคนของสัปดาห์จะแบ่งแจ็กพอตของเทศกาล"}},
    {{"Tuần lễ Rùa Vàng", "Golden Turtle Week", "金龟周", "សប្តាហ៍អណ្តើកមាស", "สัปดาห์เต่าทอง"},
     {"Tuần này rùa vàng bơi trong mọi phòng.\nMỗi con bạn bắt được trả gấp năm lần phần thưởng thường lệ.",
      "The golden turtle swims in every room this week.\nEach one you catch pays five times its usual prize.",
      "本周金龟会出现在每个房间。\n每捕获一只，奖励是平时的五倍。",
      "សប្តាហ៍នេះ អណ្តើកមាសហែលនៅគ្រប់បន្ទប់។\nអណ្តើកនីមួយៗដែលអ្នកចាប់បាន ផ្តល់រង្វាន់ប្រាំដងនៃធម្មតា។",
      "สัปดาห์นี้เต่าทองว่ายอยู่ในทุกห้อง\nทุกตัวที่คุณจับได้จ่ายรางวัลห้าเท่าของปกติ"}},
    {{"Cuối tuần Ngọc Trai Đôi", "Double Pearls Weekend", "双倍珍珠周末", "ចុងសប្តាហ៍គុជទ្វេដង", "สุดสัปดาห์ไข่มุกคู่"},
     {"Từ sáng thứ Bảy đến tối Chủ nhật, mỗi viên ngọc trai bạn thắng được tính gấp đôi.",
      "From Saturday morning to Sunday night, every pearl you win counts twice.",
      "从周六早上到周日晚上，你赢得的每颗珍珠都算两颗。", "ចាប់ពីព្រឹកថ្ងៃសៅរ៍ដល់យប់ថ្ងៃអាទិត្យ គុជនីមួយៗដែលអ្នកឈ្នះត្រូវរាប់ទ្វេដង។",
      "ตั้งแต่เช้าวันเสาร์ถึงคืนวันอาทิตย์ ไข่มุกทุกเม็ดที่คุณชนะนับเป็นสองเท่า"}},
    {{"Săn Boss Rồng", "Dragon Boss Hunt", "猎杀龙王", "ការប្រមាញ់ Boss នាគ", "ล่าบอสมังกร"},
     {"Rồng biển trỗi dậy vào mỗi giờ đúng.\nHãy mang theo khẩu súng mạnh: thợ săn bắn phát cuối cùng sẽ lấy kho báu "
      "của nó.",
      "The sea dragon rises every hour on the hour.\n"
      "Bring a strong cannon: the hunter who lands the last shot takes its treasure.",
      "海龙每逢整点现身。\n带上强力的炮台：打出最后一击的猎手将夺得它的宝藏。",
      "នាគសមុទ្រលេចឡើងរៀងរាល់ម៉ោងគត់។\nយកកាំភ្លើងខ្លាំងមកជាមួយ៖ អ្នកប្រមាញ់ដែលបាញ់គ្រាប់ចុងក្រោយនឹងយកកំណប់របស់វា។",
      "มังกรทะเลปรากฏตัวทุกต้นชั่วโมง\nเตรียมปืนใหญ่ที่แรงไว้ให้ดี นักล่าที่ยิงนัดสุดท้ายจะได้สมบัติของมัน"}},
    {{"Súng mới: Bão Tố", "New Cannon: Storm", "新炮台：风暴", "កាំភ្លើងថ្មី៖ ព្យុះ", "ปืนใหญ่ใหม่: พายุ"},
     {"Súng Bão Tố đã có trong cửa hàng.\nTia sét chạy dọc nòng súng, và mỗi phát bắn trúng hai lần.",
      "The Storm Cannon is in the shop.\nLightning runs along its barrel, and each shot strikes twice.",
      "风暴炮已在商店上架。\n闪电沿着炮管奔流，每一发都会击中两次。",
      "កាំភ្លើងព្យុះមាននៅក្នុងហាងហើយ។\nផ្លេកបន្ទោររត់តាមបំពង់កាំភ្លើង ហើយគ្រាប់នីមួយៗវាយត្រូវពីរដង។",
      "ปืนใหญ่พายุมีขายในร้านค้าแล้ว\nสายฟ้าวิ่งไปตามลำกล้อง และทุกนัดโจมตีสองครั้ง"}},
    {{"Những ngày Vòng Quay May Mắn", "Lucky Wheel Days", "幸运转盘日", "ថ្ងៃកង់សំណាង", "วันวงล้อนำโชค"},
     {"Quay vòng quay hằng ngày mỗi ngày trong tuần này: lượt quay thứ bảy liên tiếp được nhân đôi.",
      "Spin the daily wheel each day this week: the seventh spin in a row is worth double.",
      "本周每天都来转每日转盘：连续第七次转动奖励翻倍。",
      "បង្វិលកង់ប្រចាំថ្ងៃរៀងរាល់ថ្ងៃក្នុងសប្តាហ៍នេះ៖ ការបង្វិលលើកទីប្រាំពីរជាប់ៗគ្នាមានតម្លៃទ្វេដង។",
      "หมุนวงล้อรายวันทุกวันในสัปดาห์นี้ การหมุนครั้งที่เจ็ดติดต่อกันได้รางวัลสองเท่า"}},
    {{"Tháng VIP", "VIP Month", "VIP月", "ខែ VIP", "เดือน VIP"},
     {"Mỗi lần mua trong tháng này mang về gấp đôi điểm VIP.\nLên cấp mới là có quà chờ bạn trong hộp thư.",
      "Every purchase this month brings twice the VIP points.\nReach a new level and a gift waits in your mail.",
      "本月每次购买都可获得双倍VIP积分。\n升到新等级，邮箱里就有礼物等着你。",
      "ការទិញនីមួយៗក្នុងខែនេះផ្តល់ពិន្ទុ VIP ទ្វេដង។\nឡើងកម្រិតថ្មី ហើយមានអំណោយរង់ចាំក្នុងប្រអប់សំបុត្ររបស់អ្នក។",
      "ทุกการซื้อในเดือนนี้ได้คะแนน VIP สองเท่า\nขึ้นระดับใหม่แล้วจะมีของขวัญรออยู่ในกล่องจดหมาย"}},
    {{"Cúp Cao Thủ Bài", "Card Masters Cup", "纸牌大师杯", "ពានរង្វាន់មេបៀ", "ถ้วยเซียนไพ่"},
     {"Thắng nhiều ván Tiến Lên nhất tuần này để leo bảng xếp hạng của cúp.\nMười người đứng đầu chia nhau mười triệu "
      "xu.",
      "Win the most hands of Tien Len this week and climb the cup's leaderboard.\n"
      "The top ten share ten million coins.",
      "本周在 Tien Len 中赢得最多局，登上杯赛排行榜。\n前十名平分一千万金币。",
      "ឈ្នះដៃ Tien Len ច្រើនជាងគេក្នុងសប្តាហ៍នេះ ហើយឡើងតារាងចំណាត់ថ្នាក់នៃពានរង្វាន់។\n"
      "អ្នកឈរលំដាប់ដប់ដំបូងចែកគ្នាកាក់ដប់លាន។",
      "ชนะ Tien Len ให้มากที่สุดในสัปดาห์นี้เพื่อไต่อันดับของถ้วย\nสิบอันดับแรกแบ่งเหรียญสิบล้าน"}},
    {{"Marathon Tài Xỉu", "Big or Small Marathon", "大小马拉松", "ម៉ារ៉ាតុងធំ ឬតូច", "มาราธอนสูง-ต่ำ"},
     {"Chơi Tài Xỉu mỗi ngày: mỗi ván bạn chơi thêm một vé vào lượt quay thưởng Chủ nhật.",
      "Play Tai Xiu every day: each round you play adds a ticket to Sunday's draw.",
      "每天都来玩骰宝大小：你每玩一局，就多一张周日抽奖券。",
      "លេងតៃស៊ីវរៀងរាល់ថ្ងៃ៖ វគ្គនីមួយៗដែលអ្នកលេងបន្ថែមសំបុត្រមួយសម្រាប់ការចាប់រង្វាន់ថ្ងៃអាទិត្យ។",
      "เล่นไท่ซิวทุกวัน ทุกรอบที่คุณเล่นเพิ่มตั๋วหนึ่งใบสำหรับการจับรางวัลวันอาทิตย์"}},
    {{"Xu Mùa Xuân", "Spring Coins", "春季金币", "កាក់រដូវផ្ការីក", "เหรียญฤดูใบไม้ผลิ"},
     {"Đăng nhập mỗi ngày trong mùa xuân để nhận một túi xu lớn dần theo từng ngày.",
      "Log in each day of spring to collect a purse of coins that grows day by day.",
      "春季每天登录，领取一袋逐日增多的金币。", "ចូលលេងរៀងរាល់ថ្ងៃក្នុងរដូវផ្ការីក ដើម្បីទទួលបានថង់កាក់ដែលកើនឡើងជារៀងរាល់ថ្ងៃ។",
      "เข้าเกมทุกวันในฤดูใบไม้ผลิเพื่อรับถุงเหรียญที่ใหญ่ขึ้นทุกวัน"}},
};

constexpr Texts kLanguages{"vi", "en", "zh", "km", "th"};

const Article& ArticleAt(std::size_t index) { return kArticles[index % std::size(kArticles)]; }

std::string Paragraphs(std::string_view text) {
  std::string html;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    html += fmt::format("<p>{}</p>\n", text.substr(start, end - start));
    start = end + 1;
  }
  return html;
}

std::string Filled(std::string page, std::string_view key, std::string_view value) {
  if (const std::size_t at = page.find(key); at != std::string::npos) page.replace(at, key.size(), value);
  return page;
}

}  // namespace

Articles::Articles(Sandbox& sandbox) : Feature(sandbox) {
  auto& portal = Use<Portal>();
  portal.Api("GetEventInfos", [this](const ApiCall& call) {
    json::Array list;
    for (int i = 0; i < count_; ++i) {
      list.push_back(json::Object{
          {"ArticleID", 100 + i}, {"Title", fmt::format("{} #{}", call.In(ArticleAt(i).title), i + 1)}, {"Status", 1}});
    }
    return list;
  });
  portal.Api("GetEventInfoDetail", [this](const ApiCall& call) {
    // The more-games icons ask for a game's page by their link type, with article 0.
    if (const std::string type = call.Text("ArticleType"); !type.empty() && type != "5") {
      if (call.Text("ArticleId") != "0") Complain("web: a game's page asks for article {}", call.Text("ArticleId"));
      return json::Object{
          {"IsOpenNewTab", 1},
          {"link", Use<WebServer>().FileUrlIn("social/guide.html", call.Text("Lang")) + "?game=" + type}};
    }
    const std::int64_t id = call.Number("ArticleID");
    if (id < 100 || id >= 100 + count_) throw ApiRefusal{"No such article."};
    return json::Object{{"IsOpenNewTab", 0}, {"link", PageUrl(call, static_cast<std::size_t>(id - 100))}};
  });
  Command("articles count N", "how many event articles the portal lists",
          [this](Arguments& words) { count_ = words.Int(); });
}

std::string Articles::PageUrl(const ApiCall& call, std::size_t index) const {
  auto& web = Use<WebServer>();
  const Article& article = ArticleAt(index);
  const std::string language = call.In(kLanguages);
  const std::string title = call.In(article.title);
  std::string page = web.ReadFile("commerce/article.html").value_or("");
  page = Filled(Filled(std::move(page), "{title}", title), "{title}", title);
  page = Filled(std::move(page), "{text}", Paragraphs(call.In(article.text)));
  page = Filled(std::move(page), "{lang}", language);
  return web.Publish(fmt::format("commerce/article-{}.{}.html", index % std::size(kArticles), language),
                     std::move(page));
}

ZUVI_SANDBOX_FEATURE(Articles);

}  // namespace ZUVI::sandbox
