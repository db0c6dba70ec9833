/*
 * Answers the client's web calls at one address, telling them apart by the API name in the link.
 * Serve looks the name up, checks the method and the signature, finds the token's owner, runs the
 * registered handler and wraps its result or refusal in one common envelope. The constructor also
 * sets up the services a client needs before a login: the lookup socket, the address check, the
 * server configuration and the list of countries. Script commands change what these answer, and
 * the handlers read that state at each call, so a change shows in the next answer.
 */
#include "sandbox/web/portal.h"

#include <map>

#include "base/digest.h"
#include "base/text.h"
#include "net/wire/keys.h"
#include "net/wire/scramble.h"

namespace ZUVI::sandbox {
namespace {

constexpr int kSessionExpired = 1002;

std::string Field(const WebRequest& request, std::string_view name) { return request.query.Find(name).value_or(""); }
std::string NameOf(const WebRequest& request) { return Field(request, "ApiName"); }

// These fields travel in the link but stay out of the signed text. The API counts as well as the
// name: an Amount sent to anything but ChargeCard is signed.
bool IsUnsigned(std::string_view api, std::string_view field) {
  return (api == "CreateCaptcha" && (field == "Width" || field == "Height")) ||
         (api == "ChargeCard" && field == "Amount") || (api == "GetEventInfoDetail" && field == "ArticleType");
}

/// What an API may sign after its fields without sending it.
std::vector<std::string> Unsent(std::string_view api) {
  // Each text listed is tried in turn. The default is one empty text and not an empty list, since
  // IsSigned makes no attempt without an entry.
  if (api == "ShopOnlineGetInfo") return {"0", "1"};
  if (api == "getUserInfo" || api == "Spin" || api == "GetListHistorySpin" || api == "GetTopUserInMonth") return {"1"};
  return {""};
}

WebResponse Envelope(int result, int code, std::string_view message, json::Value data) {
  return {.body = json::SerializeValue(
              json::Object{{"Result", result}, {"Code", code}, {"Message", message}, {"Data", std::move(data)}})};
}

}  // namespace

std::string ApiCall::Text(std::string_view name) const {
  // The link wins when both it and the form have the field.
  return request.query.Find(name).value_or(request.form.Find(name).value_or(""));
}

// A handler cannot tell a missing or unreadable number from a real 0.
std::int64_t ApiCall::Number(std::string_view name) const { return ParseNumber<std::int64_t>(Text(name)).value_or(0); }

Portal::Portal(Sandbox& sandbox) : Feature(sandbox) {
  auto& web = Use<WebServer>();
  web.Route("/portal", [this](const WebRequest& request) { return Serve(request); }, NameOf);
  sandbox.Advertise("portal", web.Url("/portal?"));
  ServeLookups();
  ServeConfig();
  ServeCountries();
}

// The signature is rebuilt from the link alone, not with the client's code, so that the two cannot be wrong together.
bool Portal::IsSigned(const WebRequest& request) const {
  const std::string api = NameOf(request);
  std::string values;
  // Values are joined in the order of the link, without separators, up to ChannelID. For
  // ApiName=Spin&Bet=5&ChannelID=48 that gives Spin5; then come the unsent 1, the platform, the
  // user and the tail. Reordering the fields changes the signature.
  for (const auto& [name, value] : request.query) {
    if (name == "ChannelID") break;
    if (!IsUnsigned(api, name)) values += value;
  }
  const std::string tail = Field(request, "AppVersion") + Field(request, "HardwareID") + Field(request, "Token");
  for (const std::string& unsent : Unsent(api)) {
    // Generic because the user is a text when taken from the link and a number when taken from
    // signers_; both format to the same digits.
    const auto signedBy = [&](const auto& user) {
      const std::string text = fmt::format("{}{}{}{}{}", values, unsent, Field(request, "PlatformID"), user, tail);
      return MD5String(text) == Field(request, "Sign");
    };
    // The named user is tried first, then every id in signers_, which holds -1 from the start and
    // grows with NoteMasterLogin.
    if (signedBy(Field(request, "UserID")) || std::ranges::any_of(signers_, signedBy)) return true;
  }
  return false;
}

WebResponse Portal::Serve(const WebRequest& request) {
  const std::string name = NameOf(request);
  const auto api = apis_.find(name);
  // The signature is worked out only for a POST to a known API. All three failures get the same
  // answer, and the complaint alone tells an unknown name from a bad call.
  if (api == apis_.end() || request.method != "POST" || !IsSigned(request)) {
    Complain("web: \"{}\" {}", name, api == apis_.end() ? "is not an API of the sandbox" : "is not a signed POST");
    return Envelope(0, 0, Say(Field(request, "Lang"), "Bad request"), nullptr);
  }
  // A token without an owner gives user 0, with which open APIs still run.
  const ApiCall call{request, Use<Accounts>().TokenOwner(Field(request, "Token"), "web").value_or(0),
                     Field(request, "HardwareID")};
  if (api->second.needsLogin && call.user == 0)
    return Envelope(0, kSessionExpired, call.Say("The session has expired"), nullptr);
  try {
    // The handler has to finish before the envelope is built, because it may set successCode and
    // successMessage on the call. Inside the argument list below, the order of the two would not
    // be fixed.
    json::Value data = api->second.answer(call);
    return Envelope(1, call.successCode, call.Say(call.successMessage), std::move(data));
  } catch (const ApiRefusal& refusal) {
    // Only ApiRefusal becomes an answer; any other exception leaves Serve.
    return Envelope(refusal.Result, refusal.Code, call.Say(refusal.Message), refusal.Data);
  }
}

void Portal::ServeConfig() {
  config.ChanelId = 48;
  config.AppId = 10;
  config.VersionAndroid = config.VersionIos = config.VersionWp = "1.1";
  config.ConnectionType = "ws";
  config.ApiUrl = Use<WebServer>().Url("/portal?");
  config.LinkCheckIP = Use<WebServer>().Url("/ip");
  config.EnableIap = config.AllowSignUp = config.EnableEmulator = config.IsShowWebView = true;
  config.LessPointFree = 10;
  config.LessPointBigGun = 100000;
  OpenApi("GetConfigServer", [this](const ApiCall& call) {
    // The pages that the configuration links to, in the language of the client that asks for it.
    JSONServerConfigDataContent answered = config;
    // The links are changed in the copy, so one client's language does not stay in config for the
    // next.
    for (std::string* page : {&answered.UrlPolicy, &answered.LinkForum})
      *page = Use<WebServer>().LinkIn(*page, call.Text("Lang"));
    json::Value content = json::ToValue(answered);
    // IsEncrypt tells the client which form Content has: the scrambled text of the record, or the
    // record itself.
    if (scrambled_) content = wire::Encrypt(wire::Keys().KeyWebService, json::SerializeValue(content));
    return json::Object{{"IsEncrypt", scrambled_}, {"Content", content}};
  });
  Command("config scrambled FLAG", "whether the server configuration is sent scrambled",
          [this](Arguments& arguments) { scrambled_ = arguments.Flag(); });
  Command(
      "config set KEY VALUE",
      "changes the server configuration; VALUE is a text, or a JSON list, flag or number where the key takes one",
      [this](Arguments& arguments) {
        const std::string key = arguments.Word();
        const std::string text = arguments.Word();
        // A value that opens like a list but does not parse becomes false, not a text.
        const json::Value value = text.starts_with('[') ? json::ParseValue(text).value_or(false) : json::Value(text);
        const auto takes = [&](const json::Value& given) { return json::ReadInto(json::Object{{key, given}}, config); };
        // An unknown key is refused before anything is tried. The value is then offered as a text
        // and, if the member does not take that, as JSON: 20 goes in first as "20" and then as the
        // number. A successful try has already written to config.
        if (!json::Find(json::ToValue(config), key) ||
            !(takes(value) || takes(json::ParseValue(text).value_or(json::Value(text))))) {
          throw CommandError("the configuration has no {} that takes {}", key, text);
        }
      });
}

void Portal::ServeCountries() {
  struct Country {
    const char* code;
    const char* name;
  };
  // Static, so the handler below can use the table without a capture after this method has
  // returned.
  static constexpr Country kCountries[] = {
#include "sandbox/web/countries.inc"
  };
  // The countries of the client's languages are named in the language of the call, as the client names them.
  static const std::map<std::string_view, Texts> kOwnNames{
      {"VN", {"Việt Nam", "Viet Nam", "越南", "វៀតណាម", "เวียดนาม"}},
      {"CN", {"Trung Quốc", "China", "中国", "ចិន", "จีน"}},
      {"KH", {"Campuchia", "Cambodia", "柬埔寨", "កម្ពុជា", "กัมพูชา"}}};
  // Every country's flag lies at the list's folder under its code: the countries of the client's languages have
  // their own, the others a plain one.
  auto& web = Use<WebServer>();
  const std::optional<std::string> plain = web.ReadFile("countries/world.png");
  for (const auto& [code, name] : kCountries) {
    const std::string file = fmt::format("countries/{}.png", code);
    // A flag that is already served is left alone, and without the plain picture nothing is
    // published.
    if (plain && !web.ReadFile(file)) web.Publish(file, *plain);
  }
  // Open, so the list can be fetched before a login.
  OpenApi("GetListCountry", [this](const ApiCall& call) {
    json::Array list;
    for (const auto& [code, name] : kCountries) {
      const auto own = kOwnNames.find(code);
      list.push_back(
          json::Object{{"Code", code}, {"Name", own == kOwnNames.end() ? std::string(name) : call.In(own->second)}});
    }
    return json::Object{{"ImagePath", Use<WebServer>().FileUrl("countries/")}, {"CountryList", list}};
  });
}

void Portal::ServeLookups() {
  auto& web = Use<WebServer>();
  lookupUrl_ = web.Url("/portal?");
  // The question is compared to the letter, spaces included, but a different one only draws a
  // complaint and is answered all the same.
  const auto answer = [this](Connection& connection, std::string_view text) {
    if (text != R"({"a":"kpd", "b": "24", "c": "true"})") Complain("lookup: the question {} is not known", text);
    connection.SendText(json::Serialize(JSONRequestAlternativeLink{lookupUrl_}));
  };
  sandbox().Advertise("lookup", sandbox().Listen({.name = "lookup", .port = 8471, .onText = answer}).Url());
  Command("lookup answer URL", "where the lookup service says the web service is",
          [this](Arguments& arguments) { lookupUrl_ = arguments.Word(); });

  // The address is fixed; only the country can be changed, by the command below.
  web.Route("/ip", [this](const WebRequest&) {
    return WebResponse{.body = json::SerializeValue(json::Object{{"ip", "127.0.0.1"}, {"country", country_}})};
  });
  sandbox().Advertise("ip-check", web.Url("/ip"));
  Command("country CODE", "the country of the client's address", [this](Arguments& words) { country_ = words.Word(); });
}

ZUVI_SANDBOX_FEATURE(Portal);

}  // namespace ZUVI::sandbox
