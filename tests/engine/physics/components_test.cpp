/*
 * Checks that physics components, set on scene objects, move those objects and answer rays,
 * callbacks and walking moves as expected. Tests that need a scene build a Stage, whose ground has
 * its top at y = 0, add objects to it and advance it in steps of 0.02 s. Values set on an object
 * or a body take effect as the scene steps, so a test changes something, runs the stage, then
 * reads positions back or casts a ray through PhysicsScene::Of. Several tests switch a body
 * between kinematic, where it follows its object, and dynamic, where the simulation moves the
 * object.
 */
#include <gtest/gtest.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/register.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {
namespace {

// Writes down each callback as a word and the other object's name, in order of arrival, so that a
// test can compare the whole history, repeats included.
class Listener : public Component, public PhysicsListener {
 public:
  std::vector<std::string> Heard;
  void OnTriggerEnter(Collider& other) override { Heard.push_back("enter " + other.GetObject().Name); }
  void OnTriggerExit(Collider& other) override { Heard.push_back("exit " + other.GetObject().Name); }
  void OnCollisionEnter(const Collision& c) override {
    Heard.push_back("hit " + c.Other->Name);
    LastNormal = c.Normal;
  }
  void OnParticleCollision(Object& emitter) override { Heard.push_back("particle " + emitter.Name); }
  Vec3 LastNormal{0.0F};
};

// A scene with a floor. The ground box is 1 thick and centred at y = -0.5, so its top lies at 0
// and the expected resting heights are simply half the height of what rests there.
struct Stage {
  World Scene;
  Stage() {
    Scene.CreateScene("Test");
    Object& ground = Scene.CreateObject("Ground");
    ground.SetPosition({0, -0.5F, 0});
    ground.AddComponent<BoxCollider>().SetSize({100, 1, 100});
  }
  // Gives the object a collider but no body. A test that wants it to fall or to be kinematic adds
  // the Rigidbody itself.
  Object& Box(const std::string& name, Vec3 at, Vec3 size = Vec3(1.0F)) {
    Object& o = Scene.CreateObject(name);
    o.SetPosition(at);
    o.AddComponent<BoxCollider>().SetSize(size);
    return o;
  }
  void Run(float seconds) {
    // Time is summed in floats, so the number of steps can differ by one from seconds / 0.02.
    // Expectations should leave room for that.
    for (float t = 0; t < seconds; t += 0.02F) Scene.Step(0.02F);
  }
};

TEST(PhysicsComponents, BodiesFallAndMoveTheirObjects) {
  Stage stage;
  Object& crate = stage.Box("Crate", {0, 3, 0});
  Rigidbody& body = crate.AddComponent<Rigidbody>();
  body.SetMass(20);
  Object& lift = stage.Box("Lift", {5, 3, 0});
  lift.AddComponent<Rigidbody>().SetUseGravity(false);
  lift.AddComponent<ConstantForce>().Force = Vec3(0, 2, 0);
  stage.Run(2.0F);
  // A crate of size 1 rests with its middle half a unit above the ground.
  EXPECT_NEAR(crate.Position().y, 0.5F, 0.02F);
  EXPECT_GT(lift.Position().y, 3.5F);  // 1 kg pushed up by 2 N for 2 s rises 4 m

  // Back to following its object, the crate stays where the game puts it.
  body.SetIsKinematic(true);
  // Half a second is long enough to fall visibly, so an unchanged height shows that the body no
  // longer moves the object.
  crate.SetPosition({0, 4, 0});
  stage.Run(0.5F);
  EXPECT_FLOAT_EQ(crate.Position().y, 4.0F);
  body.SetIsKinematic(false);
  stage.Run(2.0F);
  EXPECT_NEAR(crate.Position().y, 0.5F, 0.02F);

  // Losing the body leaves a still collider where it was.
  stage.Scene.DestroyNow(body);
  crate.SetPosition({0, 6, 0});
  stage.Run(0.5F);
  EXPECT_FLOAT_EQ(crate.Position().y, 6.0F);
  // The ray comes down from y = 10 and meets the crate's top at 6.5, well before the ground. The
  // crate is still reported as the owner, but with no body, since that was destroyed.
  const auto hit = PhysicsScene::Of(stage.Scene).Raycast({0, 10, 0}, {0, -1, 0}, 20);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->Transform.Get(), &crate);
  EXPECT_FALSE(hit->Rigidbody);
}

