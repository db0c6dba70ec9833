// The records that every line slot exchanges with its server, on the adapter's extension channel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"

namespace ZUVI::SLOTS {

/// The command ids that the line slots share. A machine's other commands are its own.
namespace LineSlotCmd {
inline constexpr int kSpin = 2;
inline constexpr int kFirstInfo = 7;
inline constexpr int kSpinResult = 9;
inline constexpr int kHonour = 22;
/// A bonus round's start and each pick in it; the answers come back under the same ids.
inline constexpr int kBonusStart = 20;
inline constexpr int kBonusPick = 21;
}  // namespace LineSlotCmd

struct SpinRequestContent {
  std::int64_t bm = 0;  ///< The total bet: lines times the bet per line.
  int ddc = 1;          ///< The number of lines.
};
BOOST_DESCRIBE_STRUCT(SpinRequestContent, (), (bm, ddc))

/// One of the server's own line wins. The line slots that count their wins themselves ignore these.
struct ResultWin {
  int id = 0;
  int sbid = 0;
  std::int64_t wcoin = 0;
};
BOOST_DESCRIBE_STRUCT(ResultWin, (), (id, sbid, wcoin))

/// What every line slot's spin result holds; a machine derives its own record from it.
struct SpinResultContent {
  std::int64_t bm = 0;
  std::string ddc;     ///< The lines as a comma list, unlike the request's count.
  std::int64_t c = 0;  ///< The coins that this spin won.
  int scl = 0;         ///< Scatters on the reels.
  int fstyp = 0;
  int fs = 0;                   ///< Free spins left after this one.
  std::vector<std::string> tr;  ///< The reels, as `ParseReels` reads them.
  std::vector<ResultWin> rd;
};
BOOST_DESCRIBE_STRUCT(SpinResultContent, (), (bm, ddc, c, scl, fstyp, fs, tr, rd))

/// The kinds of line of the winners' feed.
namespace HonourKind {
inline constexpr int kMiniGame = 1;
inline constexpr int kFreeSpin = 2;
inline constexpr int kNormal = 3;
inline constexpr int kMedium = 4;
inline constexpr int kLarge = 5;
}  // namespace HonourKind

/// Someone's win, for the winners' feed.
struct HonourContent {
  int typ = 0;
  std::string un;  ///< The winner's name, as the player wrote it.
  std::int64_t wcoin = 0;
  std::string teff;
  int fs = 0;
};
BOOST_DESCRIBE_STRUCT(HonourContent, (), (typ, un, wcoin, teff, fs))

}  // namespace ZUVI::SLOTS
