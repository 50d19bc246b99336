/*
 * Turns an opened bundle into the current event art and answers picture lookups on it.
 * InitializeFromBundle loads the asset, checks it, resolves the named pictures into sprites and
 * only then calls Initialize, which publishes a copy and wakes the listeners. The lookups read
 * nothing but the sprites map, so a set whose pictures were not resolved finds none.
 */
#include "events/assets/EventAssetsDB.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/WholePng.h"

// Drops the listeners along with the art, so callbacks added before a reset are not run by a later
// Initialize.
void EventAssetsDB::Reset() {
  current.reset();
  OnInitialized.clear();
}

void EventAssetsDB::Initialize() {
  // The set lives on as the current art; holders of the old one keep theirs.
  current = std::make_shared<EventAssetsDB>(*this);
  // Must follow the assignment above: listeners such as AssetBundleImage read Current() inside the
  // callback and would otherwise get the previous set, or null.
  OnInitialized.invoke();
  engine::Log::info("EventAssetsDB initialized");
}

std::shared_ptr<EventAssetsDB> EventAssetsDB::InitializeFromBundle(engine::AssetBundle& bundle) {
  auto assets = bundle.load_asset<EventAssetsDB>(AssetName);
  if (!assets) {
    engine::Log::errorf("EventAssetsDB: bundle \"{}\" holds no \"{}\"; the art stays as it was", bundle.name(),
                        AssetName);
    return nullptr;
  }
  // This is a minimum, not an exact count: 7 creatures are refused, while 9 pass and all nine
  // skins are then required below.
  if (assets->Creatures.GetNumberOfCreatures() < CreatureLevels) {
    engine::Log::errorf("EventAssetsDB: bundle \"{}\" has {} creatures, not {}; the art stays as it was", bundle.name(),
                        assets->Creatures.GetNumberOfCreatures(), CreatureLevels);
    return nullptr;
  }
  // Work goes on in a local copy, so an early return below leaves both the loaded asset and the
  // current art untouched.
  EventAssetsDB made = *assets;
  std::vector<std::string> names = {made.Background,   made.Bubble,          made.Cup,
                                    made.BubbleButton, made.RestartImage,    made.CompletedImage,
                                    made.Share,        made.PlanetsPreview1, made.PlanetsPreview2};
  for (const EventCreatureDBItem& creature : made.Creatures.Creatures) names.push_back(creature.Skin);
  for (const std::string& name : names) {
    // An empty name is not an error; that field just has no sprite. A name used twice, such as one
    // skin shared by two levels, is read once.
    if (name.empty() || made.sprites.contains(name)) continue;
    const auto file = bundle.file_of(name);
    // The picture's own size, read now: a texture knows its size only once drawn.
    const auto size = file ? engine::whole_png_size(*file) : std::nullopt;
    if (!size) {
      // A world with a picture its renderer cannot draw would show the missing-picture colour: it stays closed.
      engine::Log::errorf("EventAssetsDB: bundle \"{}\" lacks a whole picture \"{}\"; the art stays as it was",
                          bundle.name(), engine::Log::printable(name));
      return nullptr;
    }
    // The sprite covers the whole picture: a 256 by 128 file gets the rectangle {0, 0, 256, 128}.
    made.sprites.emplace(name,
                         engine::Sprite::create(engine::Texture::from_path(file->string()), {0, 0, size->x, size->y}));
  }
  // Comes after the loop because Initialize copies the set as it stands, sprites included.
  made.Initialize();
  return current;
}

// The result points into this object, so it is valid only while the set lives and its fields stay
// unchanged.
const std::string* EventAssetsDB::PictureName(std::string_view typeAsset) const {
  const std::pair<std::string_view, const std::string*> table[] = {{"Background", &Background},
                                                                   {"Bubble", &Bubble},
                                                                   {"Cup", &Cup},
                                                                   {"BubbleButton", &BubbleButton},
                                                                   {"RestartImage", &RestartImage},
                                                                   {"CompletedImage", &CompletedImage},
                                                                   {"Share", &Share},
                                                                   {"PlanetsPreview1", &PlanetsPreview1},
                                                                   {"PlanetsPreview2", &PlanetsPreview2}};
  for (const auto& [name, value] : table)
    if (name == typeAsset) return value;
  return nullptr;
}

std::optional<engine::Sprite> EventAssetsDB::GetAssetByName(std::string_view typeAsset) const {
  const std::string* name = PictureName(typeAsset);
  if (!name) return std::nullopt;
  // The lookup takes two steps: "Cup" selects the field Cup, and the text held there, not "Cup"
  // itself, is the key into sprites.
  auto found = sprites.find(*name);
  if (found == sprites.end()) return std::nullopt;
  return found->second;
}

std::optional<engine::Sprite> EventAssetsDB::GetCreatureSkin(int level) const {
  // Checked first because the creature list's operator[] throws when out of range. With eight
  // creatures, levels 0 to 7 pass, while -1 and 8 return none.
  if (level < 0 || level >= Creatures.GetNumberOfCreatures()) return std::nullopt;
  auto found = sprites.find(Creatures[level].Skin);
  if (found == sprites.end()) return std::nullopt;
  return found->second;
}
