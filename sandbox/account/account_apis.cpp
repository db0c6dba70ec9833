// The web service's account calls: quick play, logins by name and by social network, logout, and what the client
// asks of the signed-in player.
#include <ctime>

#include "base/digest.h"
#include "base/json.h"
#include "base/text.h"
#include "sandbox/account/captchas.h"
#include "sandbox/account/player_faces.h"
#include "sandbox/core/wallet.h"
#include "sandbox/core/web_server.h"
#include "sandbox/master/master.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

// The Result that tells a caller with a valid token that no account exists for it yet; a bad token
// is refused without naming a Result.
constexpr int kNoSocialAccount = 2;

/// The desktop's social network hands out "social-USER-CHECK", CHECK being the start of the digest of "social" USER.
std::optional<std::string> SocialUser(std::string_view token) {
  // The length must be exactly 32: the seven characters of the prefix, 16 of USER at 7 to 22, a
  // separator at 23 and eight of CHECK from 24. The fixed length is what lets the substr calls
  // below use constant positions.
  if (!token.starts_with("social-") || token.size() != 7 + 16 + 1 + 8) return std::nullopt;
  const std::string user(token.substr(7, 16));
  // The digest is computed again from USER, so a token whose USER was changed without its CHECK
  // gives nullopt.
  if (token.substr(24) != MD5Hex("social" + user).substr(0, 8)) return std::nullopt;
  return user;
}

}  // namespace

