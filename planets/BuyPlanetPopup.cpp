/*
 * Builds the popup's window from code and keeps its buy button in step with the player's coins.
 * The template is registered first; SetValues then fills an opened popup and subscribes it to
 * money changes, each of which runs RefreshPopup. A press on the button hands the planet's id to
 * the caller's callback, and closing ends the subscription.
 */
#include "planets/BuyPlanetPopup.h"

#include "core/PlayerData.h"
#include "economy/Balance.h"
#include "engine/core/Templates.h"
#include "kit/GameHelper.h"
#include "kit/IMainScreen.h"
#include "kit/ITopPanel.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupTemplates.h"
#include "planets/SpaceMapParts.h"

void BuyPlanetPopup::RegisterTemplate() {
  // Makes repeated calls harmless: the first registration stays.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<BuyPlanetPopup>(
      TemplatePath, {820, 900}, [](BuyPlanetPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "buyPlanetTitle", {0, 350}, {760, 90}, 48);
        popup.planetNameText = engine::Handle<engine::Text>(SpaceMapParts::PopupValue(window, {0, 270}, {760, 70}, 52));
        popup.planetImage =
            engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(window, "Planet", {0, 50}, {340, 340}));
        auto* price = SpaceMapParts::PopupValue(window, {30, -190}, {600, 80}, 56);
        popup.planetPriceText = engine::Handle<engine::Text>(price);
        PopupTemplates::AddPicture(window, "Coin", {-170, -190}, {70, 70}, "ui/currency/coin");
        // The button callbacks hold a handle rather than the reference, so a press after the popup
        // is gone finds null and does nothing.
        engine::Handle<BuyPlanetPopup> self(&popup);
        engine::Button* buy = PopupTemplates::AddButton(window, "buyPlanet", {-170, -330}, [self] {
          if (self) self->BuyPlanet();
        });
        buy->game_object()->set_name("Buy");
        popup.buttonComponent = engine::Handle<engine::Button>(buy);
        // The image of the same button: RefreshPopup swaps its sprite between the normal and the
        // grey art.
        popup.buyButton = engine::Handle<engine::ui::Image>(buy->game_object()->get_component<engine::ui::Image>());
        popup.buttonEnabledSprite = ArtList::GetSprite(PopupTemplates::ButtonArt);
        popup.buttonDisabledSprite = ArtList::GetSprite("ui/buttons/grey");
        PopupTemplates::AddButton(
            window, "close", {170, -330},
            [self] {
              if (self) self->PressNo();
            },
            PopupTemplates::NoButtonArt)
            ->game_object()
            ->set_name("No");
      });
}

void BuyPlanetPopup::Initializing() {
  // The coin balance stays in sight above the popup.
  if (IMainScreen* gui = IMainScreen::Instance())
    if (ITopPanel* top = gui->GetTopPanel()) top->SetAsMain(true);
}

void BuyPlanetPopup::SetValues(const PlanetData& planetData, const std::string& name,
                               std::function<void(int)> onPlanetBoughtCallback) {
  // Set before RefreshPopup runs, which looks the price up by this id.
  planetId = planetData.Id;
  if (planetNameText) planetNameText->set_text(name);
  if (planetPriceText) planetPriceText->set_text(GameHelper::FormatPrice(Balance::GetPlanetPrice(planetId), false));
  if (planetImage) planetImage->sprite = ArtList::GetSprite(planetData.PlanetSprite);
  // The parameter has the field's name, hence this->.
  this->onPlanetBoughtCallback = std::move(onPlanetBoughtCallback);
  if (PlayerData::DataResources) {
    // SetValues may be called again on the same popup; dropping the old subscription first keeps
    // it to one refresh per money change.
    PlayerData::DataResources->AddMoneyEvent.remove_all_of(this);
    PlayerData::DataResources->AddMoneyEvent.add(this,
                                                 [this](double count, TypeMoney type) { RefreshPopup(count, type); });
  }
  // Sets the button's first state without waiting for a money change.
  RefreshPopup(0, TypeMoney::Coin);
}

// The arguments are ignored: the balance is compared with the price afresh, so a change in any
// currency may call this. Without player resources the button is off.
void BuyPlanetPopup::RefreshPopup(double /*count*/, TypeMoney /*typeMoney*/) {
  const bool enough = PlayerData::DataResources && PlayerData::DataResources->IsEnoughtMoneyForRemove(
                                                       Balance::GetPlanetPrice(planetId), TypeMoney::Coin);
  if (buyButton) buyButton->sprite = enough ? buttonEnabledSprite : buttonDisabledSprite;
  if (buttonComponent) buttonComponent->interactable = enough;
}

void BuyPlanetPopup::BuyPlanet() {
  // Before SetValues has supplied a callback, a press neither buys nor closes.
  if (!onPlanetBoughtCallback) return;
  // Takes no coins itself; payment is left to the callback, which runs while the popup is still
  // open.
  onPlanetBoughtCallback(planetId);
  Close();
}

void BuyPlanetPopup::Disposing() {
  // The listener captures a bare this, so it must go before the popup does.
  if (PlayerData::DataResources) PlayerData::DataResources->AddMoneyEvent.remove_all_of(this);
}
