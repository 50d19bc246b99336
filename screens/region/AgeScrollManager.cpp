/*
 * Opens the strip of ages up to a given number and fits its layout to the current planet. The
 * cells are refreshed first, and visibility and the last divider are settled afterwards, because
 * refreshing a cell switches one of its dividers back on.
 */
#include "screens/region/AgeScrollManager.h"

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "engine/core/GameObject.h"

void AgeScrollManager::RefreshCreatureScroll(int value) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    const int age = static_cast<int>(i) + 1;
    // Ages count from one: with a value of 3 the cells 0 to 2 are opened and cell 2 is selected. A
    // cell beyond the icon array gets no icon.
    items[i]->SetNewItem(i < iconsOfAges.size() ? iconsOfAges[i] : std::nullopt, value >= age, value == age);
  }
  index = value;
  PlanetItemWrapper* planet = CurrentPlanet();
  const bool threeAges = planet && PlanetsDB::Current().IsEventRewardPlanet(planet->GetIdPlanet());
  if (scroll) scroll->set_anchored_position(threeAges ? shortScrollPosition : scrollPosition);
  if (longProgressImage) {
    longProgressImage->set_anchored_position(threeAges ? shortProgressPosition : longProgressPosition);
    longProgressImage->set_size(threeAges ? shortProgressSize : longProgressSize);
  }
  const std::size_t shown = threeAges ? AgesOfRewardPlanet : items.size();
  // Cells are switched both ways, so those hidden for a three-age planet return on a five-age one.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i]) items[i]->game_object()->set_active(i < shown);
  // Nothing follows the last age shown.
  if (shown > 0 && shown <= items.size() && items[shown - 1])
    for (const auto* divide : {&items[shown - 1]->simpleDivide, &items[shown - 1]->shineDivide})
      if (*divide) (*divide)->set_active(false);
}