// The handlers keep what must last in Accounts; the object itself holds only its random source and
// two numbers that commands set to steer InstantPlay and History. A handler answers by returning
// JSON or by throwing ApiRefusal, which here carries some successes too, told apart by Result.
class AccountApis : public Feature {
 public:
  // Registers every call and command once. The handlers capture this, so the feature has to live
  // as long as the portal can call them.
  explicit AccountApis(Sandbox& sandbox)
      : Feature(sandbox), accounts_(Use<Accounts>()), random_(sandbox.MakeRandom("accounts")) {
    Portal& portal = Use<Portal>();
    // The desktop's social network shows its players this picture.
    sandbox.Advertise("social.picture", Use<WebServer>().FileUrl("account/social_avatar.png"));
    // The handlers given to OpenApi work without call.user, since they run for a client that has
    // yet to sign in; those given to Api below rely on it. A handler that reads call.user belongs
    // with the latter.
    portal.OpenApi("RegisterInstantPlayApi", [this](const ApiCall& call) { return InstantPlay(call); });
    portal.OpenApi("LoginApiMobile", [this](const ApiCall& call) {
      const auto account = accounts_.FindByName(call.Text("username"));
      // An unknown name and a wrong password get the same answer. The password is compared in the
      // form in which the client sends it, a digest, which is why InstantPlay and the register
      // command store digests.
      if (!account || !accounts_.CheckPassword(account->id, call.Text("pass"))) {
        throw ApiRefusal{"key_user_password_error"};
      }
      return Login(account->id);
    });
    portal.OpenApi("LoginOpenProviderMobile", [this](const ApiCall& call) {
      const auto user = SocialUser(call.Text("access_token"));
      if (!user) throw ApiRefusal{"The social network's token is not valid."};
      // The prefix "fb_" ties a social user to an account name. Login, registration and linking
      // all build the name this way, so a change to one has to be made in all three.
      const auto account = accounts_.FindByName("fb_" + *user);
      if (!account) throw ApiRefusal{.Message = "No account yet", .Result = kNoSocialAccount};
      return Login(account->id);
    });
    // Creates the account but does not sign it in: no Login is called here, so the client still
    // has to come back through LoginOpenProviderMobile.
    portal.OpenApi("RegisterOpenProviderMobile", [this](const ApiCall& call) {
      const auto user = SocialUser(call.Text("access_token"));
      // The id sent beside the token must be the user that the token itself proves; otherwise one
      // user's token could register another's id.
      if (!user || call.Text("OpenProviderID") != *user) throw ApiRefusal{"The social network's token is not valid."};
      const std::string display = call.Text("DisplayName");
      if (display.empty()) throw ApiRefusal{"key_register_displayname_empty"};
      // The client adopts the social network's picture itself, by uploading it.
      const auto account = accounts_.Create({.name = "fb_" + *user, .nickname = display});
      // Create gives nothing when the name is taken, which for an "fb_" name means that this
      // social user has registered before.
      if (!account) throw ApiRefusal{"This social account is registered already."};
      // The client takes a registration as made only when `Code` is 1 as well.
      throw ApiRefusal{.Message = "", .Result = 1, .Code = 1};
    });
    portal.Api("LinkAccountPlayNow", [this](const ApiCall& call) {
      const auto user = SocialUser(call.Text("access_token"));
      if (!user) throw ApiRefusal{"The social network's token is not valid."};
      // A social user who already has an account cannot be linked to a second one; Result 9999
      // marks this case apart from a bad token.
      if (accounts_.FindByName("fb_" + *user)) {
        throw ApiRefusal{.Message = "This social account has an account of its own. Switch to it?", .Result = 9999};
      }
      // The stored "social" entry is what BaseInfo looks for: once it exists, "Link" turns false
      // and linking is no longer offered.
      accounts_.Store(call.user, "social", *user);
      // A success sent as a refusal, because the answer needs both a message and Result 1.
      throw ApiRefusal{.Message = "Your account is now linked.", .Result = 1};
    });
    portal.Api("LogoutApi", [this](const ApiCall& call) {
      // Names the "web" tokens alone; tokens of other kinds are not mentioned here and the answer
      // is an empty JSON value.
      accounts_.RevokeTokens(call.user, "web");
      return json::Value();
    });
    portal.Api("GetUserProfile", [this](const ApiCall& call) { return ProfileForUpdate(call.user); });
    portal.Api("UpdateUserProfile", [this](const ApiCall& call) { UpdateProfile(call); });
    portal.Api("GetInfoOfUser", [this](const ApiCall& call) {
      json::Object details{{"UserID", call.user}};
      for (const char* field :
           {"FullName", "DateOfBirth", "Address", "CMND", "CMNDCreateDate", "CMNDFroom", "Phone", "PrivateEmail"}) {
        // Details live under keys of the form "details.Phone". One that was never stored is sent
        // as an empty string, so all the fields are present in the answer.
        details[field] = accounts_.Load(call.user, std::string("details.") + field).value_or("");
      }
      return details;
    });
    portal.Api("UpdateInfoOfUser", [this](const ApiCall& call) {
      const auto header = call.request.headers.Find("UpdateProfile");
      // A missing header and a header that is not JSON both leave the record empty, and are
      // refused alike.
      const std::optional<json::Value> record = header ? json::ParseValue(*header) : std::nullopt;
      if (!record) throw ApiRefusal{"The request is not complete."};
      const auto field = [&](std::string_view name) { return json::Get<std::string>(*record, name).value_or(""); };
      // Take uses the code up whether or not it matches, so the client needs a new picture after a
      // mistake. The mismatch is returned as Result 0 in an ordinary answer, where UpdateProfile
      // throws a refusal.
      if (!Use<Captchas>().Take(call.device, field("captcha"))) {
        return json::Object{{"Result", 0}, {"Message", call.Say("The code does not match the picture.")}};
      }
      // Pairs the name in the sent record with the name it is kept under. The second names must
      // match, letter for letter, those that GetInfoOfUser reads, or a saved detail would come
      // back empty.
      const std::pair<const char*, const char*> stored[] = {
          {"fullName", "FullName"}, {"dateOfBirth", "DateOfBirth"},       {"address", "Address"},
          {"cmnd", "CMND"},         {"cmndcreateDate", "CMNDCreateDate"}, {"cmndFrom", "CMNDFroom"},
          {"phone", "Phone"},       {"privateEmail", "PrivateEmail"}};
      // Every field is written, even one the record lacks, which is stored as an empty string. The
      // client therefore has to send the whole record, not only what changed.
      for (const auto& [sent, kept] : stored) accounts_.Store(call.user, std::string("details.") + kept, field(sent));
      return json::Object{{"Result", 1}, {"Message", call.Say("Your details have been saved.")}};
    });
    portal.Api("GetListHistoryCoin", [this](const ApiCall& call) { return History(call); });
    portal.Api("UserInfoFull", [this](const ApiCall& call) { return FullInfo(call.user); });
    portal.Api("GetUserBaseInfo", [this](const ApiCall& call) { return BaseInfo(call.user); });
    portal.Api("UploadAvatarMobile", [this](const ApiCall& call) { return UploadAvatar(call); });
    Command("account register NAME PASSWORD", "makes an account that logs in by name with that password",
            [this](Arguments& words) {
              const std::string name = words.Word();
              const std::string password = words.Word();
              const auto account = accounts_.Create({.name = name, .nickname = name});
              // Checked before the passwords are set, so a taken name leaves the existing account
              // and its passwords untouched.
              if (!account) throw CommandError("the name {} is taken", name);
              // What the client sends for it: the web service gets one digest, the master server another.
              accounts_.SetPassword(account->id, MD5_encode_utf16(password));
              accounts_.SetPassword(account->id, MD5String(password), "master");
              return account->id;
            });
    // The count is of refusals still to come: after 2, the next two quick plays are refused and
    // the third goes through.
    Command("account quick-play-refuse COUNT", "refuses the next quick plays with Result 2",
            [this](Arguments& words) { refuseQuickPlay_ = words.Int(); });
    // A negative count is raised to 0, which turns the flood off and brings the real ledger back.
    Command("history flood COUNT",
            "the coin history answers with COUNT entries of long notes, whatever page it is asked for; 0 to stop",
            [this](Arguments& words) { historyFlood_ = std::max(0, words.Int()); });
    Command("device picture FILE",
            "from the client's next start, its gallery gives this served picture; \"-\" for none",
            [this, &sandbox](Arguments& words) {
              const std::string file = words.Word();
              // The empty value stands for no picture, and it replaces one advertised earlier.
              if (file == "-") return sandbox.Advertise("device.picture", "");
              // The file is looked for now, so that a mistyped name fails at the command and not
              // later in the client.
              if (!Use<WebServer>().ReadFile(file)) throw CommandError("no served file {}", file);
              sandbox.Advertise("device.picture", (sandbox.options().content / "served" / file).string());
            });
    Command("device emulator FLAG", "from the client's next start, its device says that it is an emulator or not",
            [&sandbox](Arguments& words) { sandbox.Advertise("device.emulator", words.Flag() ? "1" : "0"); });
    Command("social sign-in CHOICE",
            "refuse or accept: from the client's next start, its social network refuses its sign-in or not",
            [&sandbox](Arguments& words) {
              const std::string choice = words.Word();
              if (choice != "refuse" && choice != "accept") throw CommandError("refuse or accept, not {}", choice);
              sandbox.Advertise("social.refuse", choice == "refuse" ? "1" : "0");
            });
  }

