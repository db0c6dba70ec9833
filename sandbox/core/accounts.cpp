/*
 * Keeps player accounts in four SQLite tables: the accounts, their salted password hashes, their
 * tokens, and free text stored per account and key. Lookups share one column list and turn a row
 * into an `Account` by position. Callers get copies, so a changed field reaches the database only
 * when the copy goes through `Update`. Salts and tokens are drawn from one seeded random source,
 * so the order of calls decides their values. The `account get`, `account set` and `account id`
 * commands act on the current account, which must have been set before they run.
 */
#include "sandbox/core/accounts.h"

#include <openssl/evp.h>

#include "base/digest.h"
#include "base/json.h"
#include "base/text.h"

namespace ZUVI::sandbox {
namespace {

// The order is a contract with `FromRow`, which reads by index: `level` is sixth here and
// therefore `row[5]` there. Insert a column in the middle and every later index must move too.
constexpr std::string_view kColumns = "id, name, nickname, device, avatar, level, vip, experience, created";

// Expects a row selected with `kColumns`. `experience` and `created` are read with `Integer()`
// because their fields are 64 bits wide.
Account FromRow(const Row& row) {
  return {.id = row[0].Int(),
          .name = row[1].Text(),
          .nickname = row[2].Text(),
          .device = row[3].Text(),
          .avatar = row[4].Text(),
          .level = row[5].Int(),
          .vip = row[6].Int(),
          .experience = row[7].Integer(),
          .created = row[8].Integer()};
}

// Derives 32 bytes with PBKDF2 over HMAC-SHA256 in 1000 rounds and returns them as 64 hex digits.
// The salt goes in as the characters of its hex text, not decoded to bytes. Changing the rounds,
// the digest or the form of the salt would make `CheckPassword` reject every password stored
// before.
std::string Hash(std::string_view salt, std::string_view password) {
  std::uint8_t digest[32];
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), 1000,
                    EVP_sha256(), sizeof digest, digest);
  return ToHex(digest);
}

}  // namespace

Accounts::Accounts(Sandbox& sandbox) : Feature(sandbox), random_(sandbox.MakeRandom("accounts")) {
  Database& db = database();
  // `COLLATE NOCASE` governs both the UNIQUE rule and the comparison in `FindByName`: once "Anna"
  // is stored, "ANNA" finds that account and cannot be created. SQLite folds only ASCII letters
  // this way. As the table is made only if missing, a column added here does not reach a database
  // file that already has it.
  db.Execute(
      "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, "
      "nickname TEXT NOT NULL, device TEXT NOT NULL, avatar TEXT NOT NULL, level INTEGER NOT NULL, "
      "vip INTEGER NOT NULL, experience INTEGER NOT NULL, created INTEGER NOT NULL)");
  // One row per user and kind. This key is what lets `SetPassword` replace the old password
  // instead of adding a second.
  db.Execute(
      "CREATE TABLE IF NOT EXISTS passwords (user INTEGER NOT NULL, kind TEXT NOT NULL, salt TEXT NOT NULL, "
      "hash TEXT NOT NULL, PRIMARY KEY (user, kind))");
  // A token is unique across all users and kinds, which `IssueToken` relies on to notice a repeat.
  db.Execute("CREATE TABLE IF NOT EXISTS tokens (token TEXT PRIMARY KEY, user INTEGER NOT NULL, kind TEXT NOT NULL)");
  db.Execute(
      "CREATE TABLE IF NOT EXISTS account_data (user INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
      "PRIMARY KEY (user, key))");
  AddCommands();
}

