/*
 * Marks the place of an event world's reward planet until the player owns that planet. Refresh
 * reads the actual season and picks one of three looks: the planet's own picture when it can be
 * obtained, another sprite while the event merely runs, and an idle one otherwise. It runs on
 * enabling and whenever a planet is created, and ClickNebula uses the season it stored to choose
 * which popup to open.
 */
#include "events/planets/Nebula.h"

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/info/EventPlanetAnouncementPopup.h"
#include "events/world/info/EventRewardPlanetLockedPopup.h"
#include "kit/art/ArtList.h"
#include "planets/PlanetButton.h"
#include "planets/SpaceMap.h"

// Takes the lowest id that matches, or -1 when the world has no reward planet.
int Nebula::RewardPlanetOf(TypeGameEvent type) {
  const PlanetsDB& planets = PlanetsDB::Current();
  for (int id = 0; id < planets.GetNumberOfPlanets(); ++id) {
    const PlanetData& planet = planets.GetPlanetByID(id);
    if (planet.IsEventRewardPlanet && PlanetButton::EventWorldOfRace(planet.Race) == static_cast<int>(type)) return id;
  }
  return -1;
}

bool Nebula::CanGetRewardPlanet() const {
  // Past this line planetId is the id of an existing planet, which Refresh relies on when it looks
  // up the planet's picture.
  if (planetId < 0 || RewardPlanetOf(gameEventType) != planetId) return false;
  auto* data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(gameEventType);
  return data && data->CanGetRewardPlanet();
}

void Nebula::Refresh() {
  const ISeasonManager* manager = GameEventSystem::GetSeasonManager(gameEventType);
  const SeasonInfo* actual = manager ? manager->GetActualSeason() : nullptr;
  actualSeason = actual ? std::optional<SeasonInfo>(*actual) : std::nullopt;
  // Tested before the season, because an owned planet hides the nebula even while the event runs.
  if (PlayerData::DataPlanets && PlayerData::DataPlanets->IsPlanetCreated(planetId)) {
    state = false;
    game_object()->set_active(false);
    return;
  }
  // An index past the list gives an empty sprite, so stateSprites may be shorter than the looks
  // need.
  auto sprite = [this](std::size_t i) { return i < stateSprites.size() ? stateSprites[i] : std::nullopt; };
  if (GameEventSystem::IsGameEventInProgress(gameEventType) && actualSeason) {
    if (CanGetRewardPlanet()) {
      if (nebulaImage)
        nebulaImage->sprite = ArtList::GetSprite(PlanetsDB::Current().GetPlanetByID(planetId).PlanetSprite);
      if (cloudImage) cloudImage->set_active(true);
    } else {
      if (nebulaImage) {
        nebulaImage->sprite = sprite(1);
        nebulaImage->color.a = 1;
      }
      if (cloudImage) cloudImage->set_active(false);
    }
    state = true;
    return;
  }
  if (nebulaImage) {
    nebulaImage->sprite = sprite(0);
    nebulaImage->color.a = IdleAlpha;
  }
  state = false;
}

void Nebula::on_enable() {
  // The map may give the player the reward planet while it shows: the nebula then gives way at once.
  if (PlayerData::DataPlanets) {
    // Removed first, so that enabling again leaves a single subscription.
    PlayerData::DataPlanets->OnPlanetCreated.remove_all_of(this);
    PlayerData::DataPlanets->OnPlanetCreated.add(this, [this] { Refresh(); });
  }
  Refresh();
}

void Nebula::on_disable() {
  if (PlayerData::DataPlanets) PlayerData::DataPlanets->OnPlanetCreated.remove_all_of(this);
}

void Nebula::ClickNebula() {
  if (!GameEventSystem::IsGameEventInProgress(gameEventType) || !actualSeason) {
    EventRewardPlanetLockedPopup::Open(gameEventType);
    return;
  }
  BasePopup* announcement = nullptr;
  if (CanGetRewardPlanet()) {
    announcement = EventPlanetAnouncementWithTimerPopup::Open(gameEventType);
  } else {
    announcement = EventPlanetAnouncementPopup::Open(gameEventType);
  }
  if (!announcement) return;
  // Its confirmation shows where the world is entered.
  subscribe(announcement->YesEvent, [this] { ScrollMapToEventPlanet(); });
}

void Nebula::ScrollMapToEventPlanet() {
  if (!spaceMap || !eventPlanet) return;
  // The map is scrolled by x and y alone; the planet's depth is dropped.
  const engine::Vector3 p = eventPlanet->transform()->position();
  spaceMap->ScrollToPosition({p.x, p.y}, ScrollTime);
}