 private:
  /// A PNG of at most 1 MB becomes the player's avatar, served under a name of its own.
  json::Value UploadAvatar(const ApiCall& call) {
    // Gives nothing when the text is not Base64, which the check below refuses together with a
    // wrong signature or size. A picture of exactly 1,048,576 bytes still passes.
    const std::optional<std::string> bytes = Base64Decode(call.Text("AvatarData"));
    constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";
    if (!bytes || !bytes->starts_with(kPng) || bytes->size() > (1 << 20)) throw ApiRefusal{"The picture is not a PNG."};
    Account account = accounts_.Get(call.user);
    // The name holds the player's id and the digest of the bytes, so a new picture gets a new
    // address, while sending the same one again yields the same name.
    account.avatar = Use<WebServer>().Publish(fmt::format("avatars/{}-{}.png", call.user, MD5Hex(*bytes)), *bytes);
    accounts_.Update(account);
    return json::Object{{"IsSuccess", true}, {"Message", ""}, {"ImagePath", account.avatar}};
  }

  // The shared end of the logins by name and by social network. The user must already be proven by
  // the caller, as nothing is checked here; the user becomes the current one before the master
  // server's answer is built.
  json::Object Login(UserId user) {
    accounts_.SetCurrent(user);
    return Use<Master>().WebLogin(user);
  }

  // Finds or makes the device's guest account and gives it a fresh password. It does not sign in:
  // the client presents "username" and "pass" to LoginApiMobile next.
  json::Object InstantPlay(const ApiCall& call) {
    // Comes before any lookup, so a refused quick play neither creates an account nor changes a
    // password.
    if (refuseQuickPlay_ > 0) {
      --refuseQuickPlay_;
      throw ApiRefusal{.Message = "Try another name", .Result = 2};
    }
    if (call.device.empty()) throw ApiRefusal{"A quick play needs the device's id."};
    // One account per device; its password is handed out as the digest that the login then presents.
    std::optional<Account> account = accounts_.FindByDevice(call.device);
    bool created = false;
    if (!account) {
      const std::string display = call.Text("DisplayName");
      // Create gives nothing for a taken name, so the loop draws again, adding the attempt to the
      // number, until a name is free. A draw of 234 at the first attempt gives "guest100234".
      // BaseInfo knows guests by this prefix, so it must stay.
      for (int attempt = 0; !account; ++attempt) {
        const std::string name = fmt::format("guest{}", 100000 + random_.Int(0, 899999) + attempt);
        account = accounts_.Create({.name = name,
                                    .nickname = display.empty() ? name : display,
                                    .device = call.device,
                                    .avatar = PlayerFace(Use<WebServer>(), name)});
      }
      created = true;
    }
    // The random part makes a new password at each quick play, and storing it replaces the one
    // before, so only the latest "pass" logs in.
    const std::string pass = MD5Hex(fmt::format("{}:{}:{}", account->name, call.device, random_.Int(0, 1 << 30)));
    accounts_.SetPassword(account->id, pass);
    return {{"status", 1},
            {"IsNew", created},
            {"username", account->name},
            {"displayname", account->nickname},
            {"pass", pass},
            {"NotifyMessages", json::Array()}};
  }

