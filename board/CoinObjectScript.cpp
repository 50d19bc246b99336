/*
 * Runs a coin pop-up from Show to Reset. Show picks the icon, sets the text, centres the pair and
 * hands over to StartShowHowMuchCoins, which credits the coins and starts the tween; when that
 * completes, Reset hides the group and reports through CoinShowedAction. Init must come first, as
 * it fills the handles that the later steps move and fade. The click effects must follow Show,
 * which resets the text colour. Nothing is destroyed at the end, so the same object can be shown
 * again.
 */
#include "board/CoinObjectScript.h"

#include <algorithm>

#include "board/CoinObjectInfoAlpha.h"
#include "board/PlanetArt.h"
#include "core/PlayerData.h"
#include "core/settings/CurrencyChangeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/TextMesh.h"
#include "engine/tween/TransformTweens.h"

namespace {
// A coin icon at its 0.36 scale is about a third of a unit.
constexpr float kCoinPixelsPerUnit = 150;
// World units kept between a "+N" and the screen's side.
constexpr float kEdgeMargin = 0.05f;

std::optional<engine::Sprite> CoinPicture(int idPlanet, std::string_view name) {
  return PlanetArt::CoinPicture(idPlanet, name, kCoinPixelsPerUnit);
}
}  // namespace

const engine::SpriteRenderer* CoinObjectScript::Icon() const { return coinIcoSpriteRenderer.get(); }

const engine::TextMesh* CoinObjectScript::Text() const { return coinsText.get(); }

void CoinObjectScript::Init() {
  engine::GameObject* group = coinInfoObject.get();
  if (group) {
    coinInfoTranform = engine::Handle<engine::Transform>(&group->transform());
    coinInfoAlpha = engine::Handle<CoinObjectInfoAlpha>(group->get_component<CoinObjectInfoAlpha>());
    coinIcoSpriteRenderer =
        engine::Handle<engine::SpriteRenderer>(group->get_component_in_children<engine::SpriteRenderer>(true));
  }
  // Needs the icon found above: the text takes over its sorting layer and order so that both draw
  // at the same depth.
  if (engine::TextMesh* text = coinsText.get(); text && coinIcoSpriteRenderer) {
    text->set_sorting_layer(coinIcoSpriteRenderer->sorting_layer());
    text->set_sorting_order(coinIcoSpriteRenderer->sorting_order());
  }
  // The flag must be set before Init, since the subscription is decided only here; Show reads it
  // again.
  if (!skipSpriteInitialization) {
    subscribe(CurrencyChangeController::OnCurrencyChange, [this](int32_t currency) { InitSprites(currency); });
  }
}

// The argument is unused; the planet comes from PlayerData. Pictures are looked up again only when
// the planet differs or none was found yet, and a failed lookup leaves the previous ones in place.
void CoinObjectScript::InitSprites(int /*currency*/) {
  const int current = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetIdCurrentPlanet() : 0;
  if (current == idPlanet && simpleCoinSprite) return;
  auto plain = CoinPicture(current, "Coin");
  auto doubled = CoinPicture(current, "CoinX2");
  // Without the planet's art yet, try again at the next pop-up.
  if (!plain) return;
  idPlanet = current;
  simpleCoinSprite = plain;
  // An x2 pop-up falls back to the plain coin when the planet has no doubled picture.
  x2CoinsSprite = doubled ? doubled : plain;
}

