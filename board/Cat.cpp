/*
 * Runs one creature on the board from the moment a pooled object takes a saved creature until it
 * leaves. BecomeNewCreature sets up picture, scale and money generator, then either starts a
 * behaviour and tap handling or, for a creature of another region, leaves it inert or flies it to
 * its region's button. Taps and drops go to WantToFindPair, which ends in a merge or a combo tap,
 * and to OnClickHandler, whose coin comes back through the behaviour's CatGivesCoinEvent into
 * GenerateCoin. The combo counters and the number of running merges are static, shared by the
 * creatures.
 */
#include "board/Cat.h"

#include <cmath>

#include "board/BoardCover.h"
#include "board/BoardEvents.h"
#include "board/CatAI.h"
#include "board/CatMoneyGeneratorLogic.h"
#include "board/CatServices.h"
#include "board/CatsRenderingLogic.h"
#include "board/Constants.h"
#include "board/ConversionButton.h"
#include "board/CreaturesDB.h"
#include "board/MutagenController.h"
#include "board/RotationAnimation.h"
#include "board/TapDragLogic.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/data/CreatureItem.h"
#include "core/planets/PlanetsDB.h"
#include "core/planets/RegionItems.h"
#include "core/wrappers/QuestProgress.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "kit/popups/PopupSystem.h"

namespace {
// Creature 12 is the last of the four event races; it stands out at the size of the main races' last creature.
constexpr int kLastCreatureOfEventRaces = 12;
// Compared with >=, so the event races must come after this one in TypeRace.
constexpr TypeRace kFirstEventRace = TypeRace::Bugs;
// Creatures whose merge waits for the race's way of evolution.
constexpr int kFirstWayCreature = 11;
// Creatures 11 and 17 are held back in WantToFindPair until the first or the second choice has
// been made.
constexpr int kSecondWayCreature = 17;
constexpr float kUpgradeMarkerScale = 0.4f;
constexpr float kUpgradeBlinkAlpha = 0.3f;
constexpr float kUpgradeBlinkSeconds = 0.3f;
// Sixteen passes of 0.3 s make 4.8 s of blinking; the even count lets the yoyo end at the alpha it
// began with.
constexpr int kUpgradeBlinks = 16;

// Walks the database from its end and takes the scale of the first entry that is not null; 1 when
// there is no database or no usable entry.
float EventLastCreatureScale() {
  CreaturesDB* db = CreaturesDB::Current();
  if (db)
    for (auto it = db->Creatures.rbegin(); it != db->Creatures.rend(); ++it)
      if (*it) return (*it)->ScaleFactor;
  return 1;
}
}  // namespace

// Defaulted here and not in the header: the unique_ptr members point to CatAI and
// CatMoneyGeneratorLogic, which are only forward-declared there, and destroying them needs the
// full types.
Cat::Cat() = default;
Cat::~Cat() = default;

// Prepares the scene parts and keeps the saved position in step with the object. An idle pooled
// object has no saved creature, so both position handlers check for one first.
void Cat::Init() {
  if (CatsRenderingLogic* rendering = catsRenderingLogic.get()) {
    rendering->Init();
    subscribe(rendering->ChangedPositionEvent, [this] {
      if (!savesCreatureItem) return;
      savesCreatureItem->Position = std::make_shared<MyVector3>(transform()->local_position());
    });
  }
  // A collider set by the template is kept; otherwise the one on the same game object is used.
  if (!collider)
    collider = engine::Handle<engine::CircleCollider2D>(game_object()->get_component<engine::CircleCollider2D>());
  if (TapDragLogic* drag = tapDragLogic.get()) {
    drag->Init();
    subscribe(drag->ClickEvent, [this] { BoardCover::Play2D(catClickSound); });
    // Where the player puts a creature down is where it stays, across a save.
    subscribe(drag->EndDragEvent, [this] {
      if (!savesCreatureItem) return;
      savesCreatureItem->Position = std::make_shared<MyVector3>(transform()->local_position());
    });
  }
}

