#include "tools/drive/driver.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUVI_DRIVE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(ZUVI_DRIVE_ASAN)
#define ZUVI_DRIVE_ASAN 1
#endif
#ifdef ZUVI_DRIVE_ASAN
#include <sanitizer/allocator_interface.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <thread>

#include "app/client.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/handling_time.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/audio/audio.h"
#include "engine/render/bitmap.h"
#include "engine/render/canvas.h"
#include "engine/render/scene_painter.h"
#include "engine/render/window.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/transition.h"
#include "engine/tween/tween.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/language/language_manager.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"
#include "platform/desktop/traffic.h"
#include "platform/event_log.h"
#include "sandbox/core/network.h"
#include "sandbox/core/sandbox.h"
#include "tools/gallery/gallery.h"

namespace ZUVI::drive {
namespace {

namespace fs = std::filesystem;

using sandbox::Word;

constexpr double kFrame = 1.0 / 60;
/// The seconds after a scene comes in in which it builds what it shows, behind its cover: `logic` leaves them out.
constexpr double kSceneBuilds = 1;
/// `logic` bounds are those of the optimised build. The quick build optimises the engine and the other hot libraries
/// too; what it leaves unoptimised makes a frame's logic up to about this much slower.
#ifdef __OPTIMIZE__
constexpr double kUnoptimisedLogic = 1;
#else
constexpr double kUnoptimisedLogic = 2;
#endif
/// How long `until`, `gone` and `scene` wait unless told.
constexpr double kPatience = 10;
/// Past this much real time of traffic that never settles, the frame goes on regardless.
constexpr std::chrono::seconds kSettleLimit{5};
/// How long frames wait for a WebSocket handshake that is under way and does not move. A server that takes the
/// connection and never answers would otherwise cost every frame this much.
constexpr std::chrono::milliseconds kResolveLimit{100};
/// How long traffic under way stands still before a frame waits only one moment of real time for it, not three: a
/// server that never answers cost each frame of its wait 6 ms.
constexpr std::chrono::milliseconds kStallLimit{100};
/// The longest a picture waits for a scene to come in or a popup to open or close: a screen that is still fading
/// would be judged by a picture of half of it.
constexpr double kTransitionPatience = 2;

[[noreturn]] void Fail(std::string reason) { throw StepFailure(std::move(reason)); }

/// The text that a word stands for: a quoted text, or `tr:KEY` (`tr:KEY:A:B` fills {0} and {1}), the text of a
/// language key in the current language, so that one journey reads in every language. Nothing for a node's name or
/// path.
std::optional<std::string> TextOf(const Word& word) {
  constexpr std::string_view kKeyPrefix = "tr:";
  if (word.quoted) return word.text;
  if (!word.text.starts_with(kKeyPrefix)) return std::nullopt;
  std::vector<std::string> parts = Split(word.text.substr(kKeyPrefix.size()), ':');
  const std::string* text = LanguageManager::Instance().Find(parts[0]);
  if (!text) Fail(fmt::format("no language file has the key {}", parts[0]));
  return FormatList(*text, std::span(parts).subspan(1));
}

double Seconds(const std::vector<Word>& words, std::size_t index, double fallback) {
  if (index >= words.size()) return fallback;
  const auto value = sandbox::ToNumber(words[index].text);
  if (!value || *value < 0) Fail(fmt::format("{} is not a number of seconds", words[index].text));
  return *value;
}

void Need(const std::vector<Word>& words, std::size_t least, std::size_t most, std::string_view usage) {
  if (words.size() < least || words.size() > most) Fail(fmt::format("write {}", usage));
}

std::string Describe(const Node& node) { return node.Path(); }

/// How a text fits its rectangle, when not at its full size: the size it shrank to, or that it reaches out.
std::string Fitting(const Node& node) {
  const Text* label = node.Peek<Text>();
  const UiRect* rect = node.Peek<UiRect>();
  if (!label || !rect || label->GetText().empty()) return {};
  if (label->Overflows()) return " (overflows)";
  const float size = label->Block().FittedSize(rect->Size());
  return size < label->Style().size - 0.5f ? fmt::format(" ({:.0f} px)", size) : "";
}

std::string FormatRect(const Rect& rect) {
  return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.min.x, rect.min.y, rect.width(), rect.height());
}

template <class Visit>
void WalkVisible(Node& node, int depth, const Visit& visit) {
  if (!node.IsActive()) return;
  visit(node, depth);
  for (const auto& child : node.children()) WalkVisible(*child, depth + 1, visit);
}

std::vector<Node*> Roots() {
  World& world = World::Current();
  return {&world.scene(), &world.persistent()};
}

/// The visible texts that reach out of their rectangles even at their smallest size.
std::vector<std::string> OverflowingTexts() {
  std::vector<std::string> spilled;
  for (Node* root : Roots()) {
    WalkVisible(*root, 0, [&](Node& node, int) {
      const Text* label = node.Peek<Text>();
      if (label && !label->GetText().empty() && node.Peek<UiRect>() && label->Overflows() && IsVisible(node)) {
        spilled.push_back(fmt::format("{} \"{}\"", node.Path(), label->PlainText()));
      }
    });
  }
  return spilled;
}

std::string Lower(const std::string& text) { return ToLower(text); }

/// The screen's picture as a window of another shape shows it: as large as fits, between black bars.
Bitmap AsShown(const Bitmap& screen, const Window& window) {
  const glm::ivec2 size = window.size();
  const glm::ivec2 topLeft = glm::round(window.FromLogical({0, kScreenHeight}));
  const glm::ivec2 bottomRight = glm::round(window.FromLogical({kScreenWidth, 0}));
  const glm::ivec2 shown = glm::max(bottomRight - topLeft, glm::ivec2(1));
  const Bitmap scaled = screen.Resized(shown.x, shown.y);
  Bitmap picture = Bitmap::Filled(size.x, size.y, kBlack);
  const int left = std::clamp(topLeft.x, 0, size.x - 1);
  const int columns = std::min(shown.x, size.x - left);
  for (int row = 0; row < shown.y; ++row) {
    const int y = topLeft.y + row;
    if (y < 0 || y >= size.y) continue;
    std::copy_n(scaled.pixels.begin() + static_cast<std::ptrdiff_t>(row) * shown.x * 4, columns * 4,
                picture.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * size.x + left) * 4);
  }
  return picture;
}

}  // namespace

