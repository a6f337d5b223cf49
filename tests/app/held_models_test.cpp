// The hands and what they hold: each held device carries the parts that the rig, the fire cycle,
// the views and the rifle models look for, its barrel runs parallel to its sight, and the arms'
// clips find every part they move whichever rifle is in the hands; the hands holding the weather
// station and the binoculars leave in sight what the eye reads there.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <stdexcept>

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/library.h"
#include "engine/animation/pose.h"
#include "engine/content/engine.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "player/layers.h"
#include "player/shot/arms_contract.h"
#include "player/shot/gun_shot.h"
#include "player/views/on_aim_binocularis.h"

namespace talvorek {
namespace {

// A world with the arms holding `device` under "reference", named as the rig names it.
struct Hands {
  explicit Hands(const std::string& device, const std::string& name) {
    RegisterGame(ostov::TypeRegistry::Shared());
    engine.GetWorld().CreateScene("Test");
    arms = &engine.GetContent().Instantiate("templates/Prefabs/Rifle");
    ostov::Object* reference = arms->Find("Arms/Hold/reference");
    if (reference == nullptr) throw std::runtime_error("the arms have no Arms/Hold/reference");
    held = &engine.GetContent().Instantiate("templates/Prefabs/" + device, reference);
    held->Name = name;
    engine.Step(1.0F / 60);
  }

  // The one object that carries the tag; a failure when there are none or several.
  ostov::Object* Tagged(const std::string& tag) {
    const auto found = engine.GetWorld().FindWithTag(tag, true);
    EXPECT_EQ(found.size(), 1U) << "objects tagged " << tag;
    return found.empty() ? nullptr : found.front();
  }

