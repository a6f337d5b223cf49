#pragma once
// The reticle view of the loadout screen: a button that opens and closes a picture of the
// current rifle's reticle with the notes on reading it.

#include <string>

#include "ballistics/rifles/rifle_kinds.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
class Object;
class UiImage;
}  // namespace ostov

namespace talvorek {

class ScopeInfo : public ostov::Component {
 public:
  OSTOV_COMPONENT(ScopeInfo)

  ostov::Handle<ostov::Object> ImageInfo;  // the view's panel
  ostov::Handle<ostov::UiImage> ImageReticle;
  ostov::Handle<ostov::Label> Text;

  void OnClick();
  // The picture resource of the rifle's reticle; empty for no rifle.
  static std::string GetInfo(RiflesEnum rifle);

 private:
  bool _isShow = false;
};

}  // namespace talvorek