Driver::Driver(DriveOptions options) : options_(std::move(options)) {
  listener_ = std::make_unique<Log::Listener>([this](Log::Level level, std::string_view line) {
    if (level != Log::Level::Error) return;
    const std::lock_guard lock(logMutex_);
    errors_.emplace_back(line);
  });
  profile_ = options_.profile;
  if (profile_.empty()) profile_ = ownProfile_.emplace("zuvi-journey-").path();
  sandbox::SandboxOptions sandboxOptions{
      .seed = options_.seed, .content = ClientOptions::DefaultContentFolder(), .wireLog = options_.wireLog};
  sandbox_ = std::make_unique<sandbox::Sandbox>(sandboxOptions);
  StartClient();
}

Driver::~Driver() {
  client_.reset();
  sandbox_.reset();
  listener_.reset();
}

void Driver::Restart(const std::function<void()>& meanwhile) {
  client_.reset();
  heardMark_.clear();
  stepMark_.clear();
  eventMark_ = 0;
  if (meanwhile) meanwhile();
  StartClient();
}

void Driver::Damage(const std::filesystem::path& file, std::string_view how) {
  if (how == "folder") {
    // As a tool or a damaged profile leaves it: a folder, not empty, where the file belongs.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "inside");
    return;
  }
  std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) throw std::runtime_error(fmt::format("there is no file {} to damage", file.string()));
  if (how == "random") {
    Random random(options_.seed);
    for (char& c : *bytes) c = static_cast<char>(random.Int(0, 256));
  } else if (how == "cut") {
    bytes->resize(bytes->size() / 2);
  } else if (how == "empty") {
    bytes->clear();
  } else {
    throw std::runtime_error("a file is damaged random, cut, empty or folder");
  }
  // In place, as a full disk or a kill leaves it, not by the draft and rename that the client uses.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << *bytes;
}

