/*
 * Builds the planet button template and keeps one button in step with the player's records.
 * SetPlanetData has to come before Refresh, which does nothing without data and otherwise derives
 * picture, price, level, name, pin and titan from the planet's record. For an event reward planet
 * Refresh may itself create that record, and the creation event can bring control back into
 * Refresh. Taps on the picture arrive through a tap handler, those on the name and price through
 * on_pointer_up, and both end in ClickPlanet. The titan's endless tweens run until Hide, which
 * restarting and destruction also call.
 */
#include "planets/PlanetButton.h"

#include <memory>
#include <string>

#include "board/CatsLifeZone.h"
#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "core/data/CreatureItem.h"
#include "core/data/MyVector3.h"
#include "economy/Balance.h"
#include "engine/core/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "kit/GameHelper.h"
#include "kit/IMainScreen.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "planets/FirstSeenNewPlanetPopup.h"
#include "planets/PlanetButtonTapHandler.h"
#include "planets/SpaceMapLayout.h"
#include "planets/SpaceMapParts.h"
#include "planets/SpaceMapServices.h"

using engine::Vector2;
using SpaceMapParts::SetUniformScale;

void PlanetButton::RegisterTemplate() {
  // CreatePlanet buttons are made one by one and each asks for the template first, so registering
  // again has to be harmless.
  if (engine::Templates::has(TemplatePath)) return;
  engine::Templates::register_template(TemplatePath, [](engine::GameObject& root) {
    const float size = SpaceMapLayout::Current().PlanetSize;
    auto* rect = root.add_component<engine::RectTransform>();
    rect->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The extra 140 leaves room round the picture, which sits 40 above the middle: a planet size
    // of 300 gives a root of 300 by 440.
    rect->set_size({size, size + 140});
    auto* button = root.add_component<PlanetButton>();
    button->rectTransform = engine::Handle<engine::RectTransform>(rect);
    button->titanOrbitTime = SpaceMapLayout::Current().TitanOrbitTime;
    button->lockPlanetSprite = ArtList::GetSprite("planets/locked");
    button->levelBadgeSprites = {ArtList::GetSprite("ui/bars/level-badge"), ArtList::GetSprite("ui/badges/star")};
    // Every race that can open its last creature has its titan.
    for (TypeRace race : {TypeRace::Simple, TypeRace::Hybrids, TypeRace::Robots, TypeRace::Chaos, TypeRace::Biomass,
                          TypeRace::Templars, TypeRace::Bugs, TypeRace::Merfolk, TypeRace::Dragons, TypeRace::Avians})
      button->titanSprites.push_back({race, ArtList::GetSprite("planets/titan")});

    // Behind the planet first; the orbit moves it in front and back.
    auto* orbiter = PlainWidgets::Part("TitanOrbiter", rect->transform(), {0, 0}, {96, 96});
    button->titanImage = engine::Handle<engine::ui::Image>(PlainWidgets::Picture(
        *PlainWidgets::Part("Titan", orbiter->transform(), {0, 0}, {96, 96}), "planets/titan", false));
    orbiter->game_object()->set_active(false);
    button->titanOrbiter = engine::Handle<engine::RectTransform>(orbiter);

    auto* planet = PlainWidgets::Part("Planet", rect->transform(), {0, 40}, {size, size});
    button->planetImage = engine::Handle<engine::ui::Image>(PlainWidgets::Picture(*planet, nullptr, true));

    // This place holds only until the first Refresh, which moves the price to suit the planet's
    // own scale.
    auto* price = PlainWidgets::Part("Price", rect->transform(), {0, -size / 2 - 90}, {size + 200, 56});
    button->priceText = engine::Handle<engine::Text>(PlainWidgets::Label(*price, 42, engine::Color{1, 0.86f, 0.3f, 1}));
    button->priceText->raycast_target = true;

    // Sits at the picture's upper left: for a size of 300 its centre is at (-130, 160) from the
    // middle of the root.
    auto* badge = PlainWidgets::Part("LevelBadge", rect->transform(), {-size / 2 + 20, size / 2 + 10}, {96, 96});
    button->levelBadge = engine::Handle<engine::ui::Image>(PlainWidgets::Picture(*badge, "ui/bars/level-badge", false));
    auto* level = PlainWidgets::Part("Level", badge->transform(), {0, 0}, {96, 96});
    button->levelText = engine::Handle<engine::Text>(PlainWidgets::Label(*level, 44, engine::Color::white()));

    // A child of the picture, so it follows the planet's scale; Refresh gives it the inverse scale
    // to keep its own size.
    auto* pin = PlainWidgets::Part("Pin", planet->transform(), {0, size / 2 + 50}, {90, 110});
    PlainWidgets::Picture(*pin, "board/pin", false);
    pin->game_object()->set_active(false);
    button->pinObject = pin->game_object()->handle();

    // The name, under the picture, is drawn after the titan's orbit so the titan passes behind its letters, and
    // it keeps its size on the scaled picture. A release on it, as on the price, is a tap on the button.
    auto* nameRect = PlainWidgets::Part("Name", rect->transform(), {0, 40 - size / 2 - 10}, {size + 200, 60});
    button->planetText = engine::Handle<engine::Text>(PlainWidgets::Label(*nameRect, 46, engine::Color::white()));
    button->planetText->outline = {0.08f, 0.05f, 0.2f, 0.9f};
    button->planetText->raycast_target = true;
  });
}

