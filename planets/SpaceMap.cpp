#include "planets/SpaceMap.h"

#include <string>

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "economy/sinks/SpaceSinksPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/GuiController.h"
#include "ui/art/ArtList.h"
#include "ui/screen/ZoomInOut.h"

namespace {
// Above the board and its window, below the popups.
constexpr int kSpaceMapOrder = 50;
}  // namespace

void SpaceMap::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  engine::Templates::register_template(TemplatePath, [](engine::GameObject& root) {
    root.set_name("SpaceMap");
    root.add_component<engine::RectTransform>();
    auto* canvas = root.add_component<engine::Canvas>();
    canvas->set_sorting_order(kSpaceMapOrder);
    auto* scaler = root.add_component<engine::CanvasScaler>();
    scaler->reference_resolution = {1080, 1920};
    auto* raycaster = root.add_component<engine::GraphicRaycaster>();
    auto* map = root.add_component<SpaceMap>();
    map->canvas = engine::Handle<engine::Canvas>(canvas);
    map->scaler = engine::Handle<engine::CanvasScaler>(scaler);
    map->raycaster = engine::Handle<engine::GraphicRaycaster>(raycaster);

    auto* content = engine::RectTransform::create("Content", &root.transform());
    content->stretch();
    content->game_object()->add_component<engine::ui::Image>()->sprite = ArtList::GetSprite("ui/hud/space-background");
    map->content = content->game_object()->handle();

    auto* planets = engine::RectTransform::create("Planets", content->transform());
    planets->stretch();
    // Two fingers (or the mouse wheel) zoom the planets.
    planets->game_object()->add_component<ZoomInOut>()->canvas =
        engine::Handle<engine::Transform>(planets->transform());
    // The planet list is laid out when the map opens.
    // The diamond sinks' roulette button and trading ship.
    SpaceSinksPanel::Build(*content);

    auto* back = engine::RectTransform::create("Back", content->transform());
    back->set_anchors({0, 0}, {0, 0});
    back->set_size({150, 150});
    back->set_anchored_position({120, 140});
    auto* image = back->game_object()->add_component<engine::ui::Image>();
    image->sprite = ArtList::GetSprite("ui/icons/back");
    auto* button = back->game_object()->add_component<engine::Button>();
    button->target_graphic = engine::Handle<engine::Graphic>(image);
    engine::Handle<SpaceMap> self(map);
    button->on_click.add([self] {
      if (self) self->Close();
    });
    content->game_object()->set_active(false);
  });
}

void SpaceMap::Init() {
  if (canvas) canvas->world_camera = engine::Handle<engine::Camera>(engine::Camera::main());
  closed = true;
  if (content) content->set_active(false);
  SetCanvas(false);
}

void SpaceMap::SetCanvas(bool on) {
  if (canvas) canvas->set_enabled(on);
  if (scaler) scaler->set_enabled(on);
  if (raycaster) raycaster->set_enabled(on);
}

void SpaceMap::Show(bool /*unloadPlanet*/) {
  if (!closed) return;
  closed = false;
  if (PlayerData::DataPlanets) PlayerData::DataPlanets->StartOpenSpaceScreen();
  if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->GetData().SpaceMapOpenedTimes;
  if (content) {
    content->set_active(true);
    engine::GameObject* planets = nullptr;
    for (std::size_t i = 0; i < content->transform().child_count(); ++i)
      if (content->transform().child(i)->game_object()->name() == "Planets")
        planets = content->transform().child(i)->game_object();
    if (planets && planets->transform().child_count() == 0 && PlayerData::DataPlanets) {
      // The owned planets in a column, the current one marked by its size.
      const int count = PlayerData::DataPlanets->GetNumberOfPlanets();
      for (int i = 0; i < count; ++i) {
        PlanetItemWrapper* planet = PlayerData::DataPlanets->GetPlanetByIndex(i);
        const PlanetData* data = planet ? PlanetsDB::Current().GetPlanet(planet->GetIdPlanet()) : nullptr;
        if (!data) continue;
        auto* rect =
            engine::RectTransform::create("Planet" + std::to_string(planet->GetIdPlanet()), &planets->transform());
        rect->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
        const bool current = planet == PlayerData::DataPlanets->GetCurrentPlanet();
        rect->set_size(current ? engine::Vector2{420, 420} : engine::Vector2{300, 300});
        rect->set_anchored_position({0, 300.f - 480.f * i});
        rect->game_object()->add_component<engine::ui::Image>()->sprite = ArtList::GetSprite(data->PlanetSprite);
      }
    }
  }
  if (GuiController* gui = GuiController::Instance()) gui->SetEnableMainCanvases(false);
  openEvent.invoke();
}

void SpaceMap::Close() {
  if (closed) return;
  closed = true;
  if (content) content->set_active(false);
  if (GuiController* gui = GuiController::Instance()) gui->SetEnableMainCanvases(true);
  // Back on the same planet: its handlers subscribe again as after a planet change.
  if (PlayerData::DataPlanets) PlayerData::DataPlanets->SetCurrentPlanet(PlayerData::DataPlanets->GetIdCurrentPlanet());
  closeEvent.invoke();
}

void SpaceMap::on_destroy() {
  openEvent.clear();
  closeEvent.clear();
}
