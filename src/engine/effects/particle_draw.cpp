// Particles become camera-facing quads, rebuilt each frame they are drawn.

#include <algorithm>

#include "engine/effects/effect_pictures.h"
#include "engine/effects/particle_system.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/spare_meshes.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

namespace {

// The camera the picture is seen through: the main one, or while it is off (a cut-away view such
// as a camera riding a bullet) the enabled camera drawn last.
const Camera* ViewingCamera(const World& world) {
  // Cameras that draw into a Target are passed over below, and at equal Depth the one listed later
  // wins.
  if (const Camera* main = Camera::Main(world)) return main;
  const Camera* last = nullptr;
  for (const Camera* camera : world.FindAll<Camera>())
    if (camera->Enabled() && camera->Target == nullptr && (last == nullptr || camera->Depth >= last->Depth))
      last = camera;
  return last;
}

}  // namespace

// Builds one mesh in world space for the whole system, four vertices and six indices a particle,
// and queues it as a single item. With no particles nothing is queued, and _drawn is kept to be
// refilled later.
void ParticleSystem::Submit(RenderScene& scene) {
  if (_particles.empty()) return;
  const Camera* camera = ViewingCamera(GetWorld());
  const Vec3 eye = camera != nullptr ? camera->GetObject().Position() : Vec3(0.0F);
  const Vec3 right = camera != nullptr ? camera->GetObject().Right() : Vec3(1, 0, 0);
  const Vec3 up = camera != nullptr ? camera->GetObject().Up() : Vec3(0, 1, 0);
  MeshData mesh;
  mesh.positions.reserve(_particles.size() * 4);
  for (const Particle& p : _particles) {
    const Vec3 at = WorldPosition(p);
    const Vec3 toEye = eye - at;
    const float distance = glm::length(toEye);
    // At 800 m the default 0.003 makes a particle at least 2.4 m wide; a 0.1 m one starts to be
    // widened at about 33 m.
    const float width = std::max(SizeOf(p), distance * MinAngularSize);
    Vec3 corners[4];
    const Vec3 velocity = WorldVelocity(p);
    const float speed = glm::length(velocity);
    Vec3 side = right * (width * 0.5F);
    // A particle at rest has no direction to lie along, so it is drawn as a billboard even in the
    // stretched look.
    if (Look == ParticleLook::Stretched && speed > 0) {
      const Vec3 along = velocity / speed;
      // Square to both the flight and the line of sight, so the streak turns its broad side to the
      // camera. When the two nearly line up the cross product vanishes, and normalising it would
      // give no usable direction; the camera's right stands in.
      Vec3 across = distance > 0 ? glm::cross(along, toEye / distance) : right;
      if (glm::length(across) < 1e-4F) across = right;
      side = glm::normalize(across) * (width * 0.5F);
      // Capped with half a width at each end as seen from the camera, so that a streak flying
      // straight away, foreshortened to nothing, still shows as a dot.
      const Vec3 view = distance > 0 ? toEye / distance : Vec3(0, 0, -1);
      // Taking away the part along the line of sight leaves the flight as it looks on screen. Seen
      // end on, nothing is left, and the camera's up is used.
      Vec3 onScreen = along - view * glm::dot(along, view);
      onScreen = glm::length(onScreen) > 1e-4F ? glm::normalize(onScreen) : up;
      const Vec3 cap = onScreen * (width * 0.5F);
      const Vec3 head = at + cap;
      // The streak trails behind the particle: at 900 m/s and 0.02 s the tail lies 18 m back, plus
      // the cap, while the head is only half a width ahead.
      const Vec3 tail = at - along * (speed * StretchSeconds) - cap;
      corners[0] = tail - side;
      corners[1] = tail + side;
      corners[2] = head + side;
      corners[3] = head - side;
    } else {
      const Vec3 rise = up * (width * 0.5F);
      corners[0] = at - side - rise;
      corners[1] = at + side - rise;
      corners[2] = at + side + rise;
      corners[3] = at - side + rise;
    }
    // Read before this particle's corners are added, as its indices count from here: the second
    // particle has first = 4 and gets 4, 6, 5, 4, 7, 6.
    const auto first = std::uint32_t(mesh.positions.size());
    const Vec4 colour = ColorOf(p).ToVec4();
    const Vec3 normal = distance > 0 ? toEye / distance : Vec3(0, 0, -1);
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
      mesh.positions.push_back(corners[i]);
      mesh.normals.push_back(normal);
      mesh.uvs.push_back(uvs[i]);
      mesh.colors.push_back(colour);
    }
    for (const std::uint32_t i : {0U, 2U, 1U, 0U, 3U, 2U}) mesh.indices.push_back(first + i);
  }
  // Has to come before the mesh is moved away below.
  const Bounds bounds = mesh.ComputeBounds();
  // The system's own mesh is refilled first, then a spare is taken, and only without either is a
  // new one made.
  if (_drawn != nullptr) {
    _drawn->Replace(std::move(mesh));
  } else if (auto spares = _spares.lock()) {
    _drawn = spares->Take(std::move(mesh), GetObject().Name);
  } else {
    _drawn = std::make_shared<MeshAsset>(std::move(mesh));
    _drawn->name = GetObject().Name;
  }
  RenderItem item;
  // The item holds a bare pointer into _drawn, so _drawn has to stay alive until the scene has
  // been drawn.
  item.mesh = &_drawn->Gpu();
  item.material = DrawnMaterial();
  item.layer = GetObject().Layer;
  item.castShadows = false;
  item.receiveShadows = false;
  item.bounds = bounds;
  scene.items.push_back(item);
}

const Material* ParticleSystem::DrawnMaterial() const {
  return ParticleMaterial != nullptr ? ParticleMaterial.get() : DefaultParticleMaterial().get();
}

void ParticleSystem::Prepare(Renderer& renderer) {
  // A copy made for a load's look ahead never starts: its material is loaded here.
  if (ParticleMaterial == nullptr && !MaterialPath.empty()) LoadMaterial();
  // True before the first Prepare and again once the pool it pointed to is gone. A spare is asked
  // for only while the system has no mesh of its own.
  if (_spares.expired()) {
    _spares = renderer.Spares();
    if (_drawn == nullptr) renderer.Spares()->Want(1);
  }
  const Material* material = DrawnMaterial();
  // Repeated calls cost little: the variants are built again only for another material or a new
  // prepare generation.
  if (material == _prepared && _preparedAt == renderer.PrepareGeneration()) return;
  _prepared = material;
  _preparedAt = renderer.PrepareGeneration();
  renderer.Prepare(*material, false, false);
}

ParticleSystem::~ParticleSystem() {
  // If the pool went first, lock() gives null and the mesh is simply released with this member.
  if (auto spares = _spares.lock()) spares->Give(std::move(_drawn));
}

}  // namespace ostov
