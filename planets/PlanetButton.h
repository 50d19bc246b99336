#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/TypeRace.h"
#include "core/planets/PlanetData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The titan of one race, circling a planet whose last creature is open.
struct TitanSprite {
  TypeRace Race = TypeRace::Simple;
  std::optional<engine::Sprite> Sprite;
};

// One planet on the space map: its picture, name, level and price, the pin on the planet the player is on, and a
// titan round a planet whose last creature has been opened. An event reward planet shows up by itself once the
// player has earned it in its event world.
class PlanetButton : public engine::Component, public engine::IPointerUpHandler {
  ENGINE_COMPONENT(PlanetButton, "PlanetButton")

 public:
  static constexpr const char* TemplatePath = "SpaceMap/PlanetButton";
  static void RegisterTemplate();

  // The orbit's half-width: Scale squared times 30, plus 110.
  static float TitanOrbitRadius(float scale) { return scale * scale * 30 + 110; }
  // The event world an event reward planet of this race comes from (world numbers of the event framework).
  static int EventWorldOfRace(TypeRace race);

  engine::Event<int> OnPlanetClicked;

  engine::Handle<engine::ui::Image> planetImage;
  engine::Handle<engine::Text> planetText;
  engine::Handle<engine::Text> priceText;
  engine::Handle<engine::ui::Image> levelBadge;
  std::vector<std::optional<engine::Sprite>> levelBadgeSprites;  // [0] normal, [1] a level reward waiting
  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::RectTransform> rectTransform;
  std::optional<engine::Sprite> lockPlanetSprite;
  engine::Handle<engine::RectTransform> titanOrbiter;
  float titanOrbitTime = 2.5f;
  engine::Handle<engine::GameObject> pinObject;
  engine::Handle<engine::ui::Image> titanImage;
  std::vector<TitanSprite> titanSprites;

  void SetPlanetData(const PlanetData& data);
  void SetName(const std::string& value) { name = value; }
  void SetPosition(engine::Vector2 position);
  void Refresh();
  void ClickPlanet();
  // Stops the titan.
  void Hide();

  int GetIdPlanet() const { return planetData ? planetData->Id : -1; }
  bool IsBought() const { return isBought; }
  bool IsTitanCircling() const { return static_cast<bool>(stopAnimation); }

  // A release on the button's other parts (its name, its price) is a tap too.
  void on_pointer_up(engine::PointerEventData& data) override;
  void on_destroy() override;

 private:
  // An event reward planet without a record: creates it once its world says it was earned.
  bool CheckEventData();
  void StartTitanAnimation();

  const PlanetData* planetData = nullptr;
  bool orbiterOver = false;
  std::function<void()> stopAnimation;
  bool isBought = false;
  std::string name;
};