// A board 3 cm thick, 0.5 m wide and 1.7 m tall, its foot at its origin and its face toward +x.
std::shared_ptr<const TriangleMesh> Board() {
  auto mesh = std::make_shared<TriangleMesh>();
  // The bits of i choose the corner: bit 0 the side in x, bit 1 foot or head, bit 2 the side in z.
  // Corner 5 (binary 101) is x = 0.015, y = 0, z = 0.25.
  for (int i = 0; i < 8; ++i)
    mesh->Vertices.emplace_back(i & 1 ? 0.015 : -0.015, i & 2 ? 1.7 : 0.0, i & 4 ? 0.25 : -0.25);
  // Corners run clockwise as seen from outside the board on each face; keep that if faces are
  // changed. The second one, {1, 5, 7, 3}, is the face toward +x.
  const int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  // Each four-cornered face is split along its f[0] to f[2] diagonal, giving 12 triangles and 36
  // indices.
  for (const auto& f : faces) mesh->Indices.insert(mesh->Indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
  return mesh;
}

TEST(PhysicsComponents, AMeshBodyTipsOverUnderItsPushAndIsStoodUpAgain) {
  Stage stage;
  Object& board = stage.Scene.CreateObject("Board");
  // A layer of its own lets the rays below pick out the board without meeting the ground.
  board.Layer = 25;
  MeshCollider& shape = board.AddComponent<MeshCollider>();
  shape.SetMesh(Board());
  Rigidbody& body = board.AddComponent<Rigidbody>();
  body.SetMass(8);
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
  ConstantForce& push = board.AddComponent<ConstantForce>();
  // This force turns with the board. Standing, local -x pushes it backward; once it lies on its
  // back, local -x points down and presses it to the ground.
  push.RelativeForce = Vec3(-20, 0, 0);
  push.SetEnabled(false);
  const PhysicsScene& physics = PhysicsScene::Of(stage.Scene);
  // Looks from x = 5 back toward the board, so a standing board is met at 5 - 0.015 = 4.985 and a
  // missing one gives no hit.
  auto faceAt = [&](float height) { return physics.Raycast({5, height, 0}, {-1, 0, 0}, 10, LayerBit(25)); };
  stage.Run(1.0F);
  // Standing, it follows its object and is struck on its face as triangles.
  auto hit = faceAt(1.2F);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->Ray.Distance, 5 - 0.015, 1e-3);
  EXPECT_GE(hit->Ray.TriangleIndex, 0);

  // A hull with its weight at its middle, let fall and pushed back: it goes over on its back.
  shape.SetConvex(true);
  body.SetIsKinematic(false);
  body.SetUseGravity(true);
  push.SetEnabled(true);
  // No step is run between the change of shape and this ray, so the hull must already be there to
  // be struck. A hull has no triangles to name, hence the index of -1 below.
  hit = faceAt(1.2F);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->Ray.Distance, 5 - 0.015, 2e-3);  // the hull lies where the mesh was
  EXPECT_EQ(hit->Ray.TriangleIndex, -1);
  stage.Run(3.0F);
  const Vec3 up = board.Rotation() * Vec3(0, 1, 0);
  // Up is the board's own y axis in the world. Below -0.97 in x it is within about 14 degrees of
  // lying flat.
  EXPECT_LT(up.x, -0.97F);  // the head away from +x, the face to the sky
  EXPECT_LT(board.Position().y, 0.1F);
  EXPECT_GT(board.Position().x, -0.5F);  // it turned over its foot, not slid off
  // The board now lies far below 1.2, so the same ray passes over it.
  EXPECT_FALSE(faceAt(1.2F).has_value());
  const Vec3 lying = board.Position();
  stage.Run(1.0F);
  EXPECT_LT(glm::distance(board.Position(), lying), 0.01F);  // the push holds it to the ground

  // Back to following: stood up by the game, it stays up with no push and no fall.
  shape.SetConvex(false);
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
  push.SetEnabled(false);
  // The object's origin is the board's foot, so this puts the foot back on the ground at the
  // centre. The quaternion after it has w first and means no rotation.
  board.SetPosition({0, 0, 0});
  board.SetRotation({1, 0, 0, 0});
  stage.Run(1.0F);
  EXPECT_LT(glm::length(board.Position()), 1e-5F);
  hit = faceAt(1.2F);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->Ray.Distance, 5 - 0.015, 1e-3);
  EXPECT_GE(hit->Ray.TriangleIndex, 0);
}

