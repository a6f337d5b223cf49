/*
 * Reports the level start to SceneHelper, then checks the Escape button each update and loads
 * "Main".
 */
#include "menus/return.h"

#include "core/scenes/scene_helper.h"
#include "engine/ui/virtual_input.h"

namespace talvorek {

void Return::Start() { SceneHelper::LevelStarted(); }

void Return::Update() {
  if (ostov::VirtualInput::Shared().ButtonDown("Escape")) SceneHelper::LoadLevel("Main", false);
}

OSTOV_DESCRIBE(Return) {}

}  // namespace talvorek
