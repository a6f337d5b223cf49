/*
 * Checks the game's own sound recipes. The fixture points the shared Resources at the real content
 * root once for the suite and registers the sound kind, which both tests rely on. One test looks
 * up paths from a fixed list; the other renders the whole sounds folder, measures each clip with
 * the helpers in signal.h and then compares the clips pair by pair.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_resources.h"
#include "engine/content/engine.h"
#include "engine/content/resources.h"
#include "signal.h"

namespace ostov {
namespace {

// Sounds that the game's code loads by these very paths.
const char* const kNamedByCode[] = {
    "sounds/show",
    "sounds/svd/click",
    "sounds/svd/fly_dragunov_pull",
    "sounds/svd/fly_dragunov_mag_in",
    "sounds/svd/fly_dragunov_mag_out",
    "sounds/svd/dragunov_fire",
    "sounds/svd/fly_dragunov_release",
    "sounds/vsk94/vsk_pull",
    "sounds/vsk94/vsk_clipin",
    "sounds/vsk94/vsk_clipout",
    "sounds/vsk94/vskFire",
    "sounds/vsk94/vsk_release",
    "sounds/vss/vintorez_boltpull",
    "sounds/vss/vintorez_in",
    "sounds/vss/vintorez_out",
    "sounds/vss/t_vintorez_shot",
    "sounds/vss/boltforw_release",
    "sounds/vssk/Reload",
    "sounds/vssk/Magin",
    "sounds/vssk/Magout",
    "sounds/vssk/Shoot",
    "sounds/vssk/Release",
    "sounds/svu/Shoot",
    "sounds/sv98/SV98_charge",
    "sounds/sv98/SV98_mag_in",
    "sounds/sv98/SV98_mag_out",
    "sounds/sv98/SV98_slideback",
    "sounds/sv98/SV98_fire",
    "sounds/sv98/click1",
    "sounds/sv98/click2",
    "sounds/sv98/click3",
    "sounds/sv98/click4",
    "sounds/sv98338/Fire",
    "sounds/Other/vintovkaFire",
    "sounds/Other/Fire1",
    "sounds/Other/Fire2",
    "sounds/Other/m-14Fire",
    "sounds/Other/vyistrel",
    "sounds/Other/ar-15Fire",
    "sounds/AWM/Mag In",
    "sounds/AWM/Mag Out",
    "sounds/AWM/Bolt Release",
    "sounds/AWM/Fire",
    "sounds/M110/glock_fire",
    "sounds/m110/glock_fire",
    "sounds/M40/M40 Sniper Rifle Fire",
};

// Name is the path relative to the content root, with forward slashes and the .yaml extension.
struct Rendered {
  std::string Name;
  std::vector<float> Samples;
};

class GameSounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Resources& resources = Resources::Shared();
    resources.SetRoot(Engine::ContentRoot());
    RegisterSoundResources(resources);
  }
};

TEST_F(GameSounds, EverySoundTheCodeNamesExists) {
  for (const char* path : kNamedByCode) EXPECT_TRUE(Resources::Shared().Exists(path, kSoundKind)) << path;
}

TEST_F(GameSounds, EveryRecipeSoundsUnclippedAndUnlikeEveryOther) {
  const auto begin = std::chrono::steady_clock::now();
  // Requiring more than 60 keeps the loops below from passing on an empty or wrong folder. The
  // clock covers this call alone, not the measuring that follows.
  ASSERT_GT(PreloadSounds(Resources::Shared()), 60);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::vector<Rendered> all;
  const auto folder = Resources::Shared().Root() / "sounds";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".yaml") continue;
    const auto path = std::filesystem::relative(entry.path(), Resources::Shared().Root()).generic_string();
    const auto clip = LoadSound(path);
    ASSERT_NE(clip, nullptr) << path;
    std::vector<float> s(static_cast<size_t>(clip->SampleCount()));
    for (int i = 0; i < clip->SampleCount(); ++i) s[static_cast<size_t>(i)] = clip->Sample(i);
    all.push_back({path, std::move(s)});
  }
  double audio = 0;
  for (const Rendered& r : all) {
    audio += static_cast<double>(r.Samples.size()) / 44100;
    EXPECT_GT(testing::Peak(r.Samples), 0.1F) << r.Name << " is silent";
    // Rms is taken over the whole clip, so long silence pulls it down: a 0.1 s burst at 0.04 in a
    // 10 s clip comes to 0.04 x sqrt(0.01) = 0.004 and fails.
    EXPECT_GT(testing::Rms(r.Samples), 0.004F) << r.Name << " is all but silent";
    EXPECT_LT(testing::Peak(r.Samples), 0.99F) << r.Name << " clips";
    // Flat tops: a run of samples held at the rail.
    int run = 0;
    int longest = 0;
    for (float s : r.Samples) {
      // The sign is ignored and any quieter sample starts the count again. Seven loud samples in a
      // row pass, eight fail.
      run = std::abs(s) > 0.95F ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    EXPECT_LT(longest, 8) << r.Name << " is squared off";
  }
  // Each pair is compared once, numbered takes included. Correlation ignores level, so a quieter
  // copy of a sound still scores 1 and fails. It compares at zero shift only, so a delayed copy
  // can slip through to the fingerprint check.
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_LT(testing::Correlation(all[i].Samples, all[j].Samples), 0.95F)
          << all[i].Name << " sounds the same as " << all[j].Name;
  // Heard rather than compared sample by sample: the level and brightness over time. Numbered
  // takes of one sound (steps/wood_1, _2, _3) are meant to be alike; any other two are not.
  const auto family = [](const std::string& name) {
    // The extension has to go first, or its last letter would stop the trimming.
    // sounds/sv98/click1.yaml and click2.yaml both become sounds/sv98/click; the folder stays, so
    // like names in different folders are still compared.
    const std::string stem = std::filesystem::path(name).replace_extension().generic_string();
    return stem.substr(0, stem.find_last_not_of("0123456789_ ") + 1);
  };
  std::vector<std::vector<testing::SoundFrame>> prints;
  for (const Rendered& r : all) prints.push_back(testing::Fingerprint(r.Samples, 44100));
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) {
      if (family(all[i].Name) == family(all[j].Name)) continue;
      // For scale, two sounds of equal brightness whose levels differ by 0.7 dB in every audible
      // frame are 0.7 / 10 = 0.07 apart, right at the limit.
      EXPECT_GT(testing::FingerprintDistance(prints[i], prints[j]), 0.07F)
          << all[i].Name << " sounds like " << all[j].Name;
    }
  std::cout << all.size() << " sounds, " << audio << " s of sound, rendered in " << seconds << " s\n";
}

}  // namespace
}  // namespace ostov