TEST(PhysicsComponents, CollidersFollowAnimatedBonesAndReportTheirOwners) {
  Stage stage;
  Object& soldier = stage.Scene.CreateObject("Soldier");
  soldier.Layer = 24;
  Object& head = stage.Scene.CreateObject("Bip01 Head", &soldier);
  head.Layer = 24;
  // The head hangs 1.7 above the soldier, the height at which the rays below are cast.
  head.LocalPosition = {0, 1.7F, 0};
  head.AddComponent<SphereCollider>().SetRadius(0.12F);
  Rigidbody& bone = head.AddComponent<Rigidbody>();
  bone.SetIsKinematic(true);
  stage.Run(0.1F);
  const PhysicsScene& physics = PhysicsScene::Of(stage.Scene);
  for (float x : {0.0F, 3.0F, -7.5F}) {
    soldier.SetPosition({x, 0, 10});  // the animation moves the body and its bones with it
    // The colliders take up the new places of their objects in a step. Without it the ray would be
    // cast at where the head was before.
    stage.Scene.Step(0.02F);
    const auto hit = physics.Raycast({x, 1.7F, 0}, {0, 0, 1}, 100, LayerBit(24));
    ASSERT_TRUE(hit.has_value()) << x;
    // The sphere's centre is 10 away and its radius is 0.12, so its near side is met at 9.88.
    EXPECT_NEAR(hit->Ray.Distance, 10 - 0.12, 1e-3);
    EXPECT_EQ(hit->Transform.Get(), &head);
    EXPECT_EQ(hit->Rigidbody.Get(), &bone);
    EXPECT_EQ(hit->Collider.Get(), head.GetComponent<Collider>());
  }
  EXPECT_FALSE(physics.Raycast({0, 1.7F, 0}, {0, 0, 1}, 100, LayerBit(25)).has_value());
  // Switching the object off must take its collider out of the rays' way. The ray below goes to x
  // = -7.5, where the loop last left the soldier.
  head.SetActive(false);
  stage.Scene.Step(0.02F);
  EXPECT_FALSE(physics.Raycast({-7.5F, 1.7F, 0}, {0, 0, 1}, 100, LayerBit(24)).has_value());
}

TEST(PhysicsComponents, TriggerAndCollisionCallbacksReachBothSides) {
  Stage stage;
  // The zone is 2 across and centred at y = 1, so it reaches from the ground to y = 2 and from -1
  // to 1 in x. The player starts outside it at x = 10, and the ball falls well clear of both.
  Object& zone = stage.Box("Zone", {0, 1, 0}, Vec3(2));
  zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
  Listener& zoneEars = zone.AddComponent<Listener>();
  Object& player = stage.Box("Player", {10, 1, 0}, Vec3(0.5F));
  player.AddComponent<Rigidbody>().SetIsKinematic(true);
  Listener& playerEars = player.AddComponent<Listener>();
  Object& ball = stage.Scene.CreateObject("Ball");
  ball.SetPosition({20, 2, 0});
  ball.AddComponent<SphereCollider>();
  ball.AddComponent<Rigidbody>();
  Listener& ballEars = ball.AddComponent<Listener>();
  stage.Run(0.1F);
  EXPECT_TRUE(zoneEars.Heard.empty());

  player.SetPosition({0, 1, 0});  // put there, not walked in
  stage.Run(0.1F);
  zoneEars.Enabled();  // a switched-off listener still hears
  // Nothing moves the player out of the zone. Its being switched off must itself count as leaving.
  player.SetActive(false);
  stage.Run(0.1F);
  // The lists must match exactly, so staying inside over several steps adds no second enter.
  EXPECT_EQ(zoneEars.Heard, (std::vector<std::string>{"enter Player", "exit Player"}));
  EXPECT_EQ(playerEars.Heard.front(), "enter Zone");

  stage.Run(1.0F);
  ASSERT_FALSE(ballEars.Heard.empty());
  // The first thing heard must be the ground, which shows that the ball met neither the zone nor
  // the player on its way.
  EXPECT_EQ(ballEars.Heard.front(), "hit Ground");
  EXPECT_NEAR(ballEars.LastNormal.y, 1.0F, 1e-3F);  // the ground pushes the ball up

  Object& tracer = stage.Scene.CreateObject("bullet_trace");
  // This call reaches the listener at once, with no step in between, and passes the emitter rather
  // than the object that was struck.
  PhysicsScene::TellParticleCollision(ball, tracer);
  EXPECT_EQ(ballEars.Heard.back(), "particle bullet_trace");
}

