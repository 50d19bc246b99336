// The loading scene as a player sees it while the game loads, and the consent scene's step to the init scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/startup/GameScenes.h"
#include "app/startup/LoadingAnimateScript.h"
#include "app/startup/LoadingScreen.h"
#include "app/startup/SceneLoader.h"
#include "core/GameTestSupport.h"
#include "core/resources/ResourcesManager.h"
#include "core/save/SaveController.h"
#include "core/settings/MusicAndSoundSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/services/Config.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "kit/screen/ScreenRelatedScaleSize.h"
#include "kit/sound/MainMusicController.h"

namespace {

// Turns the first-minutes setting off and registers the scenes before a test boots, since
// SceneManager must know them when FirstSceneName() is asked for.
class LoadingScreenRun : public gametest::GameTest {
 protected:
  LoadingScreenRun() {
    engine::Config::instance().set_builtin(FirstMinutesSetting, "off");
    RegisterGameScenes();
  }
  bool Showing(const char* scene) { return engine::SceneManager::active_scene_name() == scene; }
  // Looks the part up by path under LoadingCanvas and throws with the path when either is absent,
  // so a renamed part fails by name instead of through a null pointer. Call it only while the
  // canvas exists.
  static engine::GameObject& Part(const char* path) {
    engine::GameObject* canvas = engine::GameObject::find("LoadingCanvas");
    engine::Transform* part = canvas ? canvas->transform().find(path) : nullptr;
    if (!part) throw std::logic_error(std::string("no ") + path + " on the loading screen");
    return *part->game_object();
  }
  // Reads the alphas in child order, so index i is the same dot in each call; every child of Dots
  // must carry an Image.
  static std::vector<float> DotAlphas() {
    std::vector<float> alphas;
    engine::Transform& dots = Part("Dots").transform();
    for (std::size_t i = 0; i < dots.child_count(); ++i)
      alphas.push_back(dots.child(i)->game_object()->get_component<engine::ui::Image>()->color.a);
    return alphas;
  }
};

TEST_F(LoadingScreenRun, WhileAssetsLoadTheDotsLightOneAfterAnotherAndTheScreenMoves) {
  ResourcesManager::BeginLoadingGroup();  // holds the counter at 50 %, the screen up
  app.boot(FirstSceneName());
  ASSERT_TRUE(app.run_until([&] { return Showing(GameSceneNames::Loading); }, 600));
  engine::GameObject& planet = Part("Planet");
  // These four values are taken before the frames below run; the checks after the loop compare
  // against them to prove movement.
  const float planetY = planet.transform().local_position().y;
  const float raysAngle = Part("Rays").transform().local_euler_angles().z;
  const float raysAlpha = Part("Rays").get_component<engine::ui::Image>()->color.a;
  const float starsX = Part("Stars").get_component<engine::RawImage>()->uv_rect.x;

  // When each dot first lights past half way: in order, an eighth of a second apart at speed 4.
  std::vector<int> litAt(LoadingScreen::DotCount, -1);
  // Starts at full alpha, so the first reading below 1 replaces it.
  float lowest = 1;
  // 120 frames are the two seconds named below, that is 60 a second, so a step of 0.125 s between
  // dots is 7.5 frames.
  for (int frame = 0; frame < 120; ++frame) {
    app.step();
    const std::vector<float> alphas = DotAlphas();
    ASSERT_EQ(alphas.size(), static_cast<std::size_t>(LoadingScreen::DotCount));
    for (std::size_t i = 0; i < alphas.size(); ++i) {
      lowest = std::min(lowest, alphas[i]);
      // The -1 guard keeps only the first crossing; later pulses of the same dot must not
      // overwrite it.
      if (litAt[i] < 0 && alphas[i] > 0.65f) litAt[i] = frame;
    }
  }
  EXPECT_NEAR(lowest, LoadingScreen::DotRestAlpha, 0.02f) << "a dot at rest stays faintly visible";
  for (std::size_t i = 0; i < litAt.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(litAt[i], 0) << "every dot lights within two seconds";
    if (i > 0) {
      // Frames are whole numbers, so a true gap of 7.5 shows as 7 or 8; the tolerance accepts 6 to
      // 9. A negative gap, dots lighting out of order, fails too.
      EXPECT_NEAR(litAt[i] - litAt[i - 1], 7.5, 1.5) << "one after another, 0.125 s apart";
    }
  }

  EXPECT_NE(planet.transform().local_position().y, planetY) << "the planet bobs";
  // Limits the bob to 24 units from the first reading, with half a unit of slack.
  EXPECT_LE(std::abs(planet.transform().local_position().y - planetY), 24.f + 0.5f);
  EXPECT_NE(Part("Rays").transform().local_euler_angles().z, raysAngle) << "the light turns";
  EXPECT_NE(Part("Rays").get_component<engine::ui::Image>()->color.a, raysAlpha) << "and breathes";
  EXPECT_NE(Part("Stars").get_component<engine::RawImage>()->uv_rect.x, starsX) << "the stars drift";
  EXPECT_FLOAT_EQ(planet.transform().local_scale().x,
                  ScreenRelatedScaleSize::Factor({320, 480}, engine::Display::screen_size()))
      << "a 9:16 screen shows the planet larger than a 2:3 one";
  const std::string line = Part("Text").get_component<engine::Text>()->get_text();
  EXPECT_FALSE(line.empty());
  EXPECT_EQ(Part("TextShadow").get_component<engine::Text>()->get_text(), line) << "the shadow says the same";
  // Closes the group opened before the boot. It comes last because the readings above need the
  // loading screen still up.
  ResourcesManager::EndLoadingGroup();
}

// No loading group is held here, so the screen stays only as long as the boot itself keeps it.
TEST_F(LoadingScreenRun, AQuickBootStillShowsTheFirstDotLighting) {
  app.boot(FirstSceneName());
  ASSERT_TRUE(app.run_until([&] { return Showing(GameSceneNames::Loading); }, 600));
  float brightest = 0;
  ASSERT_TRUE(app.run_until(
      [&] {
        // Leaving the scene ends the wait. This is tested before the dots are read, because Part
        // throws once the canvas is gone.
        if (!Showing(GameSceneNames::Loading)) return true;
        // The scene's name can be active while the canvas is not there to find, so such a check is
        // skipped rather than failed. The peak is kept across checks because the dot dims again.
        if (engine::GameObject::find("LoadingCanvas")) brightest = std::max(brightest, DotAlphas().front());
        return false;
      },
      600));
  EXPECT_GT(brightest, LoadingScreen::DotRestAlpha + 0.2f);
}

// One row: the volume in the save before the boot, and the level expected after it.
struct StoredMusic {
  float stored;
  float level;
};

class ConsentSceneLoader : public LoadingScreenRun, public ::testing::WithParamInterface<StoredMusic> {};

TEST_P(ConsentSceneLoader, BringsTheStoredMusicToItsOneLevelThenLoadsTheInitScene) {
  // Must be written before the boot, which is what reads and corrects it.
  SaveController::SetFloat("MusicVolume", GetParam().stored);
  app.boot(FirstSceneName());
  ASSERT_TRUE(app.run_until([&] { return Showing(GameSceneNames::Init); }, 600));
  EXPECT_FLOAT_EQ(MusicAndSoundSettings::MusicVolume(), GetParam().level);
  // The fallback of -1 equals no expected level, so a missing key cannot pass for a stored 0.
  EXPECT_FLOAT_EQ(SaveController::GetFloat("MusicVolume", -1), GetParam().level) << "and stored so";
  EXPECT_EQ(log.with("Start loading Init scene").size(), 1u);
  ASSERT_TRUE(app.run_until([&] { return Showing(GameSceneNames::Main); }, 600));
  ASSERT_NE(MainMusicController::Current(), nullptr);
  auto* music = MainMusicController::Current()->game_object()->get_component<engine::AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_FLOAT_EQ(music->volume(), GetParam().level) << "the music plays at it";
}

// Positive volumes, whether 0.3, 0.75 or 1, end at 0.3; zero and below end at 0, so a muted player
// stays muted.
INSTANTIATE_TEST_SUITE_P(Volumes, ConsentSceneLoader,
                         ::testing::Values(StoredMusic{0.3f, 0.3f}, StoredMusic{0.75f, 0.3f}, StoredMusic{1, 0.3f},
                                           StoredMusic{0, 0}, StoredMusic{-0.5f, 0}),
                         [](const ::testing::TestParamInfo<StoredMusic>& info) {
                           // Test names may not hold a dot or a minus sign, so 0.75 becomes
                           // Stored75 and -0.5 becomes StoredMinus50. Rounding keeps a float such
                           // as 0.3 from being cut to a wrong hundredth.
                           const int hundredths = static_cast<int>(std::lround(info.param.stored * 100));
                           return (hundredths < 0 ? "StoredMinus" : "Stored") + std::to_string(std::abs(hundredths));
                         });

}  // namespace
