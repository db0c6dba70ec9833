// Opens and closes a popup of which the scene has one, by its class.
#pragma once

#include <concepts>

#include "engine/scene/world.h"

namespace ZUVI {

/// `type` says which of the popup's faces is meant; "fast" is without animation.
class ISinglePopup {
 public:
  virtual ~ISinglePopup() = default;
  virtual Node& objectContent() = 0;
  virtual void Show(int type, bool isSingle) = 0;
  virtual void ShowFast(int type, bool isSingle) = 0;
  virtual void Close(int type) = 0;
  virtual void CloseFast(int type) = 0;
};

/// Each call gives the popup, or null when the world holds no `T`.
namespace PopupShow {

template <std::derived_from<ISinglePopup> T, class... Values>
T* Call(void (ISinglePopup::*operation)(Values...), Values... values) {
  Ref<T>& known = Service<Ref<T>>();
  if (!known) known = World::Current().FindComponent<T>();
  if (known) (known.get()->*operation)(values...);
  return known.get();
}

template <class T>
T* Show(int type, bool isSingle) {
  return Call<T>(&ISinglePopup::Show, type, isSingle);
}
template <class T>
T* ShowFast(int type, bool isSingle) {
  return Call<T>(&ISinglePopup::ShowFast, type, isSingle);
}
template <class T>
T* Close(int type) {
  return Call<T>(&ISinglePopup::Close, type);
}
template <class T>
T* CloseFast(int type) {
  return Call<T>(&ISinglePopup::CloseFast, type);
}

}  // namespace PopupShow

}  // namespace ZUVI
