/*
 * Runs a wheel on which the player stakes diamonds. Spin charges the stake unless the spin is
 * free, settles the slot and only then turns the wheel to it. Payout credits a win and shows the
 * result, FinishRewardDisplay hides it, and Initializing brings the controls back for the next
 * round. Slot and stake travel through these calls as arguments, while isRolling blocks a second
 * spin and closing until Payout. The ring of lights runs apart from all this in update.
 */
#include "economy/sinks/RoulettePopup.h"

#include <cmath>
#include <string>

#include "core/PlayerData.h"
#include "economy/NewCurrencySinksHelper.h"
#include "economy/NoDiamondsPopup.h"
#include "economy/sinks/RewardDisplay.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

namespace {
constexpr const char* kLoseKey = "Experiment.New.Currency.Sinks.LoseText.SpaceStoreShip";
constexpr float kWheelSize = 720;
constexpr float kSectorRadius = 262;
const engine::Vector2 kWheelCentre{0, 200};
// Along a sector, from its middle: the icon towards the rim, the "xN" label towards the hub.
constexpr float kIconSize = 72;
// In a sector that is not turned the icon covers -12 to 60 along it and the label, 50 high, covers
// -73 to -23, which leaves 11 units between them. Changing a size or an offset eats into that gap.
constexpr float kIconOut = 24;
constexpr float kPaysIn = 48;

// The wheel: sector r sits r tenths of a turn clockwise from the pointer at the top, so turning the wheel
// clockwise by slot tenths brings sector (10 - slot) mod 10 under the pointer.
engine::RectTransform* BuildWheel(engine::RectTransform& window, RoulettePopup& popup) {
  auto* wheel = engine::RectTransform::create("Wheel", window.transform());
  wheel->set_size({kWheelSize, kWheelSize});
  wheel->set_anchored_position(kWheelCentre);
  PopupTemplates::AddPicture(*wheel, "Disc", {0, 0}, {kWheelSize, kWheelSize}, "ui/region/button-selected");
  const float step = 360.f / RoulettePopup::Sectors;
  for (int r = 0; r < RoulettePopup::Sectors; ++r) {
    const float clockwise = step * static_cast<float>(r) * engine::math::kDeg2Rad;
    auto* sector = engine::RectTransform::create("Sector" + std::to_string(r), wheel->transform());
    sector->set_size({170, 170});
    // Sine gives x and cosine gives y because the angle runs clockwise from the top: sector 0 is
    // at (0, 262), and sector 2, at 72 degrees, is at about (249, 81).
    sector->set_anchored_position({kSectorRadius * std::sin(clockwise), kSectorRadius * std::cos(clockwise)});
    // A positive z turn is counter-clockwise, so the minus points the sector's top outwards to the
    // rim.
    sector->transform()->set_local_rotation_z(-step * static_cast<float>(r));
    const int pays = RoulettePopup::SectorMultipliers[static_cast<std::size_t>(r)];
    PopupTemplates::AddPicture(*sector, "Spot", {0, 0}, {150, 150},
                               pays > 0 ? "ui/region/button-selected" : "ui/region/button");
    // The label is drawn upright whatever the sector's turn: icon and label stand far enough apart along the
    // sector for the label to clear the icon at every angle.
    PopupTemplates::AddPicture(*sector, "Icon", {0, kIconOut}, {kIconSize, kIconSize},
                               pays > 0 ? "ui/currency/diamond" : "ui/icons/close");
    if (pays > 0) PlainWidgets::Text(*sector, "Pays", "x" + std::to_string(pays), {0, -kPaysIn}, {150, 50}, 36);
    // Pushed in sector order, which lets Payout look the sprite up by sector number.
    popup.rewardSprites.push_back(ArtList::GetSprite(pays > 0 ? "ui/currency/diamond" : "ui/icons/close"));
  }
  PopupTemplates::AddPicture(*wheel, "Hub", {0, 0}, {130, 130}, "ui/currency/diamond");
  return wheel;
}

engine::Button* ArrowButton(engine::RectTransform& parent, const char* name, const char* label, float x,
                            std::function<void()> onClick) {
  return PlainWidgets::Button(parent, name, label, {x, 0}, {120, 120}, "ui/buttons/blue", std::move(onClick), 70);
}
}  // namespace

void RoulettePopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<RoulettePopup>(
      TemplatePath, {960, 1560}, [](RoulettePopup& popup, engine::RectTransform& window) {
        engine::Handle<RoulettePopup> self(&popup);
        PopupTemplates::AddText(window, "rouletteTitle", {0, 690}, {860, 110}, 60);

        popup.wheelBacklight = engine::Handle<engine::RectTransform>(PlainWidgets::RectOf(*PopupTemplates::AddPicture(
            window, "Backlight", kWheelCentre, {kWheelSize + 80, kWheelSize + 80}, "ui/popup/rays")));
        engine::ui::Image* lights = PopupTemplates::AddPicture(window, "Lights", kWheelCentre,
                                                               {kWheelSize + 150, kWheelSize + 150}, "effects/glow");
        lights->color = {1, 0.85f, 0.3f, 1};
        lights->type = engine::ui::Image::Type::Filled;
        lights->fill_method = engine::ui::Image::FillMethod::Radial360;
        lights->fill_amount = 0;
        popup.lights = engine::Handle<engine::ui::Image>(lights);
        popup.wheel = engine::Handle<engine::RectTransform>(BuildWheel(window, popup));
        // The pointer over the top of the wheel.
        PopupTemplates::AddPicture(window, "Pointer", {kWheelCentre.x, kWheelCentre.y + kWheelSize / 2 + 10}, {90, 90},
                                   "ui/popup/tooltip-tail")
            ->color = {1, 0.35f, 0.3f, 1};

        RewardDisplay::Widgets reward = RewardDisplay::Build(window, kWheelCentre, {1, 1, 1, 0});
        popup.rewardBackground = reward.background;
        popup.rewardImage = reward.image;
        popup.rewardText = reward.text;
        if (popup.rewardText) popup.rewardText->color = PopupTemplates::InkColor;

        // The stake and its arrows, or the free spin's line.
        auto* bet = engine::RectTransform::create("Bet", window.transform());
        bet->set_size({600, 130});
        bet->set_anchored_position({0, -330});
        popup.lowerArrow = ArrowButton(*bet, "Lower", "-", -220,
                                       [self] {
                                         if (self) self->LowerBet();
                                       })
                               ->game_object()
                               ->handle();
        popup.raiseArrow = ArrowButton(*bet, "Raise", "+", 220,
                                       [self] {
                                         if (self) self->RaiseBet();
                                       })
                               ->game_object()
                               ->handle();
        engine::Text* amount = PlainWidgets::Text(*bet, "Amount", "2", {-30, 0}, {200, 120}, 72);
        amount->color = PopupTemplates::InkColor;
        popup.betText = engine::Handle<engine::Text>(amount);
        PopupTemplates::AddPicture(*bet, "Diamond", {80, 0}, {80, 80}, "ui/currency/diamond");
        popup.betGroup = bet->game_object()->handle();
        // In the same place as the stake row, just as the two spin buttons share theirs;
        // Initializing shows one of each pair.
        auto* freeLine = engine::RectTransform::create("FreeSpin", window.transform());
        freeLine->set_size({800, 130});
        freeLine->set_anchored_position({0, -330});
        PopupTemplates::AddText(*freeLine, "rouletteFreeSpinText", {0, 0}, {800, 120}, 48);
        popup.freeSpinGroup = freeLine->game_object()->handle();

        // Both buttons share this. Spin itself asks whether there is a free spin, so the button
        // pressed does not decide the charge.
        auto spin = [self] {
          if (self) self->Spin();
        };
        engine::Button* paid = PopupTemplates::AddButton(window, "rouletteSpin", {0, -520}, spin);
        paid->game_object()->set_name("Spin");
        popup.spinButton = paid->game_object()->handle();
        engine::Button* free = PopupTemplates::AddButton(window, "rouletteFreeSpin", {0, -520}, spin);
        free->game_object()->set_name("Free");
        popup.freeSpinButton = free->game_object()->handle();

        popup.closeButton = PlainWidgets::Button(window, "Close", "", {400, 700}, {110, 110}, "ui/icons/close",
                                                 [self] {
                                                   if (self) self->PressNo();
                                                 })
                                ->game_object()
                                ->handle();
      });
}

RoulettePopup* RoulettePopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  RoulettePopup* popup = popups->OpenPopup<RoulettePopup>();
  if (popup) NewCurrencySinksHelper::OpenedRoulettePopup();
  return popup;
}

// Takes each slot's probability off x in turn and stops where x is used up. If the first two were
// 0.1 and 0.2, an x of 0.25 would leave 0.15, then -0.05, and give slot 1. The last slot is the
// fallback should rounding leave the sum a little under x.
int RoulettePopup::Roll(float x) {
  for (int slot = 0; slot < Sectors; ++slot) {
    x -= probabilities[static_cast<std::size_t>(slot)];
    if (x <= 0) return slot;
  }
  return Sectors - 1;
}

