/*
 * Checks how a fish template becomes batches of traces with descending ids, and how templates are
 * read from the client's resources and through the manager. PlanTemplate takes the highest id, the
 * current time in milliseconds and whether to carry the template's own paths.
 */
#include <gtest/gtest.h>

#include "app/client.h"
#include "fish/objects/context_fish_trace_manager.h"
#include "tests/support/offline_client.h"

namespace ZUVI {
namespace {

TEST(TraceTemplates, TheRestOfATemplateSwimsWithTheIdsTheServerExpects) {
  ContextFishTrace trace;
  trace.fishes = {{.fishType = 3, .quantity = 3, .time = 1000, .path = {{1, 2}, {3, 4}, {5, 6}}},
                  {.fishType = 7, .quantity = 2, .time = 5000, .path = {{-700, 0}, {0, 100}, {700, 0}}},
                  {.fishType = 9, .quantity = 1, .time = 2000}};
  // Ids are handed out from the last entry back, even to entries that are over: the one at 2000
  // takes 100, and the two fish at 5000 take 99 and 98. Their delay is (5000 - 2000) / 1000 = 3 s.
  const std::vector<TemplateBatch> batches = PlanTemplate(trace, 100, 2000, true);
  ASSERT_EQ(batches.size(), 1u) << "what came at or before the current time is over";
  ASSERT_EQ(batches[0].traces.size(), 2u);
  EXPECT_FLOAT_EQ(batches[0].delay, 3);
  EXPECT_EQ(batches[0].traces[0].fish_id, 99) << "the entry at 2000 ms used up id 100";
  EXPECT_EQ(batches[0].traces[1].fish_id, 98);
  EXPECT_EQ(batches[0].traces[1].fish_kind, 7);
  EXPECT_EQ(batches[0].traces[1].init_count, 3);
  EXPECT_EQ(batches[0].traces[1].init_pos[2].x, 700);

  const auto flat = PlanTemplate(trace, 100, 0, false);
  ASSERT_EQ(flat.size(), 3u);
  // At time 0 nothing is over, so the first entry's three fish get 97, 96 and 95.
  EXPECT_EQ(flat[2].traces[2].fish_id, 95) << "from the last entry to the first";
  EXPECT_EQ(flat[2].traces[0].init_count, 0) << "the other views take their own paths";
}

TEST(TraceTemplates, TheClientsTemplatesAreScrambledAndReadable) {
  OfflineClient client;
  for (int name = 1; name <= 10; ++name) {
    const ContextFishTrace trace = ReadTemplateResource(std::to_string(name));
    ASSERT_FALSE(trace.fishes.empty()) << name;
    for (const auto& entry : trace.fishes) EXPECT_GE(entry.path.size(), 3u);
  }
  EXPECT_TRUE(ReadTemplateResource("11").fishes.empty());

  ContextFishTraceManager& manager = ContextFishTraceManager::Instance();
  EXPECT_EQ(&manager, &ContextFishTraceManager::Instance());
  // The empty name between the two commas is skipped, leaving three templates.
  manager.HandleListContextTemplate("1,5,,7");
  EXPECT_EQ(manager._mapTemplateFile.size(), 3u);
  CMD_S_CurrentContextTemplate current{.FileName = std::string("5"), .MaxFishID = 500, .Time = 0};
  manager.HandleCurrentContextTemplate(current);
  EXPECT_EQ(manager._dataFromFile.contextID, 5) << "the name less its NUL characters";
  EXPECT_LT(manager.currentMaxFishID, 500);
}

}  // namespace
}  // namespace ZUVI