std::shared_ptr<CreatureDBItem> Cat::GetCreatureInfo() {
  // A database read anew empties the records it handed out before: ask again by id.
  if (savesCreatureItem && (!actualCatInfo || actualCatInfo->Races.empty())) {
    // When the id is not found the old record stays, so callers can still receive one whose Races
    // list is empty, as SwitchSkin allows for.
    if (auto fresh = CreaturesDB::FindCreatureInfo(savesCreatureItem->Id)) actualCatInfo = fresh;
  }
  return actualCatInfo;
}

void Cat::StopMoves() {
  if (mergingSequence.is_active()) mergingSequence.kill();
  if (teleportiSequence.is_active()) teleportiSequence.kill();
}

// The order matters: the saved creature comes first, since race, scale, skin and region are all
// read through it. A null creature leaves the object as it was.
void Cat::BecomeNewCreature(std::shared_ptr<CreatureItem> creatureItem, bool withPlaySound, bool spawnDiamond) {
  if (!creatureItem) return;
  // An object back from the pool may still hold the flight of the creature it showed before.
  if (teleportiSequence.is_active()) teleportiSequence.kill();
  SetCanUpgradeCreature(false);
  savesCreatureItem = std::move(creatureItem);
  // Both -1 and 0 count as having no id yet. The id tells one creature from another in the tap
  // combo and the tap statistics.
  if (savesCreatureItem->UniqueId == -1 || savesCreatureItem->UniqueId == 0) {
    if (PlayerData::DataResources) savesCreatureItem->UniqueId = PlayerData::DataResources->GetNewUniqueIdOfCat();
  }
  const int id = savesCreatureItem->Id;
  actualCatInfo = CreaturesDB::FindCreatureInfo(id);
  const TypeRace race = CurrentRace();
  isLastCatInUniverse = CreaturesDB::IsLastCreature(id, race);
  // Turns the collider back on, which HideCat or a flight switched off when the object was last
  // used.
  SetCatAsNotMergining();
  const float scale = actualCatInfo ? actualCatInfo->ScaleFactor : 1;
  engine::Transform& node = *transform();
  node.set_local_scale({scale, scale, scale});
  if (savesCreatureItem->Position) node.set_local_position(savesCreatureItem->Position->ToVector3());
  CatsRenderingLogic* rendering = catsRenderingLogic.get();
  if (rendering) {
    rendering->set_enabled(true);
    rendering->ShowCat();
  }
  // Overrides the scale set from the creature's own record above; it has to come before
  // ColliderBounds is asked for the diamond's area.
  if (id == kLastCreatureOfEventRaces && race >= kFirstEventRace) {
    const float big = EventLastCreatureScale();
    node.set_local_scale({big, big, big});
  }
  SwitchSkin();
  // Made for a creature of another region too, so that its diamond can still drop; it is released
  // again below once the region check fails.
  catMoneyGeneratorLogic = std::make_unique<CatMoneyGeneratorLogic>(id);
  if (spawnDiamond) {
    engine::Vector3 minimum, maximum;
    ColliderBounds(minimum, maximum);
    catMoneyGeneratorLogic->GenerateDiamond(minimum, maximum, true);
  }
  if (withPlaySound && CatServices::IsSpaceMapClosed()) BoardCover::Play2D(catAfterMergeSound);
  // Told before ShowLevelTextOfRegion reads the number of opened creatures from the same progress
  // data.
  if (PlanetItemWrapper* planet = CurrentPlanet()) planet->PlanetProgressData->CreatureIsAppeared(id);
  if (rendering) rendering->SetVisibleText(isLastCatInUniverse);
  // Only a creature of the region on screen gets a behaviour and tap handlers. The others fall
  // through to the inert path, and so does every creature while there is no current planet.
  if (IsCatOnItsRegion()) {
    TypeAI kind = TypeAI::Normal;
    if (isLastCatInUniverse) {
      ShowLevelTextOfRegion();
      kind = TypeAI::MegaCat;
    }
    SetNewCatAI(kind);
    TurnOnCatTapDragLogic();
    MutagenController::CreatureIsAppeared(this);
    return;
  }
  if (isLastCatInUniverse) {
    const engine::Vector3 s = node.local_scale();
    node.set_local_scale(s * OtherRegionScale);
    if (rendering) rendering->SetVisibleText(false);
  }
  catMoneyGeneratorLogic.reset();
  // The light was shown in an earlier display of this saved creature, so it flies off at once.
  // Otherwise it waits with its collider off until StartLighting.
  if (savesCreatureItem->IsShowedLight) {
    StartTeleportingCat();
  } else {
    SetCatAsMergining();
  }
}

