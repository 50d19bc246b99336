/*
 * Keeps three reusable stocks of board pop-ups, coins, combo signs and diamonds, with an idle and
 * a shown list for each. The static getters find the pool registered by Init, refill an idle list
 * without live objects, wake its last object and move it to the shown list. When the pop-up ends,
 * its callback brings it back through GiveBack. Objects are built once, wired and initialised,
 * then switched off until needed.
 */
#include "board/MoneyObjectsPool.h"

#include <algorithm>

#include "board/CoinObjectInfoAlpha.h"
#include "board/CoinObjectScript.h"
#include "board/DiamondObjectScript.h"
#include "board/PlanetArt.h"
#include "board/SpriteGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SkeletonAnimation.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/TextMesh.h"

namespace {
constexpr float kTextSize = 0.34f;
// The icon sits left of the text; both are centred together when shown.
constexpr float kIconX = -0.2f;
constexpr float kTextX = 0.02f;
// The x10 coin at its 0.1 scale is as big as a plain coin at 0.36.
constexpr float kX10PixelsPerUnit = 42;
constexpr float kDiamondPixelsPerUnit = 330;
constexpr float kShinePixelsPerUnit = 200;

engine::SpriteRenderer* AddSprite(engine::Transform& parent, const char* name, const engine::Sprite& sprite,
                                  int order) {
  engine::GameObject* object = engine::GameObject::create(name, &parent);
  auto* renderer = object->add_component<engine::SpriteRenderer>(sprite);
  renderer->set_sorting_order(order);
  return renderer;
}
}  // namespace

// SetCovered switches the object returned here, so without a moneyParent it switches the pool's
// own object.
engine::Transform* MoneyObjectsPool::Parent() { return moneyParent ? moneyParent.get() : transform(); }

void MoneyObjectsPool::Init() {
  current = engine::Handle<MoneyObjectsPool>(this);
  for (int i = 0; i < CoinsAtStart; ++i) CreateCoin(false);
  for (int i = 0; i < DiamondsAtStart; ++i) CreateDiamond();
  for (int i = 0; i < CombosAtStart; ++i) CreateCoin(true);
}

// Builds an outer object with the script and an inner Info group holding icon and text. The same
// type serves coins and combo signs; `combo` decides the name, the hidden icon and the list it
// joins.
CoinObjectScript* MoneyObjectsPool::CreateCoin(bool combo) {
  engine::GameObject* object = engine::GameObject::create(combo ? "Combo" : "Coin", Parent());
  auto* coin = object->add_component<CoinObjectScript>();
  engine::GameObject* group = engine::GameObject::create("Info", &object->transform());
  auto* alpha = group->add_component<CoinObjectInfoAlpha>();
  engine::SpriteRenderer* icon =
      AddSprite(group->transform(), "Icon", PlanetArt::BoardPicture("ui/currency/coin", {128, 128}, 150), SortingOrder);
  icon->transform()->set_local_position({kIconX, 0, 0});
  icon->transform()->set_local_scale({CoinObjectScript::IconScale, CoinObjectScript::IconScale, 0});
  engine::GameObject* textObject = engine::GameObject::create("Text", &group->transform());
  textObject->transform().set_local_position({kTextX, 0, 0});
  auto* text = textObject->add_component<engine::TextMesh>();
  text->set_font_size(kTextSize);
  text->set_alignment(engine::TextAlign::Left);
  // White on pale sand reads only with a rim.
  text->set_outline({0.2f, 0.12f, 0.05f, 0.85f});
  alpha->coinIco = engine::Handle<engine::SpriteRenderer>(icon);
  alpha->text = engine::Handle<engine::TextMesh>(text);
  coin->coinInfoObject = group->handle();
  coin->coinsText = engine::Handle<engine::TextMesh>(text);
  // Same picture as the icon at another density: 0.1 / 42 and 0.36 / 150 both give about 0.0024
  // units per pixel, so the two look equally large.
  coin->x10CoinsSprite = PlanetArt::BoardPicture("ui/currency/coin", {128, 128}, kX10PixelsPerUnit);
  coin->amberSprite = PlanetArt::BoardPicture("ui/currency/amber", {128, 128}, 150);
  coin->x2amberSprite = coin->amberSprite;
  // The combo's sign is a text alone.
  if (combo) {
    icon->set_enabled(false);
    coin->skipSpriteInitialization = true;
  }
  // Runs after the handles, sprites and skip flag are set, so it can rely on them, and while the
  // object is still active.
  coin->Init();
  engine::Handle<MoneyObjectsPool> self(this);
  // The captured `combo` sends the object back to the list pair it came from, since the script's
  // type is the same for both.
  coin->CoinShowedAction = [self, combo](CoinObjectScript* shown) {
    if (self) self->ReturnCoin(shown, combo);
  };
  // TakeLast wakes the outer object alone, so the Info group stays off until it is switched on
  // separately.
  group->set_active(false);
  object->set_active(false);
  (combo ? poolComboObjects : poolCoinObjects).emplace_back(coin);
  return coin;
}

