/*
 * Shows goods with their amount and plays a short countdown before the window closes.
 * SetCoinsGoods or SetGoods fills the picture and text and starts the glow, which update turns
 * each frame. Either button leads to CloseWithCountDown, whose routine lowers the amount to zero
 * and only then hands the answer to the base class. The count and word stored by SetGoods are what
 * the countdown reads.
 */
#include "screens/popups/TakeDiamondGoodsPopup.h"

#include <cmath>

#include <fmt/format.h>

#include "board/PlanetArt.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/sound/SoundController.h"
#include "core/store/StoreItems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/PopupTemplates.h"

void TakeDiamondGoodsPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<TakeDiamondGoodsPopup>(
      TemplatePath, {800, 680}, [](TakeDiamondGoodsPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "takeGoodsTitle", {0, 240}, {740, 120}, 52);
        auto* glow = PopupTemplates::AddPicture(window, "Glow", {0, 50}, {420, 420});
        glow->sprite = ArtList::GetSprite("ui/popup/rays");
        popup.glowImage =
            engine::Handle<engine::RectTransform>(glow->game_object()->get_component<engine::RectTransform>());
        popup.goodsImage =
            engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(window, "Goods", {0, 50}, {220, 220}));
        auto* count = PopupTemplates::AddText(window, "", {0, -110}, {740, 90}, 52);
        // The amount is written by code, so the localizing component is taken off this text.
        count->game_object()->remove_component(count->game_object()->get_component<LocalizeText>());
        popup.countText = engine::Handle<engine::Text>(count);
        PopupTemplates::AddYesNo(popup, window, "take", "close", -250);
      });
}

void TakeDiamondGoodsPopup::SetCoinsGoods(const std::string& idKey) {
  goodsKey = idKey;
  if (goodsImage) {
    PlanetItemWrapper* planet = CurrentPlanet();
    // Without a current planet the coin stack of planet 0 is used.
    goodsImage->sprite = PlanetArt::CoinPicture(planet ? planet->GetIdPlanet() : 0, "coinstack", CoinStackPixels);
    if (auto* rect = goodsImage->game_object()->get_component<engine::RectTransform>())
      rect->set_size({CoinStackPixels, CoinStackPixels});
  }
  // The income is widened to double before the multiplication, so a large value cannot overflow an
  // integer. An income of 5 a second gives 300.
  if (countText && PlayerData::DataResources)
    countText->set_text(
        GameHelper::FormatPrice(static_cast<double>(PlayerData::DataResources->CoinsPerSecond()) * 60, true));
  glowing = true;
}

void TakeDiamondGoodsPopup::SetGoods(const std::string& idKey) {
  goodsKey = idKey;
  const StoreItem* row = StoreItems::GetByKey(idKey);
  if (!row) engine::Log::errorf("STORE: goods window for {}, which is not in the catalogue", idKey);
  // An unknown key is logged but still opens the window: the count is 0, the diamond picture
  // stands in, and the amount text is hidden below.
  count = row ? row->CountGoods : 0;
  // Three of a special are shown as one.
  if (count == 3) count = 1;
  if (goodsImage) {
    goodsImage->sprite = ArtList::GetSprite(row ? row->Ico : "ui/currency/diamond");
    if (goodsImage->sprite)
      if (auto* rect = goodsImage->game_object()->get_component<engine::RectTransform>()) {
        const engine::Vector2 pixels = goodsImage->sprite->size_in_pixels();
        // The height stays and the width follows the picture's proportions: a 300 by 200 picture
        // at height 220 becomes 330 wide. The check on y avoids a division by zero.
        if (pixels.y > 0) rect->set_size({rect->size().y * pixels.x / pixels.y, rect->size().y});
      }
  }
  // The word is chosen after the count has been adjusted, so three shown as one also gets the
  // singular.
  translatedText = Localizator::TranslateCount(count == 1 ? "crystall" : "crystalls", count);
  if (countText) {
    countText->set_text(fmt::format("{} {}", count, translatedText));
    countText->game_object()->set_active(count != 0);
  }
  glowing = true;
}

void TakeDiamondGoodsPopup::update() {
  if (!glowing || !glowImage) return;
  // A full turn every three seconds, for as long as the window is open.
  engine::Transform* glow = glowImage->transform();
  engine::Vector3 angles = glow->local_euler_angles();
  // Unscaled time keeps the glow turning while the game's time is stopped. A frame of 0.05 seconds
  // turns it by 360 * 0.05 / 3 = 6 degrees, and fmod keeps the angle from growing without end.
  angles.z = std::fmod(angles.z - 360.f * engine::Time::unscaled_delta_time() / GlowTurnSeconds, 360.f);
  glow->set_local_euler_angles(angles);
}

void TakeDiamondGoodsPopup::PressYes() { CloseWithCountDown(true); }
void TakeDiamondGoodsPopup::PressNo() { CloseWithCountDown(false); }

void TakeDiamondGoodsPopup::CloseWithCountDown(bool yes) {
  // The first press decides the answer. Further presses during the countdown are ignored, so the
  // sound and the closing happen once.
  if (closing) return;
  closing = true;
  SoundController::Play2D(moneyCashSound);
  start_routine(CountDown(yes));
}

engine::Routine TakeDiamondGoodsPopup::CountDown(bool yes) {
  float left = CountDownSeconds;
  while (left > 0) {
    left -= engine::Time::unscaled_delta_time();
    // The last frame usually takes the remaining time below zero, hence the clamp. With a count of
    // 50 and 0.15 of the 0.25 seconds left, the text shows 50 * 0.6 = 30.
    const float value = std::max(0.f, left / CountDownSeconds);
    // The coin form has no count: its amount goes to "0" with no word.
    if (countText) countText->set_text(fmt::format("{:.0f} {}", count * value, translatedText));
    co_await engine::NextFrame{};
  }
  // The base class has to be named here. A plain PressYes would call the override above, which
  // returns at once because closing is set, and the window would stay open.
  if (yes)
    PlainPopup::PressYes();
  else
    PlainPopup::PressNo();
}
