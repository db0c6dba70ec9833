// The phone's own services, as far as a desktop has them: `Service<DeviceBridge>()`. Its facts come from the settings.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"

namespace ZUVI {

class DeviceBridge : public Object {
 public:
  DeviceBridge();

  /// Made on the first run, and kept in the profile: in a file of its own and in the store, so that a damaged store
  /// does not lose it.
  std::string id() const;
  /// Whether something that stood where the id's file belongs (a folder) was set aside at this start: the player is
  /// told, as of a damaged store.
  bool setAside() const { return setAside_; }
  std::string model() const;
  std::string operatingSystem() const;
  int GetSDKLevel() const;
  bool isEmulator() const;
  /// Empty without a SIM.
  std::string GetSimCountry() const;
  bool IsPhoneInCountry(std::string_view code) const;
  bool IsPhoneInVietNam() const { return IsPhoneInCountry("vn"); }
  bool CanSendSMS() const { return false; }

  /// A desktop asks for no permissions: it has storage unless the settings deny it, and no telephone.
  bool IsHaveWriteExternalStorage() const;
  void RequestWriteExternalStorage() { Record("request storage"); }
  bool IsHavePhonePermission() const { return false; }
  void RequestPhonePermission() { Record("request phone"); }

  void CopyTextToClipboard(std::string text);
  const std::string& lastTextClipboard() const { return clipboard_; }

  /// Takes http, https, market and mailto links; false for any other.
  bool OpenURL(std::string_view link);
  void Phone(std::string_view number);
  void SendSMS(std::string_view number, std::string_view message);
  void Vibrate() { Record("vibrate"); }
  void SetLandscapeOrientation() { Record("landscape"); }
  /// The screen does not dim or sleep while the app is in front.
  void KeepScreenOn();
  /// Never runs the package.
  void InstallApp(const std::filesystem::path& package) { Record("install " + package.string()); }
  void PrintDebugMemoryInfo() const;

  /// Whether there is a gallery to pick from: on a desktop, a picture that the settings name.
  bool CanPickImage() const;
  /// Answers in a later frame with the picture that the settings name, or with an empty path for "cancelled".
  void PickImage(const Object* owner, std::function<void(const std::filesystem::path&)> picked);
  /// Raises `deep_link` in a later frame when the program was started with a link.
  void FetchDeepLinkNative();
  Signal<std::string> deep_link;

  /// What a phone would have done lately, oldest first: "open LINK", "vibrate" and so on.
  const std::vector<std::string>& actions() const { return actions_; }

 private:
  void Record(std::string action);

  std::string clipboard_;
  std::vector<std::string> actions_;
  std::vector<Action> answers_;
  mutable std::string id_;
  mutable bool setAside_ = false;
};

}  // namespace ZUVI