int PlanetButton::EventWorldOfRace(TypeRace race) {
  switch (race) {
    case TypeRace::Avians:
      return 3;  // Avian
    case TypeRace::Dragons:
      return 0;  // WorldOfRaptors
    case TypeRace::Merfolk:
      return 2;  // Ocean
    // Bugs lands here together with the races that have no case of their own, so a new event world
    // needs a case above.
    default:
      return 1;  // BugsWorld
  }
}

// Keeps the address of the data, not a copy, so the data must outlive the button.
void PlanetButton::SetPlanetData(const PlanetData& data) {
  planetData = &data;
  // The titan's image is found by its place, so it must stay the orbiter's first child in the
  // template.
  if (titanOrbiter && titanOrbiter->transform()->child_count() > 0)
    titanImage = engine::Handle<engine::ui::Image>(
        titanOrbiter->transform()->child(0)->game_object()->get_component<engine::ui::Image>());
  if (planetImage) {
    auto* tap = planetImage->game_object()->get_component<PlanetButtonTapHandler>();
    // An existing handler is reused: setting the data again replaces its action instead of adding
    // a second one that would count a tap twice.
    if (!tap) tap = planetImage->game_object()->add_component<PlanetButtonTapHandler>();
    engine::Handle<PlanetButton> self(this);
    tap->SetActionOnPointerClick([self] {
      if (self) self->ClickPlanet();
    });
  }
}

void PlanetButton::SetPosition(Vector2 position) {
  if (rectTransform) rectTransform->set_anchored_position(position);
}

// Returns whether the reward planet may show. The caller has already made sure that there is no
// record yet; an earned planet gets its record, its race's creature 0 in the collection and one
// such creature at the centre of the zone.
bool PlanetButton::CheckEventData() {
  const int id = planetData->Id;
  const TypeRace race = planetData->Race;
  if (!SpaceMapServices::IsRewardPlanetEarned(EventWorldOfRace(race))) return false;
  PlayerPlanetsDataWrapper* planets = PlayerData::DataPlanets.get();
  // The planet's creation refreshes every button again, this one too: after it the record exists.
  planets->CreatePlanet(id);
  if (PlayerData::DataProgress)
    PlayerData::DataProgress->CreatureCollection().TryAddCreatureToCollection(0, race, false);
  if (PlanetItemWrapper* planet = planets->GetPlanet(id)) {
    const Vector2 centre = CatsLifeZone::GetCenterOfZone();
    planet->PlanetResourceData->AddNewCreature(
        std::make_shared<CreatureItem>(0, 0, std::make_shared<MyVector3>(centre.x, centre.y, 0.f), false));
  }
  return true;
}

