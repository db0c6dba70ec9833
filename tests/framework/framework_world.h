// A world with the built-in content, the standard canvases and a bootstrap that binds nothing by itself.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/ui/ui.h"
#include "framework/framework.h"
#include "framework/install.h"
#include "framework/notify/boostrap.h"
#include "tests/support/logged_errors.h"

namespace ZUVI {

class EmptyBoostrap : public Boostrap {
  void Bind() override {}
};

/// Answers only when told to. A download gives a picture that is named after its link.
class HeldLoader : public Loader {
 public:
  /// Gives what was asked for, in order, each followed by a blank.
  std::string AnswerAll() { return Finish(true); }
  std::string FailAll() { return Finish(false); }

 private:
  struct Held {
    std::string what;
    std::shared_ptr<const void> result;
    Answer answer;
  };

  void Fetch(std::type_index type, const std::string& id, Timing, Answer answer) override {
    held_.push_back({id, Service<Resources>().Find(type, id, {}), std::move(answer)});
  }
  void Download(std::type_index, const std::string& link, const std::string&, Answer answer) override {
    held_.push_back({link, std::make_shared<Picture>(Picture::Definition{.name = link}), std::move(answer)});
  }
  std::string Finish(bool succeed) {
    std::string asked;
    for (; !held_.empty(); held_.pop_front()) {
      asked += held_.front().what + ' ';
      held_.front().answer(succeed ? held_.front().result : nullptr);
    }
    return asked;
  }

  std::deque<Held> held_;
};

/// A test fails on any error that it leaves in `errors`.
class FrameworkWorld : public testing::Test {
 protected:
  FrameworkWorld() {
    OpenContent(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    InstallFramework();
    Build("SceneCanvases", SceneRoot());
  }
  ~FrameworkWorld() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  static Node& Build(std::string_view prefab, Node& parent) {
    return Service<Resources>().Get<Prefab>(prefab)->Instantiate(parent);
  }
  static std::string Shown(const Node& top, std::string_view path) { return top.At<Text>(path).GetText(); }
  HeldLoader& HoldLoads() { return static_cast<HeldLoader&>(world.Provide<Loader>(std::make_unique<HeldLoader>())); }

  LoggedErrors errors;
  World world;
  Boostrap& root = SceneRoot().AddChild("root").Add<EmptyBoostrap>();
};

}  // namespace ZUVI