// Takes the account by value so that it can fill in the defaults and return the result. Any id
// passed in is ignored; the database assigns one.
std::optional<Account> Accounts::Create(Account account) {
  // An empty name gives the same empty result as a taken one. Looking first turns a duplicate into
  // that result rather than a failed INSERT.
  if (account.name.empty() || FindByName(account.name)) return std::nullopt;
  if (account.nickname.empty()) account.nickname = account.name;
  // Zero stands for "not given"; a caller may set another time to create an account with an
  // earlier date.
  if (account.created == 0) account.created = clock().UnixTime();
  database().Execute(
      "INSERT INTO accounts (name, nickname, device, avatar, level, vip, experience, created) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      account.name, account.nickname, account.device, account.avatar, account.level, account.vip, account.experience,
      account.created);
  // SQLite remembers only the connection's latest insert, so this has to be read before anything
  // else is inserted.
  account.id = static_cast<UserId>(database().LastInsertId());
  return account;
}

// Writes every column, so pass an account that was read in full, not one with only the changed
// fields set. An id without a row matches nothing and raises no error.
void Accounts::Update(const Account& account) {
  database().Execute(
      "UPDATE accounts SET name = ?, nickname = ?, device = ?, avatar = ?, level = ?, vip = ?, experience = ?, "
      "created = ? WHERE id = ?",
      account.name, account.nickname, account.device, account.avatar, account.level, account.vip, account.experience,
      account.created, account.id);
}

// `column` is pasted into the SQL because a column name cannot be bound, so it must be a fixed
// name from this code; `key` is bound as a value. Nicknames and devices may repeat, and the order
// by id makes the lowest id win each time.
template <class Key>
std::optional<Account> Accounts::FindWhere(std::string_view column, const Key& key) const {
  const auto rows =
      database().Query(fmt::format("SELECT {} FROM accounts WHERE {} = ? ORDER BY id LIMIT 1", kColumns, column), key);
  if (rows.empty()) return std::nullopt;
  return FromRow(rows.front());
}

Account Accounts::Get(UserId id) const {
  if (auto account = Find(id)) return *account;
  throw CommandError("there is no account {}", id);
}

std::optional<Account> Accounts::Find(UserId id) const { return FindWhere("id", id); }
std::optional<Account> Accounts::FindByName(std::string_view name) const { return FindWhere("name", name); }
std::optional<Account> Accounts::FindByNickname(std::string_view nickname) const {
  return FindWhere("nickname", nickname);
}
std::optional<Account> Accounts::FindByDevice(std::string_view device) const {
  // Accounts made without a device store an empty one. Without this check an empty search would
  // return the first such account.
  if (device.empty()) return std::nullopt;
  return FindWhere("device", device);
}

std::vector<Account> Accounts::All() const {
  std::vector<Account> accounts;
  for (const Row& row : database().Query(fmt::format("SELECT {} FROM accounts ORDER BY id", kColumns))) {
    accounts.push_back(FromRow(row));
  }
  return accounts;
}

// Each call moves `random_` on by 16 draws, one for each byte. An added or dropped call therefore
// changes every salt and token drawn after it.
std::string Accounts::NewSecret() {
  std::uint8_t bytes[16];
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random_.Next());
  return ToHex(bytes);
}

// Draws a new salt each time, so setting the same password again stores a different hash. Tokens
// already issued stay valid, and other kinds keep their passwords.
void Accounts::SetPassword(UserId id, std::string_view password, std::string_view kind) {
  const std::string salt = NewSecret();
  database().Execute("INSERT OR REPLACE INTO passwords (user, kind, salt, hash) VALUES (?, ?, ?, ?)", id, kind, salt,
                     Hash(salt, password));
}

// Hashes the given password with the stored salt and compares the hex texts. A user with no
// password of this kind gets false, as with a wrong password.
bool Accounts::CheckPassword(UserId id, std::string_view password, std::string_view kind) const {
  const auto rows = database().Query("SELECT salt, hash FROM passwords WHERE user = ? AND kind = ?", id, kind);
  return !rows.empty() && Hash(rows[0][0].Text(), password) == rows[0][1].Text();
}

std::string Accounts::IssueToken(UserId id, std::string_view kind) {
  // A sandbox that keeps its state in a file draws the same secrets again when it starts again.
  while (true) {
    std::string token = NewSecret();
    // `OR IGNORE` leaves the table alone when the token already exists. `Changes()` is then 0 and
    // the loop draws another; 1 means that this token was stored.
    database().Execute("INSERT OR IGNORE INTO tokens (token, user, kind) VALUES (?, ?, ?)", token, id, kind);
    if (database().Changes() == 1) return token;
  }
}