  /// One ledger for every game, newest first.
  json::Object History(const ApiCall& call) const {
    if (historyFlood_ > 0) return HistoryFlood();
    // A page holds 1 to 200 entries whatever is asked: 0 becomes 1 and 1000 becomes 200.
    const int size = static_cast<int>(std::clamp<std::int64_t>(call.Number("PageSize"), 1, 200));
    const int page = static_cast<int>(std::max<std::int64_t>(call.Number("PageNumber"), 0));
    json::Array list;
    // Pages count from 0 and rows from 1. With a size of 20, page 2 skips 40 entries and its first
    // row is number 41.
    int row = page * size;
    for (const LedgerEntry& entry : Use<Wallet>().Ledger(call.user, size, page * size)) {
      list.push_back(json::Object{{"Reason", entry.reason},
                                  {"CurrentCoin", entry.balance},
                                  {"ValueCoin", entry.change},
                                  {"CreateDate", FormatTime(entry.time)},
                                  {"RowNumber", ++row}});
    }
    // After the loop, row is the number of the last entry given: 47 when page 2 of 20 holds seven
    // entries.
    return {{"list", list}, {"totalrow", row}};
  }

  /// More entries than any page, each with a note and a date far longer than any, the first with a balance past any.
  json::Object HistoryFlood() const {
    const std::string note(5000, 'x');
    json::Array list;
    // Ignores the player, the page and the size; COUNT alone decides how long the list is, and no
    // ledger entry is read.
    for (int row = 1; row <= historyFlood_; ++row) {
      list.push_back(json::Object{{"Reason", note},
                                  {"CurrentCoin", row == 1 ? 1e18 : 1e15},
                                  {"ValueCoin", -1e15},
                                  {"CreateDate", note},
                                  {"RowNumber", row}});
    }
    return {{"list", list}, {"totalrow", historyFlood_}};
  }

  // Day first and in UTC, whatever the machine's time zone. The months of std::tm count from 0 and
  // its years from 1900, hence the additions: 0 gives "01/01/1970 00:00".
  static std::string FormatTime(std::int64_t unix) {
    const std::time_t time = unix;
    std::tm parts{};
    gmtime_r(&time, &parts);
    return fmt::format("{:02}/{:02}/{} {:02}:{:02}", parts.tm_mday, parts.tm_mon + 1, parts.tm_year + 1900,
                       parts.tm_hour, parts.tm_min);
  }

  // Fills what the player never set: the account name for an empty nickname, "VN" for the country,
  // false for the gender and 0 for the age. std::stoi throws on text that is no number, so
  // whatever stores "age" must write digits, as UpdateProfile does.
  json::Object ProfileForUpdate(UserId user) const {
    const Account account = accounts_.Get(user);
    return {{"UserID", user},
            {"DisplayName", account.nickname.empty() ? account.name : account.nickname},
            {"Country", accounts_.Load(user, "country").value_or("VN")},
            {"Gender", accounts_.Load(user, "gender").value_or("") == "true"},
            {"CanEdit", true},
            {"Age", std::stoi(accounts_.Load(user, "age").value_or("0"))}};
  }

  /// The record comes as JSON in the header "UpdateProfile", its gender as "True" or "False".
  void UpdateProfile(const ApiCall& call) {
    const auto header = call.request.headers.Find("UpdateProfile");
    const std::optional<json::Value> record = header ? json::ParseValue(*header) : std::nullopt;
    if (!record) {
      Complain("web: UpdateUserProfile came without its record");
      throw ApiRefusal{"The request is not complete."};
    }
    const auto field = [&](std::string_view name) { return json::Get<std::string>(*record, name).value_or(""); };
    // The code is spent before the other fields are checked, so a player whose age is then refused
    // needs a new captcha too. Nothing has been stored at that point.
    if (!Use<Captchas>().Take(call.device, field("Captcha"))) throw ApiRefusal{"The code does not match the picture."};
    const std::string gender = field("Gender");
    if (gender != "True" && gender != "False") Complain("web: UpdateUserProfile has Gender \"{}\"", gender);
    const std::optional<int> age = ParseNumber<int>(field("Age"));
    // An empty age is allowed and stored as 0 below; text that is no number, 0 and 121 are
    // refused.
    if (!field("Age").empty() && (!age || *age < 1 || *age > 120)) throw ApiRefusal{"The age is not valid."};
    Account account = accounts_.Get(call.user);
    // An empty name keeps the nickname as it was, and an empty country below is treated the same
    // way.
    if (!field("Displayname").empty()) account.nickname = field("Displayname");
    accounts_.Update(account);
    // Kept in lower case, since the readers compare with "true"; anything but "True" is stored as
    // "false".
    accounts_.Store(call.user, "gender", gender == "True" ? "true" : "false");
    accounts_.Store(call.user, "age", std::to_string(age.value_or(0)));
    if (!field("Country").empty()) accounts_.Store(call.user, "country", field("Country"));
  }

