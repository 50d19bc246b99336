/*
 * Builds the board's object tree in code and wires its parts together through handles. Build makes
 * the camera, the background layers, the node that board objects hang under, the controllers and
 * pools, and last the HUD canvas with its indicators and the mutagen's parts; it returns the
 * GameController, which holds most of them. The helpers before it each make one part, and inside
 * an indicator's holder the order of creation is the drawing order, so their calls cannot be
 * swapped freely. ConnectBackground looks nodes up by the names Build gave them, so it has to run
 * after Build and the names must stay equal in both.
 */
#include "board/BoardScene.h"

#include <string>
#include <string_view>

#include "board/BackGroundChangerScript.h"
#include "board/BoardBackground.h"
#include "board/BubbleIndicatorSprites.h"
#include "board/CapsuleController.h"
#include "board/CapsuleSpawnController.h"
#include "board/CatController.h"
#include "board/CatsLifeZone.h"
#include "board/CreaturePackBoxController.h"
#include "board/GameController.h"
#include "board/GoldBubbleIndicator.h"
#include "board/IndicatorProgress.h"
#include "board/MergeCloudObjectsPool.h"
#include "board/MoneyObjectsPool.h"
#include "board/Mutagen.h"
#include "board/MutagenController.h"
#include "board/PlanetArt.h"
#include "board/RegionParticles.h"
#include "board/SparkObjectPool.h"
#include "board/StoreBoxesController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/render/Texture.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Side of the capsule and bubble holders, in units of the HUD's 1080 x 1920 reference resolution.
// The glow, shine, clock and interval text sizes are multiples of it, so they follow when it
// changes.
constexpr float kIndicatorSize = 200;
constexpr float kBoostButtonSize = 120;
constexpr int kHudCanvasOrder = 10;  // under the popups
const engine::Color kGold{1, 0.82f, 0.25f, 1};
const engine::Color kMutagenGreen{0.45f, 1, 0.35f, 1};
constexpr float kMutagenIndicatorSize = 150;
// Over every board object: it is dragged onto them.
constexpr int kFlaskSortingOrder = 30002;
// The flask's 192-pixel picture at 160 pixels per unit is 1.2 board units wide. Half of that is
// 0.6, so the touch radius of 0.55 stays just inside the picture's edge.
constexpr float kFlaskPixelsPerUnit = 160;
constexpr float kFlaskTouchRadius = 0.55f;

// `size` is the side in pixels of the square cut from the texture, not the size on screen; that
// comes from the RectTransform the picture is put on.
engine::Sprite UiPicture(const char* path, float size) {
  return engine::Sprite::create(engine::Texture::from_path(path), {0, 0, size, size});
}

// Fills the whole parent, so the picture takes the holder's size. Touches are off by default to
// keep decoration from catching them; a caller that wants taps has to switch raycast_target on
// again, as the bubble indicator does with its frame.
engine::ui::Image* AddImage(engine::RectTransform& parent, const char* name, const char* path, float pixels) {
  auto* rect = engine::RectTransform::create(name, parent.transform());
  rect->stretch();
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->sprite = UiPicture(path, pixels);
  image->raycast_target = false;
  return image;
}

// A picture centred in the parent at its own size, hidden until its animation shows it.
engine::ui::Image* AddHiddenImage(engine::RectTransform& parent, const char* name, const char* path, float pixels,
                                  float size, engine::Color tint) {
  // Unlike AddImage, the size is fixed and may exceed the parent's: the boost glow is 200 * 1.5 =
  // 300 units wide on a 200-unit holder and so shows around it.
  auto* rect = engine::RectTransform::create(name, parent.transform());
  rect->set_size({size, size});
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->sprite = UiPicture(path, pixels);
  image->color = tint;
  image->raycast_target = false;
  rect->game_object()->set_active(false);
  return image;
}

