#include "sandbox/core/phrase_book.h"

#include <optional>
#include <unordered_map>

#include "base/text.h"

namespace ZUVI::sandbox {
namespace {

// Each row: Vietnamese, English, Chinese, Khmer, Thai.
constexpr Texts kBook[] = {
    // The web service's envelope.
    {"Phiên đăng nhập đã hết hạn", "The session has expired", "会话已过期", "សម័យប្រើប្រាស់បានផុតកំណត់", "เซสชันหมดอายุแล้ว"},
    {"Yêu cầu không hợp lệ", "Bad request", "请求无效", "សំណើមិនត្រឹមត្រូវ", "คำขอไม่ถูกต้อง"},

    // Accounts.
    {"Sai tên đăng nhập hoặc mật khẩu.", "Wrong name or password.", "用户名或密码错误。", "ឈ្មោះ ឬពាក្យសម្ងាត់មិនត្រឹមត្រូវ។",
     "ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง"},
    {"Tên đăng nhập quá ngắn.", "The user name is too short.", "用户名太短。", "ឈ្មោះអ្នកប្រើខ្លីពេក។", "ชื่อผู้ใช้สั้นเกินไป"},
    {"Tên đăng nhập này đã có người dùng.", "This user name is taken.", "该用户名已被占用。",
     "ឈ្មោះអ្នកប្រើនេះមានគេប្រើហើយ។", "ชื่อผู้ใช้นี้ถูกใช้แล้ว"},
    {"Tên hiển thị này đã có người dùng.", "This display name is taken.", "该昵称已被占用。",
     "ឈ្មោះបង្ហាញនេះមានគេប្រើហើយ។", "ชื่อที่แสดงนี้ถูกใช้แล้ว"},
    {"Vui lòng nhập mật khẩu.", "Please enter a password.", "请输入密码。", "សូមបញ្ចូលពាក្យសម្ងាត់។", "กรุณาใส่รหัสผ่าน"},
    {"Mã không khớp với hình.", "The code does not match the picture.", "验证码与图片不符。", "លេខកូដមិនត្រូវនឹងរូបភាពទេ។",
     "รหัสไม่ตรงกับรูปภาพ"},
    {"Bạn chưa điền đủ thông tin.", "The form is not complete.", "表单没有填写完整。", "ទម្រង់មិនទាន់បំពេញគ្រប់ទេ។",
     "กรอกข้อมูลไม่ครบ"},
    {"Yêu cầu chưa đầy đủ.", "The request is not complete.", "请求不完整。", "សំណើមិនពេញលេញទេ។", "คำขอไม่ครบถ้วน"},
    {"Tuổi không hợp lệ.", "The age is not valid.", "年龄无效。", "អាយុមិនត្រឹមត្រូវ។", "อายุไม่ถูกต้อง"},
    {"Hình ảnh không phải định dạng PNG.", "The picture is not a PNG.", "图片不是 PNG 格式。", "រូបភាពមិនមែនជា PNG ទេ។",
     "รูปภาพไม่ใช่ไฟล์ PNG"},
    {"Hãy thử tên khác", "Try another name", "请换一个名字", "សូមសាកល្បងឈ្មោះផ្សេង", "ลองใช้ชื่ออื่น"},
    {"Chơi ngay cần mã thiết bị.", "A quick play needs the device's id.", "快速游戏需要设备识别码。",
     "ការលេងរហ័សត្រូវការលេខសម្គាល់ឧបករណ៍។", "การเล่นด่วนต้องใช้รหัสอุปกรณ์"},
    {"Đã lưu thông tin của bạn.", "Your details have been saved.", "你的资料已保存。", "ព័ត៌មានរបស់អ្នកត្រូវបានរក្សាទុកហើយ។",
     "บันทึกข้อมูลของคุณแล้ว"},
    {"Mã xác thực của mạng xã hội không hợp lệ.", "The social network's token is not valid.", "社交网络的令牌无效。",
     "សញ្ញាសម្គាល់របស់បណ្ដាញសង្គមមិនត្រឹមត្រូវ។", "โทเค็นของโซเชียลเน็ตเวิร์กไม่ถูกต้อง"},
    {"Chưa có tài khoản", "No account yet", "尚无账号", "មិនទាន់មានគណនីទេ", "ยังไม่มีบัญชี"},
    {"Tài khoản mạng xã hội này đã được đăng ký.", "This social account is registered already.",
     "该社交账号已经注册过了。", "គណនីបណ្ដាញសង្គមនេះបានចុះឈ្មោះរួចហើយ។", "บัญชีโซเชียลนี้ลงทะเบียนแล้ว"},
    {"Tài khoản mạng xã hội này đã có tài khoản riêng. Chuyển sang tài khoản đó?",
     "This social account has an account of its own. Switch to it?", "该社交账号已有自己的账号。要切换过去吗？",
     "គណនីបណ្ដាញសង្គមនេះមានគណនីផ្ទាល់ខ្លួនរួចហើយ។ ប្ដូរទៅគណនីនោះទេ?", "บัญชีโซเชียลนี้มีบัญชีของตัวเองอยู่แล้ว สลับไปใช้บัญชีนั้นไหม?"},
    {"Tài khoản của bạn đã được liên kết.", "Your account is now linked.", "你的账号已绑定。",
     "គណនីរបស់អ្នកត្រូវបានភ្ជាប់ហើយ។", "เชื่อมโยงบัญชีของคุณแล้ว"},
    {"Không tìm thấy người chơi này.", "This player is not known.", "找不到该玩家。", "រកមិនឃើញអ្នកលេងនេះទេ។",
     "ไม่พบผู้เล่นคนนี้"},

    // The lobby: tutorial, videos, top-ups, articles.
    {"Trò chơi không tồn tại", "Unknown game", "未知的游戏", "មិនស្គាល់ហ្គេមនេះ", "ไม่รู้จักเกมนี้"},
    {"Không có bài hướng dẫn này", "Unknown tutorial", "未知的教程", "មិនស្គាល់មេរៀននេះ", "ไม่รู้จักบทสอนนี้"},
    {"Phần thưởng hướng dẫn đã được trả", "The tutorial's reward has been paid", "教程奖励已经发放",
     "រង្វាន់មេរៀនត្រូវបានផ្តល់រួចហើយ", "รางวัลบทสอนได้รับไปแล้ว"},
    {"Hôm nay đã hết video", "No video is left today", "今天没有剩余的视频了", "ថ្ងៃនេះអស់វីដេអូហើយ", "วันนี้ไม่มีวิดีโอเหลือแล้ว"},
    {"Hôm nay đã hết video.", "No more videos today.", "今天没有更多视频了。", "ថ្ងៃនេះគ្មានវីដេអូទៀតទេ។",
     "วันนี้ไม่มีวิดีโออีกแล้ว"},
    {"Hôm nay không có nạp xu", "No top-up today", "今天不能充值", "ថ្ងៃនេះមិនមានការបញ្ចូលទឹកប្រាក់ទេ", "วันนี้ไม่มีการเติมเงิน"},
    {"Không có bài viết này.", "No such article.", "没有这篇文章。", "គ្មានអត្ថបទនេះទេ។", "ไม่มีบทความนี้"},
    {"Không có trò chơi này.", "No such game.", "没有这个游戏。", "គ្មានហ្គេមនេះទេ។", "ไม่มีเกมนี้"},

    // Friends, mail, sharing.
    {"Không có người chơi này", "No such player", "没有这个玩家", "គ្មានអ្នកលេងនេះទេ", "ไม่มีผู้เล่นคนนี้"},
    {"Hai bạn đã là bạn bè.", "You are friends already.", "你们已经是好友了。", "អ្នកទាំងពីរជាមិត្តភក្តិរួចហើយ។",
     "คุณเป็นเพื่อนกันอยู่แล้ว"},
    {"Người chơi này chưa gửi lời mời", "No request from that player", "该玩家没有发来请求", "គ្មានសំណើពីអ្នកលេងនោះទេ",
     "ไม่มีคำขอจากผู้เล่นคนนั้น"},
    {"Không phải bạn bè", "Not a friend", "不是好友", "មិនមែនជាមិត្តភក្តិទេ", "ไม่ใช่เพื่อน"},
    {"Đã gửi lời mời kết bạn.", "Your friend request has been sent.", "好友请求已发送。",
     "សំណើសុំជាមិត្តរបស់អ្នកត្រូវបានផ្ញើហើយ។", "ส่งคำขอเป็นเพื่อนแล้ว"},
    {"Đã xóa bạn.", "The friend has been removed.", "已删除该好友。", "មិត្តភក្តិត្រូវបានលុបចេញហើយ។", "ลบเพื่อนแล้ว"},
    {"Không có thư này", "No such message", "没有这条消息", "គ្មានសារនេះទេ", "ไม่มีข้อความนี้"},
    {"Không đọc được hình ảnh.", "The picture could not be read.", "无法读取图片。", "មិនអាចអានរូបភាពបានទេ។",
     "ไม่สามารถอ่านรูปภาพได้"},
    {"Chưa mời được ai.", "Nobody was invited.", "没有邀请任何人。", "មិនបានអញ្ជើញនរណាម្នាក់ទេ។", "ยังไม่ได้เชิญใครเลย"},
    {"Cùng mình xuống biển sâu nào: cá lớn đang cắn câu!", "Join me in the deep sea: the big fish are biting!",
     "快来深海和我一起玩：大鱼正在上钩！", "មកលេងជាមួយខ្ញុំនៅសមុទ្រជ្រៅ៖ ត្រីធំៗកំពុងស៊ីនុយ!", "มาลงทะเลลึกกับฉันสิ ปลาใหญ่กำลังกินเบ็ด!"},

    // The bag, the shop, gift codes, the daily wheel, coin packs.
    {"Không thể kích hoạt vật phẩm này.", "This item cannot be activated.", "该物品无法激活。",
     "មិនអាចដំណើរការរបស់នេះបានទេ។", "ไม่สามารถเปิดใช้ไอเทมนี้ได้"},
    {"Vật phẩm này đang có hiệu lực.", "This item is already working.", "该物品已在生效中。", "របស់នេះកំពុងដំណើរការរួចហើយ។",
     "ไอเทมนี้กำลังทำงานอยู่แล้ว"},
    {"Bạn đã hết vật phẩm này.", "You have none of this item left.", "你已经没有这个物品了。", "អ្នកអស់របស់នេះហើយ។",
     "คุณไม่มีไอเทมนี้เหลือแล้ว"},
    {"Vật phẩm này không còn được bán.", "This item is no longer for sale.", "该物品已停止出售。", "របស់នេះលែងលក់ហើយ។",
     "ไอเทมนี้ไม่มีขายแล้ว"},
    {"Không thể mua số lượng này.", "That many cannot be bought.", "无法购买这么多。", "មិនអាចទិញចំនួនច្រើនម្លេះបានទេ។",
     "ไม่สามารถซื้อจำนวนเท่านี้ได้"},
    {"Bạn không đủ xu.", "You do not have enough coins.", "你的金币不足。", "អ្នកមិនមានកាក់គ្រប់គ្រាន់ទេ។", "คุณมีเหรียญไม่พอ"},
    {"Mã xác nhận sai. Vui lòng thử lại.", "The captcha is wrong. Please try again.", "验证码错误，请重试。",
     "លេខកូដផ្ទៀងផ្ទាត់ខុស។ សូមព្យាយាមម្ដងទៀត។", "รหัสยืนยันไม่ถูกต้อง กรุณาลองใหม่"},
    {"Mã quà tặng này không tồn tại.", "This gift code does not exist.", "该礼包码不存在。", "លេខកូដអំណោយនេះមិនមានទេ។",
     "ไม่มีรหัสของขวัญนี้"},
    {"Mã quà tặng này đã được sử dụng.", "This gift code has already been used.", "该礼包码已被使用。",
     "លេខកូដអំណោយនេះត្រូវបានប្រើរួចហើយ។", "รหัสของขวัญนี้ถูกใช้ไปแล้ว"},
    {"Mã quà tặng mang về cho bạn {0} xu!", "The gift code brought you {0} coins!", "礼包码为你带来了{0}金币！",
     "លេខកូដអំណោយនាំមកឱ្យអ្នកនូវកាក់ {0}!", "รหัสของขวัญมอบ {0} เหรียญให้คุณ!"},
    {"Hôm nay không có thưởng hằng ngày.", "No daily bonus today.", "今天没有每日奖励。",
     "ថ្ងៃនេះគ្មានប្រាក់រង្វាន់ប្រចាំថ្ងៃទេ។", "วันนี้ไม่มีโบนัสรายวัน"},
    {"Vòng quay đang nghỉ.", "The wheel is resting.", "转盘正在休息。", "កង់វិលកំពុងសម្រាក។", "วงล้อกำลังพัก"},
    {"Bạn đã nhận thưởng hôm nay.", "Today's bonus has been received.", "今天的奖励已领取。",
     "ប្រាក់រង្វាន់ថ្ងៃនេះបានទទួលរួចហើយ។", "รับโบนัสของวันนี้แล้ว"},
    {"Ngày {0}", "Day {0}", "第{0}天", "ថ្ងៃទី {0}", "วันที่ {0}"},
    {"Gói này không còn được bán.", "This pack is no longer offered.", "该礼包已下架。", "កញ្ចប់នេះលែងមានលក់ហើយ។",
     "แพ็กนี้ไม่มีขายแล้ว"},
    {"Cửa hàng không tìm thấy giao dịch này.", "This purchase is not known to the store.", "商店查不到这笔购买。",
     "ហាងមិនស្គាល់ការទិញនេះទេ។", "ร้านค้าไม่พบการซื้อนี้"},
    {"Giao dịch này đã được cộng xu.", "This purchase has already been credited.", "这笔购买已经到账。",
     "ការទិញនេះត្រូវបានបញ្ចូលរួចហើយ។", "การซื้อนี้ได้รับเครดิตแล้ว"},
    {"Quà hằng ngày", "Daily gift", "每日礼物", "អំណោយប្រចាំថ្ងៃ", "ของขวัญประจำวัน"},
    {"Xu", "Coins", "金币", "កាក់", "เหรียญ"},
    {"Đã cộng {0} xu vào tài khoản của bạn.", "{0} coins have been added to your account.", "已向你的账号添加{0}金币。",
     "កាក់ {0} ត្រូវបានបញ្ចូលទៅក្នុងគណនីរបស់អ្នក។", "เพิ่ม {0} เหรียญเข้าบัญชีของคุณแล้ว"},

    // The Xarn server: logins, tables, invitations.
    {"Trò chơi này đang đóng.", "This game is closed.", "该游戏已关闭。", "ហ្គេមនេះបានបិទ។", "เกมนี้ปิดอยู่"},
    {"Máy chủ đã đầy.", "The server is full.", "服务器已满。", "ម៉ាស៊ីនមេពេញហើយ។", "เซิร์ฟเวอร์เต็มแล้ว"},
    {"Không có khu vực này.", "There is no such zone.", "没有这个区域。", "គ្មានតំបន់នេះទេ។", "ไม่มีโซนนี้"},
    {"Vé vào không hợp lệ.", "The ticket is not valid.", "登录凭证无效。", "សំបុត្រចូលមិនត្រឹមត្រូវ។", "ตั๋วเข้าเล่นไม่ถูกต้อง"},
    {"Không có trò chơi này.", "There is no such game.", "没有这个游戏。", "គ្មានហ្គេមនេះទេ។", "ไม่มีเกมนี้"},
    {"Người chơi đó đã rời đi.", "That player has left.", "该玩家已离开。", "អ្នកលេងនោះបានចាកចេញហើយ។",
     "ผู้เล่นคนนั้นออกไปแล้ว"},
    {"Người chơi đó không ở sảnh.", "That player is not in the lobby.", "该玩家不在大厅。", "អ្នកលេងនោះមិននៅក្នុងឡប៊ីទេ។",
     "ผู้เล่นคนนั้นไม่ได้อยู่ในล็อบบี้"},
    {"Bạn không đủ xu cho bàn này.", "You do not have enough coins for this table.", "你的金币不够进入这张桌。",
     "អ្នកមិនមានកាក់គ្រប់គ្រាន់សម្រាប់តុនេះទេ។", "คุณมีเหรียญไม่พอสำหรับโต๊ะนี้"},
    {"Bàn đó đã đóng.", "That table is no longer open.", "那张桌已经关闭。", "តុនោះលែងបើកហើយ។", "โต๊ะนั้นปิดแล้ว"},
    {"Bàn đó đã đủ người.", "That table is full.", "那张桌已满。", "តុនោះពេញហើយ។", "โต๊ะนั้นเต็มแล้ว"},
    {"Ghế đó đã có người ngồi.", "That seat is not free.", "那个座位已有人。", "កៅអីនោះមានគេអង្គុយហើយ។", "ที่นั่งนั้นไม่ว่าง"},
    {"Bàn chơi cần có mức cược và thời gian mỗi lượt.", "A table needs a bet and a turn time.",
     "开桌需要设定底注和每轮时间。", "តុមួយត្រូវការការភ្នាល់ និងពេលវេលាមួយវេន។", "โต๊ะต้องมีเงินเดิมพันและเวลาต่อตา"},
    {"Hiện chưa có bàn nào cho bạn.", "There is no table for you at the moment.", "目前没有适合你的桌。",
     "ពេលនេះគ្មានតុសម្រាប់អ្នកទេ។", "ขณะนี้ยังไม่มีโต๊ะสำหรับคุณ"},
    {"Chỉ chủ bàn mới được bắt đầu.", "Only the table's owner can start.", "只有桌主可以开始。",
     "មានតែម្ចាស់តុទេដែលអាចចាប់ផ្ដើមបាន។", "เฉพาะเจ้าของโต๊ะเท่านั้นที่เริ่มได้"},

    // Cards.
    {"Chưa đến lượt bạn.", "It is not your turn.", "还没轮到你。", "មិនទាន់ដល់វេនអ្នកទេ។", "ยังไม่ถึงตาของคุณ"},
    {"Bạn không có những lá bài đó.", "You do not hold those cards.", "你手里没有这些牌。", "អ្នកមិនមានសន្លឹកបៀទាំងនោះទេ។",
     "คุณไม่มีไพ่เหล่านั้น"},
    {"Không thể đánh trước bằng những lá này.", "Those cards cannot lead.", "这些牌不能首出。",
     "សន្លឹកបៀទាំងនោះមិនអាចចេញមុនបានទេ។", "ไพ่เหล่านั้นใช้ลงนำไม่ได้"},
    {"Những lá này không chặn được bài trên bàn.", "Those cards do not beat the table.", "这些牌压不过桌上的牌。",
     "សន្លឹកបៀទាំងនោះមិនឈ្នះបៀលើតុទេ។", "ไพ่เหล่านั้นชนะไพ่บนโต๊ะไม่ได้"},
    {"Bạn đi trước: hãy đánh một lá.", "You lead: play a card.", "由你先出：请出一张牌。", "អ្នកចេញមុន៖ សូមចេញបៀមួយសន្លឹក។",
     "คุณเป็นผู้ลงนำ: ลงไพ่หนึ่งใบ"},
    {"Bạn chưa thể nhận lượt lúc này.", "You cannot take the turn now.", "你现在不能接这一轮。",
     "អ្នកមិនអាចយកវេនឥឡូវនេះបានទេ។", "ตอนนี้คุณยังรับตาไม่ได้"},
    {"Bàn này không có ván nào cho bạn.", "There is no match for you at this table.", "这张桌上没有你的牌局。",
     "គ្មានការប្រកួតសម្រាប់អ្នកនៅតុនេះទេ។", "โต๊ะนี้ไม่มีเกมสำหรับคุณ"},

    // Dice and slots.
    {"Ván này đã hết giờ cược.", "Betting is closed for this round.", "本局已停止下注。", "ការភ្នាល់សម្រាប់វគ្គនេះបានបិទហើយ។",
     "รอบนี้ปิดรับเดิมพันแล้ว"},
    {"Không có cửa cược này.", "There is no such bet.", "没有这个下注项。", "គ្មានការភ្នាល់បែបនេះទេ។", "ไม่มีช่องเดิมพันนี้"},
    {"Mức cược đó không được phép.", "That stake is not allowed.", "不允许这个下注额。", "ចំនួនភ្នាល់នោះមិនត្រូវបានអនុញ្ញាតទេ។",
     "ไม่อนุญาตให้เดิมพันจำนวนนี้"},
    {"Bạn không đủ xu cho mức cược đó.", "You do not have enough coins for that bet.", "你的金币不够这次下注。",
     "អ្នកមិនមានកាក់គ្រប់គ្រាន់សម្រាប់ការភ្នាល់នោះទេ។", "คุณมีเหรียญไม่พอสำหรับเดิมพันนั้น"},
    {"Bạn không đủ xu cho mức cược này.", "You do not have enough coins for this bet.", "你的金币不够这次下注。",
     "អ្នកមិនមានកាក់គ្រប់គ្រាន់សម្រាប់ការភ្នាល់នេះទេ។", "คุณมีเหรียญไม่พอสำหรับเดิมพันนี้"},
    {"Không có lượt quay miễn phí để chọn.", "There are no free spins to choose.", "没有可选的免费旋转。",
     "គ្មានការបង្វិលឥតគិតថ្លៃសម្រាប់ជ្រើសរើសទេ។", "ไม่มีฟรีสปินให้เลือก"},
    {"Bao lì xì chưa mở.", "The red envelopes are not open.", "红包还没有打开。", "អាំងប៉ាវមិនទាន់បើកទេ។", "อั่งเปายังไม่เปิด"},
    {"Mức cược đó không có ở máy này.", "That bet is not one of this machine's.", "这台机器没有这个下注额。",
     "ការភ្នាល់នោះមិនមែនជារបស់ម៉ាស៊ីននេះទេ។", "เครื่องนี้ไม่มีเดิมพันนั้น"},

    // The guides' titles.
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

    // The event articles: each title, then its paragraphs, one to a line.
    {"Lễ hội Đại dương", "Ocean Festival", "海洋节", "ពិធីបុណ្យមហាសមុទ្រ", "เทศกาลมหาสมุทร"},
    {"Hãy bắt rùa vàng trước khi thủy triều đổi: mỗi con rùa bắt được trong tuần này mang về một rương ngọc trai.\n"
     "Ba thợ săn giỏi nhất tuần chia nhau giải độc đắc của lễ hội.",
     "Catch the golden turtle before the tide turns: every turtle caught this week brings a chest of pearls.\n"
     "The three best hunters of the week share the festival's jackpot.",
     "趁潮水转向之前捕获金龟：本周每捕获一只金龟，都能得到一箱珍珠。\n本周最强的三位猎手将平分节日大奖。",
     "ចាប់អណ្តើកមាសមុនពេលជំនោរប្រែប្រួល៖ អណ្តើកនីមួយៗដែលចាប់បានក្នុងសប្តាហ៍នេះនាំមកនូវហិបគុជមួយ។\n"
     "អ្នកប្រមាញ់ពូកែបំផុតទាំងបីនៃសប្តាហ៍នឹងចែករំលែករង្វាន់ធំនៃពិធីបុណ្យ។",
     "จับเต่าทองก่อนน้ำจะเปลี่ยนทิศ: เต่าทุกตัวที่จับได้ในสัปดาห์นี้มอบหีบไข่มุกหนึ่งใบ\n"
     "นักล่าที่เก่งที่สุดสามคนของสัปดาห์จะแบ่งแจ็กพอตของเทศกาล"},
    {"Tuần lễ Rùa Vàng", "Golden Turtle Week", "金龟周", "សប្តាហ៍អណ្តើកមាស", "สัปดาห์เต่าทอง"},
    {"Tuần này rùa vàng bơi trong mọi phòng.\nMỗi con bạn bắt được trả gấp năm lần phần thưởng thường lệ.",
     "The golden turtle swims in every room this week.\nEach one you catch pays five times its usual prize.",
     "本周金龟会出现在每个房间。\n每捕获一只，奖励是平时的五倍。",
     "សប្តាហ៍នេះ អណ្តើកមាសហែលនៅគ្រប់បន្ទប់។\nអណ្តើកនីមួយៗដែលអ្នកចាប់បាន ផ្តល់រង្វាន់ប្រាំដងនៃធម្មតា។",
     "สัปดาห์นี้เต่าทองว่ายอยู่ในทุกห้อง\nทุกตัวที่คุณจับได้จ่ายรางวัลห้าเท่าของปกติ"},
    {"Cuối tuần Ngọc Trai Đôi", "Double Pearls Weekend", "双倍珍珠周末", "ចុងសប្តាហ៍គុជទ្វេដង", "สุดสัปดาห์ไข่มุกคู่"},
    {"Từ sáng thứ Bảy đến tối Chủ nhật, mỗi viên ngọc trai bạn thắng được tính gấp đôi.",
     "From Saturday morning to Sunday night, every pearl you win counts twice.",
     "从周六早上到周日晚上，你赢得的每颗珍珠都算两颗。", "ចាប់ពីព្រឹកថ្ងៃសៅរ៍ដល់យប់ថ្ងៃអាទិត្យ គុជនីមួយៗដែលអ្នកឈ្នះត្រូវរាប់ទ្វេដង។",
     "ตั้งแต่เช้าวันเสาร์ถึงคืนวันอาทิตย์ ไข่มุกทุกเม็ดที่คุณชนะนับเป็นสองเท่า"},
    {"Săn Boss Rồng", "Dragon Boss Hunt", "猎杀龙王", "ការប្រមាញ់ Boss នាគ", "ล่าบอสมังกร"},
    {"Rồng biển trỗi dậy vào mỗi giờ đúng.\nHãy mang theo khẩu súng mạnh: thợ săn bắn phát cuối cùng sẽ lấy kho báu "
     "của nó.",
     "The sea dragon rises every hour on the hour.\n"
     "Bring a strong cannon: the hunter who lands the last shot takes its treasure.",
     "海龙每逢整点现身。\n带上强力的炮台：打出最后一击的猎手将夺得它的宝藏。",
     "នាគសមុទ្រលេចឡើងរៀងរាល់ម៉ោងគត់។\nយកកាំភ្លើងខ្លាំងមកជាមួយ៖ អ្នកប្រមាញ់ដែលបាញ់គ្រាប់ចុងក្រោយនឹងយកកំណប់របស់វា។",
     "มังกรทะเลปรากฏตัวทุกต้นชั่วโมง\nเตรียมปืนใหญ่ที่แรงไว้ให้ดี นักล่าที่ยิงนัดสุดท้ายจะได้สมบัติของมัน"},
    {"Súng mới: Bão Tố", "New Cannon: Storm", "新炮台：风暴", "កាំភ្លើងថ្មី៖ ព្យុះ", "ปืนใหญ่ใหม่: พายุ"},
    {"Súng Bão Tố đã có trong cửa hàng.\nTia sét chạy dọc nòng súng, và mỗi phát bắn trúng hai lần.",
     "The Storm Cannon is in the shop.\nLightning runs along its barrel, and each shot strikes twice.",
     "风暴炮已在商店上架。\n闪电沿着炮管奔流，每一发都会击中两次。",
     "កាំភ្លើងព្យុះមាននៅក្នុងហាងហើយ។\nផ្លេកបន្ទោររត់តាមបំពង់កាំភ្លើង ហើយគ្រាប់នីមួយៗវាយត្រូវពីរដង។",
     "ปืนใหญ่พายุมีขายในร้านค้าแล้ว\nสายฟ้าวิ่งไปตามลำกล้อง และทุกนัดโจมตีสองครั้ง"},
    {"Những ngày Vòng Quay May Mắn", "Lucky Wheel Days", "幸运转盘日", "ថ្ងៃកង់សំណាង", "วันวงล้อนำโชค"},
    {"Quay vòng quay hằng ngày mỗi ngày trong tuần này: lượt quay thứ bảy liên tiếp được nhân đôi.",
     "Spin the daily wheel each day this week: the seventh spin in a row is worth double.",
     "本周每天都来转每日转盘：连续第七次转动奖励翻倍。",
     "បង្វិលកង់ប្រចាំថ្ងៃរៀងរាល់ថ្ងៃក្នុងសប្តាហ៍នេះ៖ ការបង្វិលលើកទីប្រាំពីរជាប់ៗគ្នាមានតម្លៃទ្វេដង។",
     "หมุนวงล้อรายวันทุกวันในสัปดาห์นี้ การหมุนครั้งที่เจ็ดติดต่อกันได้รางวัลสองเท่า"},
    {"Tháng VIP", "VIP Month", "VIP月", "ខែ VIP", "เดือน VIP"},
    {"Mỗi lần mua trong tháng này mang về gấp đôi điểm VIP.\nLên cấp mới là có quà chờ bạn trong hộp thư.",
     "Every purchase this month brings twice the VIP points.\nReach a new level and a gift waits in your mail.",
     "本月每次购买都可获得双倍VIP积分。\n升到新等级，邮箱里就有礼物等着你。",
     "ការទិញនីមួយៗក្នុងខែនេះផ្តល់ពិន្ទុ VIP ទ្វេដង។\nឡើងកម្រិតថ្មី ហើយមានអំណោយរង់ចាំក្នុងប្រអប់សំបុត្ររបស់អ្នក។",
     "ทุกการซื้อในเดือนนี้ได้คะแนน VIP สองเท่า\nขึ้นระดับใหม่แล้วจะมีของขวัญรออยู่ในกล่องจดหมาย"},
    {"Cúp Cao Thủ Bài", "Card Masters Cup", "纸牌大师杯", "ពានរង្វាន់មេបៀ", "ถ้วยเซียนไพ่"},
    {"Thắng nhiều ván Tiến Lên nhất tuần này để leo bảng xếp hạng của cúp.\nMười người đứng đầu chia nhau mười triệu "
     "xu.",
     "Win the most hands of Tien Len this week and climb the cup's leaderboard.\n"
     "The top ten share ten million coins.",
     "本周在 Tien Len 中赢得最多局，登上杯赛排行榜。\n前十名平分一千万金币。",
     "ឈ្នះដៃ Tien Len ច្រើនជាងគេក្នុងសប្តាហ៍នេះ ហើយឡើងតារាងចំណាត់ថ្នាក់នៃពានរង្វាន់។\n"
     "អ្នកឈរលំដាប់ដប់ដំបូងចែកគ្នាកាក់ដប់លាន។",
     "ชนะ Tien Len ให้มากที่สุดในสัปดาห์นี้เพื่อไต่อันดับของถ้วย\nสิบอันดับแรกแบ่งเหรียญสิบล้าน"},
    {"Marathon Tài Xỉu", "Big or Small Marathon", "大小马拉松", "ម៉ារ៉ាតុងធំ ឬតូច", "มาราธอนสูง-ต่ำ"},
    {"Chơi Tài Xỉu mỗi ngày: mỗi ván bạn chơi thêm một vé vào lượt quay thưởng Chủ nhật.",
     "Play Tai Xiu every day: each round you play adds a ticket to Sunday's draw.",
     "每天都来玩骰宝大小：你每玩一局，就多一张周日抽奖券。",
     "លេងតៃស៊ីវរៀងរាល់ថ្ងៃ៖ វគ្គនីមួយៗដែលអ្នកលេងបន្ថែមសំបុត្រមួយសម្រាប់ការចាប់រង្វាន់ថ្ងៃអាទិត្យ។",
     "เล่นไท่ซิวทุกวัน ทุกรอบที่คุณเล่นเพิ่มตั๋วหนึ่งใบสำหรับการจับรางวัลวันอาทิตย์"},
    {"Xu Mùa Xuân", "Spring Coins", "春季金币", "កាក់រដូវផ្ការីក", "เหรียญฤดูใบไม้ผลิ"},
    {"Đăng nhập mỗi ngày trong mùa xuân để nhận một túi xu lớn dần theo từng ngày.",
     "Log in each day of spring to collect a purse of coins that grows day by day.",
     "春季每天登录，领取一袋逐日增多的金币。", "ចូលលេងរៀងរាល់ថ្ងៃក្នុងរដូវផ្ការីក ដើម្បីទទួលបានថង់កាក់ដែលកើនឡើងជារៀងរាល់ថ្ងៃ។",
     "เข้าเกมทุกวันในฤดูใบไม้ผลิเพื่อรับถุงเหรียญที่ใหญ่ขึ้นทุกวัน"},
};

const std::unordered_map<std::string_view, const Texts*>& Index() {
  static const auto index = [] {
    std::unordered_map<std::string_view, const Texts*> made;
    for (const Texts& texts : kBook) made.emplace(texts.en, &texts);
    return made;
  }();
  return index;
}

}  // namespace

std::string InLanguage(std::string_view language, const Texts& texts) {
  if (language == "vi") return texts.vi;
  if (language == "zh") return texts.zh;
  if (language == "km") return texts.km;
  if (language == "th") return texts.th;
  return texts.en;
}

std::string Say(std::string_view language, std::string_view english, std::initializer_list<std::string_view> values) {
  const auto found = Index().find(english);
  return Fill(found == Index().end() ? std::string(english) : InLanguage(language, *found->second), values);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
  // One pass, so that a value that holds a placeholder is not filled in its turn.
  std::string said;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t close = text[at] == '{' ? text.find('}', at) : std::string::npos;
    const auto index =
        close == std::string::npos ? std::nullopt : ParseNumber<std::size_t>(text.substr(at + 1, close - at - 1));
    if (index && *index < values.size()) {
      said += values.begin()[*index];
      at = close + 1;
    } else {
      said += text[at++];
    }
  }
  return said;
}

std::span<const Texts> PhraseBook() { return kBook; }

}  // namespace ZUVI::sandbox
