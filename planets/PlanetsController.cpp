/*
 * Makes the planet buttons, keeps them current and handles taps and purchases. Initialize records
 * the anchor places and subscribes to planet creation, so it has to run before the first
 * RefreshPlanets; that method then makes missing buttons and refreshes the rest. A tap on an owned
 * planet goes to the callback given to Initialize, any other opens the buy popup, which leads to
 * BuyPlanet. A planet's id is also its index among the anchors and the buttons.
 */
#include "planets/PlanetsController.h"

#include <string>

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "economy/Balance.h"
#include "engine/core/Templates.h"
#include "kit/Localizator.h"
#include "kit/popups/PopupSystem.h"
#include "planets/BuyPlanetPopup.h"
#include "planets/PlanetIsLockedPopup.h"

namespace {
// Ids count from 0 but the text keys from 1: planet 0 is called planet_name_1.
std::string PlanetName(int idPlanet) { return Localizator::Translate("planet_name_" + std::to_string(idPlanet + 1)); }
}  // namespace

void PlanetsController::Initialize(std::function<void(int)> selected) {
  if (initialized) return;
  initialized = true;
  onPlanetSelected = std::move(selected);
  if (anchorList) {
    engine::Transform& anchors = *anchorList->transform();
    for (std::size_t i = 0; i < anchors.child_count(); ++i) {
      auto* anchor = anchors.child(i)->game_object()->get_component<engine::RectTransform>();
      // A child without a rect still takes a slot, otherwise the later anchors would shift to the
      // wrong planets.
      anchorPositions.push_back(anchor ? anchor->anchored_position() : engine::Vector2{});
    }
  }
  if (PlayerData::DataPlanets) subscribe(PlayerData::DataPlanets->OnPlanetCreated, [this] { RefreshPlanets(); });
  planetButtons.clear();
}

void PlanetsController::RefreshPlanets() {
  // A reward planet created while its button is made raises the planet-created event, which lands here again:
  // that pass waits for this one, so button i is made once and every button sees the new record.
  if (refreshing) {
    refreshAgain = true;
    return;
  }
  refreshing = true;
  do {
    refreshAgain = false;
    const int count = PlanetsDB::Current().GetNumberOfPlanets();
    for (int i = 0; i < count; ++i) {
      if (i < currentNumberOfPlanets) {
        if (PlanetButton* button = GetPlanetButton(i)) button->Refresh();
      } else {
        // Missing buttons are made in rising id order, which keeps the list index equal to the id.
        CreateButton(i);
      }
    }
  } while (refreshAgain);
  refreshing = false;
}

void PlanetsController::CreateButton(int idPlanet) {
  PlanetButton::RegisterTemplate();
  engine::Transform* parent = spaceContainer ? spaceContainer->transform() : transform();
  engine::GameObject* object = engine::Templates::instantiate(PlanetButton::TemplatePath, parent);
  PlanetButton* button = object ? object->get_component<PlanetButton>() : nullptr;
  // Counted first: the button's own refresh may create its planet and come back here.
  ++currentNumberOfPlanets;
  // Stored even when null, so that the following ids keep their index.
  planetButtons.emplace_back(button);
  if (!button) return;
  object->set_name("Planet" + std::to_string(idPlanet));
  if (static_cast<std::size_t>(idPlanet) < anchorPositions.size())
    button->SetPosition(anchorPositions[static_cast<std::size_t>(idPlanet)]);
  // Data and name go in before the refresh, which returns early without data and writes the name
  // into the label.
  button->SetPlanetData(PlanetsDB::Current().GetPlanetByID(idPlanet));
  button->SetName(PlanetName(idPlanet));
  button->Refresh();
  button->OnPlanetClicked.add(this, [this](int id) { OnPlanetClick(id); });
  engine::Vector3 local = object->transform().local_position();
  local.z = 0;
  object->transform().set_local_position(local);
}

PlanetButton* PlanetsController::GetPlanetButton(int idPlanet) const {
  if (idPlanet < 0 || static_cast<std::size_t>(idPlanet) >= planetButtons.size()) return nullptr;
  return planetButtons[static_cast<std::size_t>(idPlanet)].get();
}

void PlanetsController::OnPlanetClick(int idPlanet) {
  if (PlayerData::DataPlanets && PlayerData::DataPlanets->IsPlanetCreated(idPlanet)) {
    if (onPlanetSelected) onPlanetSelected(idPlanet);
    return;
  }
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  BuyPlanetPopup::RegisterTemplate();
  auto* popup = popups->OpenPopup<BuyPlanetPopup>();
  // The popup may answer after this controller is gone, so it gets a handle and not a bare
  // pointer.
  engine::Handle<PlanetsController> self(this);
  popup->SetValues(PlanetsDB::Current().GetPlanetByID(idPlanet), PlanetName(idPlanet), [self](int id) {
    if (self) self->BuyPlanet(id);
  });
}

bool PlanetsController::IsBuyable(int idPlanet) {
  // With three planets owned, ids up to 3 pass and 4 does not.
  return PlayerData::DataPlanets && PlayerData::DataPlanets->GetNumberOfPlanets() >= idPlanet;
}

// The turn is checked again here, since the buy popup opens for a planet whose turn has not come
// too.
void PlanetsController::BuyPlanet(int idPlanet) {
  if (!IsBuyable(idPlanet)) {
    if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<PlanetIsLockedPopup>();
    return;
  }
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  const double price = Balance::GetPlanetPrice(idPlanet);
  // Checked before anything changes: a player short of coins gets neither planet nor charge.
  if (!money || !money->IsEnoughtMoneyForRemove(price, TypeMoney::Coin)) return;
  // Raises the planet-created event, which refreshes the buttons before the coins are taken.
  PlayerData::DataPlanets->CreatePlanet(idPlanet);
  money->RemoveMoney(price, TypeMoney::Coin, true, false);
  if (PlanetButton* button = GetPlanetButton(idPlanet)) button->Refresh();
  if (PlayerData::DataAchievement) PlayerData::DataAchievement->SayAboutPurchasedPlanet();
}

void PlanetsController::HidePlanets() {
  for (auto& button : planetButtons)
    if (button) button->Hide();
}

engine::Vector2 PlanetsController::GetPlanetPosition(int idPlanet) const {
  PlanetButton* button = GetPlanetButton(idPlanet);
  if (!button) return {};
  const engine::Vector3 p = button->transform()->position();
  return {p.x, p.y};
}
