#pragma once
// A mission on its own for the level managers' tests: the driver, one script of type M and as
// many soldiers as a timeline has spawned so far; nothing has started.

#include <string>
#include <vector>

#include "engine/animation/director.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "missions/activate_time_line.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/soldier2_animation_script.h"

namespace talvorek {

template <typename M>
struct MissionFixture {
  // How the soldiers come: already looking for the player, or each with a head tagged as a
  // friend's is.
  struct Soldiers {
    bool Looking = false;
    bool Heads = false;
  };

  ostov::World world;
  ostov::Scene* scene = nullptr;
  SceneLogic* logic = nullptr;
  M* manager = nullptr;
  std::vector<Soldier2AnimationScript*> soldiers;

  MissionFixture(const char* sceneName, int spawned, Soldiers kind) : _kind(kind) {
    scene = &world.CreateScene(sceneName);
    ostov::World::Batch batch(world);
    ostov::Object& mission = scene->CreateObject("Mission");
    logic = &mission.AddComponent<SceneLogic>();
    manager = &mission.template AddComponent<M>();
    manager->SceneLogic = logic;
    for (int i = 0; i < spawned; ++i) Spawn();
  }
  // One more soldier at the end of the driver's list.
  Soldier2AnimationScript& Spawn() {
    ostov::Object& body = scene->CreateObject("Soldier");
    ostov::Object* head = nullptr;
    if (_kind.Heads) {
      head = &scene->CreateObject("Head");
      head->Tags = {"Head"};
      head->SetParent(&body, false);
    }
    auto& soldier = body.AddComponent<Soldier2AnimationScript>();
    if (_kind.Looking) soldier.IsPlayerDetected = true;
    if (head != nullptr) soldier.HeadTranform = head;
    soldiers.push_back(&soldier);
    logic->Prefabs.emplace_back(&body);
    return soldier;
  }
  ActivateTimeLine& Zone(const std::string& name) {
    ostov::World::Batch batch(world);
    return scene->CreateObject(name).AddComponent<ActivateTimeLine>();
  }
  // A timeline on an object that is still inactive.
  ostov::Director& Director(const char* name) {
    ostov::Object& o = scene->CreateObject(name);
    o.SetActive(false);
    return o.AddComponent<ostov::Director>();
  }

 private:
  Soldiers _kind;
};

}  // namespace talvorek
