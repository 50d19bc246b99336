// The mission popup's template and the templates it makes its rows, reward views, asteroids and badges from.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/PopupTemplates.h"
#include "planets/missions/CreatureMissionReward.h"
#include "planets/missions/MissionPopup.h"
#include "planets/missions/MoneyMissionReward.h"
#include "planets/missions/asteroids/RocketAcceleration.h"

namespace {

// These paths are the only link between a template and its users: the rows and the minigame are
// given the strings and instantiate by them, so registration and use share the constants.
constexpr const char* DiamondsRewardTemplate = "Missions/DiamondsReward";
constexpr const char* CoinsRewardTemplate = "Missions/CoinsReward";
constexpr const char* CreatureRewardTemplate = "Missions/CreatureReward";
constexpr const char* AsteroidTemplate = "Missions/Asteroid";
constexpr const char* BadgeTemplate = "Missions/AsteroidReward";
constexpr engine::Color RowColor{0.16f, 0.14f, 0.32f, 0.94f};
constexpr float RowWidth = 920;
constexpr int RowHeight = 330;
constexpr int ActiveRowHeight = 300;

// Labels made here start white; a caller wanting another colour overwrites it on the returned
// text, as the reduced-time badge does.
engine::Text* White(engine::RectTransform& rect, float fontSize) {
  return PlainWidgets::Label(rect, fontSize, engine::Color::white());
}

// A translated white line.
engine::Text* Translated(engine::RectTransform& rect, const char* key, float fontSize) {
  engine::Text* text = White(rect, fontSize);
  text->wrap = true;
  // The label gets a translation id rather than text, so key must be an entry of the localization
  // table and not the words to show.
  rect.game_object()->add_component<LocalizeText>()->Id = key;
  return text;
}

// Raycasts are switched off so that frames and backgrounds never swallow a tap meant for something
// under them. A caller whose panel has to be tapped turns raycast_target on again afterwards, as
// the DEV button does.
engine::ui::Image* Sliced(engine::RectTransform& rect, const char* art, engine::Color color) {
  auto* image = rect.game_object()->add_component<engine::ui::Image>();
  image->sprite = ArtList::GetSprite(art);
  image->type = engine::ui::Image::Type::Sliced;
  image->color = color;
  image->raycast_target = false;
  return image;
}

void RegisterMoneyReward(const char* path, MissionRewardType type, const char* art) {
  // type and art are captured by value because the builder runs after this function has returned.
  // For art only the pointer is copied, so it has to be a string that lives as long as the
  // template, such as the literals passed below.
  engine::Templates::register_template(path, [type, art](engine::GameObject& root) {
    auto* rect = root.add_component<engine::RectTransform>();
    rect->set_size({150, 130});
    auto* view = root.add_component<MoneyMissionReward>();
    view->missionRewardType = type;
    PlainWidgets::Picture(*PlainWidgets::Part("Icon", rect->transform(), {0, 25}, {72, 72}), art, false);
    view->moneyText =
        engine::Handle<engine::Text>(White(*PlainWidgets::Part("Amount", rect->transform(), {0, -40}, {170, 50}), 36));
  });
}

void RegisterRewardViews() {
  // One check covers all three reward templates, since they are registered together here. A new
  // reward kind belongs in this function too, and also in the rewardTemplates list of the offer
  // row, or no row can create it.
  if (engine::Templates::has(DiamondsRewardTemplate)) return;
  RegisterMoneyReward(DiamondsRewardTemplate, MissionRewardType::Diamonds, "ui/currency/diamond");
  RegisterMoneyReward(CoinsRewardTemplate, MissionRewardType::Coins, "ui/currency/coin");
  engine::Templates::register_template(CreatureRewardTemplate, [](engine::GameObject& root) {
    auto* rect = root.add_component<engine::RectTransform>();
    rect->set_size({150, 130});
    root.add_component<CreatureMissionReward>();
    PlainWidgets::Picture(*PlainWidgets::Part("Icon", rect->transform(), {0, 25}, {80, 80}), "ui/icons/encyclopedia",
                          false);
    // The amount is fixed text with no handle kept to it: a creature reward carries no value, and
    // AddCreatureReward passes none.
    White(*PlainWidgets::Part("Amount", rect->transform(), {0, -40}, {170, 50}), 36)->set_text("+1");
  });
}

// An offered mission, or the running one: icon, name, duration or countdown, rewards, start or take.
void RegisterOfferRow() {
  if (engine::Templates::has(MissionPopup::OfferRowTemplate)) return;
  engine::Templates::register_template(MissionPopup::OfferRowTemplate, [](engine::GameObject& root) {
    auto* rect = root.add_component<engine::RectTransform>();
    rect->set_size({RowWidth, static_cast<float>(RowHeight)});
    Sliced(*rect, "ui/popup/panel-inner", RowColor);
    auto* element = root.add_component<MissionElement>();
    element->backGroundRect = engine::Handle<engine::RectTransform>(rect);
    // The element receives both heights, 300 with friends and 330 without, while the row itself is
    // built at 330.
    element->hightWithFriends = ActiveRowHeight;
    element->hightWithoutFriends = RowHeight;
    // No art is named here because the same template serves different missions; the handle lets
    // the element fill in the icon for its own.
    element->iconMissionImage = engine::Handle<engine::ui::Image>(
        PlainWidgets::Picture(*PlainWidgets::Part("Icon", rect->transform(), {-360, 20}, {150, 150}), nullptr, false));
    element->missionNameText =
        engine::Handle<engine::Text>(White(*PlainWidgets::Part("Name", rect->transform(), {-50, 105}, {500, 60}), 44));
    element->timerText =
        engine::Handle<engine::Text>(White(*PlainWidgets::Part("Time", rect->transform(), {-50, 45}, {500, 56}), 40));

    auto* bar = PlainWidgets::Part("Progress", rect->transform(), {-70, -5}, {380, 30});
    auto* frame = PlainWidgets::Part("Frame", bar->transform(), {0, 0}, {380, 30});
    Sliced(*frame, "ui/bars/frame", engine::Color::white());
    // The fill is anchored and pivoted at its left middle, so a change of width moves only its
    // right end: at 190 of 380 it covers exactly the left half. The position is set to zero after
    // the anchors and pivot, which puts its left edge on the bar's left edge.
    auto* fill = PlainWidgets::Part("Fill", bar->transform(), {0, 0}, {380, 30});
    fill->set_anchors({0, 0.5f}, {0, 0.5f});
    fill->set_pivot({0, 0.5f});
    fill->set_anchored_position({0, 0});
    auto* fillImage = Sliced(*fill, "ui/bars/fill-gold", engine::Color::white());
    auto* progress = bar->game_object()->add_component<ScalingProgressBar>();
    progress->fullFillExample = engine::Handle<engine::RectTransform>(frame);
    progress->fillImage = engine::Handle<engine::ui::Image>(fillImage);
    // Init comes after both handles are assigned, so the bar starts with its full-size example and
    // its fill in place.
    progress->Init();
    element->timerProgressBar = engine::Handle<ScalingProgressBar>(progress);
    // A fresh row looks like an offer: the progress bar, the completion line and the take button
    // start hidden and only the start button shows. The bar and the completion line share the same
    // spot, as do the two buttons, so the members of each pair are meant to be shown one at a
    // time.
    bar->game_object()->set_active(false);

    auto* complete = PlainWidgets::Part("Complete", rect->transform(), {-50, -5}, {500, 50});
    Translated(*complete, "missionComplete", 38)->color = {0.5f, 1, 0.5f, 1};
    complete->game_object()->set_active(false);
    element->compliteText = complete->game_object()->handle();

    auto* rewards = PlainWidgets::Part("Rewards", rect->transform(), {-50, -90}, {500, 130});
    auto* row = rewards->game_object()->add_component<engine::HorizontalLayoutGroup>();
    row->child_alignment = engine::TextAnchor::MiddleCenter;
    row->spacing = 10;
    element->missionRewards.parentForRewardItems = engine::Handle<engine::RectTransform>(rewards);
    // MissionRewards::Init copies this list once and later lookups use the copy, so the list must
    // be filled before Init; later changes have no effect. The first entry of a matching type
    // wins.
    element->missionRewards.rewardTemplates = {{DiamondsRewardTemplate, MissionRewardType::Diamonds},
                                               {CoinsRewardTemplate, MissionRewardType::Coins},
                                               {CreatureRewardTemplate, MissionRewardType::Creature}};

    // The click holds a handle instead of a raw pointer. It tests false once the element is
    // destroyed, so a late click does nothing.
    engine::Handle<MissionElement> self(element);
    engine::Button* start = PopupTemplates::AddButton(*rect, "missionStart", {305, 0}, [self] {
      if (self) self->PressMisionStart();
    });
    start->game_object()->set_name("Start");
    element->startButton = start->game_object()->handle();
    // The popup takes the rewards: it finds the button by its name.
    engine::Button* take = PopupTemplates::AddButton(*rect, "missionTake", {305, 0}, [] {});
    // Offer rows keep the empty click handler; AddPanels adds the real one to the running
    // mission's row only.
    take->game_object()->set_name("Take");
    element->takePricesButton = take->game_object()->handle();
    element->takePricesCanvasGroup =
        engine::Handle<engine::CanvasGroup>(take->game_object()->add_component<engine::CanvasGroup>());
    take->game_object()->set_active(false);
  });
}

// A falling rock: its picture takes the taps; two bursts over it.
void RegisterAsteroid() {
  if (engine::Templates::has(AsteroidTemplate)) return;
  engine::Templates::register_template(AsteroidTemplate, [](engine::GameObject& root) {
    auto* rect = root.add_component<engine::RectTransform>();
    rect->set_size({120, 120});
    auto* asteroid = root.add_component<AsteroidMinigame::Asteroid>();
    auto* image = PlainWidgets::Part("Image", rect->transform(), {0, 0}, {120, 120});
    asteroid->asteroidImage = engine::Handle<engine::ui::Image>(PlainWidgets::Picture(*image, "missions/rock-0", true));
    // The bursts are created after the rock, so they draw over it, and they stay inactive until an
    // explosion needs them. explosionImages follows the loop order: the rays first, the glow
    // second.
    for (const char* art : {"ui/popup/rays", "effects/glow"}) {
      // The std::string makes this a comparison of characters; two const char pointers would be
      // compared by address.
      auto* burst = PlainWidgets::Part(art == std::string("effects/glow") ? "Burst1" : "Burst0", rect->transform(),
                                       {0, 0}, {110, 110});
      asteroid->explosionImages.emplace_back(PlainWidgets::Picture(*burst, art, false));
      burst->game_object()->set_active(false);
    }
    // The file names count from zero, so art is needed from rock-0 up to rock-(SpriteCount - 1).
    // Raising SpriteCount without adding pictures would put missing sprites in the list.
    for (int k = 0; k < AsteroidMinigame::Asteroid::SpriteCount; ++k)
      asteroid->spriteVariations.push_back(ArtList::GetSprite("missions/rock-" + std::to_string(k)));
    engine::Handle<AsteroidMinigame::Asteroid> self(asteroid);
    // The button sits on the root while the tappable picture is its child, so a tap on the picture
    // is handled by the button above it in the hierarchy.
    root.add_component<engine::Button>()->on_click.add([self] {
      if (self) self->OnClick();
    });
  });
}

void RegisterBadge() {
  if (engine::Templates::has(BadgeTemplate)) return;
  engine::Templates::register_template(BadgeTemplate, [](engine::GameObject& root) {
    auto* rect = root.add_component<engine::RectTransform>();
    rect->set_size({220, 70});
    auto* badge = root.add_component<AsteroidMinigame::RewardObject>();
    // The icon starts without art; the candidates are handed over below in the fixed order coin,
    // diamond, timer.
    badge->rewardImage = engine::Handle<engine::ui::Image>(
        PlainWidgets::Picture(*PlainWidgets::Part("Icon", rect->transform(), {-70, 0}, {64, 64}), nullptr, false));
    badge->rewardText =
        engine::Handle<engine::Text>(White(*PlainWidgets::Part("Amount", rect->transform(), {30, 0}, {160, 64}), 40));
    badge->rewardSprites = {ArtList::GetSprite("ui/currency/coin"), ArtList::GetSprite("ui/currency/diamond"),
                            ArtList::GetSprite("ui/icons/timer")};
  });
}

// The starfield with the rocket, the falling asteroids, the seconds badge and the play area taking the taps.
void AddSpace(MissionPopup& popup, engine::RectTransform& active) {
  // The order in which the children are added matters, because later ones draw on top and are hit
  // first. The transparent play area lies above the stars but below the asteroids, so a tap on a
  // rock reaches the rock and a tap on empty space reaches the minigame. The mask cuts off
  // whatever leaves the 920 by 1000 area.
  auto* space = PlainWidgets::Part("Space", active.transform(), {0, 230}, {920, 1000});
  space->game_object()->add_component<engine::RectMask>();
  Sliced(*space, "ui/popup/panel-inner", {0.05f, 0.04f, 0.12f, 1});
  auto* game = space->game_object()->add_component<AsteroidMinigame::AsteroidMinigameManager>();
  game->asteroidTemplate = AsteroidTemplate;
  game->rewardTemplate = BadgeTemplate;
  popup.asteroidMinigame = engine::Handle<AsteroidMinigame::AsteroidMinigameManager>(game);

  // Flying, the starfield scrolls and wraps round; standing, the still backdrop of the space map shows.
  const auto starfield = ArtList::GetSprite("missions/starfield");
  const auto backdrop = ArtList::GetSprite("ui/hud/space-background");
  // Two identical layers are made so that one can follow the other while scrolling. Both are
  // stretched over the whole space, and the name alone decides which of the manager's two handles
  // a layer fills.
  for (const char* name : {"Stars", "StarsWrap"}) {
    auto* stars = PlainWidgets::Part(name, space->transform(), {0, 0}, {920, 1000});
    stars->stretch();
    auto* image = stars->game_object()->add_component<engine::RawImage>();
    image->raycast_target = false;
    if (starfield) image->texture = starfield->texture;
    (std::string(name) == "Stars" ? game->spaceImage : game->spaceImageWrap) = engine::Handle<engine::RawImage>(image);
  }
  // The popup and the minigame hold the same first layer, so a texture set through one is seen by
  // the other. The two textures are kept apart here for switching between standing and flying; a
  // sprite that isn't found leaves its texture unset.
  popup.environmantImage = game->spaceImage;
  if (starfield) popup.environmantFlyTexture2D = starfield->texture;
  if (backdrop) popup.environmantIdleTexture2D = backdrop->texture;

  auto* play = PlainWidgets::Part("PlayArea", space->transform(), {0, 0}, {920, 1000});
  play->stretch();
  auto* catcher = play->game_object()->add_component<engine::ui::Image>();
  // Alpha is zero, so nothing is seen, but the button still has a graphic that can be hit.
  catcher->color = {1, 1, 1, 0};
  engine::Handle<AsteroidMinigame::AsteroidMinigameManager> minigame(game);
  play->game_object()->add_component<engine::Button>()->on_click.add([minigame] {
    if (minigame) minigame->OnClick();
  });

  auto* rocket =
      PlainWidgets::Part("Rocket", space->transform(), AsteroidMinigame::RocketAnimator::StandingAt, {400, 400});
  // The animator moves this outer object, and the glow, flames and body are its children, so they
  // travel together. The body is added last and therefore covers the upper ends of the flames.
  auto* animator = rocket->game_object()->add_component<AsteroidMinigame::RocketAnimator>();
  animator->rocketTransform = engine::Handle<engine::RectTransform>(rocket);
  auto* glow = PlainWidgets::Part("Glow", rocket->transform(), {0, 20}, {380, 380});
  auto* glowImage = PlainWidgets::Picture(*glow, "effects/glow", false);
  glowImage->color = {0.4f, 1, 0.4f, 1};
  // Only the image component is disabled, not its object, so showing the glow means enabling the
  // image again.
  glowImage->set_enabled(false);
  popup.boostGlowRocket = engine::Handle<engine::ui::Image>(glowImage);
  for (float x : {-28.f, 0.f, 28.f}) {
    auto* fire = PlainWidgets::Part("Fire", rocket->transform(), {x, -50}, {34, 90});
    // With the pivot at the top a flame grows downwards from y -50. At full scale it reaches -140,
    // while the flying body of 120 by 120 at y 0 ends at -60, so the flame's first 10 units are
    // hidden behind the body. The zero scale keeps the flames out of sight until they are
    // animated.
    fire->set_pivot({0.5f, 1});
    auto* flame = PlainWidgets::Picture(*fire, "missions/flame", false);
    flame->preserve_aspect = false;
    fire->transform()->set_local_scale({0, 0, 0});
    animator->fireImages.emplace_back(flame);
  }
  auto* body =
      PlainWidgets::Part("Image", rocket->transform(), {0, MissionPopup::IdleRocketY}, MissionPopup::idleRocketSize);
  popup.rocketImage = engine::Handle<engine::ui::Image>(PlainWidgets::Picture(*body, "missions/rocket-idle", false));

  auto* asteroids = PlainWidgets::Part("Asteroids", space->transform(), {0, 0}, {920, 1000});
  game->asteroidContainer = engine::Handle<engine::RectTransform>(asteroids);

  auto* hint = PlainWidgets::Part("TutorialMessage", space->transform(), {0, 420}, {820, 120});
  Translated(*hint, "missionTapHint", 40);
  popup.tutorialMessage = hint->game_object()->handle();

  auto* holder = PlainWidgets::Part("BadgeHolder", space->transform(), {0, -220}, {300, 80});
  // The badge starts out of sight: its centre is at -220 - 320 = -540 and it is 70 high, so its
  // top is at -505, just under the space's lower edge at -500, where the mask cuts it off. Moving
  // the holder or resizing the space has to keep that gap.
  auto* badge = PlainWidgets::Part("TimerBadge", holder->transform(), {0, -320}, {220, 70});
  Sliced(*badge, "ui/hud/counter", engine::Color::white());
  auto* counter = badge->game_object()->add_component<AsteroidMinigame::TimerText>();
  counter->rect = engine::Handle<engine::RectTransform>(badge);
  counter->missionPopup = engine::Handle<MissionPopup>(&popup);
  counter->timerText =
      engine::Handle<engine::Text>(White(*PlainWidgets::Part("Text", badge->transform(), {0, 0}, {220, 70}), 44));
  game->timerText = engine::Handle<AsteroidMinigame::TimerText>(counter);

  // For developers only: it logs the mission's timer.
  auto* rocketDebug = PlainWidgets::Part("RocketAcceleration", space->transform(), {-390, -450}, {120, 80});
  auto* debugBack = Sliced(*rocketDebug, "ui/hud/counter", {0.9f, 0.3f, 0.3f, 1});
  // Sliced switched raycasts off, and without them this button would get no taps.
  debugBack->raycast_target = true;
  White(*PlainWidgets::Part("Text", rocketDebug->transform(), {0, 0}, {120, 80}), 34)->set_text("DEV");
  auto* debug = rocketDebug->game_object()->add_component<AsteroidMinigame::RocketAcceleration>();
  auto* debugButton = rocketDebug->game_object()->add_component<engine::Button>();
  debugButton->target_graphic = engine::Handle<engine::Graphic>(debugBack);
  engine::Handle<AsteroidMinigame::RocketAcceleration> debugHandle(debug);
  debugButton->on_click.add([debugHandle] {
    if (debugHandle) debugHandle->OnClick();
  });
  // Visibility is decided once, while the popup is being built.
  rocketDebug->game_object()->set_active(AsteroidMinigame::RocketAcceleration::IsShown());
}

// The running mission's panel with the video and boost buttons, and the panel shown without a mission.
void AddPanels(MissionPopup& popup, engine::RectTransform& active) {
  // The button callbacks below share this handle and do nothing once the popup is gone.
  engine::Handle<MissionPopup> self(&popup);
  auto* panel = PlainWidgets::Part("ActivePanel", active.transform(), {0, 0}, {1000, 1640});
  popup.activeMissionPanel = panel->game_object()->handle();
  // The running mission is shown with the same template as the offers, so a change to the row
  // affects both. The template has to be registered already, which RegisterTemplate sees to.
  engine::GameObject* row = engine::Templates::instantiate(MissionPopup::OfferRowTemplate, panel->transform());
  row->set_name("Mission");
  row->get_component<engine::RectTransform>()->set_anchored_position({0, -430});
  auto* element = row->get_component<MissionElement>();
  popup.activeMission = engine::Handle<MissionElement>(element);
  // The child names "Time" and "Take" must match those given in RegisterOfferRow. After a rename
  // the lookup returns null and the step is skipped silently: timerTransform stays empty, or the
  // take button does nothing.
  if (engine::Transform* time = row->transform().find("Time"))
    popup.timerTransform =
        engine::Handle<engine::RectTransform>(time->game_object()->get_component<engine::RectTransform>());
  if (engine::Transform* take = row->transform().find("Take"))
    take->game_object()->get_component<engine::Button>()->on_click.add([self] {
      if (self) self->TakeRewards();
    });

  auto* reduced = PlainWidgets::Part("ReducedTime", panel->transform(), {0, -235}, {600, 80});
  engine::Text* reducedText = White(*reduced, 52);
  reducedText->color = {1, 0.85f, 0.3f, 1};
  popup.reducedTimeText = engine::Handle<engine::Text>(reducedText);
  reduced->game_object()->set_active(false);

  engine::Button* skip = PopupTemplates::AddButton(*panel, "missionSkip", {-230, -690}, [self] {
    if (self) self->Skip30Minutes();
  });
  skip->game_object()->set_name("Skip");
  PlainWidgets::Picture(*PlainWidgets::Part("Video", skip->transform(), {-112, 0}, {64, 64}), "ui/icons/video", false);
  popup.skipButton = skip->game_object()->handle();
  engine::Button* boost = PopupTemplates::AddButton(*panel, "missionBoost", {230, -690}, [self] {
    if (self) self->OpenMissionBoostPopup();
  });
  boost->game_object()->set_name("Boost");
  popup.boostButton = boost->game_object()->handle();
  popup.boostButtonAnim = engine::Handle<ConversionButton>(boost->game_object()->add_component<ConversionButton>());
  boost->game_object()->set_active(false);

  // This panel has the same place and size as ActivePanel, and neither is hidden here; the popup
  // has to pick the one to show. Space is a sibling of both, so it stays visible with either.
  auto* none = PlainWidgets::Part("NoActivePanel", active.transform(), {0, 0}, {1000, 1640});
  popup.noActiveMissionPanel = none->game_object()->handle();
  auto* text = PlainWidgets::Part("Text", none->transform(), {0, -430}, {880, 140});
  Translated(*text, "missionNone", 44)->color = PopupTemplates::InkColor;
  PopupTemplates::AddButton(*none, "missionChoose", {0, -650},
                            [self] {
                              if (self) self->OpenListOfMissionsWindow();
                            })
      ->game_object()
      ->set_name("Choose");
}

void AddList(MissionPopup& popup, engine::RectTransform& window) {
  engine::Handle<MissionPopup> self(&popup);
  auto* list = PlainWidgets::Part("List", window.transform(), {0, -40}, {1000, 1640});
  popup.listOfMissionsWindow = list->game_object()->handle();
  // Rows stack from the top. Three offers need 3 * 330 + 2 * 24 = 1038 of the 1200 units, while a
  // fourth would need 1392 and run down over the back button.
  auto* rows = PlainWidgets::Part("Rows", list->transform(), {0, 120}, {RowWidth, 1200});
  auto* stack = rows->game_object()->add_component<engine::VerticalLayoutGroup>();
  stack->child_alignment = engine::TextAnchor::UpperCenter;
  stack->spacing = 24;
  popup.parentForMissionList = engine::Handle<engine::RectTransform>(rows);
  PopupTemplates::AddButton(*list, "missionBack", {0, -690},
                            [self] {
                              if (self) self->CloseListOfMissionsWindow();
                            })
      ->game_object()
      ->set_name("Back");
}
}  // namespace

