/*
 * Runs the main window's row of region buttons and its offer button. Init subscribes to what the
 * board announces, and start fills the row and refreshes it after each finished region change.
 * TryChangeRegion checks a choice, may show a paced ad, counts the change and then only announces
 * it: GuiController listens to ChooseRegionSuccessEvent and carries it out. The position helpers
 * turn interface rectangles into world points.
 */
#include "screens/MainGameWindow.h"

#include "board/BoardEvents.h"
#include "board/GameController.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "kit/GuiServices.h"

void MainGameWindow::Init() {
  if (offerPurchaseTab) offerPurchaseTab->Init();
  // What the board tells the region row.
  subscribe(BoardEvents::FirstRegionMayBeFullEvent, [this] {
    // The row is fetched at each event instead of captured, so a row that is gone by then is
    // skipped.
    if (RegionButtonsController* row = regionButtonsController.get()) row->CheckFullOfTheFirstRegion();
  });
  subscribe(BoardEvents::StoreBoxesChangedEvent, [this] { RefreshRegionStoreBoxNotify(); });
  subscribe(BoardEvents::RegionSwitchingAllowedEvent, [this](bool value) { SetCanClickOnRegionButtons(value); });
  subscribe(BoardEvents::RegionButtonsTakeTouchesEvent, [this](bool value) {
    if (RegionButtonsController* row = regionButtonsController.get()) row->SetRaycastButtonsContainer(value);
  });
  subscribe(BoardEvents::RegionVisitedEvent, [this](int region) {
    RegionButtonsController* row = regionButtonsController.get();
    // A region's number is its button's index. With 6 buttons, -1 and 6 are ignored.
    if (!row || region < 0 || region >= static_cast<int>(row->GetRegionButtons().size())) return;
    if (RegionButton* button = row->GetRegionButtons()[static_cast<std::size_t>(region)].get())
      button->SetActiveAttention(false);
  });
}

void MainGameWindow::start() {
  if (!PlayerData::DataPlanets) return;
  engine::RectTransform::force_update_canvases();
  RefreshRegionButtons();
  if (GameController* game = GameController::Instance()) {
    subscribe(game->ChangeRegionFinishedEvent, [this] { RefreshRegionButtons(); });
  }
}

void MainGameWindow::RefreshRegionButtons() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet || !regionButtonsController) return;
  int opened = planet->PlanetProgressData->GetNumberOpenedRegions();
  // A planet with only its first age shows no row.
  if (opened == 1) opened = 0;
  regionButtonsController->ShowButtons(opened);
  // With 3 opened regions the lock is asked for at index 3, just after the buttons 0 to 2. The
  // last count with a lock is 4, as 4 + 1 is below 6; from 5 on, -1 is passed.
  regionButtonsController->ShowLockButton(opened + 1 < 6 ? opened : -1);
  regionButtonsController->SetActiveRegionButton(planet->GetIdCurrentRegion(), false);
  RefreshRegionStoreBoxNotify();
}

void MainGameWindow::TryChangeRegion(int idRegion) {
  // This value is answered with the failure event alone; nothing is counted and no ad is shown.
  if (idRegion == -1) {
    ChooseRegionFailedEvent.invoke();
    return;
  }
  PlanetItemWrapper* planet = CurrentPlanet();
  // Choosing the region already shown ends silently, with neither event.
  if (!planet || idRegion == planet->GetIdCurrentRegion()) return;
  PlayerStatisticDataWrapper* statistics = PlayerData::DataStatistic.get();
  // The count does not include this change yet: the first three changes see 0, 1 and 2 and stay
  // free of ads, and the fourth sees 3.
  if (statistics && statistics->CountChangeRegions() > 2) {
    // A region that calls the player is never answered with an ad.
    bool glows = false;
    if (regionButtonsController) {
      const auto& buttons = regionButtonsController->GetRegionButtons();
      // The range and the slot are tested before the button is used; an id without a button counts
      // as not glowing.
      glows = idRegion >= 0 && idRegion < static_cast<int>(buttons.size()) && buttons[idRegion] &&
              buttons[idRegion]->IsGlowActive();
    }
    if (!glows) GuiServices::TryShowPacedInterstitial();
  }
  // The count and the marked button come before the event, because its listener may complete the
  // region change inside the call.
  if (statistics) statistics->SetCountChangeRegions(statistics->CountChangeRegions() + 1);
  if (regionButtonsController) regionButtonsController->SetActiveRegionButton(idRegion, true);
  ChooseRegionSuccessEvent.invoke(idRegion);
  if (PlayerData::DataAchievement) PlayerData::DataAchievement->SwitchBetweenEras();
}

void MainGameWindow::RefreshRegionStoreBoxNotify() {
  if (regionButtonsController) regionButtonsController->RefreshStoreBoxNotify();
}

void MainGameWindow::SetCanClickOnRegionButtons(bool value) {
  if (regionButtonsController) regionButtonsController->SetCanClickOnButton(value);
}

void MainGameWindow::CheckFullOfTheFirstRegion() {
  if (RegionButtonsController* regions = regionButtonsController.get()) regions->CheckFullOfTheFirstRegion();
}

void MainGameWindow::SetActiveOfferPurchaseButton(bool value) {
  if (!offerPurchaseTab) return;
  if (value)
    offerPurchaseTab->ShowButton();
  else
    offerPurchaseTab->HideButton();
}

void MainGameWindow::SetActiveCanvasOfferPurchaseButton(bool value) {
  if (offerPurchaseTabCanvas) offerPurchaseTabCanvas->set_enabled(value);
}

engine::Vector3 MainGameWindow::GetOfferPurchaseButtonPosition() const {
  // A missing tab or rectangle gives the zero vector, unlike BoardPoint, which answers an empty
  // optional.
  return offerPurchaseTab ? WorldPosition(offerPurchaseTab->game_object()->get_component<engine::RectTransform>())
                          : engine::Vector3{};
}

engine::Vector3 MainGameWindow::WorldPosition(const engine::RectTransform* rect) {
  return rect ? rect->transform()->position() : engine::Vector3{};
}

std::optional<engine::Vector3> MainGameWindow::RegionButtonBoardPoint(int index) const {
  engine::GameObject* button = RegionButtonObject(index);
  return button ? BoardPoint(button->get_component<engine::RectTransform>()) : std::nullopt;
}

std::optional<engine::Vector3> MainGameWindow::BoardPoint(const engine::RectTransform* rect) {
  engine::Camera* camera = engine::Camera::main();
  if (!rect || !camera) return std::nullopt;
  const engine::Rect onScreen = rect->screen_rect();
  // Takes the middle of the rectangle: x 100 and width 40 give 120.
  engine::Vector3 world =
      camera->screen_to_world({onScreen.x + onScreen.width / 2, onScreen.y + onScreen.height / 2, 0});
  // Whatever depth the camera returns is dropped, so the point lies in the plane z = 0.
  world.z = 0;
  return world;
}

// Null stands for no row, an index outside it or an empty slot, and RegionButtonBoardPoint turns
// it into an empty optional.
engine::GameObject* MainGameWindow::RegionButtonObject(int index) const {
  if (!regionButtonsController) return nullptr;
  const auto& buttons = regionButtonsController->GetRegionButtons();
  if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[index]) return nullptr;
  return buttons[index]->game_object();
}

void MainGameWindow::on_destroy() {
  // Lets go of the callbacks that other objects have added, GuiController's among them.
  ChooseRegionFailedEvent.clear();
  ChooseRegionSuccessEvent.clear();
}
