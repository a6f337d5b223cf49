/*
 * Describes the test components to the type registry and adds a sound kind whose resource is the
 * file's text.
 */
#include "engine/content/fixture.h"

#include <sstream>

namespace ostov::testing {

// These are the names content files use. Sound is declared as a resource, so a name with no file
// behind it is a fault at load time. Clip, Heard and AwakePosition are not described, so content
// cannot set them and Clone does not carry Heard over.
OSTOV_DESCRIBE(Lamp) {
  type.Field("Power", &Lamp::Power)
      .Field("Mode", &Lamp::Mode)
      .Field("Tint", &Lamp::Tint)
      .Resource("Sound", &Lamp::Sound, "sound")
      .Field("Aim", &Lamp::Aim)
      .Field("Twin", &Lamp::Twin)
      .Field("OnClick", &Lamp::OnClick)
      .Method("Switch", &Lamp::Switch);
}

OSTOV_DESCRIBE(Slope) { type.Field("Rise", &Slope::Rise); }

// Must run before content that names Lamp or Slope is loaded. The registries are shared, and more
// than one test suite calls this in its setup.
void RegisterTestTypes() {
  TypeRegistry::Shared().Add<Lamp>();
  TypeRegistry::Shared().Add<Slope>();
  TypeRegistry::Shared().AddEnum<Light>({{"Off", Light::Off}, {"Dim", Light::Dim}, {"Bright", Light::Bright}});
  Resources::Shared().AddKind<std::string>("sound", "sounds", {".wav", ".ogg"}, [](const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return std::make_shared<std::string>(text.str());
  });
}

}  // namespace ostov::testing
