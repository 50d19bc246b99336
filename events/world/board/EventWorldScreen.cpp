#include "events/world/board/EventWorldScreen.h"

#include "board/BackGroundChangerScript.h"
#include "board/BoardBackground.h"
#include "board/CatsLifeZone.h"
#include "board/CoinObjectInfoAlpha.h"
#include "board/CoinObjectScript.h"
#include "board/PlanetArt.h"
#include "board/TapDragLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "events/assets/AssetBundleImage.h"
#include "events/world/EventWorldController.h"
#include "events/world/board/Creature.h"
#include "events/world/board/CreatureRenderingLogic.h"
#include "events/world/board/Egg.h"
#include "events/world/board/EventPool.h"
#include "events/world/hud/WorldHud.h"

namespace {
// Creature pictures are 192 pixels at 100 a unit; the creature stands in the lower part of its picture.
constexpr float kTouchRadius = 0.7f;
constexpr float kTouchOffsetY = -0.15f;
constexpr float kEggTouchRadius = 0.55f;
constexpr float kEggPixelsPerUnit = 150;
const engine::Color kEggTint{1, 0.86f, 0.55f, 1};
constexpr int kAmberOrder = 30001;
// Over the main board's region pictures (the board stays under an open world), under everything else.
constexpr int kBackgroundOrder = BackGroundChangerScript::TopLayerOrder + 10;
constexpr float kAmberTextSize = 0.34f;
// A full board's sixteen creatures and eggs stand in four rows over the ground of the worlds' picture, which ends
// at its horizon, about 250 px up the 960 of the screen: their places run from 64 px (a creature's feet, 60 px
// lower at the size below, stay on the screen) to 282 px (an egg's foot reaches the horizon, a creature's head
// stays under the HUD's egg button), and from 0.17 to 0.83 across, so that one at the side stays whole.
const engine::Rect kGroundArea{0.17f, 64.f / 960, 0.66f, 218.f / 960};
// The share of their art's size the board draws creatures and eggs at: the largest at which four rows fit that
// ground with no object's touch circle over the centre of the one behind or in front of it.
constexpr float kItemScale = 0.7f;

engine::SpriteRenderer* Layer(engine::GameObject& owner, const char* name) {
  engine::GameObject* child = engine::GameObject::create(name, &owner.transform());
  return child->add_component<engine::SpriteRenderer>();
}

// A skin with the reward glow under it and the reward overlay over it, both off.
CreatureRenderingLogic* AddRendering(engine::GameObject& object) {
  auto* rendering = object.add_component<CreatureRenderingLogic>();
  engine::SpriteRenderer* glow = Layer(object, "RewardGlow");
  glow->set_sprite(PlanetArt::BoardPicture("effects/glow", {64, 64}, 30));
  glow->set_color({1, 0.85f, 0.3f, 1});
  glow->set_enabled(false);
  rendering->rewardGlow = engine::Handle<engine::SpriteRenderer>(glow);
  rendering->skin = engine::Handle<engine::SpriteRenderer>(Layer(object, "Skin"));
  engine::SpriteRenderer* overlay = Layer(object, "RewardOverlay");
  overlay->set_enabled(false);
  rendering->rewardSkinOverlay = engine::Handle<engine::SpriteRenderer>(overlay);
  return rendering;
}

engine::GameObject* MakeCreature(engine::Transform& parent) {
  engine::GameObject* object = engine::GameObject::create("Creature", &parent);
  auto* collider = object->add_component<engine::CircleCollider2D>(kTouchRadius);
  collider->offset = {0, kTouchOffsetY};
  object->add_component<TapDragLogic>();
  CreatureRenderingLogic* rendering = AddRendering(*object);
  auto* creature = object->add_component<Creature>();
  creature->boardScale = kItemScale;
  creature->collider = engine::Handle<engine::CircleCollider2D>(collider);
  creature->creatureRenderingLogic = engine::Handle<CreatureRenderingLogic>(rendering);
  return object;
}

engine::GameObject* MakeEgg(engine::Transform& parent) {
  engine::GameObject* object = engine::GameObject::create("Egg", &parent);
  object->transform().set_local_scale({kItemScale, kItemScale, kItemScale});
  object->add_component<engine::CircleCollider2D>(kEggTouchRadius);
  CreatureRenderingLogic* rendering = AddRendering(*object);
  if (engine::SpriteRenderer* skin = rendering->skin.get()) {
    skin->set_sprite(PlanetArt::BoardPicture("board/capsule", {192, 192}, kEggPixelsPerUnit));
    skin->set_color(kEggTint);
  }
  auto* egg = object->add_component<Egg>();
  egg->eggRenderingLogic = engine::Handle<CreatureRenderingLogic>(rendering);
  return object;
}

engine::GameObject* MakeAmberObject(engine::Transform& parent) {
  engine::GameObject* object = engine::GameObject::create("Amber", &parent);
  auto* popUp = object->add_component<CoinObjectScript>();
  engine::GameObject* group = engine::GameObject::create("Info", &object->transform());
  auto* alpha = group->add_component<CoinObjectInfoAlpha>();
  engine::GameObject* iconObject = engine::GameObject::create("Icon", &group->transform());
  auto* icon =
      iconObject->add_component<engine::SpriteRenderer>(PlanetArt::BoardPicture("ui/currency/amber", {128, 128}, 150));
  icon->set_sorting_order(kAmberOrder);
  iconObject->transform().set_local_position({-0.2f, 0, 0});
  iconObject->transform().set_local_scale({CoinObjectScript::IconScale, CoinObjectScript::IconScale, 0});
  engine::GameObject* textObject = engine::GameObject::create("Text", &group->transform());
  textObject->transform().set_local_position({0.02f, 0, 0});
  auto* text = textObject->add_component<engine::TextMesh>();
  text->set_font_size(kAmberTextSize);
  text->set_alignment(engine::TextAlign::Left);
  alpha->coinIco = engine::Handle<engine::SpriteRenderer>(icon);
  alpha->text = engine::Handle<engine::TextMesh>(text);
  popUp->coinInfoObject = group->handle();
  popUp->coinsText = engine::Handle<engine::TextMesh>(text);
  // Amber, never the planet's coins.
  popUp->skipSpriteInitialization = true;
  popUp->amberSprite = PlanetArt::BoardPicture("ui/currency/amber", {128, 128}, 150);
  popUp->x2amberSprite = popUp->amberSprite;
  group->set_active(false);
  return object;
}
}  // namespace

