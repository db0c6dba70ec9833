// The oldest guide of the lobby: a finger walks over a row of buttons, with a text for each. A scene that holds it
// names the buttons (`buttons="path path ..."`) and wires a tap to `CheckFirt`; the lobby itself never starts it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/markup.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Tutorial : public Component {
 public:
  /// The guide's texts, one for each button of the list, in order.
  static constexpr std::array<const char*, 9> kTextKeys{
      "key_tutorial_napxu",  "key_tutorial_napiap",     "key_tutorial_cuahang",
      "key_tutorial_sukien", "key_tutorial_hopthu",     "key_tutorial_diendan",
      "key_tutorial_banhoi", "key_tutorial_nhanthuong", "key_tutorial_nhiemvu"};
  static constexpr char kSkipKey[] = "key_tutorial_boqua";
  /// Followed by the player's id: set once the guide is over. Nothing reads it.
  static constexpr char kDoneKeyPrefix[] = "tut_";
  static constexpr float kMoveSeconds = 1;

  void Read(const Markup& markup);
  void SetButtons(std::vector<std::string> paths) { listButtonActive = std::move(paths); }

  void CheckFirt();
  void ClickNextTutorial();
  void SkipTutorial();
  void HideTutorial();

  /// The button of the list that the finger is on.
  int index() const { return index_; }
  const std::vector<std::string>& texts() const { return texts_; }

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  /// The first active button of the list at or after `from`; -1 when none.
  int NextActive(int from) const;
  void MoveOnto(int button, float seconds);
  void Finish();
  void SetShown(bool shown);

  /// Paths below the scene's root, set with the scene.
  std::vector<std::string> listButtonActive;
  std::vector<std::string> texts_;
  int index_ = 0;
};

}  // namespace ZUVI