void CoinObjectScript::Show(engine::Vector3 position, double coins, const std::string& coinsTextString, bool isX2Effect,
                            bool isForEvent) {
  engine::SpriteRenderer* icon = coinIcoSpriteRenderer.get();
  if (!skipSpriteInitialization) {
    InitSprites(CurrencyChangeController::Currency);
    const auto& picture = isX2Effect ? x2CoinsSprite : simpleCoinSprite;
    if (icon && picture) icon->set_sprite(*picture);
    // Set on each show because SetX10ClickEffect shrinks the icon to 0.1.
    if (icon) icon->transform()->set_local_scale({IconScale, IconScale, 0});
  }
  // Comes after the planet's picture so that amber replaces it; without an amber sprite the icon
  // stays as it is.
  if (isForEvent && icon) {
    const auto& picture = isX2Effect ? x2amberSprite : amberSprite;
    if (picture) icon->set_sprite(*picture);
  }
  transform()->set_position(position);
  tempCoin = coins;
  if (engine::GameObject* group = coinInfoObject.get()) group->set_active(false);
  if (engine::TextMesh* text = coinsText.get()) {
    text->set_text(coinsTextString);
    // Also clears the tint of an earlier click effect. The zero alpha is raised again by
    // SetAlpha(1) below.
    text->set_color({1, 1, 1, 0});
  }
  if (engine::Transform* group = coinInfoTranform.get()) {
    // Back to the origin before measuring, or the shift and rise of the last showing would distort
    // the bounds.
    group->set_local_position({0, 0, 0});
    if (CoinObjectInfoAlpha* alpha = coinInfoAlpha.get()) alpha->SetAlpha(1);
    // Centre icon and text together over the creature.
    engine::Rect textBox, iconBox;
    const engine::TextMesh* text = coinsText.get();
    const bool hasText = text && text->world_bounds(textBox);
    const bool hasIcon = icon && icon->world_bounds(iconBox);
    if (hasText && hasIcon) {
      // The icon is on the left and the text on the right. With the icon starting at 1.0 and the
      // text ending at 2.0 the centre is 1.5; an object at x 1.2 then needs a shift of -0.3.
      const float centre = (textBox.x_max() + iconBox.x) / 2;
      // A creature at the screen's edge keeps its whole "+N" in sight.
      float shift = transform()->position().x - centre;
      if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Rect view = camera->world_rect();
        const float left = iconBox.x + shift - kEdgeMargin, right = textBox.x_max() + shift + kEdgeMargin;
        // With a view from -3 to 3, a left side at -3.2 adds 0.2 and a right side at 3.1 takes off
        // 0.1. A pair wider than the view cannot fit, so it stays centred.
        if (right - left <= view.width) shift += std::max(0.f, view.x - left) - std::max(0.f, right - view.x_max());
      }
      // The shift is in world units but the local position is scaled: -0.3 at scale 0.5 becomes
      // -0.6. A zero scale gives no shift instead of a division by zero.
      const float scale = transform()->lossy_scale().x;
      group->set_local_position({scale != 0 ? shift / scale : 0, 0, 0});
    }
  }
  StartShowHowMuchCoins();
}

void CoinObjectScript::StartShowHowMuchCoins() {
  if (engine::GameObject* group = coinInfoObject.get()) group->set_active(true);
  // Credited before the tween starts, so a pop-up cut short has still paid. Clearing tempCoin
  // afterwards keeps a second call without Show from paying twice.
  if (PlayerData::DataResources && tempCoin != 0) PlayerData::DataResources->AddMoney(tempCoin, TypeMoney::Coin, true);
  tempCoin = 0;
  engine::Transform* group = coinInfoTranform.get();
  // With nothing to animate it resets at once, so CoinShowedAction still reports the end.
  if (!group) {
    Reset();
    return;
  }
  // Otherwise the earlier sequence would move the same group, and its completion would reset the
  // new showing midway.
  if (showing.is_active()) showing.kill();
  engine::Handle<CoinObjectInfoAlpha> alpha = coinInfoAlpha;
  engine::Handle<CoinObjectScript> self(this);
  showing = engine::tweens::sequence()
                .append(engine::tweens::move_local_y(*group, group->local_position().y + 1, RiseSeconds))
                .insert(RiseSeconds - FadeSeconds, engine::tweens::value<float>(1.f, 0.f, FadeSeconds,
                                                                                [alpha](float a) {
                                                                                  if (alpha) alpha->SetAlpha(a);
                                                                                })
                                                       .alive_while([alpha] { return bool(alpha); }))
                .on_complete([self] {
                  if (self) self->Reset();
                });
}

void CoinObjectScript::Reset() {
  if (CoinObjectInfoAlpha* alpha = coinInfoAlpha.get()) alpha->SetAlpha(1);
  if (engine::Transform* group = coinInfoTranform.get()) group->set_local_position({0, 0, 0});
  if (engine::GameObject* group = coinInfoObject.get()) group->set_active(false);
  // Called last, so its receiver gets a pop-up that is already hidden and back at its origin.
  if (CoinShowedAction) CoinShowedAction(this);
}

void CoinObjectScript::SetX2ClickEffect() {
  if (engine::TextMesh* text = coinsText.get()) text->set_color(X2Colour);
}

void CoinObjectScript::SetX10ClickEffect() {
  if (engine::TextMesh* text = coinsText.get()) text->set_color(X10Colour);
  if (engine::SpriteRenderer* icon = coinIcoSpriteRenderer.get()) {
    if (x10CoinsSprite) icon->set_sprite(*x10CoinsSprite);
    icon->transform()->set_local_scale({X10IconScale, X10IconScale, 0});
  }
}

void CoinObjectScript::on_destroy() {
  if (showing.is_active()) showing.kill();
  CoinShowedAction = nullptr;
}
