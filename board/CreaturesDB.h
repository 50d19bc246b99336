#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/CreatureDBItem.h"
#include "board/RaceItemOfCreature.h"
#include "core/data/TypeRace.h"
#include "core/planets/RaceTree.h"
#include "engine/json/Record.h"
#include "engine/render/Sprite.h"

// The catalogue of creature levels, index = creature id. It is the "CreaturesDB.asset" of the shared
// "creatures" bundle, read on first use and read again each time the resources manager announces
// new creature art, so race pictures resolve against the race bundles open at that moment.
//
// A reload empties the records handed out before it: code that keeps a creature across a reload
// keeps its id and asks for the record again.
class CreaturesDB {
 public:
  static constexpr std::string_view asset_type = "CreaturesDB";
  static constexpr std::string_view BundleType = "creatures";
  // Creature pictures are this many pixels square (a path texture knows its size only once drawn), at this many
  // pixels per world unit.
  static constexpr float PicturePixels = 192;
  static constexpr float PicturePixelsPerUnit = 35;

  std::vector<std::shared_ptr<CreatureDBItem>> Creatures;

  // Where the database comes from and who announces new art, for tests. Members left empty fall back to
  // the resources manager's LoadDB and its NewCreaturesLoadedEvent.
  struct Source {
    std::function<std::shared_ptr<CreaturesDB>(const std::string& assetBundleType)> LoadDB;
    std::function<void(const void* owner, std::function<void(const std::string&)> handler)> Subscribe;
    std::function<void(const void* owner)> Unsubscribe;
  };
  static void SetSource(Source source);

  // The loaded database, loading it when there is none; null when it cannot be found.
  static CreaturesDB* Current();
  static CreaturesDB* Init();
  static void LoadedAssetHandler(const std::string& assetBundleType);
  static void Unload();

  // Callers pass ids that exist: anything else, or no database, throws std::logic_error.
  static std::shared_ptr<CreatureDBItem> GetCreatureInfo(int32_t idCreature);
  // The same, or null without a database or a record of that id (an id read from a save).
  static std::shared_ptr<CreatureDBItem> FindCreatureInfo(int32_t idCreature);
  static std::vector<std::shared_ptr<CreatureDBItem>> GetAllCreatureInfos();
  static int32_t GetCountCreaturesInUniverse();
  // Race entries over all records, counted once at the first load.
  static int32_t GetNumberOfDifferentCreatures();

  // The highest creature id of a race: the four event races stop at 12 (RaceTree owns the rule).
  static int32_t GetMaxCreature(TypeRace race) { return RaceTree::GetMaxCreature(race); }
  static bool IsLastCreature(int32_t idCreature, TypeRace race) { return idCreature >= GetMaxCreature(race); }
  // For the race of the current planet (Simple with no planet).
  static bool IsLastCreature(int32_t idCreature);

  // The exact race's entry, else its parent race's, else the Simple one (at worst the first element,
  // which may be empty). Null stands for an empty entry.
  static std::shared_ptr<RaceItemOfCreature> GetRaceItemOfCreature(
      const std::vector<std::shared_ptr<RaceItemOfCreature>>& races, TypeRace race);
  // `creature` must be a record of the loaded database.
  static std::shared_ptr<RaceItemOfCreature> GetRaceInfoOfCreature(const CreatureDBItem& creature, TypeRace race);
  static std::optional<engine::Sprite> GetSpriteOfCreature(int32_t idCreature, TypeRace race);
  // Only an entry of exactly that race counts.
  static std::optional<engine::Sprite> GetRaceSpriteOfCreature(int32_t idCreature, TypeRace race);
  // Name, or Name + "_" + the chosen entry's race when the record has several entries and the chosen
  // one is not Simple.
  static std::string GetTranslationKeyOfNameCreature(const CreatureDBItem& creature, TypeRace race);
  static std::string GetTranslationKeyOfDescruptionCreature(const CreatureDBItem& creature, TypeRace race);

  // The race's name as the keys and bundle names spell it ("Hybrids").
  static std::string_view RaceName(TypeRace race);

  // Drops the database, its count and any plugged-in source (a new run in tests).
  static void Reset();
};
ENGINE_RECORD(CreaturesDB, Creatures)
