#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/world/cloth.h"
#include "engine/world/wind.h"

namespace ostov {
namespace {

TEST(Wind, ShownWindFollowsItsSourceGraduallyAndACalmIsStill) {
  World world;
  world.CreateScene("Test");
  Object& o = world.CreateObject("Wind");
  o.SetRotation(LookRotation(Vec3(1, 0, 0)));
  WindSource& wind = o.AddComponent<WindSource>();
  wind.Speed = 0;
  world.Step(0.1F);
  EXPECT_EQ(WindSource::Current(world), Vec3(0));
  wind.Speed = 8;
  wind.ChangeRate = 10;
  world.Step(0.3F);
  EXPECT_NEAR(WindSource::Current(world).x, 3.0F, 1e-3F);
  world.Step(0.3F);
  EXPECT_NEAR(WindSource::Current(world).x, 6.0F, 1e-3F);
  world.Step(0.3F);
  EXPECT_NEAR(WindSource::Current(world).x, 8.0F, 1e-3F);
  EXPECT_NEAR(WindSource::Current(world).z, 0.0F, 1e-4F);
}

// The first enabled source gives the wind, however the sources come, go, turn off or change worlds.
TEST(Wind, TheWindIsTheFirstEnabledSourcesAsSourcesComeAndGo) {
  World world;
  world.CreateScene("Test");
  auto source = [&](const char* name, float speed, Vec3 toward) -> WindSource& {
    Object& o = world.CreateObject(name);
    o.SetRotation(LookRotation(toward));
    WindSource& w = o.AddComponent<WindSource>();
    w.Speed = speed;
    w.ChangeRate = 0;
    return w;
  };
  WindSource& east = source("East", 4, Vec3(1, 0, 0));
  WindSource& north = source("North", 2, Vec3(0, 0, 1));
  world.Step(0.1F);
  EXPECT_NEAR(WindSource::Current(world).x, 4, 1e-4F);
  east.SetEnabled(false);
  EXPECT_NEAR(WindSource::Current(world).z, 2, 1e-4F);
  north.GetObject().SetActive(false);
  EXPECT_EQ(WindSource::Current(world), Vec3(0));
  east.SetEnabled(true);
  north.Speed = 7;
  world.Step(0.1F);
  EXPECT_NEAR(WindSource::Current(world).x, 4, 1e-4F);
  world.DestroyNow(east.GetObject());
  EXPECT_EQ(WindSource::Current(world), Vec3(0));
  north.GetObject().SetActive(true);
  world.Step(0.1F);
  EXPECT_NEAR(WindSource::Current(world).z, 7, 1e-4F);
  {
    World other;
    other.CreateScene("Other");
    EXPECT_EQ(WindSource::Current(other), Vec3(0));
  }
  EXPECT_NEAR(WindSource::Current(world).z, 7, 1e-4F);
}

class ClothTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.CreateScene("Test");
    Object& air = world.CreateObject("Wind");
    air.SetRotation(LookRotation(Vec3(0, 0, -1)));
    wind = &air.AddComponent<WindSource>();
    wind->ChangeRate = 0;
    Object& flag = world.CreateObject("Flag");
    flag.LocalPosition = Vec3(0, 5, 0);
    cloth = &flag.AddComponent<Cloth>();
  }
  // Where the free corner at the top ends up after a few seconds.
  Vec3 Settle(float windSpeed, bool gravity) {
    wind->Speed = windSpeed;
    cloth->UseGravity = gravity;
    for (int i = 0; i < 240; ++i) world.Step(1.0F / 60);
    return cloth->Points()[std::size_t(cloth->Columns)];
  }
  World world;
  WindSource* wind = nullptr;
  Cloth* cloth = nullptr;
};

TEST_F(ClothTest, AFlagStreamsDownwindAndDroopsInACalmUnderGravity) {
  const Vec3 streaming = Settle(6, false);
  EXPECT_LT(streaming.z, -0.8F * cloth->Size.x);  // along the wind, -z
  EXPECT_NEAR(streaming.y, 5.0F, 0.4F);
  const Vec3 drooping = Settle(0, true);
  EXPECT_LT(drooping.y, 5.0F - 0.7F * cloth->Size.x);
  EXPECT_GT(drooping.z, -0.5F * cloth->Size.x);
  // Cloth keeps its size: no run-away stretch.
  for (const Vec3& p : cloth->Points()) EXPECT_LT(glm::length(p - Vec3(0, 5, 0)), glm::length(cloth->Size) * 1.1F);
}

// Under gravity, as the range's flags fly, the droop tells the wind's strength: hanging in a calm,
// lifting downwind as it freshens, and close to level in a strong wind.
TEST_F(ClothTest, UnderGravityAFlagLiftsAsTheWindFreshens) {
  float last = 91;
  for (const float speed : {0.0F, 1.0F, 2.0F, 4.0F, 7.0F, 10.0F}) {
    const Vec3 corner = Settle(speed, true) - Vec3(0, 5, 0);
    const float droop = std::atan2(-corner.y, std::max(-corner.z, 1e-4F)) * 57.2958F;  // below level, degrees
    EXPECT_LT(droop, last) << speed << " m/s";
    if (speed >= 2) {
      EXPECT_LT(corner.z, -0.4F * cloth->Size.x) << speed << " m/s";
    }
    last = droop;
    if (speed == 0) {
      EXPECT_GT(droop, 80);
    }
  }
  EXPECT_LT(last, 15) << "a strong wind holds it almost level";
}

}  // namespace
}  // namespace ostov
