// The fish-room list: four room icons with their minimums and the download progress of their view's bundles.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/notify/element.h"

namespace ZUVI {

class ConfigRoomGillrunModel;
struct OneRoomGillrunDatal;

class ButtonRoomGillrun : public Element {
 public:
  int indexRoom = 0;
  std::string minCoin;

  void SetData(const OneRoomGillrunDatal& room);
  void PlayAppear();
  void ResetAll() { indexRoom = 0; }

 protected:
  void OnCreated() override;
};

enum class RoomGroup { Group2D, Group3D };

/// The text and the overlay's fill that a download of `percent` shows; the overlay only shrinks while it runs.
struct DownloadView {
  std::string text;
  float fill = 0;
};
DownloadView RoomDownloadView(double percent, float currentFill);
/// "45.7%"; empty at exactly 0 and 100.
std::string PercentText(double percent);

class CenterPanel_ListRoomGillrun : public Element {
 public:
  std::vector<Ref<ButtonRoomGillrun>> listRoom;
  bool hasList = false;
  std::array<Ref<Node>, 4> allImgDownload;
  std::array<Ref<Node>, 4> allTextPercent;
  Ref<Node> _btnHome;

  void Build(const ConfigRoomGillrunModel& rooms);
  void UpdatePercentDownload(RoomGroup group, double percent);
  void PlayAppear();
  void ResetAll() { listRoom.clear(), hasList = false; }
};

}  // namespace ZUVI