// Safe to repeat: a reward planet gets its record at most once, because the nested pass raised by
// the creation finds it already there.
void PlanetButton::Refresh() {
  if (!planetData) return;
  const int id = planetData->Id;
  PlayerPlanetsDataWrapper* planets = PlayerData::DataPlanets.get();
  if (!planets) return;
  if (planetData->IsEventRewardPlanet) {
    if (planets->IsPlanetCreated(id))
      game_object()->set_active(true);
    else
      game_object()->set_active(CheckEventData());
  }
  // Looked up after the reward check above, which may just have created the record.
  PlanetItemWrapper* planet = planets->GetPlanet(id);
  // Planet 0 counts as bought even without a record, so planet can still be null below.
  isBought = id == 0 || planet != nullptr;

  if (planetImage) {
    planetImage->sprite = isBought ? ArtList::GetSprite(planetData->PlanetSprite) : lockPlanetSprite;
    SetUniformScale(*planetImage->transform(), planetData->Scale);
  }
  if (priceText) {
    priceText->set_text(GameHelper::FormatPrice(Balance::GetPlanetPrice(id), false));
    priceText->game_object()->set_active(!isBought);
    // Under the name, which moves out with the picture's scale.
    if (planetImage && priceText->rect_transform()) {
      // Half the scaled height plus a gap: a picture 300 high at scale 1.5 puts the price 225 + 70
      // = 295 below the picture's centre, and the name 235 below it.
      const float below = planetImage->rect_transform()->size().y * 0.5f * planetData->Scale + 70;
      priceText->rect_transform()->set_anchored_position(planetImage->rect_transform()->anchored_position() -
                                                         Vector2{0, below});
    }
  }
  const bool showLevel = isBought && !planetData->IsEventRewardPlanet && planet;
  if (levelBadge) levelBadge->game_object()->set_active(showLevel);
  if (showLevel) {
    if (levelText) levelText->set_text(std::to_string(planet->PlanetLevelData->GetLevel()));
    // Look 1 marks a level reward not yet taken; the size check below keeps the old sprite if the
    // list is shorter.
    const std::size_t look = planet->PlanetLevelData->IsRewardGotten() ? 0 : 1;
    if (levelBadge && look < levelBadgeSprites.size()) levelBadge->sprite = levelBadgeSprites[look];
  }
  // Cancels the picture's scale for its child, the pin: scale 2 gives 0.5. A scale of 0 would
  // divide by zero and falls back to 1.
  const float inverse = planetData->Scale != 0 ? 1 / planetData->Scale : 1;
  if (planetText) {
    planetText->set_text(isBought ? name : "???");
    // Just under the scaled picture.
    if (planetImage && planetText->rect_transform()) {
      const float below = planetImage->rect_transform()->size().y * 0.5f * planetData->Scale + 10;
      planetText->rect_transform()->set_anchored_position(planetImage->rect_transform()->anchored_position() -
                                                          Vector2{0, below});
    }
  }
  if (pinObject) {
    pinObject->set_active(planets->GetIdCurrentPlanet() == id);
    SetUniformScale(pinObject->transform(), inverse);
  }
  // The race and the creature count live in the record, so without one the titan stays as it is.
  if (!planet || !titanOrbiter) return;
  const TypeRace race = planet->PlanetProgressData->ActualRace();
  // The count less one is the index of the newest opened creature: with 30 opened, creature 29 is
  // tested.
  if (isBought && CreaturesDB::IsLastCreature(planet->PlanetProgressData->GetNumberOpenedCreatures() - 1, race)) {
    for (const TitanSprite& titan : titanSprites) {
      if (titan.Race != race) continue;
      if (titanImage) titanImage->sprite = titan.Sprite;
      break;
    }
    titanOrbiter->game_object()->set_active(true);
    StartTitanAnimation();
  } else {
    titanOrbiter->game_object()->set_active(false);
  }
}

