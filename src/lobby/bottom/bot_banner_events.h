// The event banners of the lobby's bottom area: one picture at a time, sliding on every 5 s or by a drag, with a dot
// for each banner; a tap opens the banner's page.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "engine/render/picture.h"
#include "framework/notify/controller.h"
#include "framework/notify/element.h"

namespace ZUVI {

struct BannerDetail {
  std::string Thumbnail{};
  std::string CheckSum{};
  int Type = 0;
  std::string Link{};
  std::string FunctionName{};
};
BOOST_DESCRIBE_STRUCT(BannerDetail, (), (Thumbnail, CheckSum, Type, Link, FunctionName))

struct DataBotBanner {
  std::string Image{};
  std::string Checksum{};
  std::string Url{};
  std::string deepLink{};
};

class BotBannerEventsModel : public IModel {
 public:
  std::map<int, DataBotBanner> mapData;
  int CurentPage = 0;

  /// Reads the banner list's answer; an empty or unreadable one leaves no banners.
  void ConvertData(const std::string& jsonData);
  DataBotBanner GetDataByID(int id) const;
  void ResetAll() { mapData.clear(); }
};

/// The index that a slide in `forward` direction leads to from `current` among `count` banners.
int NextBannerIndex(int current, int count, bool forward);

class BotBannerEventsView : public Element {
 public:
  static constexpr double TIME_DELAY = 5;

  int CurentIndex = 0;

  void BotBannerEvents_UpdateData(const std::map<int, DataBotBanner>& data);
  void OnTap();
  void Chanage(bool isNext);
  void UpdateRedNode();
  void ResetAll();

 protected:
  void OnDisabled() override { ResetAll(); }

 private:
  Task SetUp(std::map<int, DataBotBanner> data);
  Task Rotate(bool isNext);
  void RestartRotation(bool isNext);
  void updatePos(float value);
  void completeMove();

  std::map<int, DataBotBanner> mapData;
  Ref<Node> _mainButton;
  Ref<Node> imgCenter;
  Ref<Node> imgClone;
  float xCenter = 0;
  float y = 0;
  float xOffset = 0;
  bool isNext = true;
  std::map<int, Picture> mapSprite;
  std::map<int, Ref<Node>> mapDotRed;
  Ref<Node> _transParentDotRed;
  Ref<Node> _preDotRed;
  Picture _spriteRedNor;
  Picture _spriteRedHightLight;
  std::optional<float> drag_start_;
};

class BotBannerEventsController : public Controller {
 public:
  BotBannerEventsController();

  Ref<BotBannerEventsView> view;
  BotBannerEventsModel& model() { return model_; }

 protected:
  void OnCreated() override;

 private:
  BotBannerEventsModel model_;
};

}  // namespace ZUVI
