// The hands and what they hold: each held device carries the parts that the rig, the fire cycle,
// the views and the rifle models look for, its barrel runs parallel to its sight, and the arms'
// clips find every part they move whichever rifle is in the hands.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/library.h"
#include "engine/animation/pose.h"
#include "engine/content/engine.h"
#include "engine/render/components.h"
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
