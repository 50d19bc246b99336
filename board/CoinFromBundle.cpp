/*
 * Keeps a coin picture in step with the currency: start looks up the current planet's picture,
 * each OnCurrencyChange event repeats the lookup for the planet it names, and Initialize writes
 * the result to whichever of the two targets is set.
 */
#include "board/CoinFromBundle.h"

#include <utility>

#include "board/PlanetArt.h"
#include "core/PlayerData.h"
#include "core/settings/CurrencyChangeController.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace {
constexpr float kCoinPixelsPerUnit = 128;

int CurrentPlanetId() { return PlayerData::DataPlanets ? PlayerData::DataPlanets->GetIdCurrentPlanet() : 0; }
}  // namespace

CoinFromBundle* CoinFromBundle::AddTo(engine::ui::Image& image, std::string assetName) {
  // The image and the name are set only after add_component returns, so awake must not depend on
  // them; the first lookup waits for start.
  auto* coin = image.game_object()->add_component<CoinFromBundle>();
  coin->imageComponent = engine::Handle<engine::ui::Image>(&image);
  coin->assetName = std::move(assetName);
  return coin;
}

void CoinFromBundle::awake() {
  // The currency follows the open planet (0 on the space screen): its coin picture with it.
  subscribe(CurrencyChangeController::OnCurrencyChange, [this](int32_t idPlanet) { Initialize(idPlanet); });
}

void CoinFromBundle::start() { Initialize(CurrentPlanetId()); }

void CoinFromBundle::Initialize(int32_t idPlanet) {
  const auto picture = PlanetArt::CoinPicture(idPlanet, assetName, kCoinPixelsPerUnit);
  if (!picture) return;
  if (engine::SpriteRenderer* sprite = spriteComponent.get()) sprite->set_sprite(*picture);
  if (engine::ui::Image* image = imageComponent.get()) image->sprite = picture;
}