// The boost's glow behind the indicator, its button beside it, and the shine and interval text of the upgrade
// animation over it.
void AddBoostAndUpgradeParts(IndicatorProgress& indicator, engine::RectTransform& holder) {
  // These two have to be created before the holder's frame and fill, because later children draw
  // over earlier ones.
  indicator.backgroundBoostImage = engine::Handle<engine::ui::Image>(
      AddHiddenImage(holder, "BoostBackground", "effects/glow.png", 64, kIndicatorSize, {1, 0.75f, 0.2f, 1}));
  indicator.glowBoostImage = engine::Handle<engine::ui::Image>(
      AddHiddenImage(holder, "BoostGlow", "ui/popup/rays.png", 512, kIndicatorSize * 1.5f, {1, 0.9f, 0.4f, 1}));

  auto* button = engine::RectTransform::create("BoostButton", holder.transform());
  // Anchored to the middle of the holder's right edge. The centre lies 120 / 2 + 10 = 70 units
  // outside that edge, which leaves a gap of 10 between the indicator and the button.
  button->set_anchors({1, 0.5f}, {1, 0.5f});
  button->set_size({kBoostButtonSize, kBoostButtonSize});
  button->set_anchored_position({kBoostButtonSize / 2 + 10, 0});
  auto* picture = button->game_object()->add_component<engine::ui::Image>();
  picture->sprite = UiPicture("ui/capsule-indicator/boost.png", 96);
  auto* click = button->game_object()->add_component<engine::Button>();
  click->target_graphic = engine::Handle<engine::Graphic>(picture);
  // The click handler keeps a handle instead of the reference, so a tap after the indicator is
  // gone does nothing.
  engine::Handle<IndicatorProgress> self(&indicator);
  click->on_click.add([self] {
    if (self) self->OpenCapsuleBoostPopup();
  });
  // The button starts hidden. The indicator gets the handle of the whole object, so picture and
  // click switch on and off together.
  button->game_object()->set_active(false);
  indicator.boostButton = button->game_object()->handle();
}

void AddUpgradeAnimationParts(IndicatorProgress& indicator, engine::RectTransform& holder) {
  // Called after the frame, fill and timer exist, which puts the shine and the text above them. At
  // 200 * 1.6 = 320 units the rays reach 60 units past the holder on each side.
  indicator.shineImage = engine::Handle<engine::ui::Image>(
      AddHiddenImage(holder, "Shine", "ui/popup/rays.png", 512, kIndicatorSize * 1.6f, engine::Color::white()));
  auto* label = engine::RectTransform::create("IntervalText", holder.transform());
  label->set_size({kIndicatorSize * 1.5f, 80});
  auto* text = label->game_object()->add_component<engine::Text>();
  text->font_size = 64;
  // Dark ink: it stands over the bright shine.
  text->color = {0.22f, 0.17f, 0.38f, 1};
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->raycast_target = false;
  label->game_object()->set_active(false);
  indicator.timeTextImage = engine::Handle<engine::Text>(text);
}

engine::RectTransform* MakeHudCanvas() {
  auto* canvasRect = engine::RectTransform::create("BoardHud");
  auto* canvas = canvasRect->game_object()->add_component<engine::Canvas>();
  canvas->set_sorting_order(kHudCanvasOrder);
  // Every HUD size and offset here is measured against this resolution; changing it rescales all
  // the indicators at once.
  canvasRect->game_object()->add_component<engine::CanvasScaler>()->reference_resolution = {1080, 1920};
  // The region-bubble indicator takes taps.
  canvasRect->game_object()->add_component<engine::GraphicRaycaster>();
  return canvasRect;
}

// Anchor and pivot are both the top left corner, so the offset counts from the canvas's corner:
// the holder covers 40 to 240 across and 230 to 430 down. The capsule and bubble indicators share
// this spot, while the mutagen's sets its own size and position afterwards.
engine::RectTransform* IndicatorHolder(engine::RectTransform& canvasRect, const char* name) {
  auto* holder = engine::RectTransform::create(name, canvasRect.transform());
  holder->set_anchors({0, 1}, {0, 1});
  holder->set_pivot({0, 1});
  holder->set_size({kIndicatorSize, kIndicatorSize});
  holder->set_anchored_position({40, -230});
  return holder;
}

// Adds a centred white label to an existing rect. It ignores touches, so a label lying over a
// button does not swallow the tap.
engine::Text* HudText(engine::RectTransform& rect, float size) {
  auto* text = rect.game_object()->add_component<engine::Text>();
  text->font_size = size;
  text->color = engine::Color::white();
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->raycast_target = false;
  return text;
}