void Driver::FillProfile(bool full) {
  const std::filesystem::path filler = profile_ / "filler";
  std::error_code failure;
  if (!full) {
    std::filesystem::remove(filler, failure);
    return;
  }
  // Only a file system made small for the journey: a shared one would be filled for everyone on the machine.
  constexpr std::uintmax_t kLargest = std::uintmax_t{64} << 20;
  const std::filesystem::space_info space = std::filesystem::space(profile_, failure);
  if (failure || space.capacity > kLargest) {
    throw std::runtime_error("fill needs --profile on a file system of its own of at most 64 MiB");
  }
  const int descriptor = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (descriptor < 0) throw std::runtime_error("the profile cannot take a file to fill it");
  const std::string block(std::size_t{1} << 16, '\0');
  for (std::size_t size = block.size(); size > 0; size /= 16) {
    while (write(descriptor, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
  close(descriptor);
}

void Driver::StartClient() {
  ClientOptions options{.profile = profile_, .seed = options_.seed, .offscreen = !options_.window};
  for (const auto& [name, value] : sandbox_->advertised()) options.settings.push_back(name + "=" + value);
  // A fresh profile stands for the same device on every run of a seed, so that runs can be compared.
  if (ownProfile_) options.settings.push_back("device.id=" + MD5String(fmt::format("zuvi-journey-{}", options_.seed)));
  const double wall = sandbox_->options().unixStart + elapsed_;
  options.wall_time = Clock::WallTime(std::chrono::milliseconds(static_cast<std::int64_t>(wall * 1000)));
  client_ = std::make_unique<Client>(options);
  // Before the first frame, whose start-up reads the screen's size, as a player's desktop opens the window so.
  if (windowSize_) client_->window().Resize(*windowSize_);
  InstallGallery(options.content);
  Frame();
}

bool Driver::Run(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    try {
      const Step* outer = std::exchange(step_, &step);
      Do(step);
      step_ = outer;
      CheckLogs();
    } catch (const std::exception& failure) {
      if (depth_ > 0) throw;
      std::printf("%s: %s\n  failed: %s\n", step.Where().c_str(), step.text.c_str(), failure.what());
      std::string tree;
      try {
        tree = Tree();
        std::printf("The visible nodes:\n%s", tree.c_str());
        std::printf("The screen: %s\n", Shot("failure").string().c_str());
      } catch (const std::exception& also) {
        std::printf("(and the screen could not be shown: %s)\n", also.what());
      }
      std::fflush(stdout);
      return false;
    }
  }
  if (depth_ == 0) {
    for (const Expected& expected : expected_) {
      if (expected.seen) continue;
      std::printf("The journey ended without the expected %s \"%s\"\n", expected.complaint ? "complaint" : "error",
                  expected.text.c_str());
      return false;
    }
  }
  return true;
}

void Driver::Do(const Step& step) {
  const std::vector<Word>& w = step.words;
  const std::string command = w[0].text;
  Input& input = Service<Input>();

  if (command == "include") {
    Need(w, 2, 2, "include NAME");
    const fs::path file = options_.shared / (w[1].text + ".journey");
    if (depth_ > 8) Fail("journeys include each other");
    ++depth_;
    try {
      Run(ReadJourney(file));
    } catch (const std::exception& failure) {
      --depth_;
      Fail(fmt::format("in {}: {}", file.string(), failure.what()));
    }
    --depth_;
  } else if (command == "tap") {
    Need(w, 2, 2, "tap TARGET");
    Tap(TouchPoint(w[1]));
  } else if (command == "hold") {
    Need(w, 3, 3, "hold TARGET SECONDS");
    const Vec2 point = TouchPoint(w[1]);
    input.PointerDown(point);
    Frames(Seconds(w, 2, 0));
    input.PointerUp(point);
    Frames(3 * kFrame);
  } else if (command == "drag") {
    Need(w, 3, 3, "drag FROM TO");
    const Vec2 from = TouchPoint(w[1]);
    const Target to = Resolve(w[2]);
    const Vec2 end = to.node ? VisibleRectOf(*to.node).centre() : to.point;
    input.PointerDown(from);
    Frame();
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
      input.PointerMove(glm::mix(from, end, static_cast<float>(i) / kSteps));
      Frame();
    }
    input.PointerUp(end);
    Frames(3 * kFrame);
  } else if (command == "type") {
    Need(w, 2, 2, "type TEXT");
    if (!input.Focused()) Fail("no field has the focus; tap one first");
    input.TypeText(w[1].text);
    Frames(2 * kFrame);
  } else if (command == "key") {
    Need(w, 2, 2, "key NAME");
    const auto key = KeyNamed(w[1].text);
    if (!key) Fail(fmt::format("there is no key {}", w[1].text));
    input.PressKey(*key);
    Frames(3 * kFrame);
  } else if (command == "wait") {
    Need(w, 2, 2, "wait SECONDS");
    Frames(Seconds(w, 1, 0));
  } else if (command == "until") {
    Need(w, 2, 3, "until TARGET [SECONDS]");
    Resolve(w[1], Seconds(w, 2, kPatience));
  } else if (command == "gone") {
    Need(w, 2, 3, "gone TARGET [SECONDS]");
    const double seconds = Seconds(w, 2, kPatience);
    if (!Within(seconds, [&] { return !Find(w[1]); })) {
      Fail(fmt::format("{} is still to be seen after {} s", w[1].text, seconds));
    }
  } else if (command == "expect") {
    if (w.size() == 2 && !w[1].quoted && w[1].text == "silence") return ExpectSilence();
    Need(w, 3, 1000, "expect TARGET \"TEXT\", or expect TARGET server WORDS...");
    if (!w[1].quoted && (w[1].text == "error" || w[1].text == "complaint") && w.size() == 3) {
      expected_.push_back({w[1].text == "complaint", w[2].text});
      return;
    }
    if (!w[1].quoted && w[1].text == "sound" && w.size() == 3) return ExpectSound(w[2].text);
    if (!w[1].quoted && w[1].text == "event" && w.size() <= 4) {
      return ExpectEvent(w[2].text, w.size() == 4 ? w[3].text : std::string());
    }
    // What the sandbox prints for a command, such as a player's hand or coins, is the text wanted.
    std::string wanted = TextOf(w[2]).value_or(w[2].text);
    const bool fromServer = !w[2].quoted && w[2].text == "server" && w.size() > 3;
    if (fromServer) {
      std::vector<std::string> words = sandbox::TextsOf(w);
      words.erase(words.begin(), words.begin() + 3);
      try {
        wanted = sandbox_->commands().Run(words);
      } catch (const sandbox::CommandError& failure) {
        Fail(failure.what());
      }
    } else if (w.size() != 3) {
      Fail("expect TARGET \"TEXT\", or expect TARGET server WORDS...");
    }
    const Target target = Resolve(w[1]);
    if (!target.node) Fail("expect needs a node, not a point");
    std::optional<std::string> shown = ShownText(*target.node);
    if (!shown) {
      target.node->Walk([&](Node& below) {
        if (!shown && IsVisible(below)) shown = ShownText(below);
      });
    }
    // A number from the sandbox matches the screen's figure with its thousands marks, whichever the screen uses.
    const auto digits = [](std::string text) {
      std::erase_if(text, [](char c) { return c == '.' || c == ',' || c == ' '; });
      return text;
    };
    const bool plainNumber =
        fromServer && !wanted.empty() && wanted.find_first_not_of("-0123456789") == std::string::npos;
    if (shown.value_or("") != wanted && !(plainNumber && digits(shown.value_or("")) == wanted)) {
      Fail(fmt::format("{} shows \"{}\", not \"{}\"", target.description, shown.value_or(""), wanted));
    }
  } else if (command == "shot") {
    Need(w, 2, 2, "shot FILE");
    Within(kTransitionPatience,
           [] { return !Service<Scenes>().IsLoading() && !IsTweening(TweenFilter(kTransitionTween)); });
    std::printf("%s: %s\n", step.Where().c_str(), Shot(w[1].text).string().c_str());
    if (textsFit_) {
      const std::vector<std::string> spilled = OverflowingTexts();
      if (!spilled.empty()) Fail("texts reach out of their rectangles: " + Join(spilled, "; "));
    }
  } else if (command == "window") {
    Need(w, 2, 2, "window WIDTHxHEIGHT");
    const auto cross = w[1].text.find('x');
    const auto width = ParseNumber<int>(w[1].text.substr(0, cross));
    const auto height = cross == std::string::npos ? std::nullopt : ParseNumber<int>(w[1].text.substr(cross + 1));
    constexpr int kLargest = 4096;
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargest || *height > kLargest) {
      Fail(fmt::format("write window WIDTHxHEIGHT, each from 1 to {}, such as window 960x720", kLargest));
    }
    windowSize_ = glm::ivec2(*width, *height);
    client_->window().Resize(*windowSize_);
    Frames(3 * kFrame);
  } else if (command == "texts") {
    Need(w, 2, 2, "texts fit");
    if (w[1].quoted || w[1].text != "fit") Fail("write texts fit");
    textsFit_ = true;
  } else if (command == "tree") {
    Need(w, 1, 1, "tree");
    std::printf("%s: the visible nodes:\n%s", step.Where().c_str(), Tree().c_str());
  } else if (command == "server") {
    Need(w, 2, 1000, "server WORDS...");
    std::vector<std::string> words = sandbox::TextsOf(w);
    words.erase(words.begin());
    try {
      const std::string printed = sandbox_->commands().Run(words);
      if (!printed.empty()) std::printf("%s: %s\n", step.Where().c_str(), printed.c_str());
    } catch (const sandbox::CommandError& failure) {
      Fail(failure.what());
    }
    Frame();
  } else if (command == "restart") {
    Need(w, 1, 1, "restart");
    Restart();
  } else if (command == "damage") {
    Need(w, 3, 3, "damage FILE random|cut|empty|folder");
    // Between the client's end and its start, so that nothing it still holds open writes over the damage.
    Restart([&] { Damage(profile_ / w[1].text, w[2].text); });
  } else if (command == "fill") {
    Need(w, 1, 2, "fill [off]");
    FillProfile(w.size() == 1 || w[1].text != "off");
  } else if (command == "pause") {
    Need(w, 2, 2, "pause SECONDS");
    World& world = World::Current();
    world.SetFocused(false);
    world.SetPaused(true);
    // Away from the game, no frame runs, but the servers go on and the sockets stay open.
    for (double left = Seconds(w, 1, 0); left > 0; left -= 0.1) {
      const double slice = std::min(left, 0.1);
      elapsed_ += slice;
      world.clock().Skip(slice);
      sandbox_->AdvanceTo(elapsed_);
      Settle();
    }
    world.SetPaused(false);
    world.SetFocused(true);
    Frames(3 * kFrame);
  } else if (command == "scene") {
    Need(w, 2, 2, "scene NAME");
    const SceneLoad load = Service<Scenes>().Load(w[1].text);
    if (!Within(kPatience, [&] { return load.IsDone(); })) Fail(fmt::format("the scene {} did not load", w[1].text));
    if (load.failed()) Fail(fmt::format("the scene {} could not be loaded", w[1].text));
    Frames(2 * kFrame);
  } else if (command == "notify") {
    Need(w, 2, 100, "notify ID [ARGS...]");
    std::optional<int> id = FindAction(w[1].text);
    if (!id) id = ParseNumber<int>(w[1].text);
    if (!id || NameOfAction(*id).empty()) Fail(fmt::format("there is no action {}", w[1].text));
    Args args;
    for (std::size_t i = 2; i < w.size(); ++i) {
      if (const auto number = ParseNumber<std::int64_t>(w[i].text); number && !w[i].quoted) {
        args.Add(*number);
      } else {
        args.Add(w[i].text);
      }
    }
    NotifyWith(*id, args);
    Frames(2 * kFrame);
  } else if (command == "counts" && w.size() == 3 && w[1].text == "small") {
    const std::vector<std::string> small = PagesDrawnSmall();
    std::printf("%s: the pages drawn below half their size: %s\n", step.Where().c_str(),
                small.empty() ? "none" : Join(small, ", ").c_str());
    const std::string area = w[2].text + '/';
    std::vector<std::string> own;
    std::ranges::copy_if(small, std::back_inserter(own),
                         [&](const std::string& page) { return page.starts_with(area); });
    if (!own.empty()) Fail(fmt::format("the frame draws {} below half its size", Join(own, ", ")));
  } else if (command == "counts") {
    Need(w, 1, 3,
         "counts, counts level PERCENT, counts peak MEGABYTES, counts frame MILLISECONDS or counts small AREA");
    const Counts now = Measure();
    std::printf("%s: %s\n", step.Where().c_str(), now.Describe().c_str());
    if (w.size() == 1) {
      if (!mark_) mark_ = now;
      return;
    }
    if (w.size() != 3) Fail("write counts level PERCENT, counts peak MEGABYTES or counts frame MILLISECONDS");
    const double figure = Seconds(w, 2, 0);
    if (w[1].text == "frame") {
      std::printf("%s: the slowest frame from a server since the mark took %.1f ms to handle (%s)\n",
                  step.Where().c_str(), slowestFrame_, slowestWhere_.c_str());
#ifdef ZUVI_DRIVE_ASAN
      // The sanitizers slow every handling several times over: only a plain build is judged.
      return;
#endif
      if (!mark_) Fail("counts frame judges the frames since an earlier counts");
      if (slowestFrame_ > figure) {
        Fail(fmt::format("a frame from a server took {:.1f} ms to handle, in {}", slowestFrame_, slowestWhere_));
      }
    } else if (w[1].text == "peak") {
#ifdef ZUVI_DRIVE_ASAN
      // The sanitizer's shadow and quarantine double what the client holds: only a plain build is judged.
      return;
#endif
      if (now.peakMegabytes > figure) Fail(fmt::format("the resident memory peaked at {:.0f} MB", now.peakMegabytes));
    } else if (w[1].text == "level") {
      if (!mark_) Fail("counts level compares with an earlier counts");
      // Screens start and end a few tasks and textures of their own as time goes: a count may move by ten either
      // way, which a leak of one a trip soon passes.
      const auto over = [&](std::string_view what, double was, double is, double slack) {
        if (is > std::max(was * (1 + figure / 100), was + slack) + 0.5) {
          Fail(fmt::format("{} grew from {:.0f} to {:.0f}", what, was, is));
        }
      };
      over("the nodes", mark_->nodes, now.nodes, 10);
      over("the tasks", mark_->tasks, now.tasks, 10);
      over("the textures", mark_->textures, now.textures, 10);
#ifndef ZUVI_DRIVE_ASAN
      // The sanitizers make every step several times slower, so a room is at another moment at each count than in a
      // plain build, with other pictures decoded on the heap for what comes in: only a plain build judges the heap.
      // The counts above are judged in both.
      // A room that is still decoding a page for what comes in holds its pixels on the heap for a moment. The threads
      // that decode run on the machine's time, not the journey's, and on a busy machine a second of play may pass
      // before they have had a turn: a heap over the mark is counted again after a second of play and a second of the
      // machine's time, a few times over, and a leak stays over it at every count.
      constexpr int kRecounts = 8;
      const auto heapOver = [&](double heap) { return heap > mark_->heapMegabytes * (1 + figure / 100) + 0.5; };
      double heap = now.heapMegabytes;
      for (int recount = 0; recount < kRecounts && heapOver(heap); ++recount) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        heap = Measure().heapMegabytes;
        std::printf("%s: counted again a second later: heap %.1f MB\n", step.Where().c_str(), heap);
      }
      over("the heap (MB)", mark_->heapMegabytes, heap, 0);
#endif
    } else {
      Fail("write counts level PERCENT, counts peak MEGABYTES or counts frame MILLISECONDS");
    }
  } else if (command == "logic") {
    Need(w, 1, 2, "logic or logic MILLISECONDS");
    const double slowest = std::exchange(slowestLogic_, 0);
    std::printf("%s: the slowest logic of a frame took %.2f ms %s\n", step.Where().c_str(), slowest,
                slowestLogicAt_.c_str());
    // Alone it only begins the stretch that the next one judges.
    if (w.size() == 1) return;
    const double most = Seconds(w, 1, 0) * kUnoptimisedLogic;
#ifdef ZUVI_DRIVE_ASAN
    // The sanitizers make every step several times slower: only a plain build is judged.
    return;
#endif
    if (slowest > most) {
      Fail(fmt::format("a frame's logic took {:.2f} ms of the processor {}, more than {:.2f} ms", slowest,
                       slowestLogicAt_, most));
    }
  } else if (command == "monkey") {
    Need(w, 2, 4, "monkey SECONDS [SEED] [here]");
    const bool here = w.back().text == "here" && w.size() > 2;
    const std::size_t words = w.size() - (here ? 1 : 0);
    if (words > 3) Fail("write monkey SECONDS [SEED] [here]");
    std::optional<std::uint64_t> seed = options_.seed;
    if (words == 3 && !(seed = ParseNumber<std::uint64_t>(w[2].text))) Fail(fmt::format("{} is no seed", w[2].text));
    Monkey(Seconds(w, 1, 0), *seed, here);
  } else {
    Fail(fmt::format("there is no command {}", command));
  }
}

