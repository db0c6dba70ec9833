/*
 * Checks that PopupShow's static calls find a popup of the asked type in the scene, hand it their
 * arguments and return its address, or null where there is none. The double is component and popup
 * in one and appends each call to a trace, so a single string proves both order and arguments. The
 * popup found first is kept between calls and searched for anew only after it has been destroyed.
 */
#include "framework/popups/popup_show.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/node.h"

namespace ZUVI {
namespace {

class OnlyPopup : public Component, public ISinglePopup {
 public:
  std::string trace;

  Node& objectContent() override { return node(); }
  void Show(int type, bool isSingle) override { trace += "show " + Said(type, isSingle); }
  void ShowFast(int type, bool isSingle) override { trace += "fast " + Said(type, isSingle); }
  void Close(int type) override { trace += "close " + std::to_string(type) + " "; }
  void CloseFast(int type) override { trace += "cut " + std::to_string(type) + " "; }

 private:
  static std::string Said(int type, bool isSingle) { return std::to_string(type) + (isSingle ? "! " : " "); }
};

TEST(PopupShow, ReachesTheScenesPopupKeepsItAndLooksAgainWhenItIsGone) {
  World world;
  EXPECT_EQ(PopupShow::Show<OnlyPopup>(1, true), nullptr) << "the scene has none";

  Node& first = world.scene().AddChild("First");
  OnlyPopup& popup = first.Add<OnlyPopup>();
  EXPECT_EQ(PopupShow::Show<OnlyPopup>(2, true), &popup);
  // Another one placed before it does not take its place while it lives.
  Node& second = world.scene().AddChild("Second");
  OnlyPopup& other = second.Add<OnlyPopup>();
  // Sibling index 0 puts Second ahead of First, so getting `popup` below shows that the kept one
  // wins over order in the scene.
  second.SetSiblingIndex(0);
  EXPECT_EQ(PopupShow::ShowFast<OnlyPopup>(3, false), &popup);
  EXPECT_EQ(PopupShow::Close<OnlyPopup>(4), &popup);
  EXPECT_EQ(PopupShow::CloseFast<OnlyPopup>(5), &popup);
  EXPECT_EQ(popup.trace, "show 2! fast 3 close 4 cut 5 ");

  first.Destroy();
  world.Step();
  EXPECT_EQ(PopupShow::Close<OnlyPopup>(6), &other);
  EXPECT_EQ(other.trace, "close 6 ");
}

}  // namespace
}  // namespace ZUVI