IndicatorProgress* MakeCapsuleIndicator(engine::RectTransform& canvasRect) {
  auto* holder = IndicatorHolder(canvasRect, "CapsuleIndicator");
  auto* indicator = holder->game_object()->add_component<IndicatorProgress>();
  // First among the holder's children, so that the boost glow ends up behind the frame.
  AddBoostAndUpgradeParts(*indicator, *holder);

  AddImage(*holder, "Frame", "ui/capsule-indicator/frame.png", 160);
  engine::ui::Image* fill = AddImage(*holder, "Fill", "ui/capsule-indicator/fill.png", 160);
  fill->type = engine::ui::Image::Type::Filled;
  fill->fill_method = engine::ui::Image::FillMethod::Vertical;
  // Starts empty; the fill amount is the share of the picture that is drawn, from 0 to 1, and the
  // indicator raises it through filledCapsule.
  fill->set_fill_amount(0);
  indicator->filledCapsule = engine::Handle<engine::ui::Image>(fill);
  engine::ui::Image* full = AddImage(*holder, "Full", "ui/capsule-indicator/full.png", 160);
  // The full picture covers the same area as the frame and fill, so it has to stay hidden until
  // the indicator switches it on.
  full->game_object()->set_active(false);
  indicator->fullTextImage = full->game_object()->handle();
  // Over the fill at the lower right, where the recharge picture's capsule leaves room: the rising fill never cuts it.
  auto* clock = engine::RectTransform::create("Clock", holder->transform());
  // The badge is 200 * 0.31 = 62 units wide and its centre is 200 * 0.225 = 45 units right of and
  // below the holder's centre. It therefore spans 14 to 76 on both axes, inside the holder's half
  // size of 100.
  clock->set_size({kIndicatorSize * 0.31f, kIndicatorSize * 0.31f});
  clock->set_anchored_position({kIndicatorSize * 0.225f, -kIndicatorSize * 0.225f});
  auto* clockImage = clock->game_object()->add_component<engine::ui::Image>();
  clockImage->sprite = UiPicture("ui/capsule-indicator/clock.png", 64);
  clockImage->raycast_target = false;
  indicator->clockBadge = clock->game_object()->handle();

  auto* timer = engine::RectTransform::create("Timer", holder->transform());
  // The anchors stretch along the holder's bottom edge and the pivot is the label's top, so the
  // text hangs below the indicator and overlaps it by 4 units. Only the height is set; the width
  // keeps following the holder.
  timer->set_anchors({0, 0}, {1, 0});
  timer->set_pivot({0.5f, 1});
  timer->set_size_with_current_anchors(engine::RectTransform::Axis::Vertical, 60);
  timer->set_anchored_position({0, 4});
  auto* text = HudText(*timer, 44);
  indicator->timerGameObject = timer->game_object()->handle();
  indicator->timerText = engine::Handle<engine::Text>(text);
  // Has to stay the last part added, since the shine and the interval text belong on top of all
  // the others.
  AddUpgradeAnimationParts(*indicator, *holder);
  return indicator;
}

