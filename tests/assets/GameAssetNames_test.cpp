// Every picture and sound name the game asks for exists: the names the data give (creature and planets
// databases, planet bundles), the pictures every template is built with, the names written in the code,
// and what a played run asks for while it draws and plays.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "board/Capsule.h"
#include "board/CapsuleController.h"
#include "board/Cat.h"
#include "board/CatController.h"
#include "board/CreaturesDB.h"
#include "board/GameController.h"
#include "board/PlanetArt.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/resources/PlanetAssetsData.h"
#include "core/sound/SoundsList.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/resources/AssetBundle.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "kit/art/ArtList.h"
#include "kit/popups/ConfirmSaveLoadingPopup.h"
#include "kit/popups/DownloadingAssetsPopup.h"
#include "kit/popups/GiveBackLostMoneyPopup.h"
#include "kit/popups/QuitPopup.h"
#include "kit/sound/MainMusicController.h"
#include "kit/sound/MusicTracks.h"
#include "kit/sound/TapSourceSingleton.h"
#include "platform/SavedGamesSelectPopup.h"
#include "screens/popups/ChooseSavePopup.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "tests/support/BoardOnScreen.h"
#include "tests/support/GameDriver.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

// Log lines that say a picture or sound the game asked for is not there.
class MissingAssetLog {
 public:
  MissingAssetLog() {
    token_ = engine::Log::add_listener([this](engine::LogLevel level, const std::string& message, const std::string&) {
      if (level == engine::LogLevel::Info) return;
      for (const char* mark : {"ArtList: no picture", "Renderer: missing texture", "Audio: no clip named",
                               "no sound named", "no track list", "no template at"})
        if (message.find(mark) != std::string::npos) lines_.push_back(message);
    });
  }
  ~MissingAssetLog() { engine::Log::remove_listener(token_); }
  MissingAssetLog(const MissingAssetLog&) = delete;
  MissingAssetLog& operator=(const MissingAssetLog&) = delete;
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  engine::Log::ListenerToken token_;
  std::vector<std::string> lines_;
};

std::set<std::string> ArtNames() {
  std::set<std::string> names;
  if (const auto list = Resources::load<ArtList>(ArtList::AssetPath))
    for (const ArtPicture& p : list->Pictures) names.insert(p.Name);
  return names;
}

// A texture's file: path textures are under the assets folder, bundle pictures carry their folder.
bool TextureFileExists(const engine::Texture& texture) {
  if (!texture.valid() || texture.path().empty()) return true;  // run-time pixels, not a file
  const fs::path path(texture.path());
  return fs::is_regular_file(path.is_absolute() ? path : Resources::root() / path);
}

// Every picture of an object and its children (inactive ones too) names a file that exists.
void ExpectPicturesExist(const engine::GameObject& root, const std::string& where) {
  for (auto* image : root.get_components_in_children<engine::ui::Image>(true))
    if (image->sprite) {
      EXPECT_TRUE(TextureFileExists(image->sprite->texture))
          << where << ": " << image->game_object()->name() << " draws " << image->sprite->texture.path();
    }
  for (auto* sprite : root.get_components_in_children<engine::SpriteRenderer>(true))
    if (sprite->has_sprite()) {
      EXPECT_TRUE(TextureFileExists(sprite->sprite().texture))
          << where << ": " << sprite->game_object()->name() << " draws " << sprite->sprite().texture.path();
    }
}

// The game's sources, each as text, for the names written in the code.
std::vector<std::pair<std::string, std::string>> GameSources() {
  std::vector<std::pair<std::string, std::string>> out;
  const fs::path root(GLIMMORA_SOURCE_DIR);
  for (const char* folder :
       {"board", "core", "kit", "screens", "services", "economy", "planets", "tutorial", "goals", "events", "platform", "app"})
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      out.emplace_back(entry.path().lexically_relative(root).generic_string(), text.str());
    }
  return out;
}

using gametest::LandedCapsule;
using gametest::OnScreen;

// The bundle of that name: the one the game opened, else opened from its folder for the test.
std::shared_ptr<engine::AssetBundle> Bundle(const std::string& name) {
  for (const auto& bundle : engine::AssetBundle::loaded_bundles())
    if (bundle->name() == name) return bundle;
  return engine::AssetBundle::load_from_path(Resources::root() / "bundles" / name, name);
}