// Without a race list or a picture the former sprite stays, but light and shadow are still reset.
void Cat::SwitchSkin() {
  CatsRenderingLogic* rendering = catsRenderingLogic.get();
  if (!rendering || !savesCreatureItem) return;
  if (actualCatInfo && !actualCatInfo->Races.empty()) {
    if (auto picture = CreaturesDB::GetSpriteOfCreature(savesCreatureItem->Id, CurrentRace())) {
      // A picture without a width gets the full square of PicturePixels as its rectangle.
      if (picture->rect.width <= 0) picture->rect = {0, 0, CreaturesDB::PicturePixels, CreaturesDB::PicturePixels};
      rendering->SetCatSprite(*picture);
    }
  }
  rendering->SetVisibleLight(false);
  rendering->SetVisibleShadow(!isLastCatInUniverse);
}

void Cat::ShowLevelTextOfRegion() {
  PlanetItemWrapper* planet = CurrentPlanet();
  CatsRenderingLogic* rendering = catsRenderingLogic.get();
  if (!planet || !rendering || !savesCreatureItem) return;
  rendering->SetLevelText(
      std::to_string(planet->PlanetProgressData->GetNumberOpenedCreaturesInRegion(savesCreatureItem->IdRegion)));
}

bool Cat::IsCatOnItsRegion() const {
  PlanetItemWrapper* planet = CurrentPlanet();
  return planet && savesCreatureItem && planet->GetIdCurrentRegion() == savesCreatureItem->IdRegion;
}

// Works once per saved creature: the flag is kept in the saved item, so a later BecomeNewCreature
// goes straight to the flight. A creature of the region on screen is only lit and stays.
void Cat::StartLighting() {
  if (!savesCreatureItem || savesCreatureItem->IsShowedLight) return;
  if (CatsRenderingLogic* rendering = catsRenderingLogic.get()) rendering->SetVisibleLight(true);
  savesCreatureItem->IsShowedLight = true;
  if (IsCatOnItsRegion()) return;
  if (isLastCatInUniverse) {
    transform()->set_local_scale(transform()->local_scale() * OtherRegionScale);
    if (CatsRenderingLogic* rendering = catsRenderingLogic.get()) rendering->SetVisibleText(false);
  }
  StartTeleportingCat();
}

// Fades the creature while it moves and shrinks to half its present scale. The fade takes 0.9 s
// and the flight 1 s, so the picture is gone just before the object is given back.
void Cat::StartTeleportingCat() {
  SetCatAsMergining();
  CatsRenderingLogic* rendering = catsRenderingLogic.get();
  if (rendering) {
    rendering->set_enabled(false);
    rendering->HideCat(TeleportFadeSeconds, nullptr);
    rendering->SetVisibleLight(true);
  }
  engine::Transform& node = *transform();
  const engine::Vector3 scale = node.local_scale() * 0.5f;
  const int region = savesCreatureItem ? savesCreatureItem->IdRegion : 0;
  // Without a known button the target is the creature's own place, so it shrinks and fades where
  // it stands. The z is kept in either case.
  const engine::Vector3 target = CatServices::RegionButtonPosition(region).value_or(node.position());
  if (teleportiSequence.is_active()) teleportiSequence.kill();
  engine::Handle<Cat> self(this);
  teleportiSequence = engine::tweens::sequence()
                          .append(engine::tweens::move(node, {target.x, target.y, node.position().z}, TeleportSeconds)
                                      .with_ease(engine::Ease::Linear))
                          .join(engine::tweens::scale(node, scale, TeleportSeconds).with_ease(engine::Ease::Linear))
                          .on_complete([self] {
                            if (!self) return;
                            // The saved creature stays in its region's list.
                            self->savesCreatureItem.reset();
                            if (self->KillMeAction) self->KillMeAction(self.get());
                          });
}

