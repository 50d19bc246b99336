/*
 * Puts a row of event planets on the space map, one for each available world, and a nebula for
 * those worlds whose reward planet has a place in the layout. Build spaces and scales the row,
 * AddPlanet assembles a planet with its state parts, board button, crown and moons, and AddNebula
 * links a nebula to its planet and the map. The state parts, crown and moons start inactive, and
 * GameEventPlanet receives handles to them. Planets and nebulas are also registered with one
 * BugHideEventPlanetAnalytic, which checks them whenever the map's open event fires.
 */
#include "events/planets/EventPlanetsOnMap.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "events/framework/GameEventSystem.h"
#include "events/planets/BugHideEventPlanetAnalytic.h"
#include "events/planets/CurrentSeasonText.h"
#include "events/planets/GameEventPlanet.h"
#include "events/planets/GameEventPlanetCrown.h"
#include "events/planets/GameEventPlanetMoon.h"
#include "events/planets/GameEventTimer.h"
#include "events/planets/Nebula.h"
#include "events/planets/SeasonSoonText.h"
#include "events/world/completion/ConversionButtonManager.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/localization/LocalizeText.h"
#include "kit/sound/TapSound.h"
#include "planets/SpaceMap.h"
#include "planets/SpaceMapLayout.h"

namespace {

using engine::Vector2;

const engine::Color kSeasonColour{1, 0.9f, 0.45f, 1};

// A sliced backing that takes no taps, so it does not block what lies behind it.
engine::RectTransform* Panel(const char* name, engine::Transform* parent, Vector2 position, Vector2 size) {
  auto* rect = PlainWidgets::Part(name, parent, position, size);
  auto* back = rect->game_object()->add_component<engine::ui::Image>();
  back->sprite = ArtList::GetSprite("ui/hud/counter");
  back->type = engine::ui::Image::Type::Sliced;
  back->raycast_target = false;
  return rect;
}

// Used by both the running and the finished state, each with its own copy. The line is left
// without a number here; CurrentSeasonText writes it when enabled, from the world and text set
// below.
engine::Text* SeasonLine(engine::Transform* state, TypeGameEvent type) {
  auto* rect = PlainWidgets::Part("Season", state, {0, EventPlanetsOnMap::PlanetSize / 2 + 25}, {260, 60});
  engine::Text* text = PlainWidgets::Label(*rect, 46, kSeasonColour);
  auto* season = rect->game_object()->add_component<CurrentSeasonText>();
  season->gameEvent = type;
  season->seasonText = engine::Handle<engine::Text>(text);
  return text;
}

// Under the finished season's reward: the number of the season to come.
engine::Text* SeasonSoonLine(engine::Transform* state, TypeGameEvent type) {
  // Sits just under the reward panel: that one is centred 30 below the planet's edge and reaches
  // 65 below it, and this line starts at 75, which leaves a gap of 10.
  auto* rect = PlainWidgets::Part("SeasonSoon", state, {0, -EventPlanetsOnMap::PlanetSize / 2 - 100}, {300, 50});
  engine::Text* text = PlainWidgets::Label(*rect, 36, engine::Color::white());
  auto* soon = rect->game_object()->add_component<SeasonSoonText>();
  soon->gameEvent = type;
  soon->seasonSoonText = engine::Handle<engine::Text>(text);
  return text;
}

// The text is not set here but comes from LocalizeText by its key.
engine::Text* TranslatedLine(engine::RectTransform& rect, const char* key, float fontSize, engine::Color colour) {
  engine::Text* text = PlainWidgets::Label(rect, fontSize, colour);
  auto* localize = rect.game_object()->add_component<LocalizeText>();
  localize->SetId(key);
  return text;
}

// The crown for the world's best place, on the planet's upper left beside its season line (the corner's calendar
// and board buttons are above the planets); hidden until the planet knows it.
void AddCrown(GameEventPlanet& planet, engine::RectTransform& rect) {
  const Vector2 crownSize{110, 82};
  auto* crownRect = PlainWidgets::Part("Crown", rect.transform(), {0, 0}, crownSize);
  // Its place is its anchor: the crown shows itself at anchored (0, 0).
  const Vector2 area = rect.size();
  // Turns an offset from the centre into a fraction of the planet's area. For a planet of size 160
  // the area is 200 by 320, so x is 0.5 - 80 / 200 = 0.1 and y is 0.5 + 40 / 320 = 0.625.
  const Vector2 at{0.5f + (-EventPlanetsOnMap::PlanetSize / 2) / area.x,
                   0.5f + (EventPlanetsOnMap::PlanetSize / 2 - 40) / area.y};
  // Equal minimum and maximum anchors make a point, so the crown keeps its own size.
  crownRect->set_anchors(at, at);
  auto* crown = crownRect->game_object()->add_component<GameEventPlanetCrown>();
  auto* glow = PlainWidgets::Part("Glow", crownRect->transform(), {0, 0}, {170, 170});
  PlainWidgets::Picture(*glow, "effects/glow", false)->color = engine::Color{1, 0.9f, 0.5f, 0.6f};
  crown->crownGlow = engine::Handle<engine::RectTransform>(glow);
  crown->crownImage = engine::Handle<engine::ui::Image>(PlainWidgets::Picture(
      *PlainWidgets::Part("Image", crownRect->transform(), {0, 0}, crownSize), "planets/crown-0", false));
  // Pushed in order, so an index in the list equals the number in the art name; the moon sprites
  // below follow the same rule.
  for (int place = 0; place < 3; ++place)
    crown->crownSprites.push_back(ArtList::GetSprite(("planets/crown-" + std::to_string(place)).c_str()));
  // The shine sweeps from the right to the left of the crown, clipped to it.
  auto* shine = PlainWidgets::Part("Shine", crownRect->transform(), {0, 0}, crownSize);
  shine->game_object()->add_component<engine::RectMask>();
  // Starts out of sight: its left edge is at 235, while the mask reaches only 55 from the centre.
  auto* highlight = PlainWidgets::Part("Highlight", shine->transform(), {250, 0}, {30, 90});
  PlainWidgets::Picture(*highlight, "planets/crown-shine", false)->color.a = 0.6f;
  crown->crownHightlight = engine::Handle<engine::RectTransform>(highlight);
  crownRect->game_object()->set_active(false);
  planet.crown = engine::Handle<GameEventPlanetCrown>(crown);
}

// The moons of the world's seasons placed 1 to 10, circling the planet; made from a hidden template moon.
void AddMoons(GameEventPlanet& planet, engine::RectTransform& rect) {
  auto* moonsRect = PlainWidgets::Part("Moons", rect.transform(), {0, 0}, {10, 10});
  auto* moons = moonsRect->game_object()->add_component<GameEventPlanetMoon>();
  moons->orbitVector = {EventPlanetsOnMap::PlanetSize * 0.45f, EventPlanetsOnMap::PlanetSize * 0.2f, 0};
  // The template is a child of the planet's rect, beside the moons' holder and not inside it, and
  // is switched off separately below.
  auto* moonTemplate = PlainWidgets::Part("Moon", rect.transform(), {0, 0}, {56, 56});
  moons->moonImage = engine::Handle<engine::ui::Image>(PlainWidgets::Picture(*moonTemplate, "planets/moon-0", false));
  moons->moonTransform = engine::Handle<engine::RectTransform>(moonTemplate);
  for (int place = 0; place < 4; ++place)
    moons->moonSprites.push_back(ArtList::GetSprite(("planets/moon-" + std::to_string(place)).c_str()));
  moonTemplate->game_object()->set_active(false);
  moonsRect->game_object()->set_active(false);
  planet.moon = engine::Handle<GameEventPlanetMoon>(moons);
}

GameEventPlanet* AddPlanet(engine::RectTransform& parent, TypeGameEvent type, Vector2 position) {
  // The area is larger than the picture, by 40 in width and 160 in height. AddCrown divides by
  // this area, so changing these margins must not be done without looking at its anchor, which is
  // worked out from them.
  const float size = EventPlanetsOnMap::PlanetSize;
  auto* rect = PlainWidgets::Part((std::string("EventPlanet") + TypeGameEventName(type)).c_str(), parent.transform(),
                                  position, {size + 40, size + 160});
  auto* planet = rect->game_object()->add_component<GameEventPlanet>();
  planet->gameEvent = type;
  // The planet calls the player while its season runs and the world was never opened.
  rect->game_object()->add_component<ConversionButton>()->typeButton = TypeConversionButton::BallSin;
  rect->game_object()->add_component<ConversionButtonManager>()->type = type;
  PlainWidgets::Picture(*PlainWidgets::Part("Planet", rect->transform(), {0, 0}, {size, size}),
                        EventPlanetsOnMap::PlanetArt(static_cast<int>(type)), true);

  // Each state is a part of its own over the planet, so switching one object shows or hides
  // everything that belongs to that state.
  auto* progress = PlainWidgets::Part("InProgress", rect->transform(), {0, 0}, {size, size});
  SeasonLine(progress->transform(), type);
  auto* timerPanel = Panel("Timer", progress->transform(), {0, -size / 2 - 30}, {300, 70});
  auto* timer = timerPanel->game_object()->add_component<GameEventTimer>();
  timer->gameEvent = type;
  timer->timerText = engine::Handle<engine::Text>(PlainWidgets::Label(
      *PlainWidgets::Part("Text", timerPanel->transform(), {0, 0}, {280, 70}), 42, engine::Color::white()));

  auto* finished = PlainWidgets::Part("Finished", rect->transform(), {0, 0}, {size, size});
  SeasonLine(finished->transform(), type);
  // As wide as the planets' spacing allows: the words need more room than the timer's numbers.
  auto* rewardPanel = Panel("Reward", finished->transform(), {0, -size / 2 - 30}, {320, 70});
  TranslatedLine(*PlainWidgets::Part("Text", rewardPanel->transform(), {0, 0}, {310, 70}),
                 "RaptorsEvent.Planet.GetReward", 34, kSeasonColour);
  SeasonSoonLine(finished->transform(), type);

  auto* noData = PlainWidgets::Part("NoData", rect->transform(), {0, 0}, {size, size});
  PlainWidgets::Label(*PlainWidgets::Part("Text", noData->transform(), {0, 0}, {size, size}), 120,
                      engine::Color::white())
      ->set_text("?");

  auto* loading = Panel("Loading", rect->transform(), {0, 0}, {size, 90});
  TranslatedLine(*PlainWidgets::Part("Text", loading->transform(), {0, 0}, {size - 20, 90}), "loading", 44,
                 engine::Color::white());

  // All four are off until the planet picks one through the handles stored below.
  for (engine::RectTransform* stateRect : {progress, finished, noData, loading})
    stateRect->game_object()->set_active(false);
  planet->progressState = progress->game_object()->handle();
  planet->finishedState = finished->game_object()->handle();
  planet->noInitializedState = noData->game_object()->handle();
  planet->loadingState = loading->game_object()->handle();

  // The world's season board.
  auto* board = PlainWidgets::Part("Leaderboard", rect->transform(), {size / 2 + 10, -10}, {100, 100});
  auto* boardImage = PlainWidgets::Picture(*board, "ui/icons/leaderboards", true);
  auto* button = board->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(boardImage);
  // The click keeps a handle and tests it, so it does nothing once the planet is gone.
  engine::Handle<GameEventPlanet> self(planet);
  button->on_click.add([self] {
    if (self) self->OpenLeaderboard();
  });
  board->game_object()->add_component<TapSound>();
  AddCrown(*planet, *rect);
  AddMoons(*planet, *rect);
  return planet;
}

Nebula* AddNebula(SpaceMap& map, engine::RectTransform& content, TypeGameEvent type, GameEventPlanet* planet) {
  const int planetId = Nebula::RewardPlanetOf(type);
  const SpaceMapLayout& layout = SpaceMapLayout::Current();
  // A world with no reward planet in the layout gets no nebula. With 7 anchors, ids 0 to 6 pass,
  // while -1 and 7 return null, which Build accepts.
  if (planetId < 0 || planetId >= static_cast<int>(layout.Anchors.size())) return nullptr;
  auto* rect = PlainWidgets::Part((std::string("Nebula") + TypeGameEventName(type)).c_str(), content.transform(),
                                  layout.Anchors[planetId].ToVector(), {360, 300});
  // Behind the planets: the reward planet's button, once earned, takes the taps at that place.
  rect->transform()->set_sibling_index(1);
  auto* nebula = rect->game_object()->add_component<Nebula>();
  nebula->gameEventType = type;
  nebula->planetId = planetId;
  nebula->eventPlanet = engine::Handle<GameEventPlanet>(planet);
  nebula->spaceMap = engine::Handle<SpaceMap>(&map);
  // Both entries are the same sprite, so the picture looks the same whichever one is used.
  nebula->stateSprites = {ArtList::GetSprite("planets/nebula"), ArtList::GetSprite("planets/nebula")};
  auto* image = PlainWidgets::Picture(
      *PlainWidgets::Part("Picture", rect->transform(), {0, 0}, {layout.PlanetSize, layout.PlanetSize}),
      "planets/nebula", true);
  nebula->nebulaImage = engine::Handle<engine::ui::Image>(image);
  auto* cloud = PlainWidgets::Part("Cloud", rect->transform(), {0, -20}, {360, 240});
  PlainWidgets::Picture(*cloud, "planets/nebula", false)->color.a = 0.7f;
  // The cloud starts hidden; the nebula gets its handle to switch it.
  cloud->game_object()->set_active(false);
  nebula->cloudImage = cloud->game_object()->handle();

  auto* button = rect->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  engine::Handle<Nebula> self(nebula);
  button->on_click.add([self] {
    if (self) self->ClickNebula();
  });
  rect->game_object()->add_component<TapSound>();
  return nebula;
}

}  // namespace

