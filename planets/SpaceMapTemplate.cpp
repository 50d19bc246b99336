// The space map's template: the canvas, the zoomed map with its backdrop and scrollable content, the stars and
// the blocker. Where things sit comes from the map's layout asset.
#include <string>

#include "core/PlayerData.h"
#include "economy/sinks/SpaceSinksPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "kit/ITopPanel.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/screen/ZoomInOut.h"
#include "kit/sound/TapSound.h"
#include "kit/widgets/AnimateButton.h"
#include "kit/widgets/UINotification.h"
#include "planets/SpaceMap.h"
#include "planets/SpaceMapLayout.h"
#include "planets/SpaceMapPopups.h"
#include "planets/SpaceMapServices.h"
#include "planets/SpaceResizer.h"

namespace {

using engine::Vector2;

// Above the board and its window, below the top bar (the coins stay in sight) and the popups.
constexpr int kSpaceMapOrder = ITopPanel::NormalSortingOrder - 1;
// The canvas units the template is laid out in. 1080 / 1920 is 0.5625, the same 9:16 shape that
// SpaceResizer measures screens against, so the backdrop's size below can be derived from it.
const Vector2 kReference{1080, 1920};

// Makes a button of an image that is already on the rectangle. Raycasts are switched on here,
// because without them the button would get no taps. The handler is moved into the button and may
// outlive what it calls, so callers capture a Handle and test it before use instead of keeping a
// raw pointer.
template <class F>
engine::Button* Tappable(engine::RectTransform& rect, engine::ui::Image* image, F onClick) {
  image->raycast_target = true;
  auto* button = rect.game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  button->on_click.add(std::move(onClick));
  rect.game_object()->add_component<TapSound>();
  return button;
}

// The space station, its glow, its badge and the countdown of the running mission.
void AddStation(SpaceMap& map, engine::RectTransform& content, const SpaceMapLayout& layout) {
  auto* station = PlainWidgets::Part("Station", content.transform(), layout.StationPosition.ToVector(), {300, 300});
  // At 420 units the glow reaches past the 300 unit body, so a rim of it shows around the station.
  // The map gets its game object, which lets it switch the glow apart from the body.
  auto* glow = PlainWidgets::Part("Glow", station->transform(), {0, 0}, {420, 420});
  PlainWidgets::Picture(*glow, "ui/buttons/menu-glow", false);
  map.missionsGlow = glow->game_object()->handle();
  auto* body = PlainWidgets::Part("Body", station->transform(), {0, 0}, {300, 300});
  auto* image = PlainWidgets::Picture(*body, "ui/icons/missions", true);
  engine::Handle<SpaceMap> self(&map);
  Tappable(*body, image, [self] {
    if (self) self->ClickStation();
  });
  body->game_object()->add_component<AnimateButton>();
  map.spaceStation = engine::Handle<engine::Transform>(station->transform());

  auto* badgeRect = PlainWidgets::Part("Notification", body->transform(), {110, 110}, {64, 64});
  auto* badge = badgeRect->game_object()->add_component<UINotification>();
  auto* dot = PlainWidgets::Part("High", badgeRect->transform(), {0, 0}, {56, 56});
  PlainWidgets::Picture(*dot, "ui/badges/dot", false);
  // Hidden from the start, so a new map shows no mark until the dot is switched on through the
  // badge's handle.
  dot->game_object()->set_active(false);
  badge->hightPriorityNotification = dot->game_object()->handle();
  // On the badge, whose own look it keeps: the station's pulse is the map's.
  auto* button = badgeRect->game_object()->add_component<MainMenuButton>();
  button->notification = engine::Handle<UINotification>(badge);
  map.spaceStationButton = engine::Handle<MainMenuButton>(button);

  auto* timer = PlainWidgets::Part("Timer", station->transform(), {0, -190}, {360, 70});
  auto* back = timer->game_object()->add_component<engine::ui::Image>();
  back->sprite = ArtList::GetSprite("ui/hud/counter");
  back->type = engine::ui::Image::Type::Sliced;
  back->raycast_target = false;
  auto* text = PlainWidgets::Part("Text", timer->transform(), {0, 0}, {340, 70});
  map.timerText = engine::Handle<engine::Text>(PlainWidgets::Label(*text, 44, engine::Color::white()));
  // The countdown's plate starts hidden. The map holds the text and the container separately: it
  // can write the time into one and show or hide both through the other.
  timer->game_object()->set_active(false);
  map.timerContainer = timer->game_object()->handle();
}

// The event worlds' planets (none until the event worlds bring theirs), the asteroid field, the calendar and the
// global leaderboards.
void AddEventCorner(SpaceMap& map, engine::RectTransform& content, const SpaceMapLayout& layout) {
  auto* corner =
      PlainWidgets::Part("EventCorner", content.transform(), layout.EventZonePosition.ToVector(), {1000, 400});
  auto* zone = corner->game_object()->add_component<GameEventPlanetsZone>();
  map.gameEventPlanetsZone = engine::Handle<GameEventPlanetsZone>(zone);
  // Stays an empty container here. It is what RegisterTemplate later hands to BuildEventPlanets as
  // the parent of the worlds' planets, so it has to be made and stored in the zone before that
  // call.
  auto* planets = PlainWidgets::Part("EventPlanets", corner->transform(), {0, 0}, {1000, 400});
  zone->planetsParent = planets->game_object()->handle();

  auto* asteroids = PlainWidgets::Part("Asteroids", corner->transform(), {0, 0}, {520, 300});
  zone->asteroidsObject = asteroids->game_object()->handle();
  auto* field = asteroids->game_object()->add_component<engine::ui::Image>();
  // Almost transparent: the image is there for its area, not its look. It makes the gaps between
  // the rocks tappable too, so the field acts as one 520 by 300 button.
  field->color = {1, 1, 1, 0.01f};
  engine::Handle<GameEventPlanetsZone> zoneHandle(zone);
  Tappable(*asteroids, field, [zoneHandle] {
    if (zoneHandle) zoneHandle->ClickAsteroids();
  });
  // A loose field of rocks.
  const Vector2 rocks[] = {{-190, 40}, {-90, -70}, {10, 60}, {120, -40}, {210, 70}, {-20, -110}, {170, 110}};
  // Paired with rocks by index, and the loop below counts rocks only. A rock added there needs its
  // size here, or the loop reads past the end of this array.
  const float sizes[] = {110, 80, 130, 95, 70, 60, 55};
  for (std::size_t i = 0; i < std::size(rocks); ++i) {
    auto* rock = PlainWidgets::Part("Rock", asteroids->transform(), rocks[i], {sizes[i], sizes[i]});
    PlainWidgets::Picture(*rock, "planets/asteroid", false);
  }

  engine::Handle<SpaceMap> self(&map);
  // Above the season lines of the outer planets.
  auto* calendar = PlainWidgets::Part("EventsCalendar", corner->transform(), {-400, 200}, {130, 130});
  Tappable(*calendar, PlainWidgets::Picture(*calendar, "ui/icons/timer", true), [self] {
    if (self) self->OpenEventsCalendar();
  });
  auto* leaderboards = PlainWidgets::Part("GlobalLeaderboards", corner->transform(), {400, 200}, {130, 130});
  Tappable(*leaderboards, PlainWidgets::Picture(*leaderboards, "ui/icons/leaderboards", true), [self] {
    if (self) self->ClickGlobalLeaderboards();
  });
}

// Adds the map's own nebula and returns its rectangle, because the caller may still have to hide
// it once it knows whether the event worlds have built theirs.
engine::RectTransform* AddNebula(SpaceMap& map, engine::RectTransform& content, const SpaceMapLayout& layout) {
  auto* nebula = PlainWidgets::Part("Nebula", content.transform(), layout.NebulaPosition.ToVector(), {360, 240});
  auto* image = PlainWidgets::Picture(*nebula, "planets/nebula", true);
  engine::Handle<SpaceMap> self(&map);
  Tappable(*nebula, image, [self] {
    if (self) self->ClickNebula();
  });
  return nebula;
}

}  // namespace

