#include "events/world/hud/WorldHud.h"

#include <functional>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/WorldRows.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldController.h"
#include "events/world/completion/CompliteEvolutionChecker.h"
#include "events/world/widgets/ScoreInfo.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/localization/LocalizeText.h"
#include "kit/sound/TapSound.h"
#include "kit/widgets/AnimateButton.h"

namespace {

using engine::Vector2;

const engine::Color kAmberColour{1, 0.8f, 0.3f, 1};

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

// The amber panel and, apart from it, the rate panel under it.
AmbersInfo* AddAmberPanel(WorldHud& hud, engine::Transform* root, engine::GameObject*& ratePanel) {
  auto* panel = PlainWidgets::Part("Ambers", root, {0.5f, 1}, {0, -120}, {560, 120});
  auto* glow = PlainWidgets::Part("Glow", panel->transform(), {0, 0}, {700, 240});
  auto* glowImage = PlainWidgets::Picture(*glow, "effects/glow", false);
  glowImage->preserve_aspect = false;
  glowImage->color = {1, 0.75f, 0.3f, 0};
  auto* back = Panel(*panel);
  auto* info = panel->game_object()->add_component<AmbersInfo>();
  info->glowBackGround = engine::Handle<engine::ui::Image>(glowImage);
  PlainWidgets::Picture(*PlainWidgets::Part("Icon", panel->transform(), {-215, 0}, {110, 110}), "ui/currency/amber",
                        false);
  info->nowAmberInfoText = engine::Handle<engine::Text>(PlainWidgets::Label(
      *PlainWidgets::Part("Amount", panel->transform(), {10, 0}, {330, 110}), 64, engine::Color::white()));
  engine::Handle<WorldHud> self(&hud);
  auto openStore = [self] {
    if (self) self->OpenAmberStore();
  };
  engine::Button* panelButton = Clickable(*panel->game_object(), back, openStore);
  // The amber held stays readable while the store is closed to the world; the plus hides instead.
  panelButton->disabled_color = panelButton->normal_color;
  info->storeButton2 = engine::Handle<engine::Button>(panelButton);
  auto* plus = PlainWidgets::Part("Store", panel->transform(), {240, 0}, {100, 100});
  auto* plusImage = PlainWidgets::Picture(*plus, "ui/icons/plus", true);
  info->storeButton = engine::Handle<engine::Button>(Clickable(*plus->game_object(), plusImage, openStore));
  info->storePlus = plus->game_object()->handle();

  auto* rate = PlainWidgets::Part("PerSecond", root, {0.5f, 1}, {0, -215}, {420, 60});
  ratePanel = rate->game_object();
  Panel(*rate);
  info->ambersPerSecondInfoText = engine::Handle<engine::Text>(
      PlainWidgets::Label(*PlainWidgets::Part("Text", rate->transform(), {0, 0}, {400, 60}), 42, kAmberColour));
  return info;
}

BuyEggButton* AddEggButton(WorldHud& hud, engine::Transform* root) {
  // In the sky, above the tallest creature on the ground.
  auto* button = PlainWidgets::Part("EggButton", root, {0.5f, 0}, {0, 900}, {280, 360});
  auto* egg = PlainWidgets::Part("Egg", button->transform(), {0, 40}, {260, 260});
  auto* eggImage = PlainWidgets::Picture(*egg, "ui/buttons/menu", true);
  hud.eggImage = engine::Handle<engine::ui::Image>(eggImage);
  auto* buy = button->game_object()->add_component<BuyEggButton>();
  engine::Handle<BuyEggButton> handle(buy);
  Clickable(*egg->game_object(), eggImage, [handle] {
    if (handle) handle->TryBuyEgg();
  });
  egg->game_object()->add_component<AnimateButton>();
  auto* price = PlainWidgets::Part("Price", button->transform(), {0, -130}, {280, 80});
  Panel(*price);
  PlainWidgets::Picture(*PlainWidgets::Part("Icon", price->transform(), {-100, 0}, {64, 64}), "ui/currency/amber",
                        false);
  buy->priceText = engine::Handle<engine::Text>(PlainWidgets::Label(
      *PlainWidgets::Part("Text", price->transform(), {25, 0}, {190, 80}), 48, engine::Color::white()));
  return buy;
}

// The evolution complete: its title where the amber was, the rebuild button where the egg button was.
void AddFinishedPanels(WorldHud& hud, engine::Transform* root, std::function<void()> rebuild) {
  auto* finished = PlainWidgets::Part("EvolutionFinished", root, {0.5f, 1}, {0, -160}, {680, 150});
  Panel(*finished);
  auto* title =
      PlainWidgets::Label(*PlainWidgets::Part("Title", finished->transform(), {0, 0}, {640, 130}), 60, kAmberColour);
  title->game_object()->add_component<LocalizeText>()->Id = "EventEndEvent.Title";
  finished->game_object()->set_active(false);
  hud.evolutionFinishedPanel = finished->game_object()->handle();

  auto* button = PlainWidgets::Part("RebuildButton", root, {0.5f, 0}, {0, 880}, {460, 170});
  auto* face = button->game_object()->add_component<engine::ui::Image>();
  face->sprite = ArtList::GetSprite("ui/buttons/green");
  face->type = engine::ui::Image::Type::Sliced;
  hud.rebuildButton = engine::Handle<engine::Button>(Clickable(*button->game_object(), face, std::move(rebuild)));
  button->game_object()->add_component<AnimateButton>();
  auto* label = PlainWidgets::Label(*PlainWidgets::Part("Label", button->transform(), {0, 0}, {420, 150}), 64,
                                    engine::Color::white());
  label->game_object()->add_component<LocalizeText>()->Id = "EventWorldHud.Rebuild";
  button->game_object()->set_active(false);
}

}  // namespace

