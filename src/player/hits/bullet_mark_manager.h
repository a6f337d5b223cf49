#pragma once
// Keeps bullet-mark objects up to a number, removing the oldest; made on demand when none is placed.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class World;
}

namespace talvorek {

class BulletMarkManager : public ostov::Component {
 public:
  OSTOV_COMPONENT(BulletMarkManager)
  int maxMarks = 200;                               // 1..
  std::vector<ostov::Handle<ostov::Object>> marks;  // oldest first

  // The one manager, or null.
  static BulletMarkManager* instance();
  static void Add(ostov::Object& mark);
  static void ClearMarks();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static ostov::Handle<BulletMarkManager>& Instance();
};

}  // namespace talvorek