// Analytics.

void Driver::ExpectEvent(const std::string& name, const std::string& parameter) {
  const std::string wanted = fmt::format(R"("event":"{}")", name);
  const std::vector<std::string>& lines = Service<EventLog>().lines();
  for (std::size_t i = eventMark_; i < lines.size(); ++i) {
    if (lines[i].find(wanted) == std::string::npos || lines[i].find(parameter) == std::string::npos) continue;
    eventMark_ = i + 1;
    return;
  }
  Fail(fmt::format("no event {} {}was logged since the last event step", name,
                   parameter.empty() ? "" : "with " + parameter + " "));
}

// Sound.

std::string Driver::HeardSinceMark() const {
  std::vector<std::string> heard;
  for (const auto& [name, times] : Service<Audio>().Played()) {
    const auto before = stepMark_.find(name);
    const int since = times - (before == stepMark_.end() ? 0 : before->second);
    if (since > 0) heard.push_back(since == 1 ? name : fmt::format("{} x{}", name, since));
  }
  return heard.empty() ? "nothing" : Join(heard, ", ");
}

void Driver::ExpectSound(const std::string& name) {
  // "bgm*" stands for any clip whose name starts with "bgm", such as music picked at random.
  const bool prefix = name.ends_with('*');
  const std::string_view stem = prefix ? std::string_view(name).substr(0, name.size() - 1) : name;
  const auto fits = [&](std::string_view clip) { return prefix ? clip.starts_with(stem) : clip == stem; };
  const Audio& audio = Service<Audio>();
  bool heard = std::ranges::any_of(audio.Audible(), fits);
  const std::string since = HeardSinceMark();
  for (const auto& [clip, times] : audio.Played()) {
    if (!fits(clip)) continue;
    int& mark = heardMark_[clip];
    heard = heard || times > mark;
    mark = times;
  }
  stepMark_ = {audio.Played().begin(), audio.Played().end()};
  if (!heard) {
    Fail(fmt::format("{} was not heard; since the last sound step: {}; to be heard now: {}", name, since,
                     audio.Audible().empty() ? "nothing" : Join(audio.Audible(), ", ")));
  }
}