// Swings the orbiter between -r and r on both axes. The radius grows with the scale: 140 at scale
// 1, 230 at scale 2.
void PlanetButton::StartTitanAnimation() {
  // Refresh comes here repeatedly; without this stop the old tweens would pull against the new
  // ones.
  Hide();
  engine::Transform& orbiter = *titanOrbiter->transform();
  const float r = TitanOrbitRadius(planetData->Scale);
  titanOrbiter->set_anchored_position({-r, -r});
  orbiterOver = false;
  // With equal times and easing the two moves alone would trace a diagonal line; the delay on the
  // height opens it into a loop.
  auto x = engine::tweens::move_local_x(orbiter, r, titanOrbitTime)
               .with_ease(engine::Ease::InOutSine)
               .with_loops(-1, engine::LoopType::Yoyo);
  engine::Handle<PlanetButton> self(this);
  // Each half orbit of the height takes the titan behind the planet, then in front of it.
  auto y = engine::tweens::move_local_y(orbiter, r, titanOrbitTime)
               .with_ease(engine::Ease::InOutSine)
               .with_delay(0.6f)
               .with_loops(-1, engine::LoopType::Yoyo)
               .on_step_complete([self] {
                 if (!self || !self->titanOrbiter) return;
                 // Index 0 draws the titan before the picture, so behind it; index 1 draws it
                 // after the picture but still under the name. The first finished step sends it
                 // behind, the next brings it forward.
                 self->titanOrbiter->transform()->set_sibling_index(self->orbiterOver ? 1 : 0);
                 self->orbiterOver = !self->orbiterOver;
               });
  const std::uint64_t target = orbiter.instance_id();
  stopAnimation = [target] { engine::TweenManager::instance().kill_target(target); };
}

void PlanetButton::Hide() {
  if (auto stop = std::move(stopAnimation)) {
    // A moved-from std::function has no guaranteed content, and IsTitanCircling reads this member,
    // so it is emptied explicitly.
    stopAnimation = nullptr;
    stop();
  }
}

// Without listeners a tap does nothing at all, the introduction included.
void PlanetButton::ClickPlanet() {
  if (OnPlanetClicked.empty()) return;
  OnPlanetClicked.invoke(GetIdPlanet());
  if (!planetData || !planetData->IsEventRewardPlanet || !PlayerData::DataPlanets) return;
  PlanetItemWrapper* planet = PlayerData::DataPlanets->GetPlanet(planetData->Id);
  IMainScreen* gui = IMainScreen::Instance();
  // A reward planet without a record, or one whose record says it has been seen, gets no
  // introduction.
  if (!planet || planet->PlanetProgressData->FirstSeenPlanet() || !gui) return;
  // Introduced once the map has closed on it, that is after the travel.
  const int id = planetData->Id;
  gui->OnCloseSpaceScreenEvent.add(this, [this, id] {
    if (IMainScreen* closed = IMainScreen::Instance()) closed->OnCloseSpaceScreenEvent.remove_all_of(this);
    FirstSeenNewPlanetPopup::Introduce(id);
  });
}

void PlanetButton::on_pointer_up(engine::PointerEventData& data) {
  // The same movement limit as on the picture, so a map drag let go over the name or price opens
  // nothing.
  if (PlanetButtonTapHandler::IsTap(data)) ClickPlanet();
}

void PlanetButton::on_destroy() {
  Hide();
  // The waiting introduction holds a bare pointer to this button and must not outlive it.
  if (IMainScreen* gui = IMainScreen::Instance()) gui->OnCloseSpaceScreenEvent.remove_all_of(this);
  OnPlanetClicked.clear();
}
