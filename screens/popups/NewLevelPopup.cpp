/*
 * Fills the planet-level popup from the current planet and sends out its share card. SetValues
 * stores the level and calls Refresh, which sets the texts and pictures and requests a new card.
 * PressConfirmShare later puts the same stored level into the share message, so the level must be
 * set before either runs.
 */
#include "screens/popups/NewLevelPopup.h"

#include <fmt/format.h>

#include <string>

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/links/LinkList.h"
#include "core/planets/PlanetsDB.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/localization/TranslatedFormat.h"
#include "kit/share/ShareManager.h"

namespace {

std::string Percent(int p) { return fmt::format("+{0}%", p); }

}  // namespace

// The level is stored first because Refresh reads it for both the label and the card.
void NewLevelPopup::SetValues(int planetLevel) {
  level = planetLevel;
  Refresh();
}

void NewLevelPopup::Refresh() {
  // The marks are set before the planet check, so coins are shown and diamonds hidden on both
  // pages even when there is no current planet.
  for (const auto* mark : {&coinRewardObject, &coinRewardObjectConfirm}) PlainWidgets::SetShown(mark->get(), true);
  for (const auto* mark : {&diamondRewardObject, &diamondRewardObjectConfirm})
    PlainWidgets::SetShown(mark->get(), false);
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  const int idPlanet = planet->GetIdPlanet();
  if (planetImage)
    if (const PlanetData* data = PlanetsDB::Current().GetPlanet(idPlanet); data && !data->PlanetSprite.empty())
      planetImage->sprite = ArtList::GetSprite(data->PlanetSprite);
  // Translation keys count from one while ids count from zero: planet 0 reads planet_name_1.
  if (planetNameText) planetNameText->set_text(Localizator::Translate("planet_name_" + std::to_string(idPlanet + 1)));

  // The old card state is cleared and the wait started before the new card is requested, so the
  // wait is already in place when the drawing begins.
  share.Reset();
  share.WaitForCard();
  ShareManager::CreatePlanetLevelCard(idPlanet, level);

  const int p = planet->PlanetLevelData->GetBonusPercent();
  if (textlevel) textlevel->set_text(fmt::format("{0} {1}", level, Localizator::Translate("level")));
  if (textDescription) textDescription->set_text(TranslatedFormat("planet_level_popup_description_1", {Percent(p)}));
  // The earlier bonus is not looked up but taken as one point less: a bonus of 5 shows "+4%" and
  // then "+5%".
  if (textPercentBefore) textPercentBefore->set_text(Percent(p - 1));
  if (textPercentAfter) textPercentAfter->set_text(Percent(p));
}

void NewLevelPopup::PressConfirmShare() {
  share.ConfirmShare();
  const LinkList& links = LinkList::Instance();
  // The arguments fill the translated text by position: the level, the Google Play link, then the
  // App Store link. Translations depend on this order.
  const std::string message =
      TranslatedFormat("planet_level_share_text",
                       {std::to_string(level), links.GetLink(TypeLink::ShareLink, LinkList::Platform::GooglePlay),
                        links.GetLink(TypeLink::ShareLink, LinkList::Platform::AppStore)});
  // The sharing count rises inside the callback handed to Share, not at the press itself, and is
  // skipped if there are no statistics.
  ShareManager::Share("planet_level_share_title", message, [] {
    if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->GetData().ValueOfAmountSharing;
  });
}
