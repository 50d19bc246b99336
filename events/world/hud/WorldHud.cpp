#include "events/world/hud/WorldHud.h"

#include "economy/store/StoreDiamondPopup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/WorldRows.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldController.h"
#include "planets/SpaceMapParts.h"
#include "ui/art/ArtList.h"
#include "ui/popups/PopupSystem.h"
#include "ui/sound/TapSound.h"
#include "ui/widgets/AnimateButton.h"

namespace {

using engine::Vector2;
using SpaceMapParts::Label;
using SpaceMapParts::Picture;

const engine::Color kAmberColour{1, 0.8f, 0.3f, 1};

EventWorldController* ControllerOf(TypeGameEvent world) {
  return GameEventSystem::GetGameEventControllerAs<EventWorldController>(world);
}

// A part anchored at `anchor` of its parent, its centre `position` away from it.
engine::RectTransform* Part(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                            Vector2 size) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_anchors(anchor, anchor);
  rect->set_size(size);
  rect->set_anchored_position(position);
  return rect;
}
engine::ui::Image* Panel(engine::RectTransform& rect) {
  auto* back = rect.game_object()->add_component<engine::ui::Image>();
  back->sprite = ArtList::GetSprite("ui/hud/counter");
  back->type = engine::ui::Image::Type::Sliced;
  back->raycast_target = false;
  return back;
}

template <class F>
engine::Button* Clickable(engine::GameObject& object, engine::ui::Image* image, F onClick) {
  image->raycast_target = true;
  auto* button = object.add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  button->on_click.add(std::move(onClick));
  object.add_component<TapSound>();
  return button;
}

AmbersInfo* AddAmberPanel(WorldHud& hud, engine::Transform* root) {
  auto* panel = Part("Ambers", root, {0.5f, 1}, {0, -120}, {560, 120});
  auto* glow = SpaceMapParts::Part("Glow", panel->transform(), {0, 0}, {700, 240});
  auto* glowImage = Picture(*glow, "effects/glow", false);
  glowImage->preserve_aspect = false;
  glowImage->color = {1, 0.75f, 0.3f, 0};
  auto* back = Panel(*panel);
  auto* info = panel->game_object()->add_component<AmbersInfo>();
  info->glowBackGround = engine::Handle<engine::ui::Image>(glowImage);
  Picture(*SpaceMapParts::Part("Icon", panel->transform(), {-215, 0}, {110, 110}), "ui/currency/amber", false);
  info->nowAmberInfoText = engine::Handle<engine::Text>(
      Label(*SpaceMapParts::Part("Amount", panel->transform(), {10, 0}, {330, 110}), 64, engine::Color::white()));
  engine::Handle<WorldHud> self(&hud);
  auto openStore = [self] {
    if (self) self->OpenAmberStore();
  };
  info->storeButton2 = engine::Handle<engine::Button>(Clickable(*panel->game_object(), back, openStore));
  auto* plus = SpaceMapParts::Part("Store", panel->transform(), {240, 0}, {100, 100});
  auto* plusImage = Picture(*plus, "ui/icons/plus", true);
  info->storeButton = engine::Handle<engine::Button>(Clickable(*plus->game_object(), plusImage, openStore));
  info->storePlus = plus->game_object()->handle();

  auto* rate = Part("PerSecond", root, {0.5f, 1}, {0, -215}, {420, 60});
  Panel(*rate);
  info->ambersPerSecondInfoText = engine::Handle<engine::Text>(
      Label(*SpaceMapParts::Part("Text", rate->transform(), {0, 0}, {400, 60}), 42, kAmberColour));
  return info;
}