void Driver::ExpectSilence() {
  const Audio& audio = Service<Audio>();
  const std::string since = HeardSinceMark();
  stepMark_ = heardMark_ = {audio.Played().begin(), audio.Played().end()};
  if (since != "nothing" || !audio.Audible().empty()) {
    Fail(fmt::format("there is sound; since the last sound step: {}; to be heard now: {}", since,
                     audio.Audible().empty() ? "nothing" : Join(audio.Audible(), ", ")));
  }
}

// Time.

void Driver::Settle() {
  Traffic* traffic = World::Current().FindService<Traffic>();
  sandbox::Network& network = sandbox_->network();
  const auto state = [traffic] {
    return traffic ? std::tuple(traffic->actions, traffic->read, traffic->written, traffic->requests,
                                traffic->handshakes, traffic->unwritten)
                   : std::tuple(std::uint64_t{0}, std::uint64_t{0}, std::uint64_t{0}, 0, 0, 0);
  };
  const auto start = std::chrono::steady_clock::now();
  if (state() != lastTraffic_) lastMove_ = start;
  // Traffic under way that has stood still for long waits on a server that takes its time or never answers: it is
  // given one moment of real time a settling, not three, until it moves again.
  const bool underWay = traffic && (traffic->requests > 0 || traffic->handshakes > 0 || traffic->unwritten > 0);
  const int settled = underWay && start - lastMove_ >= kStallLimit ? 1 : 3;
  int quiet = 0;
  while (quiet < settled && std::chrono::steady_clock::now() - start < kSettleLimit) {
    const auto before = state();
    std::size_t ran = network.Poll();
    if (traffic) traffic->pump.Emit();
    ran += network.Poll();
    const bool moved = ran > 0 || state() != before;
    if (moved) lastMove_ = std::chrono::steady_clock::now();
    // A handshake looks its address up on a thread of its own, so it may be quiet for a moment without being stuck.
    const bool resolving =
        traffic && traffic->handshakes > 0 && std::chrono::steady_clock::now() - lastMove_ < kResolveLimit;
    quiet = moved || resolving ? 0 : quiet + 1;
    // A request or handshake under way that has not moved: give the other side a moment of real time.
    if (!moved && traffic && (traffic->requests > 0 || traffic->handshakes > 0 || traffic->unwritten > 0)) {
      network.Wait(0.001);
    }
  }
  lastTraffic_ = state();
}