class GameAssetNames : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.StartGame()); }

  MissingAssetLog missing;
  gametest::GameDriver game;
};

TEST_F(GameAssetNames, TheDataNameOnlyPicturesThatExist) {
  const std::set<std::string> art = ArtNames();
  ASSERT_FALSE(art.empty());

  // Creatures: every race entry of the database is a picture of its race's bundle.
  const auto db = *Resources::load<nlohmann::json>("bundles/creatures/creatures_db");
  int entries = 0;
  for (std::size_t id = 0; id < db["Creatures"].size(); ++id)
    for (const auto& entry : db["Creatures"][id]["Races"]) {
      const auto race = static_cast<TypeRace>(entry["Race"].get<int>());
      std::string folder = "creatures-";
      for (char c : CreaturesDB::RaceName(race))
        folder += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const std::string sprite = entry["Sprite"];
      SCOPED_TRACE(folder + "/" + sprite);
      const auto bundle = Bundle(folder);
      ASSERT_TRUE(bundle) << "no bundle for the race";
      EXPECT_TRUE(bundle->contains(sprite)) << "creature " << id << " asks for a picture its bundle lacks";
      ++entries;
      // The races whose bundles the game opened hand the picture out.
      if (const auto picture = CreaturesDB::GetRaceSpriteOfCreature(static_cast<int32_t>(id), race)) {
        EXPECT_TRUE(TextureFileExists(picture->texture));
      }
    }
  EXPECT_GT(entries, 150);
  EXPECT_TRUE(CreaturesDB::GetSpriteOfCreature(0, TypeRace::Simple)) << "the first creature's picture, once started";

  // Planets: the space map draws each planet's picture from the art list.
  for (const PlanetData& planet : PlanetsDB::Current().Planets) {
    SCOPED_TRACE(planet.PlanetSprite);
    EXPECT_TRUE(art.count(planet.PlanetSprite)) << "planet " << planet.Id << " on the space map";
  }

  // The open planet's bundle: the board's backgrounds and bubbles resolve to files (every planet bundle's names
  // are checked against its manifest by ArtAndSound.PlanetAssetsNameOnlyPicturesTheirBundleHolds).
  const int32_t planet = PlayerData::DataPlanets->GetCurrentPlanet()->GetIdPlanet();
  ASSERT_TRUE(PlanetAssetsData::GetPlanetAssets(planet)) << "the current planet's bundle is open";
  for (int region = 0; region < 5; ++region) {
    SCOPED_TRACE(region);
    const auto background = PlanetArt::RegionBackground(planet, region);
    ASSERT_TRUE(background);
    EXPECT_TRUE(TextureFileExists(background->texture));
    if (region < 4) {
      const auto bubble = PlanetArt::BubbleSprite(planet, region);
      ASSERT_TRUE(bubble);
      EXPECT_TRUE(TextureFileExists(bubble->texture));
    }
  }
  const auto recharge = PlanetArt::BubbleRechargeSprite(planet);
  ASSERT_TRUE(recharge);
  EXPECT_TRUE(TextureFileExists(recharge->texture));

  // Music: every track of the list is a clip.
  const auto tracks = Resources::load<MusicTracks>(MusicTracks::AssetPath);
  ASSERT_TRUE(tracks);
  EXPECT_GE(tracks->Tracks.size(), 2u);
  EXPECT_EQ(missing.Lines(), std::vector<std::string>{});
}

TEST_F(GameAssetNames, EveryTemplateIsBuiltFromPicturesThatExist) {
  // Templates the game registers when it first opens them.
  ChooseSavePopup::RegisterTemplate();
  ConfirmSaveLoadingPopup::RegisterTemplate();
  DownloadingAssetsPopup::RegisterTemplate();
  GiveBackLostMoneyPopup::RegisterTemplate();
  platform::SavedGamesSelectPopup::RegisterTemplate();
  const auto paths = engine::Templates::paths();
  EXPECT_GE(paths.size(), 18u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    engine::GameObject* made = engine::Templates::instantiate(path);
    ASSERT_TRUE(made);
    ExpectPicturesExist(*made, path);
    engine::Object::destroy_immediate(made);
  }
  // The scenes the game is playing, drawn once, so the renderer loads every picture on screen.
  for (engine::GameObject* root : engine::World::instance().roots()) ExpectPicturesExist(*root, root->name());
  game.Screenshot();
  EXPECT_EQ(missing.Lines(), std::vector<std::string>{});
}

