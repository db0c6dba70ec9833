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

  std::string mainMusic = Named("music_main");
  std::string freeSpinMusic = Named("music_free");
  /// The bonus round's.
  std::string bonusMusic = Named("music_minigame");
  std::string bigWinMusic = Named("music_bigwin");
  std::string winMusic = Named("music_normalwin");
  std::string jackpotMusic = Named("music_jackpot");
  std::string tap = Named("tap");
  std::string reelStop = Named("reel_stop");
  std::string winLine = Named("win_line");
  std::string freeSpinBegin = Named("free_begin");
  /// A pick of the bonus round opens, and one of its rounds ends.
  std::string bonusPick = Named("collect");
  std::string bonusRoundEnd = Named("end_round_minigame");
  std::string jackpotBowl = Named("open_bowl");
};

}  // namespace ZUVI::SLOTS
