// The world controller's tiles: a large ground cut into square scenes, of which only the
// character's tile and its neighbours stay loaded.

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "missions/maps.h"

namespace talvorek {

namespace {

// The name is the key under which a tile's scene is found, loaded and unloaded, so column 3, row 5
// has to exist as "Ter_3_5".
std::string TileName(const XZMap& map) { return fmt::format("Ter_{}_{}", map.X, map.Z); }

bool Contains(const std::vector<XZMap>& maps, const XZMap& map) {
  return std::find(maps.begin(), maps.end(), map) != maps.end();
}

// The first and count of the columns (rows) kept round `i` on a side of `length` tiles.
std::pair<int, int> Span(int i, int length) {
  // At an edge the span shrinks instead of leaving the grid: with 5 tiles, i = 0 gives {0, 2}, i =
  // 2 gives {1, 3} and i = 4 gives {3, 2}.
  const int first = std::max(i - 1, 0);
  const int last = std::min(i + 1, length - 1);
  return {first, last - first + 1};
}

}  // namespace

// X grows with world x, but Z grows as world z falls, since the rows are counted down from
// BEGIN_Z_TERRAIN_POSITION.
XZMap Maps::FindMapByPosition(const ostov::Vec3& position) const {
  const float endX = static_cast<float>(X_LENGTH) * TERRAIN_SIZE + BEGIN_X_TERRAIN_POSITION;
  const float endZ = BEGIN_Z_TERRAIN_POSITION - static_cast<float>(Z_LENGTH) * TERRAIN_SIZE;
  // Written as a negated "inside" test, so that a NaN coordinate, which fails every comparison,
  // throws too. The bounds are strict, which keeps both offsets below positive.
  if (!(position.x > BEGIN_X_TERRAIN_POSITION && position.x < endX && position.z > endZ &&
        position.z < BEGIN_Z_TERRAIN_POSITION))
    throw std::out_of_range(fmt::format("({}, {}) lies outside the world's tiles", position.x, position.z));
  // The cast drops the fraction: a point 2.5 tiles from the start lies in tile 2.
  return {static_cast<int>((position.x - BEGIN_X_TERRAIN_POSITION) / TERRAIN_SIZE),
          static_cast<int>((BEGIN_Z_TERRAIN_POSITION - position.z) / TERRAIN_SIZE)};
}

// Gives the tile with its neighbours, diagonal ones included: nine inside a grid of at least 3 by
// 3, four in a corner.
std::vector<XZMap> Maps::GetLevelsByMap(const XZMap& map) const {
  const auto [x0, columns] = Span(map.X, X_LENGTH);
  const auto [z0, rows] = Span(map.Z, Z_LENGTH);
  std::vector<XZMap> kept;
  for (int x = x0; x < x0 + columns; ++x)
    for (int z = z0; z < z0 + rows; ++z) kept.push_back({x, z});
  return kept;
}

void Maps::ChangePosition(const ostov::Vec3& position) {
  ostov::Object* character = Character.Get();
  if (character == nullptr) return;
  XZMap map;
  try {
    map = FindMapByPosition(position);
  } catch (const std::out_of_range&) {
    // A character outside the ground is put back at the default spot, and the tile is worked out
    // again from there. If that fails too, the loaded tiles stay as they are.
    character->SetPosition({DEFAULT_X_SNIPER_POSITION, DEFAULT_Y_SNIPER_POSITION, DEFAULT_Z_SNIPER_POSITION});
    try {
      map = FindMapByPosition(character->Position());
    } catch (const std::out_of_range& e) {
      ostov::Log::Warning("{}: no world tile to load: {}", GetObject().Path(), e.what());
      return;
    }
  }
  // While loads are running a move to another tile is passed over. CurrentMap keeps its old value,
  // so a later call still sees the difference.
  if (map == CurrentMap || _numberLoad > 0) return;

  const std::vector<XZMap> wanted = GetLevelsByMap(map);
  MotionUpdate(false, true);
  ostov::World& world = GetWorld();
  ostov::Content* content = ostov::Content::For(world);
  for (const XZMap& old : _loadedLevel) {
    if (Contains(wanted, old)) continue;
    if (ostov::Scene* scene = world.FindScene(TileName(old)); scene != nullptr && content != nullptr) {
      world.SetActiveScene(*scene);
      content->UnloadScene(*scene);
    }
  }
  _numberLoad = 0;
  for (const XZMap& tile : wanted) {
    const std::string name = TileName(tile);
    if (Contains(_loadedLevel, tile) || world.FindScene(name) != nullptr) continue;
    // Counted before the routine starts, because the routine takes itself off this count when it
    // ends.
    ++_numberLoad;
    StartRoutine(LoadMyLevel(name));
  }
  _loadedLevel = wanted;
  CurrentMap = map;
  // With nothing to load no routine will wake the character, so it is done here.
  if (_numberLoad == 0) MotionUpdate(true, true);
}

// The name is taken by value: the routine outlives the caller's loop variable, and a reference
// would dangle after the first wait.
ostov::Routine Maps::LoadMyLevel(std::string levelName) {
  ostov::Content* content = ostov::Content::For(GetWorld());
  if (content != nullptr) {
    const auto load = content->LoadSceneAsync(levelName, ostov::LoadMode::Additive, false);
    while (!load->Done() && load->Progress < 0.9F) co_await ostov::NextFrame();
    load->AllowActivation = true;
    while (!load->Done()) co_await ostov::NextFrame();
    if (load->Status == ostov::LoadStatus::Failed) ostov::Log::Warning("World tile {}: {}", levelName, load->Error);
  }
  // A failed load is counted off as well, otherwise the character would stay disabled. The last
  // one to end enables it.
  if (--_numberLoad <= 0) {
    _numberLoad = 0;
    MotionUpdate(true, true);
  }
}

void Maps::MotionUpdate(bool active, bool isShowText) {
  if (ostov::Object* character = Character.Get())
    for (ostov::Component* component : character->GetComponents<ostov::Component>()) component->SetEnabled(active);
  if (!active && isShowText) StartText("Обновление локации", 0.8F, 1, 0.8F, 1);
}

}  // namespace talvorek
