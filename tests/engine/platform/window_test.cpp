/*
 * Feeds SDL events to a window and checks the input events that come out of the queue. The fixture
 * opens a window for each test and empties the queue, so a test sees only what it pushed itself.
 * The input tests push their whole sequence, pump once and then drain, and they compare by
 * position, so one extra or lost event shifts everything after it. The key queue and the allowed
 * orientations are checked without a window, and the failure to open one is tried in a child
 * process.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ostov {
namespace {

// Takes the events out in order until Next has none left, so the queue is empty afterwards.
std::vector<InputEvent> Drain(InputQueue& queue) {
  std::vector<InputEvent> events;
  while (auto event = queue.Next()) events.push_back(*event);
  return events;
}

TEST(InputQueue, EscapeIsAlsoTheBackKey) {
  InputQueue queue;
  queue.PushKey("Escape");
  queue.PushKey("Escape", true, true);  // held: no second back
  queue.PushKey("Escape", false);
  queue.PushKey("Return");
  std::vector<InputEvent> events = Drain(queue);
  // The first press gives KeyDown and Back, the held repeat KeyDown alone, the release KeyUp and
  // Return one KeyDown: 2 + 1 + 1 + 1 = 5.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].Type, InputEventType::KeyDown);
  EXPECT_EQ(events[1].Type, InputEventType::Back);
  EXPECT_EQ(events[2].Type, InputEventType::KeyDown);
  EXPECT_EQ(events[3].Type, InputEventType::KeyUp);
  EXPECT_EQ(events[4].Text, "Return");
}

TEST(Window, TheScreenMayBeKeptToLandscape) {
  AllowOrientations(Orientations::Landscape);
  EXPECT_EQ(AllowedOrientations(), Orientations::Landscape);
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_ORIENTATIONS), "LandscapeLeft LandscapeRight");
  // A later call replaces the earlier choice instead of adding to it. The names in the hint have
  // an order of their own, whatever the order of the flags here.
  AllowOrientations(Orientations::Portrait | Orientations::LandscapeRight);
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_ORIENTATIONS), "LandscapeRight Portrait");
}

// In a process of its own: the video system, once up, stays up with the driver it chose.
TEST(Window, WithoutAContextSaysSoInsteadOfOpening) {
  // In this style GoogleTest starts the test binary again for the child, so the child doesn't
  // inherit a video system that an earlier test brought up.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child exits with 0 only when no window was opened. The expected text is matched against
  // its stderr, which is why the error is printed there.
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "dummy", 1);  // a driver with no GL at all
        WindowResult result = OpenWindow({});
        std::fprintf(stderr, "%s\n", result.Error.c_str());
        std::_Exit(result.Opened ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "OpenGL ES 3.0");
}

class OffscreenWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowResult result = OpenWindow({});
    ASSERT_TRUE(result.Opened) << result.Error;
    window = std::move(result.Opened);
    window->PumpEvents(queue);  // what the system says at opening
    // Pumping only moves the opening events into this queue. Left there, they would come first in
    // the list of every test and upset its counts and positions.
    queue.Clear();
  }

  // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
  // number on failure, so only 1 will do.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y};
    Push(event);
  }

  std::unique_ptr<Window> window;
  InputQueue queue;
};

TEST_F(OffscreenWindow, OpensAtItsFirstSizeWithAGles30ContextAndPresents) {
  EXPECT_EQ(window->DrawableSize(), (PixelSize{1280, 720}));
  using GetString = const char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  ASSERT_NE(getString, nullptr);
  constexpr unsigned kVersion = 0x1F02;
  // Searching backwards from position 0 can only match at the very start, so this tests for a
  // prefix and lets the driver add its own text after it.
  EXPECT_EQ(std::string(getString(kVersion)).rfind("OpenGL ES 3.0", 0), 0u) << getString(kVersion);
  window->Swap();
}

TEST_F(OffscreenWindow, FingersGetTheLowestFreeNumberAndPixelPositions) {
  Finger(SDL_FINGERDOWN, 501, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 777, 0.1f, 0.1f);
  Finger(SDL_FINGERUP, 501, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 900, 1.0f, 1.0f);  // takes the number the first finger freed
  Finger(SDL_FINGERMOTION, 777, 0.2f, 0.2f);
  Finger(SDL_FINGERMOTION, 333, 0.2f, 0.2f);  // never went down here: ignored
  window->PumpEvents(queue);
  std::vector<InputEvent> events = Drain(queue);
  // Six events go in and five come out, since the finger 333 has no number here.
  ASSERT_EQ(events.size(), 5u);
  struct Expected {
    InputEventType type;
    int pointer;
    float x, y;
  };
  // Fractions times 1280 x 720: 0.5 and 0.25 become 640 and 180. Numbers for fingers start at 1,
  // while the mouse reports as 0 in the next test.
  const Expected expected[] = {{InputEventType::PointerDown, 1, 640, 180},
                               {InputEventType::PointerDown, 2, 128, 72},
                               {InputEventType::PointerUp, 1, 640, 180},
                               {InputEventType::PointerDown, 1, 1280, 720},
                               {InputEventType::PointerMove, 2, 256, 144}};
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].Type, expected[i].type);
    EXPECT_EQ(events[i].Pointer, expected[i].pointer);
    EXPECT_FLOAT_EQ(events[i].X, expected[i].x);
    EXPECT_FLOAT_EQ(events[i].Y, expected[i].y);
  }
}

TEST_F(OffscreenWindow, MouseKeysTextFocusSizeAndClose) {
  SDL_Event event{};
  event.button = {.type = SDL_MOUSEBUTTONDOWN, .which = 0, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50};
  Push(event);
  event.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT};
  Push(event);  // a touch mirrored as a mouse: the finger already counts
  // The right button yields no event: the list below holds a single PointerDown.
  event.button = {.type = SDL_MOUSEBUTTONDOWN, .which = 0, .button = SDL_BUTTON_RIGHT};
  Push(event);
  // The members of SDL_Event share their storage, so it is cleared before another kind of event is
  // filled in.
  event = {};
  event.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_ESCAPE, .sym = SDLK_ESCAPE}};
  Push(event);
  event = {};
  event.text.type = SDL_TEXTINPUT;
  SDL_strlcpy(event.text.text, "Ёж", sizeof event.text.text);
  Push(event);
  event = {};
  event.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST};
  Push(event);
  event.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED};
  Push(event);
  event = {};
  event.type = SDL_QUIT;
  Push(event);
  window->PumpEvents(queue);
  std::vector<InputEvent> events = Drain(queue);
  // Eight events are pushed. The mirrored touch and the right button give nothing and Escape gives
  // two, which leaves 8 - 2 + 1 = 7.
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events[0].Type, InputEventType::PointerDown);
  EXPECT_EQ(events[0].Pointer, 0);
  EXPECT_FLOAT_EQ(events[0].X, 100);
  EXPECT_EQ(events[1].Type, InputEventType::KeyDown);
  EXPECT_EQ(events[1].Text, "Escape");
  EXPECT_EQ(events[2].Type, InputEventType::Back);
  EXPECT_EQ(events[3].Type, InputEventType::Text);
  EXPECT_EQ(events[3].Text, "Ёж");
  EXPECT_EQ(events[4].Type, InputEventType::FocusLost);
  EXPECT_EQ(events[5].Type, InputEventType::Resize);
  EXPECT_FLOAT_EQ(events[5].X, 1280);  // the drawable size, whatever the event carried
  EXPECT_EQ(events[6].Type, InputEventType::Quit);
}

}  // namespace
}  // namespace ostov
