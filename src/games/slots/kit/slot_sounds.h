// The sounds that every machine has, by what they are for. A machine names them with its own prefix and their role,
// so that "zv_" makes "zv_music_main" and "zv_reel_stop"; its other sounds are its own.
#pragma once

#include <string>
#include <string_view>

namespace ZUVI::SLOTS {

class SlotSounds {
  std::string prefix_;

 public:
  explicit SlotSounds(std::string_view prefix) : prefix_(prefix) {}

  std::string Named(std::string_view role) const { return prefix_ + std::string(role); }

  const std::string mainMusic = Named("music_main");
  const std::string freeSpinMusic = Named("music_free");
  /// The bonus round's.
  const std::string bonusMusic = Named("music_minigame");
  const std::string bigWinMusic = Named("music_bigwin");
  const std::string winMusic = Named("music_normalwin");
  const std::string jackpotMusic = Named("music_jackpot");
  const std::string tap = Named("tap");
  const std::string reelStop = Named("reel_stop");
  const std::string winLine = Named("win_line");
  const std::string freeSpinBegin = Named("free_begin");
  /// A pick of the bonus round opens, and one of its rounds ends.
  const std::string bonusPick = Named("collect");
  const std::string bonusRoundEnd = Named("end_round_minigame");
  const std::string jackpotBowl = Named("open_bowl");
};

}  // namespace ZUVI::SLOTS