TEST(PhysicsComponents, ARagdollOfBonesGoesLimpAndComesBack) {
  Stage stage;
  Object& root = stage.Scene.CreateObject("Soldier");
  root.SetPosition({0, 0, 0});
  // Makes a kinematic bone whose capsule starts at the joint and runs up along the bone. Its
  // centre is at half the length, because the object's origin is the joint and not the middle.
  auto bone = [&](const char* name, Object& parent, Vec3 local, float length) -> Object& {
    Object& o = stage.Scene.CreateObject(name, &parent);
    o.LocalPosition = local;
    CapsuleCollider& c = o.AddComponent<CapsuleCollider>();
    c.SetRadius(0.1F);
    c.SetHeight(length);
    c.SetCenter({0, length / 2, 0});
    Rigidbody& b = o.AddComponent<Rigidbody>();
    b.SetIsKinematic(true);
    b.SetMass(10);
    return o;
  };
  Object& hips = bone("Hips", root, {0, 1.0F, 0}, 0.3F);
  Object& spine = bone("Spine", hips, {0, 0.3F, 0}, 0.4F);
  Object& head = bone("Head", spine, {0, 0.4F, 0}, 0.25F);
  // Each joint sits on the child bone and names the parent's body, so the hips need none.
  spine.AddComponent<CharacterJoint>().ConnectedBody = Handle<Rigidbody>(hips.GetComponent<Rigidbody>());
  head.AddComponent<CharacterJoint>().ConnectedBody = Handle<Rigidbody>(spine.GetComponent<Rigidbody>());
  stage.Run(0.5F);
  // The local offsets add up along the chain: 1.0 + 0.3 + 0.4 = 1.7.
  EXPECT_FLOAT_EQ(head.Position().y, 1.7F);

  for (Object* o : {&hips, &spine, &head}) o->GetComponent<Rigidbody>()->SetIsKinematic(false);
  // An impulse of 30 on a mass of 10 is worth 3 m/s to the spine alone, before the joints share it
  // with its neighbours.
  spine.GetComponent<Rigidbody>()->AddForce({0, 0, 30}, ForceMode::Impulse);  // the shot that felled him
  stage.Run(3.0F);
  EXPECT_LT(head.Position().y, 0.5F);
  // The spine's local point (0, 0.4, 0) is where the head was attached. A gap under 5 cm shows
  // that the joint held through the fall.
  EXPECT_LT(glm::length(spine.TransformPoint({0, 0.4F, 0}) - head.Position()), 0.05F);

  // The bodies are made kinematic before the pose is set, so the next steps follow the bones. The
  // fall changed both offsets and rotations, so both are restored for each bone.
  for (Object* o : {&hips, &spine, &head}) o->GetComponent<Rigidbody>()->SetIsKinematic(true);
  hips.LocalPosition = {0, 1.0F, 0};
  hips.LocalRotation = Quat(1, 0, 0, 0);
  spine.LocalPosition = {0, 0.3F, 0};
  spine.LocalRotation = Quat(1, 0, 0, 0);
  head.LocalPosition = {0, 0.4F, 0};
  head.LocalRotation = Quat(1, 0, 0, 0);
  stage.Run(0.5F);
  EXPECT_NEAR(head.Position().y, 1.7F, 1e-5F);
}

