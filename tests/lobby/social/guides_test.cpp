/*
 * Follows the guide list through a good answer, a refusal and a reset, where an empty list and no
 * list at all are different states.
 */
#include <gtest/gtest.h>

#include "lobby/social/guides/instruction.h"

namespace ZUVI {
namespace {

TEST(InstructionModel, GuidesComeByPositionAndARefusalLeavesNone) {
  InstructionModel model;
  model.UpdateOverViewInstruction(
      R"({"Result":1,"Message":"ok","Data":[{"Title":"a","Link":"http://x/a"},{"Title":"b","Link":""}]})");
  ASSERT_TRUE(model.ListData);
  EXPECT_EQ(model.ListData->size(), 2u);
  EXPECT_EQ(model.LinkAt(0), "http://x/a");
  EXPECT_EQ(model.LinkAt(1), "");
  // A position past the end gives an empty link, the same as a guide without one.
  EXPECT_EQ(model.LinkAt(7), "");
  EXPECT_EQ(model.message, "ok");

  model.UpdateOverViewInstruction(R"({"Result":0,"Message":"no","Data":[{"Title":"a"}]})");
  ASSERT_TRUE(model.ListData);
  EXPECT_TRUE(model.ListData->empty());
  model.ResetAll();
  // Callers must test the optional before using it; LinkAt copes with its absence.
  EXPECT_FALSE(model.ListData);
  EXPECT_EQ(model.LinkAt(0), "");
}

}  // namespace
}  // namespace ZUVI
