/*
 * Fills a money label and its icon, each skipped when its handle is empty. The coin icon depends
 * on the current planet's currency, while the diamond icon comes from the component's own field.
 */
#include "ui/hud/MoneyVisual.h"

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "ui/Extentions.h"
#include "ui/art/ArtList.h"

std::optional<engine::Sprite> MoneyVisual::CurrentCoinSprite() {
  // Stays the default, and so gives the ordinary coin, when planet data is not loaded or the
  // planet is not in the database.
  TypeCoins currency = TypeCoins::Default;
  if (PlayerData::DataPlanets)
    if (const PlanetData* planet = PlanetsDB::Current().GetPlanet(PlayerData::DataPlanets->GetIdCurrentPlanet()))
      currency = planet->PlanetCurrency;
  switch (currency) {
    case TypeCoins::Bug:
      return ArtList::GetSprite("ui/currency/bug-coin");
    case TypeCoins::Ocean:
      return ArtList::GetSprite("ui/currency/pearl");
    case TypeCoins::Dragons:
      return ArtList::GetSprite("ui/currency/dragon-coin");
    case TypeCoins::Avian:
      return ArtList::GetSprite("ui/currency/feather-coin");
    default:
      return ArtList::GetSprite("ui/currency/coin");
  }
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
  // Hiding only makes the icon transparent: its object stays active and its sprite is still
  // updated.
  icoMoney->color = Extentions::SetAlpha(icoMoney->color, showIco ? 1.f : 0.f);
}

std::optional<engine::Sprite> MoneyVisual::GetNeedSprite(TypeMoney typeMoney) const {
  if (typeMoney == TypeMoney::Coin) return CurrentCoinSprite();
  if (typeMoney == TypeMoney::Diamond) return diamondSprite;
  // Any other money type leaves the icon without a sprite.
  return std::nullopt;
}