WorldHud* WorldHud::Build(engine::GameObject& hudObject, TypeGameEvent world) {
  // Built closed, so the completion checker wakes with its panels set.
  const bool wasActive = hudObject.active_self();
  hudObject.set_active(false);
  engine::Transform* root = &hudObject.transform();
  auto* hud = hudObject.add_component<WorldHud>();
  hud->type = world;
  const WorldTraits* traits = WorldRows::Of(world);
  engine::Handle<WorldHud> self(hud);
  auto onController = [self](void (EventWorldController::*operation)()) {
    return [self, operation] {
      if (EventWorldController* controller = self ? self->Controller() : nullptr) (controller->*operation)();
    };
  };

  auto* back = PlainWidgets::Part("CloseButton", root, {0, 1}, {110, -120}, {130, 130});
  hud->closeButton = engine::Handle<engine::Button>(Clickable(*back->game_object(),
                                                              PlainWidgets::Picture(*back, "ui/icons/back", true),
                                                              onController(&EventWorldController::ClosePlanet)));
  auto* collection = PlainWidgets::Part("CollectionButton", root, {1, 1}, {-110, -120}, {130, 130});
  hud->collectionButton = engine::Handle<engine::Button>(
      Clickable(*collection->game_object(), PlainWidgets::Picture(*collection, "ui/icons/encyclopedia", true),
                onController(&EventWorldController::OpenWiki)));
  if (traits && traits->StartPopupServesAllRoles) {
    auto* info = PlainWidgets::Part("InfoButton", root, {1, 1}, {-110, -270}, {110, 110});
    hud->infoButton = engine::Handle<engine::Button>(Clickable(*info->game_object(),
                                                               PlainWidgets::Picture(*info, "ui/icons/info", true),
                                                               onController(&EventWorldController::OpenInfoPopup)));
  }

  auto* gear = PlainWidgets::Part("SettingsButton", root, {0, 1}, {110, -270}, {110, 110});
  hud->settingsButton = engine::Handle<engine::Button>(
      Clickable(*gear->game_object(), PlainWidgets::Picture(*gear, "ui/icons/settings", true), [self] {
        if (self && self->settingsPanel) self->settingsPanel->game_object()->set_active(true);
      }));

  auto* score = PlainWidgets::Part("Score", root, {0.5f, 1}, {0, ScorePanelY}, {700, 90});
  hud->scorePanel = score->game_object()->handle();
  ScoreProgressBar* bar = ScoreProgressBar::Create(*score, world, {0, 0});
  hud->scoreProgressBar = engine::Handle<ScoreProgressBar>(bar);
  if (!traits || traits->ShowsScoreChanges) {
    // Beside the score text, which tells it every gain.
    auto* scoreText = bar->game_object()->get_component_in_children<ScoreInfo>(true);
    engine::GameObject& owner = scoreText ? *scoreText->game_object() : *score->game_object();
    auto* texts = PlainWidgets::Part("ScoreChanges", score->transform(), {0, -70}, {700, 80});
    auto* manager = owner.add_component<ScoreChangedInfoManager>();
    manager->scoreInfoObjectParent = texts->game_object()->handle();
    manager->Init();
    hud->scoreChangedInfo = engine::Handle<ScoreChangedInfoManager>(manager);
  }

  engine::GameObject* ratePanel = nullptr;
  AmbersInfo* ambers = AddAmberPanel(*hud, root, ratePanel);
  hud->ambersInfo = engine::Handle<AmbersInfo>(ambers);
  hud->buyEggButton = engine::Handle<BuyEggButton>(AddEggButton(*hud, root));
  if (auto* rect = hudObject.get_component<engine::RectTransform>())
    hud->x2ClickIndicator = engine::Handle<X2ClickIndicator>(X2ClickIndicator::Create(*rect, world, X2TabY));
  AddFinishedPanels(*hud, root, onController(&EventWorldController::ResetEvolution));
  auto* checker = hudObject.add_component<CompliteEvolutionChecker>();
  checker->type = world;
  checker->amberValuePanel = ambers->game_object()->handle();
  checker->amberPerSecondPanel = ratePanel->handle();
  checker->evolutionIsFinishedPanel = hud->evolutionFinishedPanel;
  checker->rebuildPlanetButton = hud->rebuildButton->game_object()->handle();
  hud->evolutionChecker = engine::Handle<CompliteEvolutionChecker>(checker);

  if (!traits || traits->StretchesPanels) {
    auto* corrector = hudObject.add_component<UICorrector>();
    if (auto* rect = hudObject.get_component<engine::RectTransform>()) corrector->panels.emplace_back(rect);
    hud->corrector = engine::Handle<UICorrector>(corrector);
  }

  // Last, so it lies over the rest of the HUD.
  if (auto* rect = hudObject.get_component<engine::RectTransform>())
    hud->settingsPanel = engine::Handle<SettingsController>(SettingsController::Build(*rect));

  hud->ambersInfo->Bind(world);
  hud->RefreshEggPicture();
  hudObject.set_active(wasActive);
  return hud;
}

EventWorldController* WorldHud::Controller() const {
  if (auto* own = game_object()->get_component_in_parent<EventWorldController>(true)) return own;
  return dynamic_cast<EventWorldController*>(GameEventSystem::GetRunningGameEventController(type));
}

void WorldHud::RefreshEggPicture() {
  if (!eggImage) return;
  const std::shared_ptr<EventAssetsDB> art = EventAssetsDB::Current();
  if (auto egg = art ? art->GetAssetByName("BubbleButton") : std::nullopt) eggImage->sprite = egg;
}

void WorldHud::OpenAmberStore() {
  if (EventWorldController* controller = Controller()) controller->OpenAmberStore();
}