// The handlers come off before the behaviour is destroyed: those on the drag logic hold a raw
// pointer to it, and that pointer is also the key they are removed by.
void Cat::DisposeCatAI() {
  if (!catAI) return;
  if (TapDragLogic* drag = tapDragLogic.get()) {
    drag->StartDragEvent.remove_all_of(catAI.get());
    drag->DragEvent.remove_all_of(catAI.get());
    drag->EndDragEvent.remove_all_of(catAI.get());
  }
  catAI->CatGivesCoinEvent.remove_all_of(this);
  catAI->Dispose();
  catAI.reset();
}

void Cat::SetNewCatAI(TypeAI typeAI) {
  DisposeCatAI();
  catAI = std::make_unique<CatAI>(transform(), typeAI);
  engine::Handle<Cat> self(this);
  catAI->CatGivesCoinEvent.add(this, [self](bool tap) {
    if (self) self->GenerateCoin(tap);
  });
  // The last creature cannot be dragged, so its behaviour needs no pausing by drag events.
  if (!isLastCatInUniverse) {
    if (TapDragLogic* drag = tapDragLogic.get()) {
      CatAI* ai = catAI.get();
      drag->DragEvent.add(ai, [ai] { ai->Pause(); });
      drag->EndDragEvent.add(ai, [ai] { ai->Resume(); });
      drag->StartDragEvent.add(ai, [ai] { ai->Pause(); });
    }
  }
  // Started last, when the coin handler and the drag handlers are already in place.
  catAI->StartAI();
}

TypeAI Cat::GetTypeAI() const { return catAI ? catAI->GetTypeAI() : TypeAI::None; }

void Cat::TurnOnCatTapDragLogic() {
  TapDragLogic* drag = tapDragLogic.get();
  if (!drag) return;
  // Subscribed once: a creature turned into another in place (the video upgrade) comes here again, and one tap
  // must still give one coin and ask for one partner.
  TurnOffCatTapDragLogic();
  engine::Handle<Cat> self(this);
  if (isLastCatInUniverse) {
    drag->SetDraggable(false);
  } else {
    drag->SetDraggable(true);
    auto find = [self] {
      if (self) self->WantToFindPair();
    };
    drag->ClickEvent.add(&wantToFindPairKey, find);
    // A drop looks for a partner just as a tap does, and a drop that finds none counts as a combo
    // tap through CheckClickMechanics.
    drag->EndDragEvent.add(&wantToFindPairKey, find);
  }
  auto click = [self] {
    if (self) self->OnClickHandler();
  };
  drag->ClickEvent.add(&onClickKey, click);
  drag->EndDragEvent.add(&onClickKey, click);
}

void Cat::TurnOffCatTapDragLogic() {
  TapDragLogic* drag = tapDragLogic.get();
  if (!drag) return;
  drag->SetDraggable(false);
  drag->ClickEvent.remove_all_of(&onClickKey);
  drag->EndDragEvent.remove_all_of(&onClickKey);
  drag->ClickEvent.remove_all_of(&wantToFindPairKey);
  drag->EndDragEvent.remove_all_of(&wantToFindPairKey);
}

// Does nothing while an upgrade is on offer or a merge is running. With a partner found, the merge
// still needs a next creature in the database, room in that creature's region and, for creatures
// 11 and 17, a chosen way of evolution.
void Cat::WantToFindPair() {
  if (isReadyForUpgrade || isMergingCat || !FindPairFunc || !savesCreatureItem) return;
  Cat* partner = FindPairFunc(this);
  if (!partner) {
    CheckClickMechanics();
    return;
  }
  const int id = savesCreatureItem->Id;
  const auto next = CreaturesDB::FindCreatureInfo(id + 1);
  const auto mine = GetCreatureInfo();
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!next || !mine || !planet) return;
  // Room matters only when the merge leads into another region; within the same region two
  // creatures become one, so the place is there.
  if (next->IdRegion != mine->IdRegion && RegionItems::IsFull(planet->GetData(), next->IdRegion)) {
    BoardEvents::NoRoomForCreatureEvent.invoke(id + 1);
    return;
  }
  const PlanetData* data = PlanetsDB::Current().GetPlanet(planet->GetIdPlanet());
  const PlanetProgressDataWrapper& progress = *planet->PlanetProgressData;
  // Creature 5 passes both halves at once; creature 11 depends on the first choice alone and
  // creature 17 on the second alone. Event reward planets skip the test.
  const bool wayReady = (id != kFirstWayCreature || progress.IsChoosedWayOfEvolution()) &&
                        (id != kSecondWayCreature || progress.HasChoosenSecondWayOfEvolution());
  if ((data && data->IsEventRewardPlanet) || wayReady) {
    MergeWithSimiliarCat(partner);
    return;
  }
  CatServices::ChooseWayOfEvolution(*this, *partner);
}