// The region-bubble indicator where the capsule timer is: it shows in regions 1 to 3, the timer in region 0.
GoldBubbleIndicator* MakeBubbleIndicator(engine::RectTransform& canvasRect) {
  // Takes the same place as the capsule indicator, so the two must not be visible together; this
  // one starts hidden for that reason.
  auto* holder = IndicatorHolder(canvasRect, "BubbleIndicator");
  auto* indicator = holder->game_object()->add_component<GoldBubbleIndicator>();
  auto* sprites = holder->game_object()->add_component<BubbleIndicatorSprites>();
  indicator->spriteController = engine::Handle<BubbleIndicatorSprites>(sprites);

  engine::ui::Image* frame = AddImage(*holder, "Frame", "ui/capsule-indicator/frame.png", 160);
  // AddImage switched touches off. The frame is the button's target and fills the holder, so it
  // alone takes them; the fill, shine, badge and labels above it let a tap through.
  frame->raycast_target = true;
  auto* button = holder->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(frame);
  engine::Handle<GoldBubbleIndicator> self(indicator);
  // Every tap goes to Recharge, whatever state the bubble is in; the button itself does not tell a
  // ready bubble from one still recharging.
  button->on_click.add([self] {
    if (self) self->Recharge();
  });
  engine::ui::Image* fill = AddImage(*holder, "Fill", "ui/capsule-indicator/fill.png", 160);
  fill->type = engine::ui::Image::Type::Filled;
  fill->fill_method = engine::ui::Image::FillMethod::Vertical;
  // The capsule indicator's fill picture is reused here and only tinted, so a change to that
  // picture shows in all three indicators.
  fill->color = kGold;
  fill->set_fill_amount(0);
  indicator->filledCapsule = engine::Handle<engine::ui::Image>(fill);
  engine::ui::Image* shine = AddImage(*holder, "Shine", "effects/glow.png", 64);
  shine->color = {1, 0.9f, 0.4f, 0.7f};
  shine->game_object()->set_active(false);
  indicator->shineImage = shine->game_object()->handle();
  // The frame and the fill are held twice: the sprite component gets them as backgroundImage and
  // bubbleImage, and the indicator already has the fill as filledCapsule. Whoever replaces one of
  // these images has to update both owners.
  sprites->backgroundImage = engine::Handle<engine::ui::Image>(frame);
  sprites->bubbleImage = engine::Handle<engine::ui::Image>(fill);

  auto* badge = engine::RectTransform::create("Badge", holder->transform());
  // Sits on the upper right corner with its centre 20 units in from both edges. At 70 units wide
  // it reaches 35 - 20 = 15 units past the corner.
  badge->set_anchors({1, 1}, {1, 1});
  badge->set_pivot({0.5f, 0.5f});
  badge->set_size({70, 70});
  badge->set_anchored_position({-20, -20});
  auto* badgeImage = badge->game_object()->add_component<engine::ui::Image>();
  badgeImage->sprite = UiPicture("ui/badges/count.png", 64);
  badgeImage->raycast_target = false;
  auto* count = engine::RectTransform::create("Count", badge->transform());
  // The count is a child of the badge and fills it, so hiding the badge hides the number too and
  // the text stays centred on the picture.
  count->stretch();
  indicator->countText = engine::Handle<engine::Text>(HudText(*count, 40));
  badge->game_object()->set_active(false);
  indicator->badgeGameObject = badge->game_object()->handle();
  sprites->badgeImage = engine::Handle<engine::ui::Image>(badgeImage);

  auto* timer = engine::RectTransform::create("Timer", holder->transform());
  timer->set_anchors({0, 0}, {1, 0});
  timer->set_pivot({0.5f, 1});
  timer->set_size_with_current_anchors(engine::RectTransform::Axis::Vertical, 60);
  timer->set_anchored_position({0, 4});
  indicator->timerText = engine::Handle<engine::Text>(HudText(*timer, 36));
  // Unlike the capsule's timer, this label starts hidden, and the indicator switches it through
  // timerGameObject.
  timer->game_object()->set_active(false);
  indicator->timerGameObject = timer->game_object()->handle();
  holder->game_object()->set_active(false);
  return indicator;
}
// The mutagen's countdown, shown while the improvement is bought.
IndicatorProgress* MakeMutagenIndicator(engine::RectTransform& canvasRect) {
  // Only the size and position are replaced; the top left anchor and pivot stay. The holder covers
  // 470 to 620 across and 330 to 480 down.
  auto* holder = IndicatorHolder(canvasRect, "MutagenIndicator");
  holder->set_size({kMutagenIndicatorSize, kMutagenIndicatorSize});
  // In the row under the top bar, right of the quests button: the board below stays clear.
  holder->set_anchored_position({470, -330});
  auto* indicator = holder->game_object()->add_component<IndicatorProgress>();
  // The same IndicatorProgress class serves the capsule and the mutagen, and this field tells them
  // apart. The boost, full, clock and upgrade handles are not filled in for this one, so code in
  // the class that uses them has to allow for empty handles.
  indicator->typeImprovement = TypeImprovement::Mutagen;
  AddImage(*holder, "Frame", "ui/capsule-indicator/frame.png", 160);
  engine::ui::Image* fill = AddImage(*holder, "Fill", "ui/capsule-indicator/fill.png", 160);
  fill->type = engine::ui::Image::Type::Filled;
  fill->fill_method = engine::ui::Image::FillMethod::Vertical;
  fill->color = kMutagenGreen;
  fill->set_fill_amount(0);
  indicator->filledCapsule = engine::Handle<engine::ui::Image>(fill);
  auto* icon = engine::RectTransform::create("Icon", holder->transform());
  // 150 * 0.6 = 90 units, centred over the fill so that the rising colour stays visible around the
  // icon.
  icon->set_size({kMutagenIndicatorSize * 0.6f, kMutagenIndicatorSize * 0.6f});
  auto* iconImage = icon->game_object()->add_component<engine::ui::Image>();
  iconImage->sprite = UiPicture("ui/icons/mutagen.png", 128);
  iconImage->raycast_target = false;
  auto* timer = engine::RectTransform::create("Timer", holder->transform());
  timer->set_anchors({0, 0}, {1, 0});
  timer->set_pivot({0.5f, 1});
  timer->set_size_with_current_anchors(engine::RectTransform::Axis::Vertical, 50);
  timer->set_anchored_position({0, 4});
  indicator->timerText = engine::Handle<engine::Text>(HudText(*timer, 38));
  indicator->timerGameObject = timer->game_object()->handle();
  holder->game_object()->set_active(false);
  return indicator;
}