void Driver::Frame() {
  Frame([] { World::Current().Step(kFrame); });
}

void Driver::Frame(const std::function<void()>& step) {
  Settle();
  HandlingTime::Reset();
  // The thread's processor time of the step, which `logic` judges.
  const double began = HandlingTime::ThreadMilliseconds();
  const bool wasLoading = Service<Scenes>().IsLoading();
  const auto started = std::chrono::steady_clock::now();
  step();
  const auto ended = std::chrono::steady_clock::now();
  // A scene that comes in the background is built in the frame that asks for it, behind the cover of the one before.
  const bool builtNext = !wasLoading && Service<Scenes>().IsLoading();
  // A thread takes no more of the processor than the time that passed: a virtual machine's thread clock now and then
  // jumps by milliseconds within a step of microseconds.
  const double logic = std::min(HandlingTime::ThreadMilliseconds() - began,
                                std::chrono::duration<double, std::milli>(ended - started).count());
  if (options_.slowLogic > 0 && logic > options_.slowLogic) {
    const auto seconds = [](std::chrono::steady_clock::time_point at) {
      return std::chrono::duration<double>(at.time_since_epoch()).count();
    };
    const bool first = &World::Current().scene() != lastScene_ || elapsed_ - sceneCame_ < kSceneBuilds;
    const char* left = builtNext ? ", building the next scene" : first ? ", in the scene's first second" : "";
    std::printf("slow logic: %.2f ms in %s at %.2f s (%s), monotonic %.6f to %.6f%s\n", logic,
                World::Current().scene().name().c_str(), elapsed_, step_ ? step_->Where().c_str() : "",
                seconds(started), seconds(ended), left);
  }
  if (mark_ && HandlingTime::Slowest() > slowestFrame_) {
    slowestFrame_ = HandlingTime::Slowest();
    slowestWhere_ = step_ ? step_->Where() : "";
  }
  const Node* const scene = &World::Current().scene();
  if (scene != lastScene_) {
    lastScene_ = scene;
    sceneCame_ = elapsed_;
  } else if (!builtNext && elapsed_ - sceneCame_ >= kSceneBuilds && logic > slowestLogic_) {
    slowestLogic_ = logic;
    slowestLogicAt_ = fmt::format("in {} at {:.2f} s", scene->name(), elapsed_);
  }
  elapsed_ += kFrame;
  sandbox_->AdvanceTo(elapsed_);
  Settle();
}