// The popups are registered before the guard, so that call is made each time, while the map's own
// template is registered only if its path is still free. The builder reads the layout and the
// plugged services when it runs, not at registration, so answers plugged in between are still
// used.
void SpaceMap::RegisterTemplate() {
  SpaceMapPopups::RegisterTemplates();
  if (engine::Templates::has(TemplatePath)) return;
  engine::Templates::register_template(TemplatePath, [](engine::GameObject& root) {
    const SpaceMapLayout& layout = SpaceMapLayout::Current();
    root.set_name("SpaceMap");
    root.add_component<engine::RectTransform>();
    auto* canvas = root.add_component<engine::Canvas>();
    canvas->set_sorting_order(kSpaceMapOrder);
    auto* scaler = root.add_component<engine::CanvasScaler>();
    scaler->reference_resolution = kReference;
    auto* raycaster = root.add_component<engine::GraphicRaycaster>();
    // Added before any of the children, because the helpers below take the map and store their
    // widgets in its handles.
    auto* map = root.add_component<SpaceMap>();
    map->spaceCanvas = engine::Handle<engine::Canvas>(canvas);
    map->spaceCanvasScaler = engine::Handle<engine::CanvasScaler>(scaler);
    map->spaceGraphicRaycaster = engine::Handle<engine::GraphicRaycaster>(raycaster);
    // Sits on the root and not on the Map object, which is switched off at the end of this builder
    // and would take the animation with it.
    auto* zoom = root.add_component<ZoomAnimation>();
    zoom->spaceAnimationScale = layout.SpaceAnimationScale;
    zoom->spaceAnimationTime = layout.SpaceAnimationTime;
    // A name in the layout that matches no ease falls back to OutQuad, which is also the
    // component's own default.
    zoom->spaceAnimationEase = engine::ease_from_name(layout.SpaceAnimationEase).value_or(engine::Ease::OutQuad);
    map->zoomAnimation = engine::Handle<ZoomAnimation>(zoom);

    auto* mapRect = engine::RectTransform::create("Map", &root.transform());
    mapRect->stretch();
    // This group covers everything under Map, including the back button and the stars, so its
    // alpha fades the whole screen.
    zoom->spaceCanvasGroup =
        engine::Handle<engine::CanvasGroup>(mapRect->game_object()->add_component<engine::CanvasGroup>());
    map->mapObject = mapRect->game_object()->handle();

    // The zoom animation scales this object alone. The backdrop and the scrolled content are
    // inside it and grow together; the back button and the stars hang on Map instead, so they keep
    // their size while the map zooms.
    auto* zoomed = engine::RectTransform::create("Zoom", mapRect->transform());
    zoomed->stretch();
    zoom->zoomed = engine::Handle<engine::Transform>(zoomed->transform());

    // Sized so that its default scale covers a 9:16 screen.
    const float backdropScale = layout.BackgroundDefaultSize > 0 ? layout.BackgroundDefaultSize : 1;
    // Divides by the scale that SpaceResizer applies later. With a default size of 0.5 the
    // rectangle is 2160 by 3840, and scaled by 0.5 on a 9:16 screen it is 1080 by 1920 again. A
    // size of zero or less counts as 1 here, which keeps the division valid.
    auto* backdrop = PlainWidgets::Part("Background", zoomed->transform(), {0, 0}, kReference * (1 / backdropScale));
    auto* backdropImage = backdrop->game_object()->add_component<engine::ui::Image>();
    backdropImage->sprite = ArtList::GetSprite("ui/hud/space-background");
    backdropImage->raycast_target = false;
    auto* resizer = backdrop->game_object()->add_component<SpaceResizer>();
    resizer->defaultSize = layout.BackgroundDefaultSize;
    resizer->onCanvas = layout.BackgroundOnCanvas;
    resizer->spaceTransform = engine::Handle<engine::RectTransform>(backdrop);

    auto* scroll = engine::RectTransform::create("Scroll", zoomed->transform());
    scroll->stretch();
    // Drags anywhere on the map move it.
    auto* catcher = scroll->game_object()->add_component<engine::ui::Image>();
    catcher->color = {0, 0, 0, 0};
    // Both ways: a map zoomed wider than the screen scrolls sideways, and one as wide springs back to its edges.
    auto* scroller = scroll->game_object()->add_component<engine::ScrollRect>();
    map->spaceScroller = engine::Handle<engine::ScrollRect>(scroller);
    // The zoom animation shares the scroller because it changes its movement type: Unrestricted
    // when a zoom in starts, Elastic once a zoom out is finalized.
    zoom->scrollRect = map->spaceScroller;

    auto* content = PlainWidgets::Part("Content", scroll->transform(), {0, 0}, layout.ContentSize.ToVector());
    scroller->content = engine::Handle<engine::RectTransform>(content);
    map->spaceScrollerContent = engine::Handle<engine::RectTransform>(content);
    // A second group, on the content only. The planets and the other objects can fade through it
    // while the backdrop, which is not in the content, stays visible.
    zoom->objectsCanvasGroup =
        engine::Handle<engine::CanvasGroup>(content->game_object()->add_component<engine::CanvasGroup>());
    // Two fingers (or the mouse wheel) zoom the map's content.
    auto* pinch = content->game_object()->add_component<ZoomInOut>();
    // The pinch works on the content and the animation on the Zoom object above it. The two scales
    // multiply instead of overwriting each other.
    pinch->canvas = engine::Handle<engine::Transform>(content->transform());
    pinch->Scroll = engine::Handle<engine::ScrollRect>(scroller);

    engine::RectTransform* nebula = AddNebula(*map, *content, layout);
    auto* anchors = PlainWidgets::Part("Anchors", content->transform(), {0, 0}, layout.ContentSize.ToVector());
    // One small child for each layout entry, in the layout's order: Anchor0, Anchor1 and so on.
    // The controller is given only their parent, so reordering the layout's list reorders what it
    // finds there.
    for (std::size_t i = 0; i < layout.Anchors.size(); ++i)
      PlainWidgets::Part(("Anchor" + std::to_string(i)).c_str(), anchors->transform(), layout.Anchors[i].ToVector(),
                         {10, 10});
    // Same place and size as the Anchors rectangle, so a local position taken from an anchor means
    // the same point in here.
    auto* planets = PlainWidgets::Part("Planets", content->transform(), {0, 0}, layout.ContentSize.ToVector());
    auto* controller = content->game_object()->add_component<PlanetsController>();
    controller->anchorList = engine::Handle<engine::RectTransform>(anchors);
    controller->spaceContainer = engine::Handle<engine::RectTransform>(planets);
    map->planetsController = engine::Handle<PlanetsController>(controller);
    AddStation(*map, *content, layout);
    AddEventCorner(*map, *content, layout);
    // Has to come after AddEventCorner, which sets the zone and its planets' parent used here.
    // With nothing plugged in the block is skipped, and a builder that returns false leaves the
    // map's own nebula showing as well.
    if (const auto& build = SpaceMapServices::Get().BuildEventPlanets) {
      engine::GameObject* eventPlanets = map->gameEventPlanetsZone->planetsParent.get();
      auto* eventRect = eventPlanets ? eventPlanets->get_component<engine::RectTransform>() : nullptr;
      if (eventRect && build(*map, *eventRect, *content)) nebula->game_object()->set_active(false);
    }

    // The way back to the planet the player is on.
    auto* back = engine::RectTransform::create("Back", mapRect->transform());
    // Both anchors lie in the same corner, so the button keeps a fixed size and a fixed distance
    // from that corner whatever the screen's shape.
    back->set_anchors({0, 0}, {0, 0});
    back->set_size({150, 150});
    back->set_anchored_position({120, 140});
    engine::Handle<SpaceMap> self(map);
    Tappable(*back, PlainWidgets::Picture(*back, "ui/icons/back", true), [self] {
      // The planet's id is read at the tap, so the button follows the player from planet to
      // planet. Without planet data the tap does nothing.
      if (self && PlayerData::DataPlanets) self->SelectPlanet(PlayerData::DataPlanets->GetIdCurrentPlanet());
    });

    // The diamond sinks' trading ship over the map, and their roulette button, which floats like a ship in its berth.
    SpaceSinksPanel* sinks = SpaceSinksPanel::Build(*mapRect, *content, layout.RoulettePosition.ToVector());
    // The panel makes its own widgets; the map copies the handles it needs to reach the roulette
    // button and its two images directly.
    map->spaceStoreButton = sinks->rouletteButton;
    map->rouletteArrowImage = sinks->rouletteArrow;
    map->rouletteEngineImage = sinks->rouletteEngine;
    map->rouletteArrowSprites = {ArtList::GetSprite("ui/icons/back"), ArtList::GetSprite("effects/sparkle")};
    map->sinksPanel = sinks->game_object()->handle();

    auto* stars = engine::RectTransform::create("Particles", mapRect->transform());
    stars->stretch();
    zoom->particles = engine::Handle<SpaceParticles>(stars->game_object()->add_component<SpaceParticles>());

    // A child of the root, beside Map: it is not touched by the map's fade and stays usable while
    // Map is switched off.
    auto* block = engine::RectTransform::create("Blocker", &root.transform());
    block->stretch();
    auto* blocker = block->game_object()->add_component<engine::ui::Image>();
    blocker->color = {0, 0, 0, 0};
    // Starts disabled, since an enabled image stretched over the root would catch the taps meant
    // for what lies under it.
    blocker->set_enabled(false);
    map->blocker = engine::Handle<engine::ui::Image>(blocker);
    // ZoomAnimation enables the blocker at the start of either zoom and leaves it on. Releasing it
    // falls to whoever uses the map's handle to the same image.
    zoom->blocker = map->blocker;

    // Done last, once the tree is complete. The root and its components stay active, so the map
    // can be opened through them while nothing under Map shows.
    mapRect->game_object()->set_active(false);
  });
}
