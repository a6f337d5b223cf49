// The benchrest match on the match range: each group ends in the scene's own window, which is
// kept for the next; a scene that lacks it still shows the group's end, and the match goes on.

#include <gtest/gtest.h>

#include <string>

#include "core/game_settings.h"
#include "core/messages/message.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "player/rig/rig_fixture.h"
#include "sport/benchrest.h"
#include "sport/tournament_state.h"

namespace talvorek {
namespace {

class BenchrestScene : public RigFixture {
 protected:
  void SetUp() override {
    RigFixture::SetUp();
    TournamentState::BenchrestType = BenchrestType::BenchrestMatch500;
    GameSettings::ScenarioPrefabs = "Sport/Benchrest";
    // The rig comes before the scene, as the scene switch brings it.
    Rig();
    _engine.GetContent().LoadScene("Tournament", ostov::LoadMode::Additive);
    _engine.Run(0.5);
    bench = World().FindFirst<BenchrestLongRange>();
  }
  void TearDown() override {
    GameSettings::ScenarioPrefabs.clear();
    RigFixture::TearDown();
  }

  // The shown window so captioned, or null.
  Message* Window(const std::string& caption) {
    for (Message* window : World().FindAll<Message>())
      if (window->GetObject().ActiveInHierarchy() && window->Capiton && window->Capiton->Text() == caption)
        return window;
    return nullptr;
  }
  // The name confirmed and the briefing read: the sighting group runs.
  void Begin() {
    bench->Connect();
    _engine.Run(1.5);
    Message* briefing = Window("Вводные");
    ASSERT_NE(briefing, nullptr);
    briefing->ClickOk();
    _engine.Run(0.3);
    ASSERT_GT(bench->_delayGameDuration, 400);
  }
  // The group's window says `text` and its OK leads to the scored group.
  void EndGroup(const std::string& text) {
    bench->ShotGroupEnd(text);
    Step();
    Message* window = Window("Стрельба закончена");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Content);
    EXPECT_EQ(window->Content->Text(), text);
    window->ClickOk();
    _engine.Run(0.3);
    EXPECT_EQ(bench->ShotSerrios, 2);
    EXPECT_GT(bench->_delayGameDuration, 400);
    EXPECT_FALSE(bench->_isShowGroupEnd);
  }

  BenchrestLongRange* bench = nullptr;
};

TEST_F(BenchrestScene, TheGroupWindowIsTheScenesOwnOrAPlainOneAndEitherLeadsOn) {
  ASSERT_NE(bench, nullptr);
  ASSERT_TRUE(bench->MessageObject);
  ostov::Object* own = bench->MessageObject.Get();
  Begin();
  EndGroup("Стрельба по мишени 1 завершена.");
  EXPECT_FALSE(own->ActiveSelf()) << "kept in the scene for the next group, hidden";
  EXPECT_TRUE(bench->MessageObject);
}

TEST_F(BenchrestScene, WithoutItsGroupWindowTheMatchStillEndsEachGroup) {
  ASSERT_NE(bench, nullptr);
  World().DestroyNow(*bench->MessageObject.Get());
  ASSERT_FALSE(bench->MessageObject);
  Begin();
  EndGroup("Время на стрельбу по мишени 1 вышло.");
}

}  // namespace
}  // namespace talvorek
