// The camera that shows a firing line on its display: when the snapshot is taken, which materials
// show it, and that it holds what the camera saw from that line's viewpoint.

#include "missions/world/render_grab_texture.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/mesh_recipes.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "player/views/optic_stage.h"

namespace talvorek {
namespace {

std::shared_ptr<ostov::Material> Named(const std::string& name) {
  auto material = std::make_shared<ostov::Material>("unlit");
  material->name = name;
  return material;
}

struct Monitor {
  testing::OpticStage stage;
  RenderGrabTexture* grab = nullptr;
  ostov::MeshRenderer* display = nullptr;
  std::shared_ptr<ostov::Material> screen = Named("Monitor WHITE MATTE glass");

  Monitor() {
    ostov::Object& eye = stage.MainCamera();
    ostov::Object& monitor = stage.World().CreateObject("Display100");
    display = &monitor.AddComponent<ostov::MeshRenderer>();
    display->Geometry = std::make_shared<ostov::MeshAsset>(ostov::BoxMesh({1, 1, 1}));
    display->Materials = {screen, Named("frame white matte")};
    monitor.SetPosition({0, -50, 0});  // out of every view
    grab = &eye.AddComponent<RenderGrabTexture>();
    grab->CameraPosition100 = {100, 0, 0};
    grab->Display100 = &monitor;
    // A red board before the start, a blue one before the 100 m line's viewpoint.
    stage.Board({-3, -3}, {3, 3}, 10)
        .GetComponent<ostov::MeshRenderer>()
        ->GetMaterial()
        ->SetColor("BaseColor", ostov::Color(1, 0, 0, 1));
    ostov::Object& line = stage.Board({-3, -3}, {3, 3}, 10);
    line.LocalPosition.x = 100;
    line.GetComponent<ostov::MeshRenderer>()->GetMaterial()->SetColor("BaseColor", ostov::Color(0, 0, 1, 1));
    stage.Step();
  }
};

TEST(RenderGrabTexture, TwoClicksSoonAfterEachOtherGiveOneSnapshotATenthAfterTheSecond) {
  Monitor m;
  m.grab->Click2();
  m.stage.Step(1, 0.04F);
  m.grab->Click2();
  m.stage.Step(2, 0.04F);
  EXPECT_EQ(m.grab->Snapshots(), 0) << "0.08 s after the second click";
  m.stage.Step(1, 0.04F);
  EXPECT_EQ(m.grab->Snapshots(), 1);
  m.stage.Step(30, 0.04F);
  EXPECT_EQ(m.grab->Snapshots(), 1) << "one snapshot a click";
  EXPECT_EQ(m.grab->GetObject().LocalPosition, ostov::Vec3(100, 0, 0)) << "the camera stands at the line's viewpoint";
  m.grab->Click4();
  m.stage.Step(4, 0.04F);
  EXPECT_EQ(m.grab->Snapshots(), 2) << "a new snapshot from where it stands";
}

TEST(RenderGrabTexture, OnlyMaterialsNamedWhiteMatteInCapitalsShowTheSnapshot) {
  Monitor m;
  m.grab->Click2();
  ASSERT_EQ(m.grab->RenderObject.Get(), &m.display->GetObject());
  const ostov::TextureAsset* shown = m.display->Materials[0]->GetTexture("BaseMap");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Width(), m.grab->Texture()->Width());
  EXPECT_EQ(m.display->Materials[1]->GetTexture("BaseMap"), nullptr) << "the name test is case-sensitive";
  EXPECT_EQ(m.screen->GetTexture("BaseMap"), nullptr) << "the shared material is left as it was";
}

TEST(RenderGrabTexture, TheSnapshotHoldsWhatTheCameraSawFromTheLine) {
  Monitor m;
  if (!m.stage.CanDraw()) GTEST_SKIP() << "no drawing here";
  m.grab->Click2();
  m.stage.Step(8, 0.04F);
  ASSERT_EQ(m.grab->Snapshots(), 1);
  // Frames that nobody drew went by: the snapshot waits for the first that is drawn.
  m.stage.Draw(64, 36);
  const ostov::Image picture = m.stage.Read(*m.grab->Texture());
  const auto centre = picture.At(picture.Width() / 2, picture.Height() / 2);
  EXPECT_GT(centre.b, 200);
  EXPECT_LT(centre.r, 50);
}

}  // namespace
}  // namespace talvorek
