/*
 * Keeps the top bar's counters current and passes its button taps on to the layers above. The
 * counters are polled from the player's resources every frame, so code that changes money need not
 * notify the panel. Opening the settings or the store goes through GuiServices callbacks, and a
 * tap does nothing while its callback is not plugged in.
 */
#include "ui/hud/TopPanelInfo.h"

#include "core/PlayerData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/experiments/models/SpaceAndDiamondModel.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/GameHelper.h"
#include "ui/GuiServices.h"

// As main, the bar moves to the front sorting order but its raycaster goes off, so it is seen
// there and takes no taps.
void TopPanelInfo::SetAsMain(bool value) {
  isMain = value;
  if (canvas) canvas->set_sorting_order(value ? InFrontSortingOrder : NormalSortingOrder);
  if (raycaster) raycaster->set_enabled(!value);
}

void TopPanelInfo::OpenSettingsPopup() {
  if (const auto& open = GuiServices::Get().OpenSettings) open();
}

void TopPanelInfo::OpenCoinsPopup() {
  if (const auto& open = GuiServices::Get().OpenStore) open(true);
}

void TopPanelInfo::OpenStoreDiamond() {
  if (const auto& open = GuiServices::Get().OpenStore) open(false);
}

// Shows a short notice of the coins gained, which rises, fades and then destroys itself; the
// caller keeps nothing.
void TopPanelInfo::ShowMoneyBoxInfo(double coins) {
  auto* rect = engine::RectTransform::create("MoneyBoxInfo", transform());
  rect->set_anchors({0, 1}, {0, 1});
  rect->set_size({420, 90});
  rect->set_anchored_position({230, -290});
  auto* group = rect->game_object()->add_component<engine::CanvasGroup>();
  group->blocks_raycasts = false;
  auto* text = rect->game_object()->add_component<engine::Text>();
  text->text = "+" + GameHelper::FormatPrice(coins, true);
  text->font_size = 56;
  text->color = {1, 0.9f, 0.35f, 1};
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->raycast_target = false;
  // The tween outlives this call, so it holds handles and not pointers. If the notice is destroyed
  // early, alive_while stops the tween.
  engine::Handle<engine::GameObject> notice = rect->game_object()->handle();
  engine::Handle<engine::RectTransform> place(rect);
  engine::Handle<engine::CanvasGroup> fader(group);
  engine::tweens::value<float>(0.f, 1.f, 1.5f, [place, fader](float t) {
    if (place) place->set_anchored_position({230, -290 + 80 * t});
    // Opaque until t reaches 0.6, then a straight fade: 0.5 at t = 0.8 and 0 at the end, when the
    // text has risen 80.
    if (fader) fader->set_alpha(t < 0.6f ? 1 : (1 - t) / 0.4f);
  }).alive_while([notice] {
      return static_cast<bool>(notice);
    }).on_complete([notice] {
    if (notice) engine::Object::destroy(notice.get());
  });
}

void TopPanelInfo::update() {
  if (ExperimentsState::IsExperimentActive(Experiment::SpaceAndDiamond)) {
    // Asked each frame: the model lives in the experiments save, which a reload replaces.
    const auto* model = ExperimentsState::GetExperimentData<SpaceAndDiamondModel>(Experiment::SpaceAndDiamond);
    const bool glow = model && model->CheckNotification();
    if (diamondGlow) diamondGlow->set_active(glow);
    if (bgStandart) bgStandart->set_active(!glow);
  }
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  // Comes after the glow, which therefore updates even when no resources are loaded.
  if (!money) return;
  if (coinsText) coinsText->set_text(GameHelper::FormatPrice(money->Coins(), true));
  if (diamondsText) diamondsText->set_text(GameHelper::FormatPrice(money->Diamonds()));
  if (incomeText)
    incomeText->set_text(GameHelper::FormatPrice(static_cast<double>(money->CoinsPerSecond()), true) + "/s");
}
