// The guides: a numbered list of the help articles that the web service offers; a tap opens one in the browser.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "framework/popups/popup_controller.h"
#include "net/web/screen_requests.h"

namespace ZUVI {

struct JSONGetGetGuideInfosDetail {
  int ArticleID = 0;
  std::string Title{};
  int IsOpenNewTab = 0;
  std::string Link{};
};
BOOST_DESCRIBE_STRUCT(JSONGetGetGuideInfosDetail, (), (ArticleID, Title, IsOpenNewTab, Link))

class InstructionModel {
 public:
  /// Unrolls this many rows at least, blank ones below the guides.
  static constexpr int kRows = 10;

  bool isShowing = false;
  std::string message;
  /// By position in the answer; unset from a request until its answer.
  std::optional<std::map<int, JSONGetGetGuideInfosDetail>> ListData = std::map<int, JSONGetGetGuideInfosDetail>();

  void UpdateOverViewInstruction(std::string_view json);
  void ResetAll() {
    message.clear();
    ListData.reset();
  }
  /// The link to open for the guide at that position; empty for none.
  std::string LinkAt(int position) const;
};

class InstructionView : public PopupView {
 public:
  InstructionView();

  void UpdateData(const InstructionModel& model);

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override;

  Ref<Node> _transShow;
  Ref<Node> itemPrefabs_1;
  Ref<Node> itemPrefabs_2;
  std::vector<Ref<Node>> listShow;
};

class InstructionController : public PopupController<InstructionView> {
 public:
  InstructionController();

  void Show(const Args& args) override;
  bool isShow() const override { return model_.isShowing; }
  const InstructionModel& model() const { return model_; }

 private:
  void ShowUI();

  InstructionModel model_;
  ScreenRequests requests_;
};

}  // namespace ZUVI
