// Code and content reach some fields and methods of other components by their names: messages
// sent to an object, methods called by name, fields read by name, timeline signals, field tracks
// and clip events. A misspelt name fails quietly in play, as a message that nobody hears or a
// field that is never set; here each must name a member that a registered type describes (the
// type it names, where it names one).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/animation/library.h"
#include "engine/content/engine.h"
#include "engine/scene/registry.h"
#include "engine/scene/source_files.h"

namespace talvorek {
namespace {

namespace fs = std::filesystem;

// Whether `owner` (any registered type when empty) describes a field or method called `member`.
bool Described(std::string_view owner, std::string_view member, bool fieldsOnly = false) {
  const ostov::TypeRegistry& registry = ostov::TypeRegistry::Shared();
  const auto has = [&](const ostov::TypeInfo& type) {
    return type.FindField(member) != nullptr || (!fieldsOnly && type.FindMethod(member) != nullptr);
  };
  if (!owner.empty()) {
    const ostov::TypeInfo* type = registry.Find(owner);
    return type != nullptr && has(*type);
  }
  for (const ostov::TypeInfo* type : registry.All())
    if (has(*type)) return true;
  return false;
}

TEST(MemberNames, EveryNameTheCodePassesIsDescribed) {
  RegisterGame(ostov::TypeRegistry::Shared());
  // Sent to the bench rest on purpose, though no type hears it yet.
  const std::set<std::string_view> unheard = {"ShotAnotheCollision"};
  std::set<std::string_view> declared;
  for (const ostov::MemberName* name : ostov::MemberName::All()) {
    declared.insert(name->Name());
    if (unheard.contains(name->Name())) continue;
    EXPECT_TRUE(Described(name->Owner(), name->Name()))
        << name->Where().file_name() << ":" << name->Where().line() << ": "
        << (name->Owner().empty() ? std::string("no registered type") : std::string(name->Owner())) << " has no "
        << name->Name();
  }
  // The names come from every layer of the game; a list this short has lost some.
  EXPECT_GT(declared.size(), 15U);
  for (std::string_view name : unheard) EXPECT_TRUE(declared.contains(name)) << name << " is no longer sent";
}

// Every name goes through a declared member name, so that the test above sees it: no call by name
// in the game's or the engine's code takes a string literal.
TEST(MemberNames, NoCallByNameTakesALiteral) {
  const fs::path root = TALVOREK_SOURCE_DIR;
  const std::regex literal(
      R"re(\b(SendMessage|CallMethod|HasMethod)\s*\([^;"]*?,\s*"|\bFind(Field|Method)\s*\(\s*")re");
  const int files = ostov::ForEachSourceFile(root, {"src"}, [&](const fs::path& path, const std::string& code) {
    for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator(); ++it) {
      const auto line = std::count(code.begin(), code.begin() + it->position(), '\n') + 1;
      ADD_FAILURE() << fs::relative(path, root).generic_string() << ":" << line
                    << ": declare the name as an ostov::MemberName";
    }
  });
  EXPECT_GT(files, 100);
}

// The content's own calls: each timeline's signals and field tracks, and every clip's events and
// field curves, in the clip files, the animators' inline clips and the timelines' clips.
TEST(MemberNames, EveryNameTheContentCallsIsDescribed) {
  RegisterGame(ostov::TypeRegistry::Shared());
  const ostov::Engine engine;  // roots the resources in the content folder
  const fs::path content = ostov::Engine::ContentRoot();
  ASSERT_FALSE(content.empty());
  ostov::AnimationLibrary& library = ostov::AnimationLibrary::Shared();
  int calls = 0;
  const auto checkClip = [&](const ostov::AnimationClip& clip) {
    for (const ostov::ClipEvent& e : clip.Events()) {
      ++calls;
      EXPECT_TRUE(Described("", e.Method)) << e.Where << ": no registered type has the method " << e.Method;
    }
    for (const ostov::ClipCurve& c : clip.Curves)
      if (c.Property.What == ostov::ClipProperty::Kind::Field) {
        ++calls;
        EXPECT_TRUE(Described(c.Property.Component, c.Property.Field, true))
            << clip.Name << ": no field " << c.Property.Text();
      }
  };
  for (const auto& entry : fs::recursive_directory_iterator(content / "animation")) {
    const std::string path = fs::relative(entry.path(), content).generic_string();
    if (path.ends_with(".clip.yaml")) {
      const ostov::ClipRef clip = library.Clip(path.substr(0, path.size() - 10));
      ASSERT_NE(clip, nullptr) << path;
      checkClip(*clip);
    } else if (path.ends_with(".animator.yaml")) {
      const ostov::ControllerRef controller = library.Controller(path.substr(0, path.size() - 14));
      ASSERT_NE(controller, nullptr) << path;
      for (const ostov::AnimatorLayer& layer : controller->Layers)
        for (const ostov::AnimatorState& state : layer.States)
          for (const ostov::AnimationClip* clip : state.Clips()) checkClip(*clip);
    }
  }
  for (const auto& entry : fs::recursive_directory_iterator(content / "timelines")) {
    if (entry.path().extension() != ".yaml") continue;
    const std::string path = fs::relative(entry.path(), content / "timelines").generic_string();
    const ostov::TimelineRef timeline = library.Timeline(path.substr(0, path.size() - 5));
    ASSERT_NE(timeline, nullptr) << path;
    for (const ostov::TimelineTrack& track : timeline->Tracks) {
      for (const ostov::TimelineSignal& s : track.Signals) {
        ++calls;
        EXPECT_TRUE(Described("", s.Method)) << s.Where << ": no registered type has the method " << s.Method;
      }
      if (track.Kind == ostov::TrackKind::Field) {
        ++calls;
        EXPECT_TRUE(Described(track.Component, track.Field, true))
            << track.Where << ": no field " << track.Component << "." << track.Field;
      }
      for (const ostov::TimelineClip& c : track.Clips)
        if (c.Clip) checkClip(*c.Clip);
    }
  }
  EXPECT_GT(calls, 200);
}

}  // namespace
}  // namespace talvorek
