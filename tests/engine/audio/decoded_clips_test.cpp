/*
 * Checks which decoded clips are kept and which are dropped, with strings in place of decoded
 * sound. `Start` imitates a voice: it finds or decodes the clip, marks it as playing and then
 * trims. Tests end a voice by removing its name from `playing`, which drops nothing until the next
 * `Start`.
 */
#include "engine/audio/decoded_clips.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace ZUVI {
namespace {

std::shared_ptr<const AudioClip> Clip(std::string name, float seconds) {
  return std::make_shared<const AudioClip>(AudioClip{.name = std::move(name), .seconds = seconds});
}

struct Kept : testing::Test {
  // The budget is 60 s of clips that nothing plays.
  DecodedClips<std::string> clips{60};
  std::set<std::string> playing;
  int decodes = 0;

  // The name goes into `playing` before the trim, or the clip just started would count as idle.
  void Start(const std::shared_ptr<const AudioClip>& clip) {
    EXPECT_EQ(clips.Find(clip, [&] { return ++decodes, clip->name; }), clip->name);
    playing.insert(clip->name);
    clips.Trim([&](const AudioClip& kept) { return playing.contains(kept.name); });
  }
};

TEST_F(Kept, AClipDecodesOnceWhileItIsKept) {
  const auto ding = Clip("ding", 1);
  Start(ding);
  playing.clear();
  Start(ding);
  EXPECT_EQ(decodes, 1);
  EXPECT_EQ(clips.size(), 1u);
}

TEST_F(Kept, WhatNoVoicePlaysIsKeptWithinTheBudgetTheLatestFirst) {
  // Two games' music, then the lobby's: what no voice plays may keep 60 s, the latest started first.
  const auto first = Clip("first", 40), second = Clip("second", 40), lobby = Clip("lobby", 15), tick = Clip("tick", 1);
  Start(first);
  playing.erase("first");
  Start(second);
  playing.erase("second");
  EXPECT_EQ(clips.size(), 2u);
  // Idle are now "second" and "first", 40 + 40 = 80 s against 60, so the older one goes; "lobby"
  // is playing and does not count.
  Start(lobby);
  EXPECT_EQ(clips.size(), 2u) << "the first game's music goes: with the second's it is over the budget";
  Start(tick);
  EXPECT_EQ(clips.size(), 3u) << "what plays is kept beside the budget";
  Start(first);
  EXPECT_EQ(decodes, 5) << "a clip let go decodes again";
}

TEST_F(Kept, AClipThatNobodyElseHoldsGoesAtOnce) {
  auto unloaded = Clip("unloaded", 1);
  const auto kept = Clip("kept", 1);
  Start(unloaded);
  // Only the cache may still hold the clip now, so the next trim drops it although its 1 s fits
  // the budget.
  unloaded.reset();
  playing.clear();
  Start(kept);
  EXPECT_EQ(clips.size(), 1u);
}

}  // namespace
}  // namespace ZUVI
