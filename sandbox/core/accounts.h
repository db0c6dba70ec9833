// The players the sandbox knows: who they are, how they prove it, and what features remember about them.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/core/sandbox.h"

namespace ZUVI::sandbox {

using UserId = int;

/// Coins are not here but in the `Wallet`.
struct Account {
  UserId id = 0;
  std::string name{};      ///< What the player logs in with; unique without regard to case.
  std::string nickname{};  ///< What others see; the name when left empty.
  std::string device{};
  std::string avatar{};
  int level = 1;
  int vip = 0;
  std::int64_t experience = 0;
  std::int64_t created = 0;  ///< Unix time.
};
BOOST_DESCRIBE_STRUCT(Account, (), (id, name, nickname, device, avatar, level, vip, experience, created))

class Accounts : public Feature {
 public:
  explicit Accounts(Sandbox& sandbox);

  /// Stores a new account and returns it with its id; nothing when the name is taken.
  std::optional<Account> Create(Account account);
  void Update(const Account& account);
  /// Throws when there is no such account.
  Account Get(UserId id) const;
  std::optional<Account> Find(UserId id) const;
  std::optional<Account> FindByName(std::string_view name) const;
  std::optional<Account> FindByNickname(std::string_view nickname) const;
  std::optional<Account> FindByDevice(std::string_view device) const;
  std::vector<Account> All() const;

  /// Stored salted and hashed. `kind` tells apart the digests that different servers receive for one password.
  void SetPassword(UserId id, std::string_view password, std::string_view kind = "web");
  bool CheckPassword(UserId id, std::string_view password, std::string_view kind = "web") const;

  /// A fresh token of 32 hex digits, valid until revoked. `kind` says what it is good for: "web", "ticket"...
  std::string IssueToken(UserId id, std::string_view kind);
  std::optional<UserId> TokenOwner(std::string_view token, std::string_view kind) const;
  void RevokeTokens(UserId id, std::string_view kind);

  /// Whatever else a feature keeps per account, as text or JSON under a key of its own.
  std::optional<std::string> Load(UserId id, std::string_view key) const;
  void Store(UserId id, std::string_view key, std::string_view value);

  /// The account that control commands act on. Whoever logs a player in sets it.
  void SetCurrent(UserId id) { current_ = id; }
  /// Throws `CommandError` when nobody has logged in.
  UserId Current() const;

 private:
  template <class Key>
  std::optional<Account> FindWhere(std::string_view column, const Key& key) const;
  void AddCommands();
  /// 32 hex digits from the seeded source.
  std::string NewSecret();

  Random random_;
  std::optional<UserId> current_;
};

}  // namespace ZUVI::sandbox
