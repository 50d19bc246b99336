#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"
#include "engine/json/Record.h"
#include "engine/render/Sprite.h"
#include "events/assets/EventCreatureDB.h"

namespace engine {
class AssetBundle;
}

// The art of the event world opened last: the "EventAssets" asset of the world's bundle, its pictures named by
// the bundle's asset names.
class EventAssetsDB {
 public:
  static constexpr std::string_view asset_type = "EventAssetsDB";
  static constexpr const char* AssetName = "EventAssets";
  // A world has eight creature levels.
  static constexpr int CreatureLevels = 8;

  EventCreatureDB Creatures;
  std::string Background;
  std::string Bubble;
  std::string Cup;
  std::string BubbleButton;
  std::string RestartImage;
  std::string CompletedImage;
  std::string Share;
  std::string PlanetsPreview1;
  std::string PlanetsPreview2;

  // Null until a world's art was made current.
  static std::shared_ptr<EventAssetsDB> Current() { return current; }
  // Raised each time a set becomes current.
  static inline engine::Event<> OnInitialized;

  // Makes this set current and tells the pictures waiting for it.
  void Initialize();
  // Takes the bundle's set, reads its pictures (the bundle may be closed after) and makes it current. A bundle
  // without the asset, with fewer than eight creatures, or with a picture that is missing or cut short, is logged
  // and leaves the current art as it is.
  static std::shared_ptr<EventAssetsDB> InitializeFromBundle(engine::AssetBundle& bundle);

  // The picture whose field name is `typeAsset` exactly ("Background" ... "PlanetsPreview2"); none for any other
  // name or a picture the bundle lacks.
  std::optional<engine::Sprite> GetAssetByName(std::string_view typeAsset) const;
  // The skin of a creature level; none outside the levels or when the bundle lacks it.
  std::optional<engine::Sprite> GetCreatureSkin(int level) const;
  // The bundle's name of a picture field; empty for an unknown field.
  const std::string* PictureName(std::string_view typeAsset) const;

  // Resolved pictures, by the bundle's asset name.
  std::map<std::string, engine::Sprite, std::less<>> sprites;

 private:
  static void Reset();
  static inline std::shared_ptr<EventAssetsDB> current;
  static inline const bool joinedProcessState = engine::ProcessState::join("EventAssetsDB", &EventAssetsDB::Reset);
};
ENGINE_RECORD(EventAssetsDB, Creatures, Background, Bubble, Cup, BubbleButton, RestartImage, CompletedImage, Share,
              PlanetsPreview1, PlanetsPreview2)
