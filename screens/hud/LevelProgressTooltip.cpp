/*
 * Moves the panel between hidden, level data and new-level note, a state held in shown and
 * isShowingMainInfo. Show takes a planet, subscribes to its progress event and grows the panel
 * from zero scale; each progress event then runs Refresh, and Close takes back the subscription,
 * the back-key closer and the active object. Tweens are found by the transform's instance id,
 * which lets Show and Close kill a running one and lets touch and back key wait for it.
 */
#include "screens/hud/LevelProgressTooltip.h"

#include <fmt/format.h>

#include <string>

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "kit/Localizator.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/localization/TranslatedFormat.h"
#include "kit/popups/BackPressHandler.h"

bool LevelProgressTooltip::IsTweening() const {
  return engine::TweenManager::instance().is_tweening(transform()->instance_id());
}

void LevelProgressTooltip::Show(PlanetItemWrapper* value) {
  // Data already up is left as it is, whatever planet is passed; the progress event keeps its
  // numbers current.
  if (shown && isShowingMainInfo) return;
  if (shown) {
    // From the note the panel shrinks first. The completion clears shown before it calls Show
    // again, or the second call would land in this branch once more.
    engine::Handle<LevelProgressTooltip> self(this);
    engine::TweenManager::instance().kill_target(transform()->instance_id());
    engine::tweens::scale(*transform(), 0.f, ShrinkSeconds)
        .with_ease(engine::Ease::InOutFlash)
        .on_complete([self, value] {
          if (!self) return;
          self->shown = false;
          self->Show(value);
        });
    return;
  }
  isShowingMainInfo = true;
  // Must come before planetId changes, since Unsubscribe finds the old planet by that id.
  Unsubscribe();
  planet = value;
  planetId = value ? value->GetIdPlanet() : -1;
  game_object()->set_active(true);
  openPopupTime = engine::Time::time();
  Subscribe();
  Refresh();
  engine::TweenManager::instance().kill_target(transform()->instance_id());
  transform()->set_local_scale({0, 0, 0});
  engine::tweens::scale(*transform(), 1.f, GrowSeconds).with_ease(engine::Ease::InOutFlash);
  PlainWidgets::SetShown(dataContainer.get(), true);
  PlainWidgets::SetShown(newLevelContainer.get(), false);
  shown = true;
  // Opened by a tap, the data part goes at the back key as at a touch.
  engine::Handle<LevelProgressTooltip> self(this);
  // During a tween the closer does nothing, which also keeps a second shrink from starting.
  BackPressHandler::AddCloser(this, [self] {
    if (self && !self->IsTweening()) self->ShrinkAway();
  });
}

void LevelProgressTooltip::ShowNewLevelInfo() {
  // Show does the subscribing and growing and sets isShowingMainInfo, so the flag is cleared only
  // after it. With the data part already up Show returns at once and the parts swap in place.
  Show(CurrentPlanet());
  isShowingMainInfo = false;
  // The note that a level waits stays until the level is taken.
  BackPressHandler::RemoveCloser(this);
  PlainWidgets::SetShown(dataContainer.get(), false);
  PlainWidgets::SetShown(newLevelContainer.get(), true);
}

void LevelProgressTooltip::Refresh() {
  if (!planet) return;
  const PlanetLevelDataWrapper& level = *planet->PlanetLevelData;
  const int l = level.GetLevel();
  const int p = level.GetBonusPercent();
  // The translation keys run one ahead of the ids: planet id 0 reads planet_name_1.
  const std::string planetName = Localizator::Translate("planet_name_" + std::to_string(planet->GetIdPlanet() + 1));
  if (nameAndLevelPlanetText)
    nameAndLevelPlanetText->set_text(
        TranslatedFormat("tooltip_progress_text_level", {planetName + "\t\t\t", std::to_string(l)}));
  if (incomePlanetText)
    incomePlanetText->set_text(TranslatedFormat("tooltip_progress_text_income", {fmt::format("+{0}%", p)}));
  if (mergesNextLevelText)
    mergesNextLevelText->set_text(TranslatedFormat("tooltip_progress_text_merges", {std::to_string(l + 1)}));
  const int discount = level.GetDecreasePercent();
  // With 12 merges, a full target of 40, a raw target of 50 and a discount, this reads 12/40 (50),
  // the 40 in DiscountColor; without a discount that number takes PlainColor.
  if (progressText)
    progressText->set_text(fmt::format("{0}/<color=#{1}>{2}</color> <color=#{3}>({4})</color>", level.GetMerges(),
                                       discount != 0 ? DiscountColor : PlainColor, level.GetFullTarget(),
                                       RawTargetColor, level.GetTarget()));
  PlainWidgets::SetShown(saleGameObject.get(), discount != 0);
  if (salePercentText) salePercentText->set_text(fmt::format("-{0}%", discount));
}

void LevelProgressTooltip::Close() {
  if (!game_object()->active_self() && !shown) return;
  // A shrink begun by Show would otherwise end by opening the data part again.
  engine::TweenManager::instance().kill_target(transform()->instance_id());
  game_object()->set_active(false);
  shown = false;
  BackPressHandler::RemoveCloser(this);
  Unsubscribe();
}

void LevelProgressTooltip::update() {
  // Touches concern the data part alone. The tween check keeps a finger that stays down from
  // starting a new shrink on each frame.
  if (!shown || !isShowingMainInfo || IsTweening()) return;
  if (engine::Time::time() - openPopupTime <= TouchGuardSeconds) return;
  if (engine::Input::touch_count() == 0 && !engine::Input::mouse_button(0)) return;
  ShrinkAway();
}

void LevelProgressTooltip::ShrinkAway() {
  engine::Handle<LevelProgressTooltip> self(this);
  engine::tweens::scale(*transform(), 0.f, ShrinkSeconds).with_ease(engine::Ease::InOutFlash).on_complete([self] {
    if (self) self->Close();
  });
}

void LevelProgressTooltip::Subscribe() {
  if (planet) planet->PlanetLevelData->ProgresChangeEvent.add(this, [this] { Refresh(); });
}

void LevelProgressTooltip::Unsubscribe() {
  // The planet may have gone with its wrapper: look it up again by id.
  if (planetId < 0 || !PlayerData::DataPlanets) return;
  if (PlanetItemWrapper* p = PlayerData::DataPlanets->GetPlanet(planetId))
    p->PlanetLevelData->ProgresChangeEvent.remove_all_of(this);
}

void LevelProgressTooltip::on_destroy() {
  BackPressHandler::RemoveCloser(this);
  engine::TweenManager::instance().kill_target(transform()->instance_id());
  // The progress callback holds a bare this, so it has to be removed before the component is gone.
  Unsubscribe();
}