  ostov::Engine engine;
  ostov::Object* arms = nullptr;
  ostov::Object* held = nullptr;
};

std::vector<const ostov::AnimationClip*> ControllerClips() {
  std::vector<const ostov::AnimationClip*> clips;
  const auto controller = ostov::AnimationLibrary::Shared().Controller("animation/Arms");
  if (!controller) return clips;
  for (const auto& layer : controller->Layers)
    for (const auto& state : layer.States)
      for (const ostov::AnimationClip* clip : state.Clips()) clips.push_back(clip);
  return clips;
}

struct HeldRifle {
  const char* templateName;
  bool silencerToFit;  // false where the silencer is built in
};

const HeldRifle kRifles[] = {{"OnlySVD", true},  {"OnlyVSS", false}, {"OnlyVSK94", true},    {"OnlyVSSK", false},
                             {"OnlySVU", false}, {"OnlySV98", true}, {"OnlySV98_338", true}, {"OnlyT5000", true}};

TEST(HeldModels, EveryRifleCarriesItsPartsAndAimsAlongItsBarrel) {
  for (const HeldRifle& rifle : kRifles) {
    SCOPED_TRACE(rifle.templateName);
    Hands hands(rifle.templateName, "Rifle");
    for (const char* tag :
         {"Rifle", "Zatvor", "BulletEject", "WeaponTrigger", "WheelVertical", "WheelHorizontal", "Night", "SkopeCamera",
          "pCam", "pCamDop", "SightReticle", "BulletStartPoint", "BulletEndPoint"})
      hands.Tagged(tag);
    EXPECT_EQ(hands.engine.GetWorld().FindWithTag("Glushitel", true).size(), rifle.silencerToFit ? 1U : 0U);
    EXPECT_NE(hands.held->GetComponentInChildren<GunShot>(), nullptr);

    // The reticle's centre is where the barrel points: the sight's axis runs parallel to the bore.
    ostov::Object* start = hands.Tagged("BulletStartPoint");
    ostov::Object* end = hands.Tagged("BulletEndPoint");
    ostov::Object* camera = hands.Tagged("pCam");
    ASSERT_TRUE(start && end && camera);
    const ostov::Vec3 bore = glm::normalize(end->Position() - start->Position());
    EXPECT_GT(glm::dot(bore, camera->Rotation() * ostov::Vec3(0, 0, 1)), 0.99999F);
    // The sight sits above the bore and behind the muzzle.
    const ostov::Vec3 local = glm::inverse(hands.held->Rotation()) * (camera->Position() - start->Position());
    EXPECT_GT(local.y, 0.03F);
    EXPECT_LT(local.z, -0.3F);

    // The aim camera leaves out what the hands hold and the reticle; the reticle camera sees it alone.
    ostov::Object* reticle = hands.Tagged("SightReticle");
    ASSERT_TRUE(reticle);
    EXPECT_EQ(reticle->Layer, Layers::SightReticel);
    const auto* aim = camera->GetComponent<ostov::Camera>();
    const auto* dop = hands.Tagged("pCamDop")->GetComponent<ostov::Camera>();
    ASSERT_TRUE(aim && dop);
    EXPECT_EQ(aim->CullingMask & Layers::Bit(Layers::Weapon), 0U);
    EXPECT_EQ(aim->CullingMask & Layers::Bit(Layers::Hand), 0U);
    EXPECT_EQ(aim->CullingMask & Layers::Bit(Layers::SightReticel), 0U);
    EXPECT_EQ(dop->CullingMask, Layers::Bit(Layers::SightReticel));
    EXPECT_EQ(hands.held->Layer, Layers::Weapon);

    // Every part a clip moves is there in this rifle.
    ostov::PoseBinding binding(*hands.arms->Find("Arms"));
    const auto clips = ControllerClips();
    ASSERT_FALSE(clips.empty());
    for (const ostov::AnimationClip* clip : clips) binding.ChannelsOf(*clip);
    for (const std::string& miss : binding.Unresolved()) ADD_FAILURE() << "nothing at " << miss;
  }
}

// The triangles of the arms as they stand now (the hands and sleeves shown), in world space.
std::vector<std::array<ostov::Vec3, 3>> ArmsTriangles(ostov::World& world) {
  std::vector<std::array<ostov::Vec3, 3>> out;
  for (ostov::MeshRenderer* r : world.FindAll<ostov::MeshRenderer>()) {
    if (r->GetObject().Layer != Layers::Hand || !r->GetObject().ActiveInHierarchy()) continue;
    r->LoadFromContent();  // a hand first shown by the pose has not started yet
    if (r->Geometry == nullptr) continue;
    const ostov::Mat4 toWorld = r->GetObject().WorldMatrix();
    const ostov::MeshData& mesh = r->Geometry->Data();
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      auto& t = out.emplace_back();
      for (std::size_t k = 0; k < 3; ++k)
        t[k] = ostov::Vec3(toWorld * ostov::Vec4(mesh.positions[mesh.indices[i + k]], 1));
    }
  }
  return out;
}

// The arms' animator posed `seconds` into `state`, the weather station taken out or put away,
// raised or not.
void Pose(Hands& hands, const char* state, float seconds, bool shown, bool raised) {
  auto* animator = hands.arms->Find("Arms")->GetComponent<ostov::Animator>();
  ASSERT_NE(animator, nullptr);
  animator->SetBool("IsShow", false);
  animator->SetBool("IsShowMeteo", shown);
  animator->SetBool("IsAimingMeteo", raised);
  ASSERT_TRUE(animator->Play(state)) << state;
  animator->Advance(seconds);
}

TEST(HeldModels, TheHandsHoldTheWeatherStationWithItsFaceInSightAndClearOfTheEye) {
  Hands hands("OnlyMeteo2", "Meteo");
  // The face as the eye reads it, in the station's frame: the name over the display, the
  // readouts or the keypad, and the mode button below them.
  constexpr float kFace = -0.0125F, kHalfWidth = 0.022F, kBottom = -0.051F, kTop = 0.046F;
  const struct {
    const char* state;
    float at;
    bool shown, raised;
  } poses[] = {{"MeteoShow", 0.3F, true, false}, {"MeteoIdle", 1.5F, true, false},   {"MeteoAimIn", 0.15F, true, true},
               {"MeteoAimed", 2.0F, true, true}, {"MeteoAimOut", 0.2F, true, false}, {"MeteoHide", 0.1F, false, false}};
  for (const auto& pose : poses) {
    SCOPED_TRACE(testing::Message() << pose.state << " at " << pose.at);
    Pose(hands, pose.state, pose.at, pose.shown, pose.raised);
    const ostov::Vec3 eye = hands.arms->Position();
    const ostov::Mat4 toStation = glm::inverse(hands.held->WorldMatrix());
    const ostov::Vec3 e(toStation * ostov::Vec4(eye, 1));
    ASSERT_LT(e.z, kFace) << "the face looks away from the eye";
    const auto triangles = ArmsTriangles(hands.engine.GetWorld());
    ASSERT_FALSE(triangles.empty());
    int covering = 0;
    float nearest = 1e9F;
    for (const auto& triangle : triangles)
      for (const ostov::Vec3& world : triangle) {
        nearest = std::min(nearest, glm::length(world - eye));
        // Between the eye and the face, on the line of sight to a point of the face.
        const ostov::Vec3 v(toStation * ostov::Vec4(world, 1));
        if (v.z >= kFace) continue;
        const ostov::Vec3 onFace = e + (v - e) * ((kFace - e.z) / (v.z - e.z));
        if (std::abs(onFace.x) < kHalfWidth && onFace.y > kBottom && onFace.y < kTop) ++covering;
      }
    EXPECT_EQ(covering, 0);
    // Nothing of the arms comes near enough to the eye to be cut by the camera's near plane.
    EXPECT_GT(nearest, 0.1F);
  }
}

// Whether a triangle of the arms shown now lies across the line from `eye` to `point`.
bool ArmsHide(ostov::World& world, const ostov::Vec3& eye, const ostov::Vec3& point) {
  const ostov::Vec3 way = point - eye;
  for (const auto& p : ArmsTriangles(world)) {
    // The segment against the triangle's plane, then inside its three edges.
    const ostov::Vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    const float across = glm::dot(n, way);
    if (std::abs(across) < 1e-12F) continue;
    const float t = glm::dot(n, p[0] - eye) / across;
    if (t <= 0 || t >= 1) continue;
    const ostov::Vec3 hit = eye + way * t;
    bool inside = true;
    for (std::size_t k = 0; k < 3 && inside; ++k)
      inside = glm::dot(glm::cross(p[(k + 1) % 3] - p[k], hit - p[k]), n) >= 0;
    if (inside) return true;
  }
  return false;
}

TEST(HeldModels, TheBinocularsInHandShowTheirEyepiecesBridgeAndFocusWheel) {
  Hands hands("OnlyBinocularis", "Binocle");
  auto* animator = hands.arms->Find("Arms")->GetComponent<ostov::Animator>();
  ASSERT_NE(animator, nullptr);
  animator->SetBool("IsShow", false);
  animator->SetBool("IsShowBinocle", true);
  ASSERT_TRUE(animator->Play("BinocleIdle"));
  animator->Advance(1.5F);
  const ostov::Vec3 eye = hands.arms->Position();
  // In the binoculars' frame: the eyecups' rims and middles, the bridge, the focus wheel's top. The
  // fingers lie over the barrels.
  const ostov::Vec3 marks[] = {{-0.032F, 0.015F, 0}, {0.032F, 0.015F, 0}, {-0.032F, 0, -0.001F},
                               {0.032F, 0, -0.001F}, {0, 0.017F, 0.06F},  {0.01F, 0.031F, 0.04F}};
  for (const ostov::Vec3& mark : marks) {
    const ostov::Vec3 point(hands.held->WorldMatrix() * ostov::Vec4(mark, 1));
    EXPECT_FALSE(ArmsHide(hands.engine.GetWorld(), eye, point)) << mark.x << " " << mark.y << " " << mark.z;
  }
}

TEST(HeldModels, BinocularsCarryTheirCamerasAndReticle) {
  Hands hands("OnlyBinocularis", "Binocle");
  for (const char* tag : {"SkopeCameraBinocularis", "bCam", "bCamDop"}) hands.Tagged(tag);
  ostov::Object* reticle = hands.engine.GetWorld().Find("ReticleBinocularis", true);
  ASSERT_NE(reticle, nullptr);
  EXPECT_EQ(reticle->Layer, Layers::SightReticel);
  EXPECT_NE(hands.held->GetComponent<OnAimBinocularis>(), nullptr);
}

TEST(HeldModels, TheArmsClipsCarryEveryEventAndTheAnimatorEveryParameter) {
  ostov::Engine engine;  // roots the resources at the content folder
  RegisterGame(ostov::TypeRegistry::Shared());
  std::set<std::string> carried;
  for (const ostov::AnimationClip* clip : ControllerClips())
    for (const ostov::ClipEvent& e : clip->Events()) carried.insert(e.Method);
  for (std::string_view event : arms::kEvents) {
    // The alias and the mission's text event are for other clips to use.
    if (event == arms::kEject || event == arms::kStartText) continue;
    EXPECT_TRUE(carried.count(std::string(event))) << event;
  }
  const auto controller = ostov::AnimationLibrary::Shared().Controller("animation/Arms");
  ASSERT_TRUE(controller);
  for (const char* parameter :
       {"IsShot", "IsReload", "IsShow", "IsShowBinocle", "IsShowMeteo", "IsAiming", "IsAimingBinocle", "IsAimingMeteo",
        "IsVerticalCorrect", "IsHorizontalCorrect", "VerticalWheelSpeed", "HorizontalWheelSpeed", "RifleSystem"})
    EXPECT_GE(controller->FindParameter(parameter), 0) << parameter;
}

}  // namespace
}  // namespace talvorek