void Cat::MergeWithSimiliarCat(Cat* anotherCat) {
  if (!anotherCat || !savesCreatureItem) return;
  // Both are marked before anything else happens, which turns off their colliders and keeps
  // WantToFindPair from starting a second merge on either.
  anotherCat->SetCatAsMergining();
  SetCatAsMergining();
  const engine::Vector2 a = GetPosition();
  const engine::Vector2 b = anotherCat->GetPosition();
  const engine::Vector2 meeting{(a.x + b.x) / 2, (a.y + b.y) / 2};
  const float dx = a.x - b.x, dy = a.y - b.y;
  const float squared = dx * dx + dy * dy;
  BlockPossibleToChangeRegion();
  MergeStartEvent.invoke(this, anotherCat, {meeting.x, meeting.y, 0});
  const auto info = GetCreatureInfo();
  const float reach = (info ? info->ScaleFactor : 1) * Constants::MergeReachPerScale;
  // The time grows with the square of the distance: with a reach of 2, creatures 2 apart take 4 /
  // 2 * 0.5 = 1 s, and creatures 1 apart take 0.25 s. A reach of 0 gives 0 and avoids the
  // division.
  const float time = reach > 0 ? squared / reach * 0.5f : 0;
  // Only the asking creature gets a callback, so MergeComplite runs once for the pair.
  anotherCat->GoToPositionAndDie(meeting, time, nullptr);
  engine::Handle<Cat> self(this);
  GoToPositionAndDie(meeting, time, [self] {
    if (self) self->MergeComplite();
  });
  SetCanUpgradeCreature(false);
}

void Cat::GoToPositionAndDie(engine::Vector2 point, float time, std::function<void()> callback) {
  engine::Transform& node = *transform();
  if (mergingSequence.is_active()) mergingSequence.kill();
  engine::Handle<Cat> self(this);
  mergingSequence = engine::tweens::sequence()
                        .append(engine::tweens::move_local_x(node, point.x, time))
                        .join(engine::tweens::move_local_y(node, point.y, time))
                        .on_complete([self, callback = std::move(callback)] {
                          if (!self) return;
                          // The creature is removed before the callback, so the merge-end handlers
                          // run when this object no longer holds a saved creature.
                          self->KillCreature();
                          if (callback) callback();
                        });
}

void Cat::MergeComplite() {
  if (CatServices::IsSpaceMapClosed()) BoardCover::Play2D(catAfterMergeSound);
  // Copied and cleared before the call, so a handler added for the next merge while these run is
  // not lost. Region switching is released only after they have finished.
  engine::Event<> handlers = MergeEndEvent;
  MergeEndEvent.clear();
  handlers.invoke();
  UnblockPossibleToChangeRegion();
}

// Removal from the planet's data must come first, because HideCat drops the saved item. The 0.5 s
// has no effect here, as HideCat uses the time only with animation.
void Cat::KillCreature() {
  if (PlanetItemWrapper* planet = CurrentPlanet(); planet && savesCreatureItem)
    planet->PlanetResourceData->RemoveCreature(savesCreatureItem);
  HideCat(0.5f, false);
}

// Takes the creature out of play and hands the object back through KillMeAction, after the fade
// when animated and at once otherwise. Without a behaviour it does nothing, which also makes a
// second call harmless. CatHidEvent is raised only after a fade.
void Cat::HideCat(float timeHidding, bool withAnim) {
  if (!catAI) return;
  MutagenController::CreatureIsDisappeared(this);
  ResetClickMechanics();
  if (catMoneyGeneratorLogic) catMoneyGeneratorLogic->IsX2Effect = false;
  savesCreatureItem.reset();
  SetCatAsMergining();
  TurnOffCatTapDragLogic();
  DisposeCatAI();
  catMoneyGeneratorLogic.reset();
  CatsRenderingLogic* rendering = catsRenderingLogic.get();
  if (withAnim && rendering) {
    engine::Handle<Cat> self(this);
    rendering->HideCat(timeHidding, [self] {
      if (!self) return;
      if (self->KillMeAction) self->KillMeAction(self.get());
      self->CatHidEvent.invoke();
    });
  } else if (KillMeAction) {
    KillMeAction(this);
  }
  SetCanUpgradeCreature(false);
}