// Two children show the same picture: Jump through a one-frame animation, Info as a still icon
// over a shine. Both start switched off, so waking the diamond does not show them by itself.
DiamondObjectScript* MoneyObjectsPool::CreateDiamond() {
  engine::GameObject* object = engine::GameObject::create("Diamond", Parent());
  auto* diamond = object->add_component<DiamondObjectScript>();
  const engine::Sprite picture = PlanetArt::BoardPicture("ui/currency/diamond", {128, 128}, kDiamondPixelsPerUnit);
  engine::GameObject* jumpObject = engine::GameObject::create("Jump", &object->transform());
  auto* animation = jumpObject->add_component<engine::SkeletonAnimation>();
  engine::SkeletonAnimation::Clip clip;
  clip.frames = {picture};
  clip.duration = DiamondObjectScript::JumpSeconds;
  animation->add_animation(DiamondObjectScript::JumpAnimation, clip);
  animation->set_rest_sprite(picture);
  animation->set_bone(DiamondObjectScript::DiamondBone, {0, 0});
  animation->set_sorting_order(SortingOrder);
  animation->set_enabled(false);
  engine::GameObject* group = engine::GameObject::create("Info", &object->transform());
  engine::SpriteRenderer* shine =
      AddSprite(group->transform(), "Shine", PlanetArt::BoardPicture("effects/sparkle", {64, 64}, kShinePixelsPerUnit),
                SortingOrder);
  // One step higher, so the icon covers the shine behind it.
  AddSprite(group->transform(), "Icon", picture, SortingOrder + 1);
  group->add_component<SpriteGroup>();
  diamond->skeletonAnimationOfDiamond = engine::Handle<engine::SkeletonAnimation>(animation);
  diamond->diamondInfoObject = group->handle();
  diamond->shineTransform = engine::Handle<engine::Transform>(shine->transform());
  diamond->Init();
  engine::Handle<MoneyObjectsPool> self(this);
  diamond->DiamondShowedAction = [self](DiamondObjectScript* shown) {
    if (self) self->ReturnDiamond(shown);
  };
  jumpObject->set_active(false);
  group->set_active(false);
  object->set_active(false);
  poolDiamondObjects.emplace_back(diamond);
  return diamond;
}

namespace {
// Drops dead handles, then moves the last live object from idle to shown: idle A, B, dead becomes
// idle A, shown B. Null means there was nothing live to take; the getters prevent that by creating
// first.
template <class T>
T* TakeLast(std::vector<engine::Handle<T>>& idle, std::vector<engine::Handle<T>>& shown) {
  std::erase_if(idle, [](const engine::Handle<T>& h) { return !h; });
  if (idle.empty()) return nullptr;
  T* object = idle.back().get();
  idle.pop_back();
  object->game_object()->set_active(true);
  shown.emplace_back(object);
  return object;
}

template <class T>
void GiveBack(T* object, std::vector<engine::Handle<T>>& idle, std::vector<engine::Handle<T>>& shown) {
  if (!object) return;
  object->game_object()->set_active(false);
  std::erase_if(shown, [object](const engine::Handle<T>& h) { return h.get() == object || !h; });
  // A second return of the same object must not add it again, or two later requests would get one
  // object.
  if (std::none_of(idle.begin(), idle.end(), [object](const engine::Handle<T>& h) { return h.get() == object; }))
    idle.emplace_back(object);
}
}  // namespace

CoinObjectScript* MoneyObjectsPool::GetCoin(bool combo) {
  auto& idle = combo ? poolComboObjects : poolCoinObjects;
  auto& shown = combo ? activeComboObjects : activeCoinObjects;
  // Tests for a live handle rather than an empty list, because a list of two destroyed coins is
  // not empty yet has nothing to hand out.
  if (std::none_of(idle.begin(), idle.end(), [](const auto& h) { return bool(h); })) CreateCoin(combo);
  return TakeLast(idle, shown);
}

DiamondObjectScript* MoneyObjectsPool::GetDiamond() {
  if (std::none_of(poolDiamondObjects.begin(), poolDiamondObjects.end(), [](const auto& h) { return bool(h); }))
    CreateDiamond();
  return TakeLast(poolDiamondObjects, activeDiamondObjects);
}

void MoneyObjectsPool::ReturnCoin(CoinObjectScript* coin, bool combo) {
  GiveBack(coin, combo ? poolComboObjects : poolCoinObjects, combo ? activeComboObjects : activeCoinObjects);
}

void MoneyObjectsPool::ReturnDiamond(DiamondObjectScript* diamond) {
  GiveBack(diamond, poolDiamondObjects, activeDiamondObjects);
}

void MoneyObjectsPool::SetCovered(bool covered) {
  // Only the parent is switched: the pop-ups keep their own active flags and list places, and
  // uncovering brings back those still shown.
  if (MoneyObjectsPool* pool = current.get()) pool->Parent()->game_object()->set_active(!covered);
}

CoinObjectScript* MoneyObjectsPool::GetCoinObject() {
  MoneyObjectsPool* pool = current.get();
  return pool ? pool->GetCoin(false) : nullptr;
}

DiamondObjectScript* MoneyObjectsPool::GetDiamondObject() {
  MoneyObjectsPool* pool = current.get();
  return pool ? pool->GetDiamond() : nullptr;
}

CoinObjectScript* MoneyObjectsPool::GetComboObject() {
  MoneyObjectsPool* pool = current.get();
  return pool ? pool->GetCoin(true) : nullptr;
}

void MoneyObjectsPool::on_destroy() {
  // Leaves the entry alone when another pool has taken it over.
  if (current.get() == this) current.reset();
}
