#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/ui/RectTransform.h"
#include "events/traits/WorldTraits.h"
#include "events/world/store/EventStoreElement.h"

class StoreDiamondPopup;

// A world's amber section of the diamond store: tiles of amber for diamonds, their amounts following the world's
// income (refreshed every second while the store is open).
class EventStoreContainer : public engine::Component {
  ENGINE_COMPONENT(EventStoreContainer, "EventStoreContainer")

 public:
  static constexpr float HighlightSeconds = 1;
  // The tiles: seconds of income and their price in diamonds.
  struct Pack {
    const char* NameKey;
    int Factor;
    int DiamondPrice;
  };
  static constexpr Pack Packs[] = {
      {"EventStore.Pack.1", 1800, 5}, {"EventStore.Pack.2", 7200, 15}, {"EventStore.Pack.3", 28800, 45}};

  const WorldTraits* traits = nullptr;
  std::vector<engine::Handle<EventStoreElement>> shopElements;
  std::string purchaseSound = "purchase";

  // "Store/EventStoreSection/<save root key>".
  static std::string TemplatePath(const WorldTraits& traits);
  static void RegisterTemplates();
  // The world shows a section now: its season runs, its planet was opened, it earns amber and its first creatures
  // are not all bought.
  static bool ShowsSection(TypeGameEvent type);
  // The world's section made at the end of the store's list and set up for the popup; null when it shows none.
  static engine::RectTransform* CreateSection(int world, engine::RectTransform& content, StoreDiamondPopup& popup);

  void Init(StoreDiamondPopup* storeDiamondPopup);
  // The purchase of one tile.
  void TryBuyGoods(EventStoreElement* element);

  void start() override;
  void on_destroy() override;

 private:
  engine::Routine RefreshEverySecond();

  engine::Handle<StoreDiamondPopup> storeDiamondPopup;
};
