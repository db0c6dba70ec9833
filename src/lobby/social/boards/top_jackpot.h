// The latest jackpot winners in the top bar: one winner at a time, the next sliding in every 3 s; a tap opens the
// profile of the one shown.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/json.h"
#include "engine/render/picture.h"
#include "framework/notify/controller.h"
#include "lobby/social/boards/sliding_strip.h"

namespace ZUVI {

struct DataTopJackpot {
  std::string Image{};
  int UserID = 0;  ///< 0 marks an empty entry.
  std::string NickName{};
  double WinCoin = 0;
  int JackpotType = 0;
  std::string CreatedDate{};
  int VipLevel = 0;
};
BOOST_DESCRIBE_STRUCT(DataTopJackpot, (), (Image, UserID, NickName, WinCoin, JackpotType, CreatedDate, VipLevel))

class TopJackpotModel {
 public:
  std::map<int, DataTopJackpot> mapData;

  /// Any answer with a list of winners replaces them, whatever its result; one without a list empties them.
  void ConvertData(std::string_view jsonData);
};

class TopJackpotView : public SlidingStrip {
 public:
  TopJackpotView();

  void TopJackpot_UpdateData(const std::map<int, DataTopJackpot>* map);

 private:
  void Locate(Node& root, Ref<Node>& window, Ref<Node>& marker) override;
  int Count() const override { return static_cast<int>(mapData.size()); }
  bool Shows(int key) const override;
  void Fill(Node& entry, int key) override;

  std::map<int, DataTopJackpot> mapData;
  std::map<int, Picture> mapSprite;
  Picture _spriteDefaultAvatar;
};

class TopJackpotController : public Controller {
 public:
  TopJackpotController();

  const TopJackpotModel& model() const { return model_; }

 protected:
  void OnStarted() override;

 private:
  TopJackpotModel model_;
  Ref<TopJackpotView> view_;
};

}  // namespace ZUVI