const char* EventPlanetsOnMap::PlanetArt(int world) {
  static const char* const art[] = {"planets/event-world-0", "planets/event-world-1", "planets/event-world-2",
                                    "planets/event-world-3"};
  // An index outside the table falls back to the first picture: -1 and 4 both give art[0]. A
  // further world therefore needs its own entry here, or it looks like the first.
  return world >= 0 && world < static_cast<int>(std::size(art)) ? art[world] : art[0];
}

// Returns false, with nothing created, when no world is available. Meant for one call per map:
// each call adds another set of planets, another check and another listener.
bool EventPlanetsOnMap::Build(SpaceMap& map, engine::RectTransform& eventPlanets, engine::RectTransform& content) {
  const std::vector<TypeGameEvent> worlds = GameEventSystem::GetAvailableGameEvents();
  if (worlds.empty()) return false;
  auto* check = map.game_object()->add_component<BugHideEventPlanetAnalytic>();
  // Side by side across the corner, in the order of the types.
  const float width = eventPlanets.size().x;
  // The step is the planet's size plus 160, or an equal share of the width if that is less. For a
  // planet of size 240, three worlds in a width of 900 get min(400, 300) = 300.
  const float step = std::min(PlanetSize + 160, width / static_cast<float>(worlds.size()));
  // Smaller when they would touch, at the widest swing of their wobble too. The row is scaled, not each planet,
  // whose own scale the wobble sets.
  constexpr float kWobblePeak = 1.1f;
  // Continuing that example, 300 / (300 * 1.1) gives a scale of about 0.91. With a step of 400 the
  // quotient is above 1, and the limit keeps the planets at full size.
  const float scale = std::min(1.f, step / ((PlanetSize + 60) * kWobblePeak));
  eventPlanets.transform()->set_local_scale({scale, scale, 1});
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    // Centres the row around 0. Positions are divided by the scale because the parent multiplies
    // them by it again: in the example the first planet is at -300 / 0.91, about -330 locally, and
    // lands at -300. The height of -50 is kept the same way.
    const float x = (static_cast<float>(i) - static_cast<float>(worlds.size() - 1) / 2) * step / scale;
    GameEventPlanet* planet = AddPlanet(eventPlanets, worlds[i], {x, -50 / scale});
    check->gameEventPlanets.emplace_back(planet);
    // The planet is registered above even when its world has no nebula; the check then has no
    // nebula to start from for that world.
    if (Nebula* nebula = AddNebula(map, content, worlds[i], planet)) check->nebulas.emplace_back(nebula);
  }
  engine::Handle<BugHideEventPlanetAnalytic> checkHandle(check);
  // The component is the listener's key, and the handle keeps the call from reaching it after it
  // is destroyed.
  map.OnOpenEvent().add(check, [checkHandle] {
    if (checkHandle) checkHandle->CheckGameEventPlanet();
  });
  return true;
}
