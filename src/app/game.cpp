/*
 * Registers component types and starts the game on a host that is already running. StartGame
 * drives the order: types first, then services, boards and the two addresses, and the opening
 * scene last, so that scene loads with all of them in place. What it sets up is shared by the
 * whole process: the type registry, the games service and static fields of Leaderboards,
 * StatisticClient, NetworkVerify and VoiteCounter.
 */
#include "app/game.h"

#include "core/register.h"
#include "core/scenes/scene_helper.h"
#include "core/startup/host_services.h"
#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/base/log.h"
#include "engine/effects/register.h"
#include "engine/host/host.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/register.h"
#include "engine/platform/games_service.h"
#include "engine/render/components.h"
#include "engine/scene/registry.h"
#include "engine/ui/register.h"
#include "engine/world/register.h"
#include "menus/register.h"
#include "menus/statistic_client.h"
#include "menus/voite_counter.h"
#include "missions/register.h"
#include "player/register.h"
#include "sport/leaderboards.h"
#include "sport/network_verify.h"
#include "sport/register.h"

namespace talvorek {

// Runs once per process, not once per registry: a second call returns at once, even when it is
// given another registry.
void RegisterGame(ostov::TypeRegistry& registry) {
  static bool done = false;
  if (done) return;
  // Set before the calls below, so a registration that throws is not tried again.
  done = true;
  ostov::RegisterUi(registry);
  ostov::RegisterRender(registry);
  ostov::RegisterPhysics(registry);
  ostov::RegisterEffects(registry);
  ostov::RegisterAnimation(registry);
  ostov::RegisterAudio(registry);
  ostov::RegisterNavigation(registry);
  ostov::RegisterWorld(registry);
  core::Register(registry);
  player::Register(registry);
  missions::Register(registry);
  sport::Register(registry);
  menus::Register(registry);
}

namespace {

// The boards of the configuration, and the games service's board screen: the game's own
// leaderboard screen, on the board asked for.
void ConnectBoards(const ostov::DataNode& config) {
  // Null when the shared service is of another kind; the ids are then still recorded and just the
  // titles are skipped.
  auto* local = dynamic_cast<ostov::LocalGamesService*>(&ostov::GamesService::Shared());
  for (const auto& [name, board] : config["boards"].Entries) {
    // A board without an "id" uses its key in the config as its id.
    const std::string id = board["id"].String(name);
    Leaderboards::Ids[name] = id;
    if (local != nullptr && board.Has("title")) local->SetBoardTitle(id, board["title"].String());
  }
  // The lambda captures nothing, so it can outlive this call. The mode is set before the level
  // loads, so the new scene finds it already chosen.
  ostov::GamesService::Shared().SetLeaderboardScreen([](const std::string& board) {
    StatisticClient::ShowStatistic = StatisticClient::ModeOfBoard(board);
    SceneHelper::LoadLevel("GlobalStatistic", false);
  });
}

}  // namespace

bool StartGame(ostov::Host& host) {
  RegisterGame(ostov::TypeRegistry::Shared());
  core::ConnectServices(host);
  const ostov::DataNode& config = host.GetContent().Config();
  ConnectBoards(config);
  if (const ostov::DataNode* addresses = config.Find("addresses")) {
    NetworkVerify::ProbeAddress = (*addresses)["internet_probe"].String("");
    VoiteCounter::StorePageAddress = (*addresses)["store_page"].String("");
  }
  // Declared outside the try so that the handler can name the scene; it is still empty if reading
  // "start" is what throws.
  std::string first;
  try {
    first = config["start"].String("Main");
    host.GetContent().LoadScene(first);
  } catch (const std::exception& e) {
    ostov::Log::Error("The first scene \"{}\" could not be loaded: {}", first, e.what());
    return false;
  }
  return true;
}

}  // namespace talvorek