void Cat::OnClickHandler() {
  if (isLastCatInUniverse) {
    // The last creature has no partner search, so its combo taps are counted here; for the others
    // WantToFindPair does it, and a tap is not counted twice.
    CheckClickMechanics();
  } else if (catAI) {
    // Matched by the Resume at the start of GenerateCoin.
    catAI->Pause();
  }
  if (catAI) catAI->StartGiveCoinAnimate(true);
  CatClickEvent.invoke();
  // With another popup open the offer simply stays and can be tapped again later.
  if (isReadyForUpgrade && PopupSystem::AmountActivePopups() == 0) {
    engine::Handle<Cat> self(this);
    CatServices::OpenUpgradeCreaturePopup(*this, [self] {
      if (self) self->SetCanUpgradeCreature(false);
    });
  }
  if (CatServices::IsMegaTapActive())
    if (CatsRenderingLogic* rendering = catsRenderingLogic.get()) rendering->SetX10GlowEffect();
}

void Cat::GenerateCoin(bool tap) {
  // Resumed before the early returns, so a creature that gives no coin does not stay paused.
  if (catAI) catAI->Resume();
  PlanetItemWrapper* planet = CurrentPlanet();
  // Planet 0 gives no coins while at most one kind of creature has been opened.
  if (planet && planet->GetIdPlanet() == 0 && planet->PlanetProgressData->GetNumberOpenedCreatures() <= 1) return;
  if (!catMoneyGeneratorLogic) return;
  engine::Vector3 minimum, maximum;
  ColliderBounds(minimum, maximum);
  catMoneyGeneratorLogic->GenerateCoin(minimum, maximum, tap);
}

void Cat::GiveCoinsFromThisCat() {
  if (catAI) catAI->StartGiveCoinAnimate(true);
}

// Counts taps on one creature and runs the x2 effect. With a divisor of 10 the tenth tap starts it
// and sets the stop counter to 10; the fifteenth reaches 10 + 5, ends it and sets the count back
// to 0. With 15 it runs from tap 15 to tap 20.
void Cat::CheckClickMechanics() {
  if (!savesCreatureItem) return;
  if (savesCreatureItem->UniqueId != idClickingCat) {
    countCatClick = 0;
    // NoCombo is far above any count reached, so the stop test below cannot pass before a combo
    // has started.
    x2StopCounter = NoCombo;
    idClickingCat = savesCreatureItem->UniqueId;
  }
  PlayerProgressDataWrapper* progress = PlayerData::DataProgress.get();
  if (!progress || !progress->IsTypeTutorialScenarioPassed(TypeTutorialScenario::Merge)) return;
  ++countCatClick;
  const int divisor = progress->IsTypeTutorialScenarioPassed(TypeTutorialScenario::TapTeaching) ? 15 : 10;
  if (countCatClick % divisor == 0) {
    StartX2Effect();
    x2StopCounter = countCatClick;
  }
  if (countCatClick >= x2StopCounter + 5) {
    countCatClick = 0;
    x2StopCounter = NoCombo;
    if (catMoneyGeneratorLogic) catMoneyGeneratorLogic->IsX2Effect = false;
  }
  if (PlayerData::DataStatistic) PlayerData::DataStatistic->AddGlobalTap(savesCreatureItem->UniqueId);
  if (PlayerData::DataAchievement) PlayerData::DataAchievement->AddToValueOfClicks();
  QuestProgress::TrackProgress(QuestType::TapCreature, 1);
  // The timer is shared and restarted by each counted tap, so the 2 s run from the latest one.
  tweenWaitForReset.kill();
  engine::Handle<Cat> self(this);
  tweenWaitForReset = engine::tweens::delayed_call(ComboResetSeconds, [self] {
    if (self) self->StopX2Effect();
  });
}

