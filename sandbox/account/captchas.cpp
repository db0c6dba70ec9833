/*
 * Draws a code as a picture, sends it as a Base64 PNG and remembers it for the device that asked,
 * until Take compares it with what the player typed. The PNG is written by hand, without a
 * compression library: DrawCaptcha paints the pixels, EncodePng wraps them and Chunk frames each
 * part. Other features call Take before they act on a form, and a code must have been created for
 * that device first.
 */
#include "sandbox/account/captchas.h"

#include <array>

#include "base/digest.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

// Wide enough for four digits: the last begins at 14 + 3 * 40 = 134 and ends before 169.
constexpr int kWidth = 180;
constexpr int kHeight = 105;

/// Digits of five columns and seven rows, a bit a cell, the top row first.
constexpr std::array<std::array<std::uint8_t, 7>, 10> kDigits{{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
}};

// Appends the highest byte first, as PNG wants its numbers: 180 becomes 00 00 00 B4.
void Put32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void Chunk(std::string& png, std::string_view type, std::string_view data) {
  // The length counts the data alone, while the checksum at the end covers the type as well.
  Put32(png, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type) + std::string(data);
  png += body;
  Put32(png, Crc32(body));
}

/// A PNG of RGB rows, kept in stored (uncompressed) deflate blocks.
std::string EncodePng(const std::vector<std::uint8_t>& rgb) {
  std::string raw;
  for (int y = 0; y < kHeight; ++y) {
    // Each PNG row begins with a filter byte, and 0 means that the pixels follow unchanged. The
    // rows make 105 * 541 = 56,805 bytes.
    raw.push_back(0);
    raw.append(reinterpret_cast<const char*>(&rgb[static_cast<std::size_t>(y) * kWidth * 3]), kWidth * 3);
  }
  std::string zlib{"\x78\x01", 2};
  // The running sums of Adler-32, which zlib requires over the uncompressed bytes; a starts at 1.
  std::uint32_t a = 1, b = 0;
  for (const char byte : raw) {
    a = (a + static_cast<std::uint8_t>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block gives its length in 16 bits, hence at most 65,535 bytes each. This picture fits
  // into one.
  for (std::size_t at = 0; at < raw.size(); at += 65535) {
    const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
    // 1 marks the last block, without which a decoder would look for another.
    zlib.push_back(at + length == raw.size() ? 1 : 0);
    // The length goes low byte first and is followed by its complement: 56,805 is 0xDDE5, written
    // E5 DD 1A 22.
    zlib.push_back(static_cast<char>(length & 0xFF));
    zlib.push_back(static_cast<char>(length >> 8));
    zlib.push_back(static_cast<char>(~length & 0xFF));
    zlib.push_back(static_cast<char>((~length >> 8) & 0xFF));
    zlib.append(raw, at, length);
  }
  Put32(zlib, (b << 16) | a);
  std::string header;
  Put32(header, kWidth);
  Put32(header, kHeight);
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  header += std::string{"\x08\x02\x00\x00\x00", 5};
  std::string png{"\x89PNG\r\n\x1a\n", 8};
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", zlib);
  Chunk(png, "IEND", "");
  return png;
}

/// Dark digits on a pale, speckled ground: readable, as the client shows it.
std::string DrawCaptcha(std::string_view code, Random& random) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
  for (std::size_t i = 0; i < rgb.size(); i += 3) {
    // Even a draw of 40 gives 255, which still fits a byte.
    const auto shade = static_cast<std::uint8_t>(215 + random.Int(0, 40));
    rgb[i] = shade;
    rgb[i + 1] = static_cast<std::uint8_t>(shade - 10);
    rgb[i + 2] = 200;
  }
  constexpr int kCell = 7;
  for (std::size_t n = 0; n < code.size(); ++n) {
    const auto& glyph = kDigits[static_cast<std::size_t>(code[n] - '0')];
    // Digits stand 40 pixels apart and are 35 wide, so neighbours never touch.
    const int left = 14 + static_cast<int>(n) * 40;
    const int top = 18 + random.Int(0, 14);
    for (int row = 0; row < 7; ++row) {
      for (int column = 0; column < 5; ++column) {
        // The leftmost column is bit 0x10 and the rightmost 0x01.
        if (!(glyph[static_cast<std::size_t>(row)] & (0x10 >> column))) continue;
        // Stopping one pixel short leaves a thin line of ground between cells: 6 by 6 pixels are
        // painted of each 7 by 7.
        for (int y = top + row * kCell; y < top + (row + 1) * kCell - 1; ++y) {
          for (int x = left + column * kCell; x < left + (column + 1) * kCell - 1; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * kWidth + x) * 3;
            rgb[at] = 20;
            rgb[at + 1] = static_cast<std::uint8_t>(40 + n * 30);
            rgb[at + 2] = 110;
          }
        }
      }
    }
  }
  return EncodePng(rgb);
}

}  // namespace

Captchas::Captchas(Sandbox& sandbox) : Feature(sandbox), random_(sandbox.MakeRandom("captcha")) {
  Use<Portal>().OpenApi("CreateCaptcha", [this](const ApiCall& call) {
    // A code set by the command is used once; the exchange empties next_, so the following captcha
    // is random again.
    const std::string code = next_.empty() ? fmt::format("{:04}", random_.Int(0, 10000)) : std::exchange(next_, "");
    // A device has one code at a time, and asking for a new picture makes the former one useless.
    codes_[call.device] = code;
    return json::Object{{"capchar", Base64Encode(DrawCaptcha(code, random_))}};
  });
  Command("captcha next CODE", "the code that the next captcha shows",
          [this](Arguments& words) { next_ = words.Word(); });
}

// False for a device with no code waiting, as well as for a wrong one.
bool Captchas::Take(const std::string& device, const std::string& typed) {
  const auto code = codes_.find(device);
  // Compared before the erase, which ends the life of the entry that code points to.
  const bool right = code != codes_.end() && code->second == typed;
  // A code is good for one attempt.
  if (code != codes_.end()) codes_.erase(code);
  return right;
}

ZUVI_SANDBOX_FEATURE(Captchas);

}  // namespace ZUVI::sandbox
