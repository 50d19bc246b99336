/*
 * Keeps one process-wide copy of the creature catalogue and answers lookups by id and race. The
 * first Current call loads it through Init and LoadedAssetHandler, which copies the loaded
 * records, adds pictures from the race bundles open at that moment and subscribes for news of
 * further art. An announcement for the creatures bundle type runs the handler again and replaces
 * the whole database. Lookups pass through Loaded and Record, which throw when the database or the
 * record is absent, while FindCreatureInfo checks first and returns null.
 */
#include "board/CreaturesDB.h"

#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/planets/PlanetProgressDataWrapper.h"
#include "core/planets/RaceTree.h"
#include "core/resources/ResourcesManager.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/AssetPath.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState = engine::ProcessState::join("CreaturesDB", &CreaturesDB::Reset);
}  // namespace

namespace {

struct State {
  std::shared_ptr<CreaturesDB> current;
  int32_t numberOfDifferentCreatures = 0;
  bool counted = false;
  CreaturesDB::Source source;
};

State& state() {
  static State s;
  return s;
}

// The key the handler subscribes under.
const void* HandlerOwner() { return &state(); }

std::shared_ptr<engine::AssetBundle> OpenBundle(std::string_view name) {
  for (auto& bundle : engine::AssetBundle::loaded_bundles()) {
    if (bundle->name() == name) return bundle;
  }
  return nullptr;
}

// The race name is lower-cased behind the prefix, so Hybrids gives creatures-hybrids. The cast to
// unsigned char is needed because tolower is undefined for negative char values.
std::string CreatureBundleName(TypeRace race) {
  std::string name = "creatures-";
  for (char c : CreaturesDB::RaceName(race)) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Creature pictures are 192 pixels square, drawn at 35 pixels per world unit: 5.5 units before the creature's own
// ScaleFactor (about 0.28 to 0.4), so a first creature is about as big as a capsule and the merge reach, which
// grows with the ScaleFactor, spans two or three creatures.
constexpr float kCreaturePixelsPerUnit = CreaturesDB::PicturePixelsPerUnit;

// An entry keeps its place only when its race's bundle is open and holds its picture: until then it
// is empty, as art that has not arrived yet.
std::shared_ptr<RaceItemOfCreature> Resolve(const std::shared_ptr<RaceItemOfCreature>& entry) {
  if (!entry) return nullptr;
  const auto bundle = OpenBundle(CreatureBundleName(entry->Race));
  if (!bundle || !engine::asset_path::is_safe(entry->Sprite) || !bundle->contains(entry->Sprite)) return nullptr;
  // The picture goes into a copy, so the loader's entry stays as it was and can be resolved afresh
  // on a later load.
  auto resolved = std::make_shared<RaceItemOfCreature>(*entry);
  resolved->Picture = engine::Sprite::create(engine::Texture::from_path((bundle->folder() / entry->Sprite).string()),
                                             {}, {0.5f, 0.5f}, kCreaturePixelsPerUnit);
  return resolved;
}

// Our own copy, so emptying it on a reload never touches an object the loader may hand out again.
std::shared_ptr<CreaturesDB> Adopt(const CreaturesDB& loaded) {
  auto db = std::make_shared<CreaturesDB>();
  db->Creatures.reserve(loaded.Creatures.size());
  for (const auto& record : loaded.Creatures) {
    if (!record) {
      // An empty slot stays in place: the index is the creature id, so dropping it would shift the
      // ids after it.
      db->Creatures.push_back(nullptr);
      continue;
    }
    auto copy = std::make_shared<CreatureDBItem>(*record);
    for (auto& entry : copy->Races) entry = Resolve(entry);
    db->Creatures.push_back(std::move(copy));
  }
  return db;
}

// Removes the handler through the source it was added with, so it has to run before the source is
// replaced.
void Unsubscribe() {
  const State& s = state();
  if (s.source.Unsubscribe) {
    s.source.Unsubscribe(HandlerOwner());
  } else {
    ResourcesManager::NewCreaturesLoadedEvent.remove_all_of(HandlerOwner());
  }
}

CreaturesDB& Loaded() {
  CreaturesDB* db = CreaturesDB::Current();
  if (!db) throw std::logic_error("CreaturesDB: no creature database is loaded");
  return *db;
}

// Throws for a negative id, an id past the end and an empty slot. The returned reference points
// into the database's own vector, so it must not be kept across a reload.
const std::shared_ptr<CreatureDBItem>& Record(int32_t idCreature) {
  CreaturesDB& db = Loaded();
  if (idCreature < 0 || idCreature >= static_cast<int32_t>(db.Creatures.size()) ||
      !db.Creatures[static_cast<std::size_t>(idCreature)])
    throw std::logic_error("CreaturesDB: no creature with id " + std::to_string(idCreature));
  return db.Creatures[static_cast<std::size_t>(idCreature)];
}

// Matches by address, not by content: a copied record, or one held since before a reload, throws
// even if its name is the same.
const std::vector<std::shared_ptr<RaceItemOfCreature>>& RacesOfLoaded(const CreatureDBItem& creature) {
  for (const auto& record : Loaded().Creatures) {
    if (record.get() == &creature) return record->Races;
  }
  throw std::logic_error("CreaturesDB: the creature \"" + creature.Name + "\" is not a record of the loaded database");
}

// With entries for Simple and Hybrids, base "cat" and race Hybrids give "cat_Hybrids", while a
// record with one entry gives "cat". The suffix follows the chosen entry, not the requested race,
// so a fallback to the parent race carries the parent's name.
std::string Key(const std::string& base, const CreatureDBItem& creature, TypeRace race) {
  const auto& races = RacesOfLoaded(creature);
  const auto chosen = CreaturesDB::GetRaceItemOfCreature(races, race);
  // An empty chosen entry has no race of its own: it reads as the plain key.
  if (races.size() == 1 || !chosen || chosen->Race == TypeRace::Simple) return base;
  return base + "_" + std::string(CreaturesDB::RaceName(chosen->Race));
}

}  // namespace

void CreaturesDB::SetSource(Source source) {
  // The old source has to drop the handler, because the new one never received it. Subscribing
  // again waits for the next run of LoadedAssetHandler.
  Unsubscribe();
  state().source = std::move(source);
}

CreaturesDB* CreaturesDB::Current() {
  if (!state().current) return Init();
  return state().current.get();
}

CreaturesDB* CreaturesDB::Init() {
  LoadedAssetHandler(std::string(BundleType));
  State& s = state();
  if (!s.current) return nullptr;
  // Taken once: a database dropped and read again must not count its entries twice.
  if (!s.counted) {
    for (const auto& record : s.current->Creatures) {
      // Empty race entries count too, so the total does not depend on which race bundles are open:
      // records with 1 and 5 entries add up to 6.
      if (record) s.numberOfDifferentCreatures += static_cast<int32_t>(record->Races.size());
    }
    s.counted = true;
  }
  return s.current.get();
}

void CreaturesDB::LoadedAssetHandler(const std::string& assetBundleType) {
  if (assetBundleType != BundleType) return;
  State& s = state();
  // The end of this method subscribes again, so without this step a reload would add the handler a
  // second time.
  Unsubscribe();
  // The old database goes before the new one is read. A failed load therefore leaves none, and the
  // subscription below still lets a later announcement try again.
  Unload();
  const auto loaded =
      s.source.LoadDB ? s.source.LoadDB(assetBundleType) : ResourcesManager::LoadDB<CreaturesDB>(assetBundleType);
  if (loaded) {
    s.current = Adopt(*loaded);
  } else {
    engine::Log::error("CreaturesDB isn't founded!");
  }
  if (s.source.Subscribe) {
    s.source.Subscribe(HandlerOwner(), &CreaturesDB::LoadedAssetHandler);
  } else {
    ResourcesManager::NewCreaturesLoadedEvent.add(HandlerOwner(), &CreaturesDB::LoadedAssetHandler);
  }
}

void CreaturesDB::Unload() {
  State& s = state();
  if (!s.current) return;
  for (auto& record : s.current->Creatures) {
    // Callers may still hold the record, so its races are cleared explicitly: the database's
    // picture entries are let go even while the record lives on.
    if (record) record->Races.clear();
    record.reset();
  }
  s.current.reset();
}

std::shared_ptr<CreatureDBItem> CreaturesDB::FindCreatureInfo(int32_t idCreature) {
  CreaturesDB* db = Current();
  if (!db || idCreature < 0 || static_cast<std::size_t>(idCreature) >= db->Creatures.size() ||
      !db->Creatures[static_cast<std::size_t>(idCreature)])
    return nullptr;
  return GetCreatureInfo(idCreature);
}

std::shared_ptr<CreatureDBItem> CreaturesDB::GetCreatureInfo(int32_t idCreature) {
  const auto& record = Record(idCreature);
  // The slot decides the id, so whatever ID the record was loaded with is overwritten.
  record->ID = idCreature;
  return record;
}

// The list is a copy but its records are shared, and empty slots stay null. ID is not set here as
// it is in GetCreatureInfo.
std::vector<std::shared_ptr<CreatureDBItem>> CreaturesDB::GetAllCreatureInfos() { return Loaded().Creatures; }

int32_t CreaturesDB::GetCountCreaturesInUniverse() { return static_cast<int32_t>(Loaded().Creatures.size()); }

int32_t CreaturesDB::GetNumberOfDifferentCreatures() {
  // Called for its side effect: the first load takes the count. Without a database the result
  // stays at its initial 0.
  Current();
  return state().numberOfDifferentCreatures;
}

bool CreaturesDB::IsLastCreature(int32_t idCreature) {
  const TypeRace race = CurrentRace();
  return IsLastCreature(idCreature, race);
}

std::shared_ptr<RaceItemOfCreature> CreaturesDB::GetRaceItemOfCreature(
    const std::vector<std::shared_ptr<RaceItemOfCreature>>& races, TypeRace race) {
  if (races.empty()) throw std::logic_error("CreaturesDB: a creature without race entries");
  const TypeRace parentRace = RaceTree::GetParentRace(race);
  std::shared_ptr<RaceItemOfCreature> simple = races.front();
  std::shared_ptr<RaceItemOfCreature> parent;
  std::shared_ptr<RaceItemOfCreature> exact;
  // One pass gathers all three candidates, and of duplicates the later entry wins. Empty entries
  // are skipped, so a race whose art is not open falls back to its parent race or to Simple.
  for (const auto& entry : races) {
    if (!entry) continue;
    if (entry->Race == TypeRace::Simple) simple = entry;
    if (entry->Race == parentRace) parent = entry;
    if (entry->Race == race) exact = entry;
  }
  if (exact) return exact;
  if (parent) return parent;
  return simple;
}

std::shared_ptr<RaceItemOfCreature> CreaturesDB::GetRaceInfoOfCreature(const CreatureDBItem& creature, TypeRace race) {
  return GetRaceItemOfCreature(RacesOfLoaded(creature), race);
}

std::optional<engine::Sprite> CreaturesDB::GetSpriteOfCreature(int32_t idCreature, TypeRace race) {
  const auto entry = GetRaceItemOfCreature(Record(idCreature)->Races, race);
  if (!entry) return std::nullopt;
  return entry->Picture;
}

std::optional<engine::Sprite> CreaturesDB::GetRaceSpriteOfCreature(int32_t idCreature, TypeRace race) {
  for (const auto& entry : Record(idCreature)->Races) {
    if (entry && entry->Race == race) return entry->Picture;
  }
  return std::nullopt;
}

std::string CreaturesDB::GetTranslationKeyOfNameCreature(const CreatureDBItem& creature, TypeRace race) {
  return Key(creature.Name, creature, race);
}

std::string CreaturesDB::GetTranslationKeyOfDescruptionCreature(const CreatureDBItem& creature, TypeRace race) {
  return Key(creature.Description, creature, race);
}

std::string_view CreaturesDB::RaceName(TypeRace race) { return RaceTree::RaceName(race); }

void CreaturesDB::Reset() {
  // Comes first so that the handler is removed through the source still in place.
  SetSource({});
  Unload();
  state().numberOfDifferentCreatures = 0;
  state().counted = false;
}