void Cat::StartX2Effect() {
  // An effect already running is neither counted in the statistics nor announced again.
  if (!catMoneyGeneratorLogic || catMoneyGeneratorLogic->IsX2Effect) return;
  if (PlayerData::DataStatistic)
    PlayerData::DataStatistic->SetCountGotX2Effect(PlayerData::DataStatistic->CountGotX2Effect() + 1);
  StartX2EffectEvent.invoke(this);
  catMoneyGeneratorLogic->IsX2Effect = true;
  engine::Vector3 minimum, maximum;
  ColliderBounds(minimum, maximum);
  catMoneyGeneratorLogic->GenerateComboObject(minimum, maximum);
}

void Cat::StopX2Effect() {
  countCatClick = 0;
  x2StopCounter = NoCombo;
  if (catMoneyGeneratorLogic) catMoneyGeneratorLogic->IsX2Effect = false;
}

// Clears only the shared counters. The effect flag belongs to the money generator, and HideCat
// clears it separately.
void Cat::ResetClickMechanics() {
  countCatClick = 0;
  x2StopCounter = NoCombo;
}

// Shows or withdraws the upgrade offer. A shown offer waits 15 s, blinks, then withdraws itself
// through the same method. The old tween is killed first, so repeated calls do not leave two
// running.
void Cat::SetCanUpgradeCreature(bool value) {
  isReadyForUpgrade = value;
  upgradeTween.kill();
  engine::SpriteRenderer* marker = upgradeSprite.get();
  if (marker) {
    marker->game_object()->set_active(value);
    // The blink may have been cut off halfway, so the marker goes back to full alpha.
    marker->set_alpha(1);
  }
  engine::SpriteRenderer* glow = glowUpgradeSprite.get();
  if (!value) {
    SetUpgradeAnimations(false);
    if (glow) glow->game_object()->set_active(false);
    StopGlaring();
    return;
  }
  engine::Handle<Cat> self(this);
  if (marker) {
    engine::Handle<engine::SpriteRenderer> handle(marker);
    upgradeTween = engine::tweens::to<float>([handle] { return handle ? handle->alpha() : 0.f; },
                                             [handle](float a) {
                                               if (handle) handle->set_alpha(a);
                                             },
                                             kUpgradeBlinkAlpha, kUpgradeBlinkSeconds)
                       .with_loops(kUpgradeBlinks, engine::LoopType::Yoyo)
                       .with_delay(UpgradeOfferSeconds)
                       .alive_while([handle] { return bool(handle); })
                       .on_complete([self] {
                         if (self) self->SetCanUpgradeCreature(false);
                       });
  }
  StartGlaring();
  const engine::Vector3 s = transform()->local_scale();
  if (glow) {
    glow->transform()->set_local_scale({s.x / kUpgradeMarkerScale, s.y / kUpgradeMarkerScale, 0});
    // Shown again, the glow's rotation starts over from 0.
    glow->game_object()->set_active(false);
    SetUpgradeAnimations(true);
    glow->game_object()->set_active(true);
  } else {
    SetUpgradeAnimations(true);
  }
  // Divides the creature's scale out: at 0.8 the marker gets 0.5, and 0.5 times 0.8 is 0.4 again.
  // The glow above gets 0.8 / 0.4 = 2.
  if (marker) marker->transform()->set_local_scale({kUpgradeMarkerScale / s.x, kUpgradeMarkerScale / s.y, 0});
}

void Cat::SetUpgradeAnimations(bool on) {
  for (const auto& wobble : {upgradeCatAnimation, sizeGlowUpgradeCatAnimation})
    if (wobble) wobble->set_enabled(on);
  if (rotationGlowUpgradeCatAnimation) rotationGlowUpgradeCatAnimation->set_enabled(on);
}

void Cat::SetRewardEffect() {
  if (CatsRenderingLogic* rendering = catsRenderingLogic.get()) rendering->SetRewardEffect();
}

void Cat::SwitchToExampleCat(bool value) {
  if (CatsRenderingLogic* rendering = catsRenderingLogic.get()) rendering->SwitchToExampleCat(value);
}

void Cat::StartMutagenEffect() {
  if (CatsRenderingLogic* rendering = catsRenderingLogic.get()) rendering->StartMutagenColoring();
}