// The kind must match as well: a "ticket" token finds no owner when looked up as "web".
std::optional<UserId> Accounts::TokenOwner(std::string_view token, std::string_view kind) const {
  if (token.empty()) return std::nullopt;
  const auto rows = database().Query("SELECT user FROM tokens WHERE token = ? AND kind = ?", token, kind);
  if (rows.empty()) return std::nullopt;
  return rows[0][0].Int();
}

void Accounts::RevokeTokens(UserId id, std::string_view kind) {
  database().Execute("DELETE FROM tokens WHERE user = ? AND kind = ?", id, kind);
}

// An empty result means nothing was stored under the key, which differs from a stored empty text.
std::optional<std::string> Accounts::Load(UserId id, std::string_view key) const {
  const auto rows = database().Query("SELECT value FROM account_data WHERE user = ? AND key = ?", id, key);
  if (rows.empty()) return std::nullopt;
  return rows[0][0].Text();
}

// Replaces the whole value, so a feature that changes part of it must load it, change it and store
// it again.
void Accounts::Store(UserId id, std::string_view key, std::string_view value) {
  database().Execute("INSERT OR REPLACE INTO account_data (user, key, value) VALUES (?, ?, ?)", id, key, value);
}

UserId Accounts::Current() const {
  if (!current_) throw CommandError("nobody has logged in");
  return *current_;
}

// The actions capture `this`, so this object must stay at its address for as long as the commands
// can be run.
void Accounts::AddCommands() {
  Command("account create NAME PASSWORD", "makes an account whose password works on the web service",
          [this](Arguments& arguments) {
            const std::string name = arguments.Word();
            const auto account = Create({.name = name});
            if (!account) throw CommandError("the name {} is taken", name);
            // Uses the default kind "web", so a password for another kind has to be set
            // separately.
            SetPassword(account->id, arguments.Word());
            return account->id;
          });
  Command("account id", "the id of the account that the commands act on", [this] { return Current(); });
  Command("account get FIELD", "name, nickname, device, avatar, level, vip or experience of that account",
          [this](Arguments& arguments) {
            const json::Value record = json::ToValue(Get(Current()));
            const std::string field = arguments.Word();
            const json::Value* value = json::Find(record, field);
            if (!value) throw CommandError("an account has no {}", field);
            // Text is returned bare because serializing would wrap it in quotes, and `expect`
            // compares exactly what is printed.
            return value->is_string() ? std::string(value->as_string()) : json::SerializeValue(*value);
          });
  Command("account set FIELD VALUE", "changes nickname, device, avatar, level, vip or experience of that account",
          [this](Arguments& arguments) {
            Account account = Get(Current());
            const std::string field = arguments.Word();
            const std::string value = arguments.Word();
            // Called only in the branches for numeric fields, so a nickname such as "abc" is never
            // parsed as a number.
            const auto number = [&] {
              if (const auto parsed = ParseNumber<std::int64_t>(value)) return *parsed;
              throw CommandError("{} is not a whole number", value);
            };
            if (field == "nickname")
              account.nickname = value;
            else if (field == "device")
              account.device = value;
            else if (field == "avatar")
              account.avatar = value;
            else if (field == "level")
              account.level = static_cast<int>(number());
            else if (field == "vip")
              account.vip = static_cast<int>(number());
            else if (field == "experience")
              account.experience = number();
            else
              throw CommandError("an account's {} cannot be set", field);
            // An unknown field or a malformed number has thrown by now, so in those cases the
            // stored row is unchanged.
            Update(account);
          });
  Command("accounts", "how many accounts there are",
          [this] { return database().Scalar("SELECT COUNT(*) FROM accounts").Integer(); });
}

}  // namespace ZUVI::sandbox