  /// Sent whatever it is: a missing flag would read as received. The daily wheel notes the day of its spin.
  bool ReceivedDailyBonus(UserId user) const {
    // The day is a whole number of 86,400-second spans: 172,900 gives "2". Whatever stores
    // "daily_bonus_day" must use the same clock and the same text for the comparison to hold.
    const std::string today = std::to_string(static_cast<std::int64_t>(clock().Now() / 86'400));
    return accounts_.Load(user, "daily_bonus_day").value_or("") == today;
  }

  // Adds the guild to FullInfoOf's answer. For a player without one, the key "Guild" is left out
  // instead of being sent empty.
  json::Object FullInfo(UserId user) const {
    const Account account = accounts_.Get(user);
    json::Object info = FullInfoOf(user, account);
    // Set by the guilds of the lobby's social features.
    if (const auto guild = accounts_.Load(user, "guild"); guild && !guild->empty())
      info["Guild"] = json::Object{{"Faction", 1}, {"FactionName", ""}, {"Name", *guild}, {"LinkIcon", ""}};
    return info;
  }

  // "AvatarCheckSum" is the digest of the avatar's address, not of its bytes. It still changes
  // with the picture, because UploadAvatar puts the digest of the bytes into the address. The
  // experience for the next level grows with the level: 3000 at level 3.
  json::Object FullInfoOf(UserId user, const Account& account) const {
    return {{"UserId", user},
            {"DisplayName", account.nickname.empty() ? account.name : account.nickname},
            {"Avatar", account.avatar},
            {"AvatarCheckSum", account.avatar.empty() ? "" : MD5Hex(account.avatar)},
            {"Level", account.level},
            {"TotalExp", account.experience},
            {"NextLevelExperience", 1000 * account.level},
            {"Coin", Use<Wallet>().Balance(user)},
            {"IsCompleteTutorial", true},
            {"IsAllowedUpdatePhone", true},
            {"IsReceiveDailyBonus", ReceivedDailyBonus(user)},
            {"IsEnableEventGiftCode", true},
            {"Vip", json::Object{{"Name", fmt::format("VIP {}", account.vip)}, {"Level", account.vip}}},
            {"Gender", accounts_.Load(user, "gender").value_or("") == "true"},
            {"Age", std::stoi(accounts_.Load(user, "age").value_or("0"))}};
  }

  // A shorter answer than FullInfoOf, with some names of its own for the same values, such as
  // "Gold" for the balance sent there as "Coin". A value added to one is not added to the other.
  json::Object BaseInfo(UserId user) const {
    const Account account = accounts_.Get(user);
    return {
        {"Gold", Use<Wallet>().Balance(user)},
        {"Level", account.level},
        {"Experience", account.experience},
        {"IsReceiveDailyBonus", ReceivedDailyBonus(user)},
        {"IsEnableEventGiftCode", true},
        {"Vip", json::Object{{"Name", fmt::format("VIP {}", account.vip)}, {"Level", account.vip}}},
        {"InstanceInfo", json::Object{{"IsInstantUser", account.name.starts_with("guest")}, {"HasUpdateInfo", false}}},
        {"Country", accounts_.Load(user, "country").value_or("VN")},
        // Whether the account can still be linked to a social network: a guest who has not linked one yet.
        {"Link", account.name.starts_with("guest") && !accounts_.Load(user, "social")},
        {"AvatarUrl", account.avatar},
        {"AvatarCheckSum", account.avatar.empty() ? "" : MD5Hex(account.avatar)}};
  }

  Accounts& accounts_;
  Random random_;
  // Quick plays still to be refused; InstantPlay counts it down to 0.
  int refuseQuickPlay_ = 0;
  // Entries in the flooded history, or 0 for the real ledger.
  int historyFlood_ = 0;
};

ZUVI_SANDBOX_FEATURE(AccountApis);

}  // namespace ZUVI::sandbox