// The flask on the board, hidden until sent; a tap or a drop on a creature uses it.
Mutagen* MakeFlask(engine::Transform& board, CatController& cats) {
  // Lives among the board's objects and not on the HUD canvas, because it is dragged onto
  // creatures and has to share their space.
  engine::GameObject* object = engine::GameObject::create("MutagenFlask", &board);
  auto* sprite = object->add_component<engine::SpriteRenderer>();
  sprite->set_sorting_order(kFlaskSortingOrder);
  object->add_component<engine::CircleCollider2D>(kFlaskTouchRadius);
  auto* flask = object->add_component<Mutagen>();
  flask->mutagenImage = engine::Handle<engine::SpriteRenderer>(sprite);
  // The renderer is created without a sprite; the picture is kept in the flask's RedSprite field.
  flask->RedSprite = PlanetArt::BoardPicture("board/mutagen-flask", {192, 192}, kFlaskPixelsPerUnit);
  flask->catController = engine::Handle<CatController>(&cats);
  object->set_active(false);
  return flask;
}
}  // namespace

void BoardScene::ConnectBackground(BackGroundChangerScript& changer) {
  engine::GameObject* background = engine::GameObject::find("Background");
  // Without a background the changer is left exactly as it was, including its game objects node.
  if (!background) return;
  auto layer = [background](const char* name) {
    engine::Transform* node = background->transform().find(std::string(name) + "/Picture");
    // A missing layer or component gives an empty handle, which overwrites what the changer held
    // before. The planet and the game objects node differ: their fields are only written when the
    // node is found.
    return engine::Handle<BoardBackground>(node ? node->game_object()->get_component<BoardBackground>() : nullptr);
  };
  changer.backGroundAboveImage = layer("BackGroundAbove");
  changer.backGroundUnderImage = layer("BackGroundUnder");
  if (engine::Transform* planet = background->transform().find("PlanetPicture"))
    changer.planetImage =
        engine::Handle<engine::SpriteRenderer>(planet->game_object()->get_component<engine::SpriteRenderer>());
  // This is the parent of creatures, capsules, boxes and the flask, so whatever the changer does
  // to this transform moves or scales all of them together.
  if (engine::GameObject* objects = engine::GameObject::find("GameObjects"))
    changer.gameObjectsTransform = objects->transform().handle<engine::Transform>();
}