void Driver::Frames(double seconds) {
  for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) Frame();
}

template <class Condition>
bool Driver::Within(double seconds, Condition condition) {
  for (double passed = 0;; passed += kFrame) {
    if (condition()) return true;
    if (passed >= seconds) return false;
    Frame();
  }
}

// Targets and input.

std::optional<Driver::Target> Driver::Find(const Word& word) {
  static const std::regex point(R"(^\s*(-?\d+(?:\.\d+)?)\s*,\s*(-?\d+(?:\.\d+)?)\s*$)");
  std::smatch match;
  if (!word.quoted && std::regex_match(word.text, match, point)) {
    return Target{{}, Vec2(std::stof(match[1]), std::stof(match[2])), word.text};
  }
  const std::optional<std::string> text = TextOf(word);
  const std::string suffix = "/" + word.text;
  const bool path = word.text.find('/') != std::string::npos;
  std::vector<Node*> found;
  for (Node* root : Roots()) {
    WalkVisible(*root, 0, [&](Node& node, int) {
      // What fits is cheap to tell and rare, so it is asked before whether the node can be seen. A word without a
      // slash fits by the node's own name alone.
      // A path ends with the node's name, so most nodes are told apart without building theirs.
      const auto pathFits = [&] {
        if (!word.text.ends_with(node.name()) && !node.name().ends_with(suffix)) return false;
        const std::string full = node.Path();
        return full == word.text || full.ends_with(suffix);
      };
      const bool fits = text ? ShownText(node) == *text : node.name() == word.text || (path && pathFits());
      if (fits && IsVisible(node)) found.push_back(&node);
    });
  }
  if (found.empty()) return std::nullopt;
  // One that a finger can reach is better than one that is covered; the last drawn is on top.
  Node* best = found.back();
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    const Ref<Node> hit = HitTest(VisibleRectOf(**it).centre());
    if (hit && (hit.get() == *it || hit->IsInside(**it) || (*it)->IsInside(*hit))) {
      best = *it;
      break;
    }
  }
  return Target{Ref<Node>(best), VisibleRectOf(*best).centre(),
                text ? fmt::format("\"{}\" ({})", *text, Describe(*best)) : Describe(*best)};
}

Driver::Target Driver::Resolve(const Word& word, double seconds) {
  std::optional<Target> target;
  if (!Within(seconds, [&] { return (target = Find(word)).has_value(); })) {
    Fail(seconds > 0 ? fmt::format("{} is not to be seen after {} s", word.text, seconds)
                     : fmt::format("{} is not to be seen", word.text));
  }
  return *target;
}

Vec2 Driver::TouchPoint(const Word& word) {
  // A finger waits for what covers its target to go, as a player waits out a loading screen.
  Target target;
  Ref<Node> hit;
  const auto reachable = [&] {
    target = Resolve(word);
    if (!target.node) return true;
    target.point = VisibleRectOf(*target.node).centre();
    hit = HitTest(target.point);
    Node& node = *target.node;
    // A thing of the world, such as a fish, takes no touch of its own: the finger lands on the sea where it swims.
    if (!hit && !node.GetAbove<Canvas>()) return true;
    return hit && (hit.get() == &node || hit->IsInside(node) || node.IsInside(*hit));
  };
  if (Within(kPatience, reachable)) return target.point;
  if (!hit) Fail(fmt::format("{} takes no touch at {:.0f},{:.0f}", target.description, target.point.x, target.point.y));
  Fail(fmt::format("{} is covered by {}", target.description, Describe(*hit)));
}

void Driver::Tap(Vec2 point) {
  Input& input = Service<Input>();
  input.PointerDown(point);
  Frame();
  input.PointerUp(point);
  Frames(3 * kFrame);
}

