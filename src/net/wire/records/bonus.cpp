#include "net/wire/records/bonus.h"

#include "net/wire/codec.h"

namespace ZUVI {
namespace {

/// How many filler bytes precede the winning dish. The server derives it the same way, halves rounding to even.
std::size_t FillerSize(const CMD_S_XocRuaBonus& bonus, std::size_t steps) {
  if (steps == 0) return 0;
  const auto period = static_cast<std::int64_t>(4 * steps);
  const std::int64_t seed = bonus.userIdWin + std::llrint(bonus.totalGold / 10000.0);
  return static_cast<std::size_t>((seed % period + period) % period);
}

}  // namespace

void CMD_S_XocRuaBonus::ReadFrom(wire::Reader& reader) {
  reader.Require(reader.remaining() >= kMinSize);
  typeBonus = reader.Read<std::uint16_t>();
  reader.Take(2);
  totalGold = reader.Read<std::int32_t>();
  userIdWin = reader.Read<std::int32_t>();
  userName = reader.Read<std::string>();
  const std::size_t steps = reader.Read<std::uint32_t>();
  reader.Require(steps > 0);
  reader.Take(FillerSize(*this, steps));
  index = reader.Read<std::int32_t>();
  for (const char digit : reader.Take(steps)) {
    reader.Require(digit >= '0' && digit <= '9');
    arrStep.push_back(digit - '0');
  }
}

void CMD_S_XocRuaBonus::WriteTo(wire::Writer& writer) const {
  wire::Bytes bytes = wire::GetBytes(std::int32_t{typeBonus}, totalGold, userIdWin, userName,
                                     static_cast<std::int32_t>(arrStep.size()));
  bytes.resize(bytes.size() + FillerSize(*this, arrStep.size()));
  wire::Writer(bytes).Write(index);
  for (const std::int32_t step : arrStep) bytes.push_back(static_cast<std::uint8_t>('0' + step));
  bytes.resize(std::max(bytes.size(), kMinSize));
  for (const std::uint8_t byte : bytes) writer.Write(byte);
}

}  // namespace ZUVI