GameController* BoardScene::Build() {
  RegionParticles::RegisterTemplates();
  engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
  cameraObject->set_tag("MainCamera");
  // Set back along z, so that the board's objects at z 0 lie in front of the camera.
  cameraObject->transform().set_position({0, 0, -10});
  auto* camera = cameraObject->add_component<engine::Camera>();
  camera->orthographic_size = 5;
  camera->background = {0.08f, 0.1f, 0.16f, 1};

  // Two layers for the change between regions, each under a node the change scales; the above one shows the
  // region on screen.
  engine::GameObject* background = engine::GameObject::create("Background");
  // The under layer is created first, but both pictures get the same sorting order here, so the
  // creation order alone is no promise of which one is in front.
  for (const char* name : {"BackGroundUnder", "BackGroundAbove"}) {
    engine::GameObject* layer = engine::GameObject::create(name, &background->transform());
    engine::GameObject* picture = engine::GameObject::create("Picture", &layer->transform());
    auto* sprite = picture->add_component<engine::SpriteRenderer>();
    sprite->set_sorting_order(BoardBackground::SortingOrder);
    auto* cover = picture->add_component<BoardBackground>();
    cover->background = engine::Handle<engine::SpriteRenderer>(sprite);
    // Only the above layer follows the current region; the under one waits for the changer to give
    // it a picture. The string_view makes this a comparison of the text, where two plain char
    // pointers would compare addresses.
    cover->followCurrentRegion = std::string_view(name) == "BackGroundAbove";
  }
  engine::GameObject* planet = engine::GameObject::create("PlanetPicture", &background->transform());
  planet->add_component<engine::SpriteRenderer>();
  // Has neither a sprite nor visibility at first; ConnectBackground passes its renderer to the
  // changer.
  planet->set_active(false);

  engine::GameObject* objects = engine::GameObject::create("GameObjects");
  engine::GameObject* zone = engine::GameObject::create("CatsLifeZone");
  // The rectangle takes a corner, a width and a height, so the right and top edges are turned into
  // differences from the left and bottom ones.
  zone->add_component<CatsLifeZone>()->screenArea = {AreaLeft, AreaBottom, AreaRight - AreaLeft, AreaTop - AreaBottom};

  auto* cats = engine::GameObject::create("CatController")->add_component<CatController>();
  // Creatures, capsules and both kinds of boxes are given the same parent, which keeps them in one
  // coordinate space and lets a region change treat them as one group.
  cats->catsParent = objects->transform().handle<engine::Transform>();
  auto* capsules = engine::GameObject::create("CapsuleController")->add_component<CapsuleController>();
  capsules->capsulesParent = objects->transform().handle<engine::Transform>();
  auto* spawn = engine::GameObject::create("CapsuleSpawnController")->add_component<CapsuleSpawnController>();
  auto* storeBoxes = engine::GameObject::create("StoreBoxesController")->add_component<StoreBoxesController>();
  storeBoxes->storeBoxParent = objects->transform().handle<engine::Transform>();
  auto* packBoxes = engine::GameObject::create("CreaturePackBoxController")->add_component<CreaturePackBoxController>();
  packBoxes->сreaturePackBoxParent = objects->transform().handle<engine::Transform>();

  // Made after the controllers it refers to, since its handles are filled straight from their
  // pointers. A controller added to the board has to be created above this point or be assigned
  // later.
  auto* game = engine::GameObject::create("GameController")->add_component<GameController>();
  game->catController = engine::Handle<CatController>(cats);
  game->capsuleController = engine::Handle<CapsuleController>(capsules);
  game->capsuleSpawnController = engine::Handle<CapsuleSpawnController>(spawn);
  game->moneyObjectsPool = engine::Handle<MoneyObjectsPool>(
      engine::GameObject::create("MoneyObjectsPool")->add_component<MoneyObjectsPool>());
  game->mergeCloudObjectsPool = engine::Handle<MergeCloudObjectsPool>(
      engine::GameObject::create("MergeCloudObjectsPool")->add_component<MergeCloudObjectsPool>());
  game->sparkObjectPool =
      engine::Handle<SparkObjectPool>(engine::GameObject::create("SparkObjectPool")->add_component<SparkObjectPool>());
  game->storeBoxController = engine::Handle<StoreBoxesController>(storeBoxes);
  game->creaturePackBoxController = engine::Handle<CreaturePackBoxController>(packBoxes);
  engine::RectTransform* hud = MakeHudCanvas();
  // Both indicators are built at once and kept for the whole game; changing region only decides
  // which of the two is shown.
  game->capsuleIndicator = engine::Handle<IndicatorProgress>(MakeCapsuleIndicator(*hud));
  game->bubbleIndicator = engine::Handle<GoldBubbleIndicator>(MakeBubbleIndicator(*hud));
  auto* mutagen = engine::GameObject::create("MutagenController")->add_component<MutagenController>();
  // The mutagen spans both spaces: the flask hangs under the board's objects, its countdown on the
  // HUD canvas, and MutagenController links the two. GameController gets no handle to it here.
  mutagen->mutagenObject = engine::Handle<Mutagen>(MakeFlask(objects->transform(), *cats));
  mutagen->mutagenProgress = engine::Handle<IndicatorProgress>(MakeMutagenIndicator(*hud));
  return game;
}
