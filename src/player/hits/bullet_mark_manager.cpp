/*
 * Holds a capped, oldest-first list of mark objects behind one shared handle. Add makes the
 * manager when the handle is empty, so callers need no setup; Start claims the handle for a placed
 * manager and OnDestroy gives it up.
 */
#include "player/hits/bullet_mark_manager.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace talvorek {

ostov::Handle<BulletMarkManager>& BulletMarkManager::Instance() {
  static ostov::Handle<BulletMarkManager> instance;
  return instance;
}

BulletMarkManager* BulletMarkManager::instance() { return Instance().Get(); }

void BulletMarkManager::Start() {
  // The first manager to register wins; a later one leaves the handle alone.
  if (!Instance()) Instance() = this;
}

void BulletMarkManager::OnDestroy() {
  // Only the registered manager may clear the handle, so destroying a spare one does not
  // unregister it.
  if (Instance().Get() == this) Instance().Reset();
}

void BulletMarkManager::Add(ostov::Object& mark) {
  BulletMarkManager* manager = instance();
  if (manager == nullptr) {
    manager = &mark.GetWorld().CreateObject("bmm").AddComponent<BulletMarkManager>();
    manager->maxMarks = 200;
    // Registered here without waiting for Start, so the next Add finds this manager.
    Instance() = manager;
  }
  // With a limit of 200, the 201st mark destroys the first. Marks already destroyed elsewhere
  // still count until they reach the front.
  if (int(manager->marks.size()) >= manager->maxMarks && !manager->marks.empty()) {
    if (ostov::Object* oldest = manager->marks.front().Get()) manager->GetWorld().Destroy(*oldest);
    manager->marks.erase(manager->marks.begin());
  }
  manager->marks.emplace_back(&mark);
}

void BulletMarkManager::ClearMarks() {
  BulletMarkManager* manager = instance();
  if (manager == nullptr) return;
  for (const auto& mark : manager->marks)
    if (ostov::Object* o = mark.Get()) manager->GetWorld().Destroy(*o);
  manager->marks.clear();
}

OSTOV_DESCRIBE(BulletMarkManager) {
  type.Field("maxMarks", &BulletMarkManager::maxMarks).Field("marks", &BulletMarkManager::marks);
}

}  // namespace talvorek