void Driver::Monkey(double seconds, std::uint64_t seed, bool here) {
  Random random(seed ^ 0x6d6f6e6b6579);
  const auto somewhere = [&] { return Vec2(random.Real(0, kScreenWidth), random.Real(0, kScreenHeight)); };
  int actions = 0, restarts = 0;
  std::vector<std::string> scenes;
  const auto note = [&] {
    const std::string& scene = Service<Scenes>().current();
    if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
  };
  note();
  const double start = elapsed_;
  while (elapsed_ - start < seconds && !(here && scenes.size() > 1)) {
    // A tap on "quit" ends the client as it would end the app; the player starts it again.
    if (World::Current().quit_requested()) {
      client_.reset();
      StartClient();
      ++restarts;
    }
    Input& input = Service<Input>();
    ++actions;
    const float roll = random.Real();
    if (roll < 0.7f) {
      Tap(somewhere());
    } else if (roll < 0.85f) {
      const Vec2 from = somewhere(), to = somewhere();
      input.PointerDown(from);
      for (int i = 1; i <= 8; ++i) {
        Frame();
        input.PointerMove(glm::mix(from, to, i / 8.0f));
      }
      input.PointerUp(to);
      Frame();
    } else if (roll < 0.95f) {
      input.PressKey(Key::Back);
      Frame();
    } else {
      input.TypeText("monkey");
      Frame();
    }
    Frames(random.Real(0.1f, 0.6f));
    note();
    CheckLogs();
  }
  std::printf("monkey: %d actions in %.1f s, %d restarts, scenes %s\n", actions, elapsed_ - start, restarts,
              Join(scenes, " > ").c_str());
}

// What a step shows.

std::string Driver::Counts::Describe() const {
  return fmt::format(
      "nodes {} tasks {} textures {} heap {:.1f} MB resident {:.0f} MB peak {:.0f} MB pages decoded in frames {}",
      nodes, tasks, textures, heapMegabytes, residentMegabytes, peakMegabytes, decodedInFrames);
}

std::vector<std::string> Driver::PagesDrawnSmall() {
  Frames(3 * kFrame);
  // Built as the window builds its frames, at the window's scale; no device is needed to tell what is drawn small.
  const glm::ivec2 size = client_->window().size();
  const float scale = std::min(static_cast<float>(size.x) / kScreenWidth, static_cast<float>(size.y) / kScreenHeight);
  ScenePainter painter;
  std::vector<std::string> pages;
  for (const Batch& batch : painter.Build(World::Current(), scale).batches()) {
    if (batch.shrunk && batch.texture) pages.push_back(batch.texture->name());
  }
  std::ranges::sort(pages);
  pages.erase(std::ranges::unique(pages).begin(), pages.end());
  return pages;
}

Driver::Counts Driver::Measure() {
  // What the last frame left behind is gone, and the textures are those that a drawn frame holds.
  Frames(3 * kFrame);
  // Drawn as the player's window draws it, and in a window shown too. A shot's capture smooths the 3D rooms' edges
  // even where the window does not, as on the software renderer, and would count an image four times the size.
  client_->window().Draw(World::Current());
  Counts counts;
  for (Node* root : Roots()) root->Walk([&](Node&) { ++counts.nodes; });
  counts.tasks = static_cast<int>(World::Current().scheduler().count());
  counts.textures = client_->window().stats().textures;
  counts.decodedInFrames = Texture::DecodedWhenAsked();
  constexpr double kMegabyte = 1024.0 * 1024.0;
#ifdef ZUVI_DRIVE_ASAN
  counts.heapMegabytes = static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kMegabyte;
#else
  // The blocks in use, those that the allocator maps on their own included: where it puts a large block depends on
  // the sizes that it freed last, and a page's pixels let go and made again may land on either side.
  const struct mallinfo2 heap = mallinfo2();
  counts.heapMegabytes = static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
#endif
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    const auto kilobytes = [&] { return std::stod(line.substr(line.find(':') + 1)) / 1024; };
    if (line.starts_with("VmRSS:")) counts.residentMegabytes = kilobytes();
    if (line.starts_with("VmHWM:")) counts.peakMegabytes = kilobytes();
  }
  return counts;
}

std::string Driver::Tree() {
  std::string text;
  for (Node* root : Roots()) {
    WalkVisible(*root, 0, [&](Node& node, int depth) {
      if (depth == 0 || !IsVisible(node)) return;
      const std::optional<std::string> shown = ShownText(node);
      text += fmt::format("{:{}}{} [{}]{}{}\n", "", depth * 2 - 2, node.name(), FormatRect(VisibleRectOf(node)),
                          shown ? fmt::format(" \"{}\"", ReplaceAll(*shown, "\n", "\\n")) : "", Fitting(node));
    });
  }
  return text;
}

fs::path Driver::Shot(const std::string& name) {
  fs::path file = options_.shots / name;
  if (!file.has_extension()) file += ".png";
  fs::create_directories(file.parent_path());
  Window& window = client_->window();
  Bitmap picture = window.Capture(World::Current());
  const glm::ivec2 size = window.size();
  if (size != glm::ivec2(picture.width, picture.height)) picture = AsShown(picture, window);
  picture.Save(file);
  return fs::absolute(file);
}

void Driver::CheckLogs() {
  std::vector<std::string> errors;
  {
    const std::lock_guard lock(logMutex_);
    errors.swap(errors_);
  }
  const auto check = [&](const std::vector<std::string>& lines, bool complaint) {
    for (const std::string& line : lines) {
      bool expected = false;
      for (Expected& wanted : expected_) {
        if (wanted.complaint == complaint && Contains(Lower(line), Lower(wanted.text))) expected = wanted.seen = true;
      }
      if (!expected) Fail(fmt::format("{}: {}", complaint ? "the sandbox complains" : "an error was logged", line));
    }
  };
  check(errors, false);
  check(sandbox_->TakeComplaints(), true);
}

}  // namespace ZUVI::drive
