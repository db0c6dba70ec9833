// Screens at rest, as a signed-in player sees them: the journey driver signs a guest in against the sandbox and leads
// to the screen (the lobby, whose tiles, jackpots and news come from the sandbox, or a slot machine waiting for its
// spin), and then nothing is touched. Each frame's logic and drawing are timed with both clocks, and with the main
// thread's own; the benchmark counts the frames drawn at all and those drawn only where they changed, and fails when a
// whole frame takes more than 60 draw calls or a frame has to decode a page of pictures.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <time.h>

#include <algorithm>
#include <string>

#include "app/client.h"
#include "bench/frame_figures.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "tools/drive/driver.h"
#include "tools/drive/journey.h"

namespace ZUVI {
namespace {

constexpr int kMostDrawCalls = 60;
/// What a popup may add to the draw calls of the lobby under it, whose own `LobbyIdle` holds to `kMostDrawCalls`: the
/// lobby still shows in the dimmed margins around the popup.
constexpr int kMostDrawCallsOfAPopup = 15;
constexpr double kFrame = 1.0 / 60;
/// Ten seconds: a spin and its win, and more than the 240 frames that a page drawn small a second time keeps its
/// smaller copy for.
constexpr int kDrawnAfterASpin = 600;

/// The processor time of the calling thread alone, which the renderer's threads and other programs do not lengthen.
double ThreadProcessorMs() {
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  return static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6;
}

/// `journey` (none when empty) leads from a fresh profile to where `then`, steps of a journey, take it on to the
/// screen; a few seconds then let its openings settle. A whole frame may take `mostDrawCalls`. A machine is first
/// spun `spins` times, each spin and the seconds after it drawn frame by frame as a player's window draws them, so
/// that what its frames drew on the way stays with the device's copies of its pages.
void ScreenAtRest(benchmark::State& state, const char* journey, const char* then = "",
                  int mostDrawCalls = kMostDrawCalls, int spins = 0) {
  drive::Driver driver({.shots = "build/bench-shots", .shared = "tests/journeys/shared", .window = bench::InWindow()});
  const std::string steps = *journey ? fmt::format("include {}\n{}", journey, then) : then;
  if (!driver.Run(drive::ParseJourney(fmt::format("{}\nwait 5\n", steps), "to the screen"))) {
    state.SkipWithError("the screen was not reached");
    return;
  }
  Client& client = driver.client();
  World& world = client.world();
  for (int spin = 0; spin < spins; ++spin) {
    if (!driver.Run(drive::ParseJourney("tap Bottom/Spin\n", "a spin"))) {
      state.SkipWithError("the machine did not spin");
      return;
    }
    for (int frame = 0; frame < kDrawnAfterASpin; ++frame) {
      driver.Frame([&] { world.Step(kFrame); });
      client.window().Draw(world);
    }
  }
  // The first frame sends the screen's pictures to the device, which a player's client has done behind the cover. It
  // is drawn whole.
  client.window().Draw(world);
  int mostWhole = client.window().stats().drawCalls, mostInParts = 0;
  const std::uint64_t decodedBefore = Texture::DecodedWhenAsked();
  bench::FrameFigures figures;
  figures.Reserve(static_cast<std::size_t>(state.max_iterations));
  int drawn = 0, inParts = 0;
  double mainThreadMs = 0;
  for ([[maybe_unused]] auto step : state) {
    // The sandbox's answers are not the client's cost.
    driver.Frame([&] {
      figures.Begin();
      const double logicFrom = ThreadProcessorMs();
      world.Step(kFrame);
      mainThreadMs += ThreadProcessorMs() - logicFrom;
      figures.End();
    });
    figures.Begin();
    const double drawFrom = ThreadProcessorMs();
    client.window().Draw(world);
    mainThreadMs += ThreadProcessorMs() - drawFrom;
    figures.End();
    figures.NextFrame();
    const FrameStats& stats = client.window().stats();
    if (stats.kept) continue;
    ++drawn;
    inParts += stats.regions > 0;
    int& most = stats.regions > 0 ? mostInParts : mostWhole;
    most = std::max(most, stats.drawCalls);
  }
  figures.Report(state);
  const double frames = static_cast<double>(state.iterations());
  // A frame drawn in parts draws each batch once for each part that it reaches into.
  state.counters["draw-calls"] = mostWhole;
  state.counters["draw-calls-in-parts"] = mostInParts;
  // The frames drawn at all, and those drawn only where they changed.
  state.counters["drawn-share"] = drawn / frames;
  state.counters["in-parts-share"] = inParts / frames;
  // The client's own share of each frame's processor time: the logic, building the frame and the calls that hand it
  // to the renderer.
  state.counters["main-thread-cpu-ms-mean"] = mainThreadMs / frames;
  // Pages of pictures that a frame at rest had to decode itself.
  const std::uint64_t decoded = Texture::DecodedWhenAsked() - decodedBefore;
  state.counters["pages-decoded-in-frames"] = static_cast<double>(decoded);
  if (mostWhole > mostDrawCalls) state.SkipWithError(fmt::format("{} draw calls", mostWhole).c_str());
  if (decoded > 0) state.SkipWithError(fmt::format("{} pages decoded in frames", decoded).c_str());
}

/// The lobby, signed in by quick play, the first-run tutorial skipped.
void LobbyIdle(benchmark::State& state) { ScreenAtRest(state, "lobby"); }
BENCHMARK(LobbyIdle)->Iterations(300)->Unit(benchmark::kMillisecond);

// Every slot machine waiting for a spin.
BENCHMARK_CAPTURE(ScreenAtRest, fortune88, "fortune88")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, hoaqua, "hoaqua")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, jackpot, "jackpot")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, lockitlink, "lockitlink")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, lucky, "lucky")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, monopoly, "monopoly")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, revirod, "revirod")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, rongvang, "rongvang")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, super777, "super777")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, thantai, "thantai")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, thodan, "thodan")->Iterations(300)->Unit(benchmark::kMillisecond);
// Super777 after two spins drawn frame by frame: its lever, squashed as it is pulled, drew its page small on the way.
BENCHMARK_CAPTURE(ScreenAtRest, super777_played, "super777", "", kMostDrawCalls, 2)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
// RongVang, ThoDan and ZuvIzov after a win, whose strip shows each winning symbol in turn until the next spin.
BENCHMARK_CAPTURE(ScreenAtRest, rongvang_won, "rongvang", "server rongvang next ways\ntap Bottom/Spin\nwait 12")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, thodan_won, "thodan", "server thodan next ways\ntap Bottom/Spin\nwait 12")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, zuvizov_won, "zuvizov", "server zuvizov next line\ntap Bottom/Spin\nwait 12")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
// ThoDan after a spin that brought stars, its meter part full.
BENCHMARK_CAPTURE(ScreenAtRest, thodan_meter, "thodan", "server thodan next stars\ntap Bottom/Spin\nwait 12")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, vazizuz, "vazizuz")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, zarodididudi, "zarodididudi")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, zuvizov, "zuvizov")->Iterations(300)->Unit(benchmark::kMillisecond);