// Negative is clockwise. Slot 3 adds 108 degrees to the whole turns and brings sector 7, which
// sits at 252, round to 360, under the pointer. The extra 360 covers a wheel that is already
// turned: from -324 to slot 0 it still travels 36 degrees more than animationCycles turns.
float RoulettePopup::TargetAngle(int slot) const {
  return -(static_cast<float>(animationCycles) * 360.f + 360.f +
           static_cast<float>(slot) * 360.f / static_cast<float>(Sectors));
}

// Runs again after each reward has been hidden, so the controls follow the free spin as it stands
// then.
void RoulettePopup::Initializing() {
  const bool free = NewCurrencySinksHelper::HasFreeSpin();
  if (freeSpinButton) freeSpinButton->set_active(free);
  if (freeSpinGroup) freeSpinGroup->set_active(free);
  if (spinButton) spinButton->set_active(!free);
  if (betGroup) betGroup->set_active(!free);
  if (raiseArrow) raiseArrow->set_active(!free);
  if (lowerArrow) lowerArrow->set_active(!free);
  // A free spin counts as a stake of 1, so its win equals the sector's multiplier. When the next
  // spin is a paid one, that 1 goes back to MinBet; a higher stake is kept from spin to spin.
  if (free)
    diamondBet = 1;
  else if (diamondBet == 1)
    diamondBet = MinBet;
  WriteBet();
  // Comes after the arrows were switched on above, so that the one at a limit goes off again.
  UpdateArrows();
}

void RoulettePopup::WriteBet() {
  if (betText) betText->set_text(std::to_string(diamondBet));
}

// Acts only at the limits and one step inside them. That is enough because RaiseBet and LowerBet
// move the stake by one: leaving a limit lands on the neighbouring value, which brings the arrow
// back.
void RoulettePopup::UpdateArrows() {
  if (diamondBet == MinBet && lowerArrow) lowerArrow->set_active(false);
  if (diamondBet == MinBet + 1 && lowerArrow) lowerArrow->set_active(true);
  if (diamondBet == MaxBet - 1 && raiseArrow) raiseArrow->set_active(true);
  if (diamondBet == MaxBet && raiseArrow) raiseArrow->set_active(false);
}

void RoulettePopup::RaiseBet() {
  if (diamondBet <= MaxBet - 1) {
    ++diamondBet;
    WriteBet();
  }
  UpdateArrows();
}

void RoulettePopup::LowerBet() {
  if (diamondBet > MinBet) {
    --diamondBet;
    WriteBet();
  }
  UpdateArrows();
}

void RoulettePopup::Spin() {
  if (isRolling) return;
  const int stake = diamondBet;
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (!money || !NewCurrencySinksHelper::Model()) return;
  if (!NewCurrencySinksHelper::HasFreeSpin()) {
    // Returns before isRolling is set, so the popup stays usable: with 4 diamonds and a stake of 5
    // nothing is taken and nothing turns.
    if (money->Diamonds() < static_cast<uint64_t>(stake)) {
      NoDiamondsPopup::Open();
      return;
    }
    money->RemoveMoney(stake, TypeMoney::Diamond, true, false);
  }
  if (closeButton) closeButton->set_active(false);
  // Set before the turn starts, so that further calls of Spin and PressNo return at once.
  isRolling = true;
  int slot = Roll(engine::Random::instance().value());
  // While IsFirstSpin returns false the rolled slot is replaced by FirstSpinSlot, and HadFirstSpin
  // is called.
  if (!NewCurrencySinksHelper::IsFirstSpin()) {
    slot = FirstSpinSlot;
    NewCurrencySinksHelper::HadFirstSpin();
  }
  lastSlot = slot;
  if (engine::RectTransform* turning = wheel.get()) {
    // From where the last spin left it, so every spin makes its full turns.
    engine::Transform& t = *turning->transform();
    // After slot 3 the wheel stands at whole turns plus 108 degrees. The remainder looks the same,
    // and without this step a target equal or close to the old angle would hardly turn the wheel.
    t.set_local_rotation_z(std::fmod(t.local_rotation_z(), 360.f));
    engine::Handle<RoulettePopup> self(this);
    turn = engine::tweens::rotate_z(t, TargetAngle(slot), animationDuration)
               .with_ease(animationEase)
               .on_complete([self, slot, stake] {
                 if (self) self->Payout(slot, stake);
               });
  } else {
    Payout(slot, stake);
  }
  // They stay off until Initializing runs at the end of the reward display, so these buttons start
  // no new spin while a reward is up.
  if (spinButton) spinButton->set_active(false);
  if (freeSpinButton) freeSpinButton->set_active(false);
  if (raiseArrow) raiseArrow->set_active(false);
  if (lowerArrow) lowerArrow->set_active(false);
  NewCurrencySinksHelper::AddSpin();
  if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->GetData().WheelOfFortuneActivatedDaily;
}

