#include "engine/content/format/archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>
#include <mutex>

#include "engine/content/format/content_error.h"

namespace ZUVI {
namespace {

// A downloaded archive may claim any size.
constexpr zip_uint64_t kMaxFileSize = 256 << 20;
constexpr zip_uint16_t kFirstDosDate = 1 << 5 | 1;

using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// Takes over `source`, which may be null after a failure.
zip* OpenZip(zip_source_t* source, int flags, std::string_view name) {
  zip_error_t error;
  zip_error_init(&error);
  // The library fills tables of its own on its first open, unguarded: two threads opening at once may see half of
  // them, and an archive to be written is then refused as read-only.
  static std::mutex opening;
  zip* opened = nullptr;
  if (source) {
    const std::lock_guard lock(opening);
    opened = zip_open_from_source(source, flags, &error);
  }
  const std::string reason = opened ? "" : source ? zip_error_strerror(&error) : "unreadable";
  zip_error_fini(&error);
  if (opened) return opened;
  zip_source_free(source);
  throw ContentError(name, fmt::format("not a content bundle ({})", reason));
}

}  // namespace

Archive::Archive(std::string name, const std::filesystem::path& file) : name_(std::move(name)) {
  zip_ = OpenZip(zip_source_file_create(file.c_str(), 0, -1, nullptr), ZIP_RDONLY,
                 fmt::format("{} ({})", name_, file.string()));
}

Archive::Archive(std::string name, std::vector<std::uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {
  zip_ = OpenZip(zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr), ZIP_RDONLY, name_);
}

Archive::~Archive() { zip_discard(zip_); }

std::string Archive::Read(const std::string& file) const {
  const std::lock_guard lock(mutex_);
  zip_stat_t status;
  if (zip_stat(zip_, file.c_str(), 0, &status) != 0) throw ContentError(name_, fmt::format("'{}' is missing", file));
  if (status.size > kMaxFileSize) throw ContentError(name_, fmt::format("'{}' is too large", file));

  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> stream(zip_fopen_index(zip_, status.index, 0), zip_fclose);
  std::string bytes(status.size, '\0');
  char beyond = 0;
  // The checksum is only tested on reaching the end.
  if (!stream || zip_fread(stream.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
      zip_fread(stream.get(), &beyond, 1) != 0) {
    throw ContentError(name_, fmt::format("'{}' is damaged", file));
  }
  return bytes;
}

std::string Archive::Write(const std::map<std::string, std::string>& files) {
  const auto check = [](bool succeeded) {
    if (!succeeded) throw ContentError("an archive could not be written");
  };
  const ZipSource buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  check(buffer != nullptr);
  zip_source_keep(buffer.get());
  std::unique_ptr<zip, decltype(&zip_discard)> archive(OpenZip(buffer.get(), ZIP_TRUNCATE, "new archive"), zip_discard);
  for (const auto& [name, bytes] : files) {
    zip_source_t* const source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    check(index >= 0);
    // Pixels and sounds, which are nearly all of the bytes, are compressed already.
    check(zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0) == 0);
    check(zip_file_set_dostime(archive.get(), index, 0, kFirstDosDate, 0) == 0);
  }
  check(zip_close(archive.get()) == 0);
  archive.release();

  zip_stat_t status;
  check(zip_source_stat(buffer.get(), &status) == 0 && zip_source_open(buffer.get()) == 0);
  std::string bytes(status.size, '\0');
  check(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  zip_source_close(buffer.get());
  return bytes;
}

}  // namespace ZUVI
