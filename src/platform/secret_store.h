// Protected storage for credentials: `Service<SecretStore>()`.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace ZUVI {

/// One file under AES-256-GCM, with a random key in a second file; only their owner can read either. That keeps
/// secrets from other users and out of searches and casual copies, but not from a program that runs as the owner.
class SecretStore {
 public:
  /// The current profile's store.
  SecretStore();
  /// A file that was damaged or tampered with counts as empty.
  explicit SecretStore(const std::filesystem::path& folder);

  bool Has(std::string_view name) const { return secrets_.contains(std::string(name)); }
  /// Empty when there is none.
  std::string Get(std::string_view name) const;
  /// False when the secret could not be stored; it then holds for this run only.
  bool Set(std::string_view name, std::string_view secret);
  void Delete(std::string_view name);

 private:
  bool Save();

  std::filesystem::path key_file_;
  std::filesystem::path data_file_;
  std::string key_;
  std::map<std::string, std::string> secrets_;
};

}  // namespace ZUVI
