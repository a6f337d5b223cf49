#pragma once
// Every component type of the game, registered once for the tests that build objects by type.

#include "app/game.h"
#include "engine/scene/registry.h"

namespace talvorek::testing {

inline void RegisterGameTypes() {
  static const bool registered = [] {
    RegisterGame(ostov::TypeRegistry::Shared());
    return true;
  }();
  (void)registered;
}

}  // namespace talvorek::testing
