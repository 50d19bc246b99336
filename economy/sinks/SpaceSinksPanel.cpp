/*
 * Builds the two diamond sink entries of the space screen: a trading ship under a stretched root,
 * and a roulette button in a berth under a separate parent. Build wires each button to its popup
 * and leaves handles in the panel, through which the pieces are reached later. Enabling the panel
 * decides again whether the ship shows; the roulette button starts switched off and is not
 * switched on here.
 */
#include "economy/sinks/SpaceSinksPanel.h"

#include "economy/NewCurrencySinksHelper.h"
#include "economy/sinks/RoulettePopup.h"
#include "economy/sinks/SpaceStoreShip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/sound/TapSound.h"

SpaceSinksPanel* SpaceSinksPanel::Build(engine::RectTransform& parent, engine::RectTransform& rouletteParent,
                                        engine::Vector2 roulettePosition) {
  auto* root = engine::RectTransform::create(ObjectName, parent.transform());
  root->stretch();
  auto* panel = root->game_object()->add_component<SpaceSinksPanel>();

  // The ship first: it flies under the roulette button.
  auto* shipRect = engine::RectTransform::create("SpaceStoreShip", root->transform());
  shipRect->set_size({240, 240});
  auto* picture = shipRect->game_object()->add_component<engine::ui::Image>();
  picture->sprite = ArtList::GetSprite("ui/region/age-4");
  picture->preserve_aspect = true;
  auto* shipButton = shipRect->game_object()->add_component<engine::Button>();
  shipButton->target_graphic = engine::Handle<engine::Graphic>(picture);
  shipRect->game_object()->add_component<TapSound>();
  engine::ui::Image* flame = PopupTemplates::AddPicture(*shipRect, "Thrusters", {0, -120}, {90, 90}, "effects/glow");
  flame->color = {1, 0.6f, 0.2f, 1};
  flame->transform()->set_as_first_sibling();
  auto* ship = shipRect->game_object()->add_component<SpaceStoreShip>();
  ship->shipTransform = engine::Handle<engine::RectTransform>(shipRect);
  ship->shipThrusters = engine::Handle<engine::RectTransform>(PlainWidgets::RectOf(*flame));
  // Parks the ship at the start of its course, 2140 units below its anchor, until SpaceStoreShip
  // begins a flight.
  shipRect->set_anchored_position(ship->startPoint);
  // The tap handler holds a handle, not the raw pointer, so a tap does nothing once the component
  // is gone.
  engine::Handle<SpaceStoreShip> shipHandle(ship);
  shipButton->on_click.add([shipHandle] {
    if (shipHandle) shipHandle->OpenPopup();
  });
  panel->ship = shipHandle;

  // The roulette ship floats about its berth, a place of the map where no planet comes under it.
  auto* berth = engine::RectTransform::create("RouletteBerth", rouletteParent.transform());
  berth->set_size({190, 190});
  berth->set_anchored_position(roulettePosition);
  // The button sits at zero inside the berth, so moving it changes only its own offset while the
  // berth keeps the map position.
  engine::Button* roulette = PlainWidgets::Button(*berth, "RouletteButton", "", {0, 0}, {190, 190},
                                                  "ui/region/button-selected", [] { RoulettePopup::Open(); });
  engine::RectTransform* rouletteRect = PlainWidgets::RectOf(*roulette);
  engine::ui::Image* engineFlame =
      PopupTemplates::AddPicture(*rouletteRect, "Engine", {0, -120}, {160, 200}, "effects/glow");
  engineFlame->color = {1, 0.6f, 0.2f, 1};
  // The glow spans y -220 to -20 while the button ends at -95; with raycasts off, the part hanging
  // below takes no taps.
  engineFlame->raycast_target = false;
  engineFlame->transform()->set_as_first_sibling();
  PopupTemplates::AddPicture(*rouletteRect, "Diamond", {0, 10}, {100, 100}, "ui/currency/diamond");
  // Under the button's ring, rimmed to read on the engine's glow and the stars.
  engine::Text* label = PopupTemplates::AddText(*rouletteRect, "rouletteButton", {0, -135}, {220, 60}, 34);
  label->color = engine::Color::white();
  label->outline = {0.1f, 0.05f, 0.2f, 0.9f};
  engine::ui::Image* arrow = PopupTemplates::AddPicture(*rouletteRect, "Arrow", {0, 125}, {60, 60}, "ui/icons/back");
  arrow->raycast_target = false;
  arrow->transform()->set_local_rotation_z(90);  // points down at the ship
  panel->rouletteButton = roulette->game_object()->handle();
  panel->rouletteArrow = engine::Handle<engine::ui::Image>(arrow);
  panel->rouletteEngine = engine::Handle<engine::Transform>(engineFlame->transform());
  // Only the button goes inactive, and its children with it; the berth stays, and rouletteButton
  // is the handle for switching it on.
  roulette->game_object()->set_active(false);
  return panel;
}

void SpaceSinksPanel::on_enable() {
  // The handle is empty until Build fills it, so an enable before that changes nothing. The
  // experiment is asked only here, so a change in its state shows at the next enable.
  if (ship) ship->game_object()->set_active(NewCurrencySinksHelper::IsExperimentActive());
}
