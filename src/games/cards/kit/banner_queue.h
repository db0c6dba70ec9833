// The server's announcements on a banner over the card room: one line at a time, in the order they came, each shown
// for a while and then the next; the banner goes once none is left. A line too long for the band is cut short. It
// stands higher over the table than over the lobby, clear of the top seat.
//
//   <use piece="card_banner"/>   (Banner/_band/_text)
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace ZUVI::CARDS {

class BannerQueue : public Component {
 public:
  /// Shows `line` now, or once the lines before it have been shown.
  void Add(std::string line);
  /// Over the table or over the lobby.
  void PlaceFor(bool atTable);
  /// The lines still to be shown after the one on the banner.
  std::size_t waiting() const { return lines_.empty() ? 0 : lines_.size() - 1; }

  /// How long a line stays: long enough to be read.
  static float SecondsFor(std::string_view line);

 private:
  void OnCreated() override;
  Task Run();
  void ShowFitting(std::string_view line);

  std::deque<std::string> lines_;
};

}  // namespace ZUVI::CARDS
