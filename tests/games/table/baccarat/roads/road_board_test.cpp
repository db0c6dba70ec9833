#include <gtest/gtest.h>

#include <string>

#include "games/table/baccarat/roads/road_board.h"

namespace ZUVI::XARN::Baccarat {
namespace {

// Rounds are written one letter each: P player, B banker, T tie; a lower-case p or b adds that side's pair.
std::vector<int> Winners(char round) {
  switch (round) {
    case 'P': return {kPlayer};
    case 'B': return {kBanker};
    case 'T': return {kTie};
    case 'p': return {kPlayer, kPlayerPair};
    case 'b': return {kBanker, kBankerPair};
    default: return {};
  }
}

void Play(RoadBoard& board, const std::string& rounds) {
  for (const char round : rounds) board.Record(Winners(round), {{static_cast<int>(board.Rounds().size()), 4}, {8, 12}});
}

// Columns joined by "|": P and B marks (a digit after a mark counts its ties), R and b for red and blue.
std::string Columns(const Road<BigRoadMark>& road) {
  std::string text;
  for (const auto& column : road.columns) {
    if (!text.empty()) text += '|';
    for (const BigRoadMark& mark : column) {
      text += mark.side == kPlayer ? 'P' : 'B';
      if (mark.ties > 0) text += std::to_string(mark.ties);
    }
  }
  return text;
}
std::string Columns(const Road<RoadColour>& road) {
  std::string text;
  for (const auto& column : road.columns) {
    if (!text.empty()) text += '|';
    for (const RoadColour mark : column) text += mark == RoadColour::Red ? 'R' : 'b';
  }
  return text;
}
std::string Ask(const RoadBoard& board, int side) {
  std::string text;
  for (const RoadColour mark : board.Ask(side))
    text += mark == RoadColour::Red ? 'R' : mark == RoadColour::Blue ? 'b' : '-';
  return text;
}

TEST(RoadBoard, DrawsTheRoadsAndTheAskMarksOfTheRoundsSeen) {
  const struct {
    std::string rounds;
    std::string bigRoad, bigEye, small, cockroach, askPlayer, askBanker;
  } rows[] = {
      // Columns of 2, 3 and 1: the big eye boy has red at the second banker, blue at the third and at the new player.
      {"PPBBBP", "PP|BBB|P", "R|bb", "", "", "RR-", "bb-"},
      // A chop repeats itself: red everywhere, and red again if it goes on.
      {"PBPBPB", "P|B|P|B|P|B", "RRRR", "RRR", "RR", "RRR", "bbb"},
      {"BBPPBB", "BB|PP|BB", "RRR", "R", "", "RR-", "bb-"},
      {"PPPBPPPBB", "PPP|B|PPP|BB", "bb|R|b|R", "RRR|b", "R", "bbb", "RRR"},
      // A tie counts on the mark before it; one before any mark shows on the bead plate only.
      {"TBTT", "B2", "", "", "", "---", "---"},
      {"BPTPB", "B|P1P|B", "bb", "", "", "bR-", "Rb-"},
      // The ten rounds that a journey plays.
      {"PPBBBPTBbP", "PP|BBB|P1|BB|P", "R|bbbbb", "b|R|b", "RR", "RbR", "bRb"},
      // Rounds that name no side move nothing.
      {"BX", "B", "", "", "", "---", "---"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.rounds);
    RoadBoard board;
    Play(board, row.rounds);
    EXPECT_EQ(board.Beads().size(), row.rounds.size());
    EXPECT_EQ(Columns(board.BigRoad()), row.bigRoad);
    EXPECT_EQ(Columns(board.Derived(1)), row.bigEye);
    EXPECT_EQ(Columns(board.Derived(2)), row.small);
    EXPECT_EQ(Columns(board.Derived(3)), row.cockroach);
    EXPECT_EQ(Ask(board, kPlayer), row.askPlayer);
    EXPECT_EQ(Ask(board, kBanker), row.askBanker);
  }
}

TEST(RoadBoard, BeadsTakeTheLastSideAndBothPairs) {
  RoadBoard board;
  board.Record(std::vector<int>{kBanker, kPlayerPair}, {});
  board.Record(std::vector<int>{kPlayer, kTie, kBankerPair, kPlayerPair}, {});
  board.Record(std::vector<int>{kPlayerPair}, {});
  ASSERT_EQ(board.Beads().size(), 3u);
  EXPECT_EQ(board.Beads()[0].main, kBanker);
  EXPECT_TRUE(board.Beads()[0].playerPair);
  EXPECT_FALSE(board.Beads()[0].bankerPair);
  EXPECT_EQ(board.Beads()[1].main, kTie);
  EXPECT_TRUE(board.Beads()[1].playerPair && board.Beads()[1].bankerPair);
  EXPECT_EQ(board.Beads()[2].main, 0);
  EXPECT_EQ(Columns(board.BigRoad()), "B1");
}

TEST(RoadBoard, AFullGridStartsTheBoardAgainWithTheRoundThatOverflowed) {
  {
    SCOPED_TRACE("an eighth player stays on the last row");
    RoadBoard board;
    Play(board, "PPPPPPPPP");
    EXPECT_EQ(Columns(board.BigRoad()), "PPPPPPP");
    EXPECT_EQ(board.Beads().size(), 9u);
    EXPECT_EQ(board.BigRoad().cursor, (Cell{0, 6}));
    Play(board, "B");
    EXPECT_EQ(Columns(board.BigRoad()), "PPPPPPP|B");
  }
  {
    SCOPED_TRACE("an eighth banker clears the board");
    RoadBoard board;
    Play(board, "PBBBBBBB");
    EXPECT_EQ(board.Beads().size(), 8u);
    EXPECT_TRUE(board.Record(Winners('B'), {{1, 2}, {3, 4}}));
    EXPECT_EQ(board.Beads().size(), 1u);
    EXPECT_EQ(Columns(board.BigRoad()), "B");
    EXPECT_EQ(Columns(board.Derived(1)), "");
    ASSERT_EQ(board.Rounds().size(), 1u);
    EXPECT_EQ(board.Rounds()[0].player, (std::vector<int>{1, 2}));
    EXPECT_EQ(board.History().index, 0);
    EXPECT_FALSE(board.History().previous || board.History().next);
  }
  {
    SCOPED_TRACE("a change of side after the 27th column");
    RoadBoard board(200);
    // Runs of one to three that keep every derived road within its rows.
    Play(board, "PBBBPPBBBPBBBPBPPPBPPBPPBBPPPBBBPPBBBPPBBPPPBBBPPBPPBP");
    EXPECT_EQ(board.BigRoad().columns.size(), 27u);
    Play(board, "P");  // the same side still fits its column
    EXPECT_EQ(board.BigRoad().columns.size(), 27u);
    EXPECT_TRUE(board.Record(Winners('B'), {}));
    EXPECT_EQ(Columns(board.BigRoad()), "B");
    EXPECT_EQ(board.Beads().size(), 1u);
  }
  {
    SCOPED_TRACE("a derived road that needs an eighth row");
    RoadBoard board(200);
    // Alternating sides add red to the big eye boy in one column: its eighth mark comes with the tenth round.
    Play(board, "PBPBPBPBP");
    EXPECT_EQ(Columns(board.Derived(1)), "RRRRRRR");
    EXPECT_TRUE(board.Record(Winners('B'), {}));
    EXPECT_EQ(Columns(board.BigRoad()), "B");
  }
  {
    SCOPED_TRACE("a full bead plate");
    RoadBoard board(4);
    Play(board, "PBPB");
    EXPECT_TRUE(board.Record(Winners('T'), {}));
    EXPECT_EQ(board.Beads().size(), 1u);
    EXPECT_EQ(Columns(board.BigRoad()), "");
    EXPECT_EQ(board.Rounds().size(), 1u);
  }
}

TEST(RoadBoard, TheHistoryStepsOnlyThroughTheRecordedRounds) {
  RoadBoard board;
  EXPECT_EQ(board.Shown(), nullptr);
  Play(board, "P");
  EXPECT_FALSE(board.History().previous || board.History().next);
  Play(board, "BT");
  EXPECT_EQ(board.History().index, 2);
  EXPECT_TRUE(board.History().previous);
  EXPECT_FALSE(board.History().next);
  ASSERT_NE(board.Shown(), nullptr);
  EXPECT_EQ(board.Shown()->player[0], 2);

  board.ShowPrevious();
  EXPECT_EQ(board.History().index, 1);
  EXPECT_TRUE(board.History().previous && board.History().next);
  board.ShowPrevious();
  board.ShowPrevious();
  EXPECT_EQ(board.History().index, 0);
  EXPECT_FALSE(board.History().previous);
  EXPECT_TRUE(board.History().next);
  EXPECT_EQ(board.Shown()->player[0], 0);

  board.ShowNext();
  board.ShowNext();
  board.ShowNext();
  EXPECT_EQ(board.History().index, 2);
  EXPECT_TRUE(board.History().previous);
  EXPECT_FALSE(board.History().next);

  board.ShowPrevious();
  Play(board, "P");  // a new round moves the panel to it
  EXPECT_EQ(board.History().index, 3);
  EXPECT_FALSE(board.History().next);
}

}  // namespace
}  // namespace ZUVI::XARN::Baccarat
