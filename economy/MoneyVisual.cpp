/*
 * Fills in a price tag whose text and icon may each be absent, in which case their setters do
 * nothing. SetMoneyType gets its picture from GetNeedSprite, which takes coins from the current
 * planet's art and diamonds from the diamondSprite field.
 */
#include "economy/MoneyVisual.h"

#include "board/CoinFromBundle.h"
#include "board/PlanetArt.h"
#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "kit/Extentions.h"

// Without planets' data the coin of planet 0 is asked for.
std::optional<engine::Sprite> MoneyVisual::CurrentCoinSprite() {
  const int32_t id = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetIdCurrentPlanet() : 0;
  return PlanetArt::CoinPicture(id, "coin", PlanetArt::CoinPixels.x);
}

void MoneyVisual::SetValue(const std::string& value, engine::Color color) {
  if (!valueMoney) return;
  valueMoney->set_text(value);
  valueMoney->color = color;
}

void MoneyVisual::SetText(const std::string& value) {
  if (valueMoney) valueMoney->set_text(value);
}

void MoneyVisual::SetMoneyType(TypeMoney typeMoney, bool showIco) {
  if (!icoMoney) return;
  icoMoney->sprite = GetNeedSprite(typeMoney);
  // A coin price follows the planet's coin; a diamond price keeps its diamond.
  if (auto* coin = icoMoney->game_object()->get_component<CoinFromBundle>())
    coin->imageComponent = typeMoney == TypeMoney::Coin ? icoMoney : engine::Handle<engine::ui::Image>();
  // Hiding only makes the icon transparent, so its sprite and the coin link above are still set.
  icoMoney->color = Extentions::SetAlpha(icoMoney->color, showIco ? 1.f : 0.f);
}

std::optional<engine::Sprite> MoneyVisual::GetNeedSprite(TypeMoney typeMoney) const {
  if (typeMoney == TypeMoney::Coin) return CurrentCoinSprite();
  if (typeMoney == TypeMoney::Diamond) return diamondSprite;
  return std::nullopt;
}