TEST_F(GameAssetNames, EveryNameWrittenInTheCodeIsInTheArtListOrTheSoundsList) {
  ASSERT_TRUE(game.RunUntil([] { return SoundsList::IsInited(); }));
  const std::set<std::string> art = ArtNames();
  // "ui/...", "board/...", "effects/...", "planets/..." are art names; one followed by '+' is the start of names made
  // in code.
  const std::regex picture(R"re("((?:ui|board|effects|planets)/[A-Za-z0-9_/-]+)"(\s*\+)?)re");
  const std::regex sound(R"re((?:Play2D|Play3D|PlayOn2D)\(\s*"([^"]+)"|SoundName\s+\w+\s*(?:=|\{)\s*"([^"]+)")re");
  int pictures = 0, sounds = 0;
  for (const auto& [file, text] : GameSources()) {
    for (std::sregex_iterator it(text.begin(), text.end(), picture), end; it != end; ++it) {
      const std::string name = (*it)[1];
      ++pictures;
      if ((*it)[2].matched)
        EXPECT_TRUE(std::any_of(art.begin(), art.end(), [&](const std::string& a) { return a.starts_with(name); }))
            << file << ": no picture begins with " << name;
      else
        EXPECT_TRUE(art.count(name)) << file << ": " << name << " is not in the art list";
    }
    for (std::sregex_iterator it(text.begin(), text.end(), sound), end; it != end; ++it) {
      const std::string name = (*it)[1].matched ? (*it)[1] : (*it)[2];
      ++sounds;
      EXPECT_TRUE(SoundsList::Get(name)) << file << ": the sound " << name << " is not in the sounds list";
    }
  }
  EXPECT_GT(pictures, 30);
  EXPECT_GE(sounds, 2);
}

TEST_F(GameAssetNames, APlayedRunFindsEveryPictureAndSoundItAsksFor) {
  // Capsules land on their timer and a tap bursts each into a creature (its sound, its picture); the music plays.
  ASSERT_TRUE(game.RunUntil([] { return SoundsList::IsInited(); }));
  int opened = 0;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(game.RunUntil([] { return LandedCapsule() != nullptr; }, 60 * 15)) << "a capsule comes on its timer";
    game.ClickAt(OnScreen(*LandedCapsule()->transform()));
    game.Seconds(0.5);
    opened = static_cast<int>(GameController::Instance()->catController->GetActiveCats().size());
  }
  EXPECT_EQ(opened, 3);
  // One dragged onto another merges them: the move, the merge sound, the cloud, the spark and the next creature.
  CatController& cats = *GameController::Instance()->catController;
  ASSERT_TRUE(gametest::DragMerge(game, *cats.GetActiveCats()[0], *cats.GetActiveCats()[1]))
      << "dropped on its equal, it merges";
  // Drawn while the cloud bursts and the spark flies, so the renderer loads their pictures.
  game.Screenshot();
  for (engine::GameObject* root : engine::World::instance().roots()) ExpectPicturesExist(*root, root->name());
  game.Seconds(1.5);  // the spark lands
  ASSERT_EQ(cats.GetActiveCats().size(), 2u);
  // The first creature 1 is announced, with its picture; the popup is closed with its button.
  if (game.RunUntil([&] { return game.Popup<NewCreatureIsOpenedPopup>() != nullptr; }, 120)) {
    game.Seconds(0.5);
    ASSERT_TRUE(game.Click(game.InPopup<NewCreatureIsOpenedPopup>("Ok")));
    game.Seconds(0.5);
  }
  // A popup button taps.
  game.PressKey(engine::KeyCode::Escape);
  game.Seconds(0.5);
  ASSERT_TRUE(game.Click(game.InPopup<QuitPopup>("No")));
  ASSERT_TRUE(TapSourceSingleton::Current());
  EXPECT_TRUE(TapSourceSingleton::Current()->Source()->is_playing()) << "the tap sound";
  game.Screenshot();
  MainMusicController* music = MainMusicController::Current();
  ASSERT_TRUE(music);
  ASSERT_TRUE(music->Source());
  EXPECT_TRUE(music->Source()->is_playing()) << "the music plays";
  EXPECT_EQ(missing.Lines(), std::vector<std::string>{});
}

}  // namespace