void MissionPopup::RegisterTemplate() {
  // The smaller templates come first because the popup's builder instantiates an offer row and
  // passes the other paths on. Each helper has its own check, so a repeated call registers nothing
  // twice.
  RegisterRewardViews();
  RegisterOfferRow();
  RegisterAsteroid();
  RegisterBadge();
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<
      MissionPopup>(TemplatePath, {1000, 1720}, [](MissionPopup& popup, engine::RectTransform& window) {
    PopupTemplates::AddText(window, "missionsTitle", {0, 790}, {760, 100}, 56);
    PopupTemplates::AddClose(popup, window, {430, 790});
    auto* active = PlainWidgets::Part("Active", window.transform(), {0, -40}, {1000, 1640});
    popup.activeMissionWindow = active->game_object()->handle();
    // Space goes in before the panels so that they draw over it, and the list comes last, on top
    // of the Active window, whose area it shares.
    AddSpace(popup, *active);
    AddPanels(popup, *active);
    AddList(popup, window);
    // Each pair is given as flying sprite first, standing sprite second.
    popup.simpleRocketSprites = {ArtList::GetSprite("missions/rocket-fly"), ArtList::GetSprite("missions/rocket-idle")};
    popup.rareRocketSprites = {ArtList::GetSprite("missions/rare-rocket-fly"),
                               ArtList::GetSprite("missions/rare-rocket-idle")};
  });
}