TEST(PhysicsComponents, AControllerWalksChangesStanceAndCanBePutElsewhere) {
  Stage stage;
  stage.Box("Wall", {0, 1, 5}, {10, 2, 0.4F});
  Object& body = stage.Scene.CreateObject("FPSController");
  body.SetPosition({0, 1.0F, 0});
  CharacterController& controller = body.AddComponent<CharacterController>();
  controller.SetRadius(0.5F);
  controller.SetHeight(1.8F);
  stage.Scene.Step(0.02F);
  for (int i = 0; i < 100; ++i) {
    // A hundred moves of 0.05 would carry the body to z = 5, so the wall must stop it. Its near
    // face is at 4.8 and the radius is 0.5, leaving the middle at 4.3. The downward part keeps the
    // capsule pressed to the ground.
    controller.Move({0, -0.2F, 0.05F});
    stage.Scene.Step(0.02F);
  }
  EXPECT_TRUE(controller.IsGrounded());
  EXPECT_NEAR(body.Position().y, 0.9F, 0.03F);             // the capsule's middle at the object
  EXPECT_NEAR(body.Position().z, 5 - 0.2F - 0.5F, 0.05F);  // against the wall
  EXPECT_TRUE(controller.Flags() & kTouchedSides);

  controller.SetRadius(0.2F);
  // A height of 0.2 is less than twice the radius, so the capsule can be no lower than a ball of
  // radius 0.2. That is why its middle is expected at 0.2 and not at 0.1.
  controller.SetHeight(0.2F);
  // No step runs between these moves: Move changes the object's position at once.
  for (int i = 0; i < 10; ++i) controller.Move({0, -0.2F, 0});
  EXPECT_NEAR(body.Position().y, 0.2F, 0.05F);

  // The controller must start its next move from the place the game chose and not from where it
  // last walked. From y = 2 a move of -0.01 ends at 1.99.
  body.SetPosition({-3, 2, 0});
  stage.Scene.Step(0.02F);
  controller.Move({0, -0.01F, 0});
  EXPECT_NEAR(body.Position().x, -3.0F, 1e-4F);
  EXPECT_NEAR(body.Position().y, 1.99F, 1e-3F);
}

TEST(PhysicsComponents, ContentCanMakeAndSetEveryComponent) {
  TypeRegistry registry;
  RegisterPhysics(registry);
  const TypeInfo* box = registry.Find("BoxCollider");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Base, "Collider");
  EXPECT_NE(box->FindField("IsTrigger"), nullptr);
  EXPECT_NE(box->FindField("Size"), nullptr);
  // These can be made by name, so each needs a Create. Collider, checked after the loop, is only a
  // base and has none.
  for (const char* name : {"SphereCollider", "CapsuleCollider", "MeshCollider", "TerrainCollider",
                           "CharacterController", "Rigidbody", "ConstantForce", "CharacterJoint"}) {
    const TypeInfo* t = registry.Find(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_TRUE(t->Create) << name;
  }
  EXPECT_FALSE(registry.Find("Collider")->Create);

  Stage stage;
  Object& o = stage.Scene.CreateObject("Plate");
  // The component is made and sized through its registered type alone, the way content would do
  // it, and the ray then proves that the size reached the physics.
  Component* c = o.AddComponent(*box);
  ASSERT_NE(c, nullptr);
  box->FindField("Size")->Set(*c, Value(Vec3(2, 2, 0.1F)));
  stage.Scene.Step(0.02F);
  // The plate is 0.1 thick and centred at the origin, so its near face is at z = -0.05 and is met
  // after 4.95. At y = 0.5 the ray stays above the ground.
  const auto hit = PhysicsScene::Of(stage.Scene).Raycast({0, 0.5F, -5}, {0, 0, 1}, 10);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->Ray.Distance, 4.95, 1e-4);
}

}  // namespace
}  // namespace ostov
