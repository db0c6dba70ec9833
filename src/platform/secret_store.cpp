/*
 * Keeps named secrets in a map in memory and mirrors that map, encrypted, in one data file beside
 * its key file. Both files are read once, when the store is built; from then on lookups are
 * answered from the map alone. A change goes to the map first and then through `Save`, which seals
 * the whole map again and rewrites the data file. `Unseal` undoes that at the next start, and what
 * it cannot open leaves the map empty.
 */
#include "platform/secret_store.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <boost/json.hpp>
#include <memory>
#include <optional>

#include "base/files.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "platform/profile.h"

namespace ZUVI {
namespace {

// The file is the nonce, the tag, and then the encrypted JSON object.
constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

unsigned char* BytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string RandomBytes(int count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(BytesOf(bytes), count) != 1) throw std::runtime_error("the system gives no random numbers");
  return bytes;
}

/// Works on `text` in place. Encrypting fills `tag`; decrypting checks it.
bool Cipher(Direction direction, std::string key, std::string nonce, std::string& tag, std::string& text) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  const bool encrypt = direction == Direction::Encrypt;
  int length = 0;
  // The order is fixed by GCM: the expected tag must be set before the final step, which compares
  // it, and the new tag exists only after that step. GCM output is as long as its input, so `text`
  // can be overwritten in place.
  return context && EVP_CipherInit(context.get(), EVP_aes_256_gcm(), BytesOf(key), BytesOf(nonce), encrypt) &&
         EVP_CipherUpdate(context.get(), BytesOf(text), &length, BytesOf(text), static_cast<int>(text.size())) &&
         (encrypt || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data())) &&
         EVP_CipherFinal(context.get(), BytesOf(text) + length, &length) &&
         (!encrypt || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()));
}

std::optional<std::map<std::string, std::string>> Unseal(const std::string& key, const std::string& sealed) {
  // Checked first because OpenSSL reads 32 key bytes whatever the string holds, and `substr`
  // throws past the end. A missing key file gives an empty key and ends here, as does a sealed
  // text of 27 bytes.
  if (key.size() != kKeyBytes || sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
  std::string tag = sealed.substr(kNonceBytes, kTagBytes);
  std::string text = sealed.substr(kNonceBytes + kTagBytes);
  if (!Cipher(Direction::Decrypt, key, sealed.substr(0, kNonceBytes), tag, text)) return std::nullopt;

  boost::json::error_code failure;
  // A failed parse gives a JSON null, which does not convert to a map, so `failure` needs no check
  // of its own. Secrets may hold bytes that are not UTF-8, hence the option.
  const boost::json::value parsed = boost::json::parse(text, failure, {}, {.allow_invalid_utf8 = true});
  const auto secrets = boost::json::try_value_to<std::map<std::string, std::string>>(parsed);
  return secrets ? std::optional(*secrets) : std::nullopt;
}

}  // namespace

SecretStore::SecretStore() : SecretStore(Service<Profile>().folder()) {}

SecretStore::SecretStore(const std::filesystem::path& folder)
    : key_file_(folder / "secrets.key"),
      data_file_(folder / "secrets.bin"),
      key_(ReadWholeFile(key_file_).value_or("")) {
  const std::optional<std::string> sealed = ReadWholeFile(data_file_);
  // No data file is the normal first start, so it passes without the warning.
  if (!sealed) return;
  if (auto secrets = Unseal(key_, *sealed)) {
    secrets_ = std::move(*secrets);
  } else {
    Log::Warn("{} cannot be decrypted; the saved sign-in is forgotten", data_file_.string());
  }
}

std::string SecretStore::Get(std::string_view name) const {
  const auto found = secrets_.find(std::string(name));
  return found == secrets_.end() ? std::string() : found->second;
}

bool SecretStore::Set(std::string_view name, std::string_view secret) {
  secrets_[std::string(name)] = secret;
  return Save();
}

void SecretStore::Delete(std::string_view name) {
  if (secrets_.erase(std::string(name)) > 0) Save();
}

bool SecretStore::Save() {
  // A new key is adopted only once it is on disk; otherwise the data would be sealed under a key
  // that the next start cannot find. If that write fails, the size check below stops the save.
  if (key_.size() != kKeyBytes) {
    const std::string key = RandomBytes(kKeyBytes);
    if (WriteWholeFile(key_file_, key)) key_ = key;
  }
  // Fresh for every save, since GCM loses its protection when a nonce is used twice with one key.
  const std::string nonce = RandomBytes(kNonceBytes);
  std::string tag(kTagBytes, '\0');
  std::string text = boost::json::serialize(boost::json::value_from(secrets_));
  // `Cipher` must run before the parts are joined, as it fills `tag` and encrypts `text`. An empty
  // map, "{}", gives a file of 12 + 16 + 2 = 30 bytes.
  const bool saved = key_.size() == kKeyBytes && Cipher(Direction::Encrypt, key_, nonce, tag, text) &&
                     WriteWholeFile(data_file_, nonce + tag + text);
  if (!saved) Log::Warn("Cannot write {}", data_file_.string());
  return saved;
}

}  // namespace ZUVI
