/*
 * Builds world bundles on disk, loads them through AssetBundle, and checks how EventAssetsDB takes
 * over their art and how AssetBundleImage puts it on a renderer. A bundle is a folder of small
 * PNGs, a bundle.json that maps asset names to files, and an event_assets.json that refers to
 * pictures by those names. InitializeFromBundle either makes the new art the current one and
 * returns it, or returns null and leaves the current art in place. That current art is shared
 * state, so the order of the Initialize calls decides what a picture object shows. The last test
 * runs the same checks on the bundles that ship with the game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Image.h"
#include "engine/resources/AssetBundle.h"
#include "engine/sdl/SdlImageCodec.h"
#include "events/assets/AssetBundleImage.h"
#include "events/assets/EventAssetsDB.h"

namespace {

namespace fs = std::filesystem;

class EventAssetsTest : public gametest::GameTest {
 protected:
  EventAssetsTest() {
    root = dataFolder / "bundles";
    // A picture object made the way a world's screens are: its renderer and image set in the template.
    engine::Templates::register_template("test/Background", [](engine::GameObject& object) {
      auto* image = object.add_component<AssetBundleImage>();
      image->spriteComponent = engine::Handle<engine::SpriteRenderer>(object.add_component<engine::SpriteRenderer>());
      image->assetName = "Background";
    });
  }
  // The template registry is shared, so the template must not stay behind for other tests.
  ~EventAssetsTest() override { engine::Templates::clear(); }

  // A world bundle named `name` whose pictures are "<name>/<field>.png"; `creatures` skins; no EventAssets asset
  // when `withAsset` is false.
  std::shared_ptr<engine::AssetBundle> Bundle(const std::string& name, int creatures, bool withAsset = true) {
    const fs::path folder = root / name;
    fs::create_directories(folder);
    // A brace list of pairs that start with a string becomes a JSON object, so this is {"assets":
    // []}. The data below nests a "Creatures" list inside a "Creatures" object in the same way.
    nlohmann::json manifest = {{"assets", nlohmann::json::array()}};
    nlohmann::json data = {{"Creatures", {{"Creatures", nlohmann::json::array()}}}};
    // Writes a 2 x 2 PNG and lists it in the manifest, for example "raptors/Cup" with the file
    // "Cup.png". ASSERT_TRUE needs a function that returns void and leaves just this lambda: after
    // a failed save, Bundle goes on without the entry and the test is marked as failed.
    auto picture = [&](const std::string& asset) {
      ASSERT_TRUE(engine::SdlImageCodec::save_png(engine::Image(2, 2), (folder / (asset + ".png")).string()));
      manifest["assets"].push_back({{"name", name + "/" + asset}, {"file", asset + ".png"}});
    };
    for (const char* field : {"Background", "Bubble", "Cup", "BubbleButton", "RestartImage", "CompletedImage", "Share",
                              "PlanetsPreview1", "PlanetsPreview2"}) {
      picture(field);
      data[field] = name + "/" + field;
    }
    for (int level = 0; level < creatures; ++level) {
      picture("creature_" + std::to_string(level));
      // Scales rise by 0.1 per level from 1.0, so level 7 has 1.7. The skin is the picture's asset
      // name, not its file name.
      data["Creatures"]["Creatures"].push_back(
          {{"Scale", 1.0 + level / 10.0}, {"Skin", name + "/creature_" + std::to_string(level)}});
    }
    // Without this the folder is still a valid bundle with pictures, just with nothing named
    // EventAssets in it.
    if (withAsset) {
      std::ofstream(folder / "event_assets.json") << nlohmann::json{{"$type", "EventAssetsDB"}, {"data", data}}.dump();
      manifest["assets"].push_back({{"name", "EventAssets"}, {"file", "event_assets.json"}});
    }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // bundle is loaded.
    std::ofstream(folder / "bundle.json") << manifest.dump();
    return engine::AssetBundle::load_from_path(folder, "events/" + name);
  }
  static std::string PictureOf(engine::GameObject* object) {
    // Expects a renderer on the object; the path tells which bundle the picture came from.
    return object->get_component<engine::SpriteRenderer>()->sprite().texture.path();
  }

  fs::path root;
};

TEST_F(EventAssetsTest, PicturesAreFoundByTheirFieldNamesExactly) {
  auto bundle = Bundle("raptors", 8);
  ASSERT_NE(bundle, nullptr);
  auto assets = EventAssetsDB::InitializeFromBundle(*bundle);
  ASSERT_NE(assets, nullptr);
  EXPECT_EQ(EventAssetsDB::Current(), assets);
  EXPECT_THAT(log.with("EventAssetsDB initialized"), ::testing::SizeIs(1));
  for (const char* field : {"Background", "Bubble", "Cup", "BubbleButton", "RestartImage", "CompletedImage", "Share",
                            "PlanetsPreview1", "PlanetsPreview2"}) {
    auto sprite = assets->GetAssetByName(field);
    // ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(sprite) << field;
    EXPECT_THAT(sprite->texture.path(), ::testing::EndsWith(std::string("/") + field + ".png"));
  }
  // A field that is not a picture, wrong case, a trailing blank and the empty name must each find
  // nothing.
  for (const char* other : {"Creatures", "background", "BACKGROUND", "Background ", ""})
    EXPECT_FALSE(assets->GetAssetByName(other)) << other;
  EXPECT_EQ(assets->Creatures.GetNumberOfCreatures(), 8);
  EXPECT_FLOAT_EQ(assets->Creatures[7].Scale, 1.7f);
  ASSERT_TRUE(assets->GetCreatureSkin(7));
  EXPECT_THAT(assets->GetCreatureSkin(7)->texture.path(), ::testing::EndsWith("creature_7.png"));
  // Levels count from 0, so 8 is one past the last of eight.
  EXPECT_FALSE(assets->GetCreatureSkin(8));
  // The pictures were read while the bundle was open: they stay when it closes.
  bundle->unload(false);
  EXPECT_TRUE(EventAssetsDB::Current()->GetAssetByName("Cup"));
}

TEST_F(EventAssetsTest, ABundleWithoutTheArtWithTooFewCreaturesOrWithABrokenPictureLeavesTheCurrentArt) {
  // The temporary pointer to the bundle lives until the end of the statement; from then on the
  // test holds just the art.
  auto first = EventAssetsDB::InitializeFromBundle(*Bundle("raptors", 8));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(EventAssetsDB::InitializeFromBundle(*Bundle("bare", 8, false)), nullptr);
  // One creature short of the eight required.
  EXPECT_EQ(EventAssetsDB::InitializeFromBundle(*Bundle("small", 7)), nullptr);
  EXPECT_EQ(EventAssetsDB::Current(), first);
  EXPECT_THAT(log.with("holds no \"EventAssets\""), ::testing::SizeIs(1));
  EXPECT_THAT(log.with("has 7 creatures, not 8"), ::testing::SizeIs(1));

  // A picture gone, or cut short as a broken download leaves it: a renderer could not draw it.
  auto gone = Bundle("gone", 8);
  // Removed after the bundle was opened, so the loss has to be found when the art is read, not
  // when the bundle loads.
  fs::remove(root / "gone" / "Cup.png");
  EXPECT_EQ(EventAssetsDB::InitializeFromBundle(*gone), nullptr);
  auto cut = Bundle("cut", 8);
  // A PNG's signature and header chunk take 33 bytes, so 40 bytes still give the picture's size
  // but no complete pixel data. Checking for the file or its header alone would not catch this.
  fs::resize_file(root / "cut" / "Background.png", 40);
  EXPECT_EQ(EventAssetsDB::InitializeFromBundle(*cut), nullptr);
  EXPECT_EQ(EventAssetsDB::Current(), first);
  // One for the missing file and one for the cut one; the earlier refusals log other messages.
  EXPECT_THAT(log.with("lacks a whole picture"), ::testing::SizeIs(2));
}

TEST_F(EventAssetsTest, APictureMadeBeforeAnyArtFollowsEveryWorldAndOneMadeLaterKeepsItsArt) {
  engine::GameObject* early = engine::Templates::instantiate("test/Background");
  // Relies on no art being current when the test starts.
  EXPECT_FALSE(early->get_component<engine::SpriteRenderer>()->has_sprite());  // no art yet: as authored
  EventAssetsDB::InitializeFromBundle(*Bundle("raptors", 8));
  // The picture changes within the Initialize call itself; no frame is run.
  EXPECT_THAT(PictureOf(early), ::testing::HasSubstr("raptors/Background"));
  engine::GameObject* late = engine::Templates::instantiate("test/Background");
  EXPECT_THAT(PictureOf(late), ::testing::HasSubstr("raptors/Background"));

  EventAssetsDB::InitializeFromBundle(*Bundle("bugs", 8));
  EXPECT_THAT(PictureOf(early), ::testing::HasSubstr("bugs/Background"));
  // It found art when it was made, so later worlds do not touch it, while the early one moves on
  // to the new world.
  EXPECT_THAT(PictureOf(late), ::testing::HasSubstr("raptors/Background"));

  // A destroyed picture no longer listens.
  engine::Object::destroy_immediate(early);
  // The destroyed object was a listener until now; this call would reach it if it had stayed
  // registered.
  EventAssetsDB::InitializeFromBundle(*Bundle("ocean", 8));
  EXPECT_THAT(PictureOf(late), ::testing::HasSubstr("raptors/Background"));
}

TEST_F(EventAssetsTest, ANameThatNamesNoPictureLeavesThePictureAsAuthored) {
  EventAssetsDB::InitializeFromBundle(*Bundle("raptors", 8));
  engine::GameObject* object = engine::GameObject::create("Unnamed");
  auto* renderer = object->add_component<engine::SpriteRenderer>();
  renderer->set_sprite(engine::Sprite::create(engine::Texture::from_path("authored.png")));
  auto* image = object->add_component<AssetBundleImage>();
  image->spriteComponent = engine::Handle<engine::SpriteRenderer>(renderer);
  image->assetName = "Creatures";
  // The fields are set after add_component, so the test calls Initialize itself. "Creatures" is a
  // field without a picture, and the authored sprite stays.
  image->Initialize();
  EXPECT_EQ(renderer->sprite().texture.path(), "authored.png");
  image->assetName = "Share";
  // The same component can be initialised again: with a valid name the authored sprite is
  // replaced.
  image->Initialize();
  EXPECT_THAT(renderer->sprite().texture.path(), ::testing::EndsWith("raptors/Share.png"));
}

}  // namespace

namespace {

TEST_F(EventAssetsTest, TheShippedWorldBundlesHoldAWholeArtSet) {
  for (const char* world : {"WorldOfRaptors", "BugsWorld", "Ocean", "Avian"}) {
    // Names the world in failure messages, since the checks are the same for all four.
    SCOPED_TRACE(world);
    auto bundle = engine::AssetBundle::load_from_folder(std::string("events/") + world);
    ASSERT_NE(bundle, nullptr);
    auto assets = EventAssetsDB::InitializeFromBundle(*bundle);
    // ASSERT ends the whole test at the first world without art, while the EXPECTs below list
    // everything that world lacks.
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(assets->Creatures.GetNumberOfCreatures(), EventAssetsDB::CreatureLevels);
    for (const char* field : {"Background", "Bubble", "Cup", "BubbleButton", "RestartImage", "CompletedImage", "Share",
                              "PlanetsPreview1", "PlanetsPreview2"})
      EXPECT_TRUE(assets->GetAssetByName(field)) << field;
    for (int level = 0; level < EventAssetsDB::CreatureLevels; ++level)
      EXPECT_TRUE(assets->GetCreatureSkin(level)) << level;
    // The log gathers over the loop, so this covers the worlds already checked as well.
    EXPECT_THAT(log.with("lacks a whole picture"), ::testing::IsEmpty());
    bundle->unload(false);
  }
}

}  // namespace