void RoulettePopup::Payout(int slot, int stake) {
  const int sector = SectorOfSlot(slot);
  engine::Handle<RoulettePopup> self(this);
  if (rewardImage)
    rewardImage->sprite = rewardSprites.size() > static_cast<std::size_t>(sector)
                              ? rewardSprites[static_cast<std::size_t>(sector)]
                              : std::nullopt;
  if (engine::RectTransform* light = wheelBacklight.get()) {
    engine::Transform& t = *light->transform();
    engine::Handle<engine::Transform> lit(&t);
    engine::Handle<RoulettePopup> self(this);
    // An earlier spin may have left its endless pulse running. The new one swells to 1.5 in 2
    // seconds, rests for 2, then swings between 1.5 and 1.3. Its second tween takes the same
    // member, so a kill here or in Disposing reaches whichever is running.
    backlightTween.kill();
    backlightTween = engine::tweens::scale(t, 1.5f, 2).with_ease(engine::Ease::InOutQuad).on_complete([self, lit] {
      if (self && lit)
        self->backlightTween = engine::tweens::scale(*lit, 1.3f, 2)
                                   .with_delay(2)
                                   .with_ease(engine::Ease::InOutQuad)
                                   .with_loops(-1, engine::LoopType::Yoyo);
    });
  }
  const int pays = SectorMultipliers[static_cast<std::size_t>(sector)];
  if (rewardText) {
    if (pays > 0) {
      const int amount = pays * stake;
      if (PlayerResourcesDataWrapper* money = PlayerData::DataResources.get()) {
        money->AddMoney(amount, TypeMoney::Diamond, true);
        money->AddDiamondsInSafe(amount);
      }
      rewardText->set_text("+" + std::to_string(amount));
    } else {
      rewardText->set_text(Localizator::Translate(kLoseKey));
    }
  }
  rewardShow = RewardDisplay::Show(rewardBackground.get(), rewardImage.get(), rewardText.get(), {1, 1, 1, 1},
                                   ShowRewardSeconds, [self] {
                                     if (self) self->FinishRewardDisplay();
                                   });
  // Closing is possible from here on, while the reward is still on show; the spin buttons wait for
  // Initializing.
  if (closeButton) closeButton->set_active(true);
  isRolling = false;
}

void RoulettePopup::FinishRewardDisplay() {
  engine::Handle<RoulettePopup> self(this);
  // The hiding takes over rewardShow, so one kill in Disposing covers both stages. Its callback
  // comes at 1.1 seconds, a little before the panel is fully clear.
  rewardShow = RewardDisplay::Hide(rewardBackground.get(), rewardImage.get(), rewardText.get(), {1, 1, 1, 0}, [self] {
    if (self) self->Initializing();
  });
}

void RoulettePopup::PressNo() {
  // Hiding the close button does not cover other calls of PressNo. Closing in mid-turn would let
  // Disposing kill the turn whose completion pays out.
  if (isRolling) return;
  BasePopup::PressNo();
}

void RoulettePopup::update() {
  engine::ui::Image* ring = lights.get();
  if (!ring) return;
  lightsTime += engine::Time::unscaled_delta_time();
  // A long frame makes up for several steps and the rest carries over: with 2.5 intervals
  // gathered, two steps run and half an interval stays. The time is unscaled, so the lights keep
  // their pace when game time slows or stops.
  while (lightsTime >= LightsEvery) {
    lightsTime -= LightsEvery;
    ring->set_fill_amount(ring->get_fill_amount() + lightsAnimationStep);
    // At full or empty both the origin and the direction flip. A ring that filled from its start
    // then empties from its start too, so the light seems to run round one way.
    if (ring->get_fill_amount() >= 1 || ring->get_fill_amount() <= 0) {
      ring->fill_origin = ring->fill_origin == engine::ui::Image::FillOrigin::Start
                              ? engine::ui::Image::FillOrigin::End
                              : engine::ui::Image::FillOrigin::Start;
      lightsAnimationStep = -lightsAnimationStep;
    }
  }
}

// The backlight's pulse has no end of its own, so it has to be stopped here with the others.
void RoulettePopup::Disposing() {
  turn.kill();
  backlightTween.kill();
  rewardShow.kill();
}
