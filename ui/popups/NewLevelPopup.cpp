#include "ui/popups/NewLevelPopup.h"

#include <fmt/format.h>

#include <string>

#include "core/PlayerData.h"
#include "core/links/LinkList.h"
#include "core/planets/PlanetsDB.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "ui/Localizator.h"
#include "ui/ShareCards.h"
#include "ui/art/ArtList.h"
#include "ui/localization/TranslatedFormat.h"

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool value) {
  if (object) object->set_active(value);
}

std::string Percent(int p) { return fmt::format("+{0}%", p); }

}  // namespace

void NewLevelPopup::SetValues(int planetLevel) {
  level = planetLevel;
  ChangePartOfWindow(0);
  Refresh();
}

void NewLevelPopup::ChangePartOfWindow(float value) {
  part = value;
  if (levelUpContainer) levelUpContainer->set_alpha(1 - value);
  if (shareIntoContainer) shareIntoContainer->set_alpha(value);
  if (okButton) okButton->interactable = !(value > 0 && value < OkUsableFrom);
}

void NewLevelPopup::Refresh() {
  for (const auto* mark : {&coinRewardObject, &coinRewardObjectConfirm}) SetShown(*mark, true);
  for (const auto* mark : {&diamondRewardObject, &diamondRewardObjectConfirm}) SetShown(*mark, false);
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  if (!planet) return;
  const int idPlanet = planet->GetIdPlanet();
  if (planetImage)
    if (const PlanetData* data = PlanetsDB::Current().GetPlanet(idPlanet); data && !data->PlanetSprite.empty())
      planetImage->sprite = ArtList::GetSprite(data->PlanetSprite);
  if (planetNameText) planetNameText->set_text(Localizator::Translate("planet_name_" + std::to_string(idPlanet + 1)));

  SetShown(shareButton, false);
  const ShareCardAnswers& share = ShareCards::Get();
  if (share.CreatePlanetLevelCard) {
    engine::Handle<NewLevelPopup> self(this);
    share.CreatePlanetLevelCard(idPlanet, level, [self](const engine::Sprite& sprite) {
      if (self) self->OnGeneratedCard(sprite);
    });
  }
  ShowCard(share.GetActualSprite ? share.GetActualSprite() : std::nullopt);

  const int p = planet->PlanetLevelData->GetBonusPercent();
  if (textlevel) textlevel->set_text(fmt::format("{0} {1}", level, Localizator::Translate("level")));
  if (textDescription) textDescription->set_text(TranslatedFormat("planet_level_popup_description_1", {Percent(p)}));
  if (textPercentBefore) textPercentBefore->set_text(Percent(p - 1));
  if (textPercentAfter) textPercentAfter->set_text(Percent(p));
}

void NewLevelPopup::OnGeneratedCard(const engine::Sprite& sprite) {
  ShowCard(sprite);
  SetShown(shareButton, true);
}

void NewLevelPopup::ShowCard(const std::optional<engine::Sprite>& card) {
  // Without a card the previews show nothing rather than a blank square.
  for (engine::ui::Image* preview : {smallSharePreview.get(), bigSharePreview.get()}) {
    if (!preview) continue;
    preview->sprite = card;
    preview->game_object()->set_active(card.has_value());
  }
}

void NewLevelPopup::CrossFade(float from, float to, engine::CanvasGroup* show, engine::CanvasGroup* hide) {
  if (show) show->game_object()->set_active(true);
  engine::Handle<NewLevelPopup> self(this);
  engine::Handle<engine::GameObject> hidden =
      hide ? hide->game_object()->handle() : engine::Handle<engine::GameObject>();
  ChangePartOfWindow(from);
  engine::tweens::to<float>([self] { return self ? self->part : 0.f; },
                            [self](float v) {
                              if (self) self->ChangePartOfWindow(v);
                            },
                            to, CrossFadeSeconds)
      .with_target(instance_id())
      .on_complete([hidden] {
        if (hidden) hidden->set_active(false);
      });
}

void NewLevelPopup::PressShare() { CrossFade(0, 1, shareIntoContainer.get(), levelUpContainer.get()); }

void NewLevelPopup::PressCloseShareWindow() { CrossFade(1, 0, levelUpContainer.get(), shareIntoContainer.get()); }

void NewLevelPopup::PressConfirmShare() {
  PressCloseShareWindow();
  SetShown(shareButton, false);
  const LinkList& links = LinkList::Instance();
  const std::string message =
      TranslatedFormat("planet_level_share_text",
                       {std::to_string(level), links.GetLink(TypeLink::ShareLink, LinkList::Platform::GooglePlay),
                        links.GetLink(TypeLink::ShareLink, LinkList::Platform::AppStore)});
  const ShareCardAnswers& share = ShareCards::Get();
  if (!share.Share) return;
  share.Share("planet_level_share_title", message, [] {
    if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->GetData().ValueOfAmountSharing;
  });
}

void NewLevelPopup::Disposing() { engine::TweenManager::instance().kill_target(instance_id()); }