BuyEggButton* AddEggButton(WorldHud& hud, engine::Transform* root) {
  auto* button = Part("EggButton", root, {0.5f, 0}, {0, 260}, {280, 360});
  auto* egg = SpaceMapParts::Part("Egg", button->transform(), {0, 40}, {260, 260});
  auto* eggImage = Picture(*egg, "ui/buttons/menu", true);
  hud.eggImage = engine::Handle<engine::ui::Image>(eggImage);
  auto* buy = button->game_object()->add_component<BuyEggButton>();
  engine::Handle<BuyEggButton> handle(buy);
  Clickable(*egg->game_object(), eggImage, [handle] {
    if (handle) handle->TryBuyEgg();
  });
  egg->game_object()->add_component<AnimateButton>();
  auto* price = SpaceMapParts::Part("Price", button->transform(), {0, -130}, {280, 80});
  Panel(*price);
  Picture(*SpaceMapParts::Part("Icon", price->transform(), {-100, 0}, {64, 64}), "ui/currency/amber", false);
  buy->priceText = engine::Handle<engine::Text>(
      Label(*SpaceMapParts::Part("Text", price->transform(), {25, 0}, {190, 80}), 48, engine::Color::white()));
  return buy;
}

}  // namespace

WorldHud* WorldHud::Build(engine::GameObject& hudObject, TypeGameEvent world) {
  engine::Transform* root = &hudObject.transform();
  auto* hud = hudObject.add_component<WorldHud>();
  hud->type = world;
  const WorldTraits* traits = WorldRows::Of(world);

  auto* back = Part("CloseButton", root, {0, 1}, {110, -120}, {130, 130});
  hud->closeButton = engine::Handle<engine::Button>(
      Clickable(*back->game_object(), Picture(*back, "ui/icons/back", true), [world] {
        if (EventWorldController* controller = ControllerOf(world)) controller->ClosePlanet();
      }));

  auto* score = Part("Score", root, {0.5f, 1}, {0, ScorePanelY}, {700, 90});
  hud->scorePanel = score->game_object()->handle();
  if (!traits || traits->ShowsScoreChanges) {
    auto* texts = SpaceMapParts::Part("ScoreChanges", score->transform(), {0, -70}, {700, 80});
    auto* manager = score->game_object()->add_component<ScoreChangedInfoManager>();
    manager->scoreInfoObjectParent = texts->game_object()->handle();
    manager->Init();
    hud->scoreChangedInfo = engine::Handle<ScoreChangedInfoManager>(manager);
  }

  hud->ambersInfo = engine::Handle<AmbersInfo>(AddAmberPanel(*hud, root));
  hud->buyEggButton = engine::Handle<BuyEggButton>(AddEggButton(*hud, root));
  if (!traits || traits->StretchesPanels) {
    auto* corrector = hudObject.add_component<UICorrector>();
    if (auto* rect = hudObject.get_component<engine::RectTransform>()) corrector->panels.emplace_back(rect);
    hud->corrector = engine::Handle<UICorrector>(corrector);
  }

  hud->ambersInfo->Bind(world);
  // Until the world's score panel tells them, the "+" texts follow the season's score themselves.
  if (hud->scoreChangedInfo && (hud->scoreSource = hud->Data())) {
    engine::Handle<ScoreChangedInfoManager> manager = hud->scoreChangedInfo;
    hud->scoreSource->OnScoreChangedEvent.add(hud, [manager](double gained) {
      if (manager && gained > 0) manager->SayAboutChangedValue(gained);
    });
  }
  hud->RefreshEggPicture();
  return hud;
}

EventDataWrapper* WorldHud::Data() const {
  if (!GameEventSystem::IsLoaded()) return nullptr;
  return GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
}

void WorldHud::RefreshEggPicture() {
  if (!eggImage) return;
  const std::shared_ptr<EventAssetsDB> art = EventAssetsDB::Current();
  if (auto egg = art ? art->GetAssetByName("BubbleButton") : std::nullopt) eggImage->sprite = egg;
}

void WorldHud::OpenAmberStore() {
  IPopupController* popups = PopupSystem::Instance();
  StoreDiamondPopup::RegisterTemplate();
  if (auto* store = popups ? popups->OpenPopup<StoreDiamondPopup>() : nullptr)
    store->OpenToEventInapps(static_cast<int>(type));
}

void WorldHud::on_destroy() {
  if (scoreSource && Data() == scoreSource) scoreSource->OnScoreChangedEvent.remove_all_of(this);
  scoreSource = nullptr;
}
