#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"

class CoinObjectInfoAlpha;
namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

// The rising "+N" of a creature's coin: it credits its coins the moment it shows, rises one unit in a second and
// fades in its last half second. Its icon follows the planet's coin pictures; the combo's "x2" is one with no coins.
class CoinObjectScript : public engine::Component {
  ENGINE_COMPONENT(CoinObjectScript, "CoinObjectScript")

 public:
  static constexpr float RiseSeconds = 1;
  static constexpr float FadeSeconds = 0.5f;
  static constexpr float IconScale = 0.36f;
  static constexpr float X10IconScale = 0.1f;
  static inline const engine::Color X2Colour{253 / 255.f, 61 / 255.f, 231 / 255.f, 1};
  static inline const engine::Color X10Colour{253 / 255.f, 231 / 255.f, 61 / 255.f, 1};

  std::function<void(CoinObjectScript*)> CoinShowedAction;

  // Template references.
  engine::Handle<engine::GameObject> coinInfoObject;
  engine::Handle<engine::TextMesh> coinsText;
  std::optional<engine::Sprite> x10CoinsSprite;
  bool skipSpriteInitialization = false;
  std::optional<engine::Sprite> amberSprite;
  std::optional<engine::Sprite> x2amberSprite;

  void Init();
  void Show(engine::Vector3 position, double coins, const std::string& coinsTextString, bool isX2Effect,
            bool isForEvent);
  void SetX2ClickEffect();
  void SetX10ClickEffect();
  void InitSprites(int currency);
  void StartShowHowMuchCoins();
  void Reset();

  double PendingCoins() const { return tempCoin; }
  const engine::SpriteRenderer* Icon() const;
  const engine::TextMesh* Text() const;

  void on_destroy() override;

 private:
  std::optional<engine::Sprite> simpleCoinSprite;
  std::optional<engine::Sprite> x2CoinsSprite;
  int idPlanet = -1;
  engine::Handle<CoinObjectInfoAlpha> coinInfoAlpha;
  engine::Handle<engine::Transform> coinInfoTranform;
  engine::Handle<engine::SpriteRenderer> coinIcoSpriteRenderer;
  engine::Sequence showing;
  double tempCoin = 0;
};