void Cat::StopMutagenEffect() {
  if (CatsRenderingLogic* rendering = catsRenderingLogic.get()) rendering->StopMutagenRightNow();
}

// Repeats by calling itself at the end of each sweep. With the default times one round is a 1.2 s
// pause and a 0.6 s move from the start point.
void Cat::StartGlaring() {
  engine::Transform* glare = blickObject.get();
  if (!glare || glaringTween.is_active()) return;
  glare->set_local_position({fromPosition.x, fromPosition.y, 0});
  engine::Handle<Cat> self(this);
  glaringTween = engine::tweens::move_local(*glare, {toPosition.x, toPosition.y, 0}, timeMove)
                     .with_delay(timePause)
                     .on_complete([self] {
                       if (!self) return;
                       // Emptied first, or the is_active check at the top could stop the next
                       // round.
                       self->glaringTween = {};
                       self->StartGlaring();
                     });
}

void Cat::StopGlaring() {
  if (!glaringTween.is_active()) return;
  glaringTween.kill();
  glaringTween = {};
  if (engine::Transform* glare = blickObject.get()) glare->set_local_position({fromPosition.x, fromPosition.y, 0});
}

void Cat::SetCatAsMergining() {
  isMergingCat = true;
  if (engine::CircleCollider2D* c = collider.get()) c->set_enabled(false);
}

void Cat::SetCatAsNotMergining() {
  isMergingCat = false;
  if (engine::CircleCollider2D* c = collider.get()) c->set_enabled(true);
}

void Cat::BlockPossibleToChangeRegion() {
  // A count and not a flag: with two merges running, the end of the first brings it from 2 to 1
  // and switching stays blocked until the second ends.
  ++activeMergeProcess;
  BoardEvents::RegionSwitchingAllowedEvent.invoke(false);
}

void Cat::UnblockPossibleToChangeRegion() {
  if (activeMergeProcess > 0) --activeMergeProcess;
  if (activeMergeProcess == 0) BoardEvents::RegionSwitchingAllowedEvent.invoke(true);
}

std::string Cat::GetCreatureName() {
  const auto info = GetCreatureInfo();
  return info ? info->Name : std::string();
}

int32_t Cat::GetId() const { return savesCreatureItem ? savesCreatureItem->Id : -1; }

int32_t Cat::GetUniqueId() const { return savesCreatureItem ? savesCreatureItem->UniqueId : -1; }

// Local coordinates, matching the local moves of GoToPositionAndDie; the midpoint of a merge
// therefore holds for creatures under the same parent.
engine::Vector2 Cat::GetPosition() const {
  const engine::Vector3 p = transform()->local_position();
  return {p.x, p.y};
}

// In world space, unlike GetPosition. The z is 0 when taken from the collider and the node's own z
// otherwise.
engine::Vector3 Cat::GetCenterPosition() const {
  if (const engine::CircleCollider2D* c = collider.get()) {
    const engine::Rect box = c->world_bounds();
    return {box.x + box.width / 2, box.y + box.height / 2, 0};
  }
  return transform()->position();
}

float Cat::GetZPosition() const { return transform()->local_position().z; }

void Cat::ColliderBounds(engine::Vector3& minimum, engine::Vector3& maximum) const {
  engine::Rect box;
  if (const engine::CircleCollider2D* c = collider.get()) {
    box = c->world_bounds();
  } else {
    const engine::Vector3 p = transform()->position();
    // Without a collider the box has no size, so minimum and maximum are the same point.
    box = {p.x, p.y, 0, 0};
  }
  const float z = transform()->position().z;
  minimum = {box.x, box.y, z};
  maximum = {box.x_max(), box.y_max(), z};
}

// Refreshed at every fixed step, since the number on the last creature can change while it stands
// on the board.
void Cat::fixed_update() {
  if (isLastCatInUniverse && catAI && IsCatOnItsRegion()) ShowLevelTextOfRegion();
}

// The tweens move nodes that are about to go, so they are stopped here. The shared combo timer may
// keep running: it holds a handle and checks it first.
void Cat::on_destroy() {
  if (mergingSequence.is_active()) mergingSequence.kill();
  if (teleportiSequence.is_active()) teleportiSequence.kill();
  upgradeTween.kill();
  glaringTween.kill();
  DisposeCatAI();
}