namespace EventWorldScreen {

void Build(engine::GameObject& root, EventWorldController& controller) {
  engine::GameObject* board = engine::GameObject::create("Board", &root.transform());
  engine::GameObject* background = engine::GameObject::create("Background", &board->transform());
  auto* sprite = background->add_component<engine::SpriteRenderer>();
  sprite->set_sorting_order(kBackgroundOrder);
  auto* cover = background->add_component<BoardBackground>();
  cover->background = engine::Handle<engine::SpriteRenderer>(sprite);
  cover->followCurrentRegion = false;
  auto* art = background->add_component<AssetBundleImage>();
  art->spriteComponent = engine::Handle<engine::SpriteRenderer>(sprite);
  art->assetName = "Background";

  // The world's board area, over the main board's while the world is open.
  engine::GameObject* ground = engine::GameObject::create("Ground", &board->transform());
  auto* zone = ground->add_component<CatsLifeZone>();
  zone->screenArea = kGroundArea;
  zone->planetBackground = false;
  zone->aboutItsCentre = true;
  zone->keepsApart = true;

  auto* pool = board->add_component<EventPool>();
  auto parent = [board](const char* name) {
    return engine::GameObject::create(name, &board->transform())->transform().handle<engine::Transform>();
  };
  pool->EggsParent = parent("Eggs");
  pool->CreaturesParent = parent("Creatures");
  pool->AmberObjectsParent = parent("AmberObjects");
  pool->creatureTemplate = &MakeCreature;
  pool->eggTemplate = &MakeEgg;
  pool->amberObjectTemplate = &MakeAmberObject;
  controller.pool = engine::Handle<EventPool>(pool);

  auto* canvasRect = engine::RectTransform::create("Canvas", &root.transform());
  auto* canvas = canvasRect->game_object()->add_component<engine::Canvas>();
  canvas->set_sorting_order(CanvasSortingOrder);
  canvasRect->game_object()->add_component<engine::CanvasScaler>()->reference_resolution = {1080, 1920};
  canvasRect->game_object()->add_component<engine::GraphicRaycaster>();
  controller.canvases.emplace_back(canvas);
  auto* hudRect = engine::RectTransform::create("Hud", canvasRect->transform());
  hudRect->stretch();
  WorldHud* hud = WorldHud::Build(*hudRect->game_object(), controller.typeGameEvent);
  controller.hud = engine::Handle<WorldHud>(hud);
  controller.ambersInfo = hud->ambersInfo;
  controller.buyEggButton = hud->buyEggButton;
  controller.scoreProgressBar = hud->scoreProgressBar;
  controller.x2ClickIndicator = hud->x2ClickIndicator;
}

}  // namespace EventWorldScreen