// The card and table rooms waiting at a table.
BENCHMARK_CAPTURE(ScreenAtRest, tienlen, "tienlen")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, xocdia, "xocdia")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, taixiu, "taixiu")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, baccarat, "baccarat")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, bigtwo, "bigtwo")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, phom, "phom")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, poker, "poker")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, razovur, "razovur")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, varozi, "varozi")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, xito, "xito")->Iterations(300)->Unit(benchmark::kMillisecond);

// The lobby's popups over the lobby.
BENCHMARK_CAPTURE(ScreenAtRest, shop, "lobby", "notify PopupGroupTabIAP_TabIAP\nuntil _pack2",
                  kMostDrawCalls + kMostDrawCallsOfAPopup)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, settings, "lobby", "tap _bntSetting\nuntil QZ_PopupSetting",
                  kMostDrawCalls + kMostDrawCallsOfAPopup)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, profile, "lobby", "tap _profileView\nuntil NewLb_Pre_PanelInfoUser_Global",
                  kMostDrawCalls + kMostDrawCallsOfAPopup)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, mail, "lobby", "tap _listButtonView/_btnMail\nuntil NewLb_Pre_PopupEmailGiftCode",
                  kMostDrawCalls + kMostDrawCallsOfAPopup)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, news, "lobby", "tap _eventsView\nuntil NewLb_Pre_PanelEvents",
                  kMostDrawCalls + kMostDrawCallsOfAPopup)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, leaderboard, "lobby", "tap _leaderBoardView\nuntil NewLb_Pre_TopTotalWin\nwait 2",
                  kMostDrawCalls + kMostDrawCallsOfAPopup)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// The lists of games and the lobbies of tables, before a seat.
BENCHMARK_CAPTURE(ScreenAtRest, card_games, "lobby", "notify CenterSlot_OnTapListCard\nuntil QZ_ListCardGame/_btnHome")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, fish_rooms, "lobby",
                  "until _gillrunButtonView 20\ntap _gillrunButtonView\nuntil _iconBD2D/_btnPlay 20")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, tienlen_tables, "lobby",
                  "notify CenterSlot_OnTapListCard\nuntil 40 20\nwait 1.5\ntap 40\nuntil Lobby/_btnQuickPlay 60")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, phom_tables, "lobby",
                  "notify CenterSlot_OnTapListCard\nuntil 41 20\nwait 1.5\ntap 41\nuntil Lobby/_btnQuickPlay 60")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, razovur_tables, "lobby",
                  "notify CenterSlot_OnTapListCard\nuntil 34 20\nwait 1.5\ntap 34\nuntil Lobby/_btnQuickPlay 60")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, poker_tables, "lobby", "notify Xarn_PlayGame 425\nuntil Lobby/_btnQuickPlay 60")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, xito_tables, "lobby", "notify Xarn_PlayGame 42\nuntil Lobby/_btnQuickPlay 60")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, fortune88_machines, "lobby",
                  "server lobby offer-game 406 false Fortune88\nuntil 402 20\ndrag 300,260 1100,260\nuntil 406 20\n"
                  "gone 406/_wait 20\nwait 1\ntap 406\nuntil Intro/Machines/Machine0 30")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, thantai_help, "thantai", "tap Top/Help\nuntil Help/Box 5")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// Before the lobby: the language chooser of a first start, and the wait while a guest is signed in.
BENCHMARK_CAPTURE(ScreenAtRest, language, "", "server lobby hide-game 410\nuntil lang_en 30")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAtRest, signing_in, "",
                  "server lobby hide-game 410\nuntil lang_en 30\ntap lang_en\ntap \"OK\"\nuntil _btnInstant 30\n"
                  "server web delay RegisterInstantPlayApi 60\ntap _togglePolice\ntap _btnInstant\n"
                  "until NewLb_Pre_MiniPopupWating 10",
                  kMostDrawCalls + kMostDrawCallsOfAPopup)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ZUVI
