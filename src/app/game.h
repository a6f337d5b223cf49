#pragma once
// The game put together: every folder's types made known to content, the services the game
// installs, and the first scene.

#include <string>

namespace ostov {
class Host;
class TypeRegistry;
}  // namespace ostov

namespace talvorek {

// The one place that registers the components of the engine and of the game.
void RegisterGame(ostov::TypeRegistry& registry);

// Connects the game's services to the running host and loads the first scene named by the
// content's config ("start", "Main" by default). False, with the reason logged, when it fails.
bool StartGame(ostov::Host& host);

}  // namespace talvorek
