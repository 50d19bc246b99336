/*
 * Counts down on each planet to a merge of two equal creatures of region 0 and carries it out.
 * TimerTillMagnet runs on the time controller's updates and hands a run-out timer to StartMerge,
 * which picks one of two routes: on screen the pair glides to the magnet and CatsMerged shows the
 * result, otherwise the saved records change at once. canUseMagnetOnPlanet holds a planet's
 * countdown while its merge is under way. A region or planet change during a glide settles it
 * early through RegionOrPlanetChangeHandler.
 */
#include "screens/hud/MagnetController.h"

#include <algorithm>
#include <map>

#include "board/BoardCover.h"
#include "board/BoardScreenEvents.h"
#include "board/Cat.h"
#include "board/CatController.h"
#include "board/CatServices.h"
#include "board/CatsLifeZone.h"
#include "board/CreaturesDB.h"
#include "board/GameController.h"
#include "board/MergeCloudObjectScript.h"
#include "board/MergeCloudObjectsPool.h"
#include "board/MutagenController.h"
#include "board/PlanetArt.h"
#include "board/TypeAI.h"
#include "core/PlayerData.h"
#include "core/data/CreatureItem.h"
#include "core/planets/ImprovementsDB.h"
#include "core/time/TimeController.h"
#include "economy/UpgradeShopElement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/services/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/GameHelper.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/ButtonSwitcher.h"
#include "kit/helpers/FillImageBar.h"
#include "screens/hud/BoardSwitch.h"

namespace {
constexpr int kSwitchCanvasOrder = 10;  // with the board's indicators, under the popups
constexpr engine::Vector2 kMagnetPixels{192, 192};
constexpr float kMagnetPixelsPerUnit = 150;
// Over the creatures it pulls together.
constexpr int kMagnetSortingOrder = 30001;

// Planets are addressed by their place in the list, the index that timers, canUseMagnetOnPlanet
// and mergeDatas share, not by planet id.
PlanetItemWrapper* PlanetAt(int index) {
  return PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanetByIndex(index) : nullptr;
}

int CurrentIndex() { return PlayerData::DataPlanets ? PlayerData::DataPlanets->GetIndexOfCurrentPlanet() : -1; }

bool IsChangingRegion() {
  const GameController* game = GameController::Instance();
  return game && game->IsChangingRegion();
}

}  // namespace

MagnetController* MagnetController::Build(GameController& game) {
  auto* canvasRect = engine::RectTransform::create("MagnetCanvas");
  canvasRect->game_object()->add_component<engine::Canvas>()->set_sorting_order(kSwitchCanvasOrder);
  canvasRect->game_object()->add_component<engine::CanvasScaler>()->reference_resolution = {1080, 1920};
  canvasRect->game_object()->add_component<engine::GraphicRaycaster>();
  auto* controller = canvasRect->game_object()->add_component<MagnetController>();
  controller->catController = game.catController;

  // Under the auto-burst switch, right of the board.
  engine::Handle<MagnetController> self(controller);
  controller->magnetButton = engine::Handle<ButtonSwitcher>(
      BoardSwitch::Build(*canvasRect, "MagnetSwitch", "ui/icons/magnet", {-40, -440}, [self] {
        if (self) self->Switch();
      }));

  // The magnet and the gliding creatures take the same newPosition as a local position, so the
  // magnet hangs under catsParent. Without a cat controller it is created with no parent.
  engine::Transform* board = game.catController ? game.catController->catsParent.get() : nullptr;
  engine::GameObject* magnet = engine::GameObject::create("Magnet", board);
  auto* sprite = magnet->add_component<engine::SpriteRenderer>(
      PlanetArt::BoardPicture("board/magnet", kMagnetPixels, kMagnetPixelsPerUnit));
  sprite->set_sorting_order(kMagnetSortingOrder);
  magnet->set_active(false);
  controller->magnetObject = magnet->transform().handle<engine::Transform>();
  return controller;
}

// Needs the player's data. Without it the component stays idle: no instance, no subscriptions, and
// started remains false, which also stops TimerTillMagnet.
void MagnetController::start() {
  if (!PlayerData::DataPlanets) return;
  // Sizing comes first, because SetTimersToNewValue walks only the timers that exist. Planets that
  // already own the magnet then begin with a full countdown.
  RefreshNumberOfTimers();
  SetTimersToNewValue();
  if (magnetButton)
    magnetFillStatus = engine::Handle<FillImageBar>(magnetButton->game_object()->get_component<FillImageBar>());
  // Refresh is static and works through instance, so it has no effect before this line.
  instance = engine::Handle<MagnetController>(this);
  subscribe(BoardScreenEvents::StartChangeRegionEvent, [this](int) { RegionOrPlanetChangeHandler(false); });
  subscribe(PlayerData::DataPlanets->OnPlanetStartChanging, [this] { RegionOrPlanetChangeHandler(true); });
  // A glide that began behind the open space map kept its magnet hidden; if it is still running
  // when the map closes, the magnet appears now.
  subscribe(BoardScreenEvents::CloseSpaceScreenEvent, [this] {
    if (IsGliding()) ShowMagnet(true);
  });
  subscribe(TimeController::Instance().OnUpdateEvent, [this] { TimerTillMagnet(); });
  subscribe(PlayerData::DataPlanets->OnPlanetChanged, [] { Refresh(true); });
  subscribe(PlayerData::DataPlanets->OnPlanetCreated, [this] { RefreshNumberOfTimers(); });
  subscribe(UpgradeShopElement::ImprovementBoughtEvent, [](TypeImprovement) { Refresh(false); });
  started = true;
  Refresh(false);
}

void MagnetController::on_destroy() { StopMergingProcess(); }

ImprovementDataItemWrapper* MagnetController::GetImprovementDataOfPlanetData(int indexPlanet) {
  PlanetItemWrapper* planet = PlanetAt(indexPlanet);
  return planet ? planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::Magnet)
                : nullptr;
}

// The countdown's length comes from the record of the improvement's level. A level with no record
// gives 0, so its timer counts as run out on the next update.
float MagnetController::GetFullTime(ImprovementDataItemWrapper& improvement) {
  const ImprovementLevelInfo* level =
      ImprovementsDB::Current().GetImprovementLevelInfo(TypeImprovement::Magnet, improvement.Level());
  return level ? level->Value : 0;
}

// Visibility follows the purchase and the switch's state follows the saved active flag, both for
// the current planet. With no such planet the switch is hidden and off.
void MagnetController::Refresh(bool sendEvent) {
  MagnetController* self = instance.get();
  if (!self || !self->magnetButton) return;
  ImprovementDataItemWrapper* improvement = GetImprovementDataOfPlanetData(CurrentIndex());
  self->magnetButton->game_object()->set_active(improvement && improvement->IsBoughtForUsing());
  self->magnetButton->Switch(improvement && improvement->IsActive(), "magnet", sendEvent);
}

void MagnetController::Switch() {
  if (ImprovementDataItemWrapper* improvement = GetImprovementDataOfPlanetData(CurrentIndex()))
    improvement->SetIsActive(!improvement->IsActive());
  Refresh(true);
}

// The vectors only grow, so running countdowns keep their values when a planet is added. A new
// entry starts at 0 with merges allowed: unless SetTimersToNewValue fills it first, a bought and
// active magnet there tries to merge on its next update.
void MagnetController::RefreshNumberOfTimers() {
  const std::size_t planets =
      PlayerData::DataPlanets ? static_cast<std::size_t>(PlayerData::DataPlanets->GetNumberOfPlanets()) : 0;
  if (timers.size() < planets) timers.resize(planets, 0.f);
  if (canUseMagnetOnPlanet.size() < planets) canUseMagnetOnPlanet.resize(planets, true);
  if (mergeDatas.size() < planets) mergeDatas.resize(planets);
}

// Refills only timers that have run out, so a merge on one planet leaves running countdowns
// elsewhere alone. With a full time of 30 on both planets, {0, 12.5} becomes {30, 12.5}. Another
// bought planet that waits at or below 0 is refilled by the same call.
void MagnetController::SetTimersToNewValue() {
  for (std::size_t i = 0; i < timers.size(); ++i) {
    ImprovementDataItemWrapper* improvement = GetImprovementDataOfPlanetData(static_cast<int>(i));
    if (timers[i] <= 0 && improvement && improvement->IsBoughtForUsing()) timers[i] = GetFullTime(*improvement);
  }
}

// An index out of range also gives 0, so 0 alone does not mean that a merge is due.
float MagnetController::TimeLeft(int indexPlanet) const {
  return indexPlanet >= 0 && static_cast<std::size_t>(indexPlanet) < timers.size() ? timers[indexPlanet] : 0.f;
}

bool MagnetController::CanUseMagnetOnPlanet(int indexPlanet) const {
  return indexPlanet >= 0 && static_cast<std::size_t>(indexPlanet) < canUseMagnetOnPlanet.size() &&
         canUseMagnetOnPlanet[indexPlanet];
}

// A region change in progress already counts as off screen, so a merge that falls due then works
// on the records and not on creatures about to leave the board.
bool MagnetController::IsOnScreen(int indexPlanet) const {
  PlanetItemWrapper* planet = PlanetAt(indexPlanet);
  return planet && indexPlanet == CurrentIndex() && planet->GetIdCurrentRegion() == 0 && !IsChangingRegion();
}

void MagnetController::TimerTillMagnet() {
  const GameController* game = GameController::Instance();
  if (!started || !game || game->IsGamePaused()) return;
  RefreshNumberOfTimers();
  const int current = CurrentIndex();
  for (std::size_t i = 0; i < timers.size(); ++i) {
    const int index = static_cast<int>(i);
    ImprovementDataItemWrapper* improvement = GetImprovementDataOfPlanetData(index);
    // A skipped planet keeps its remaining time, so turning the magnet off and on again resumes
    // the countdown where it stood.
    if (!improvement || !improvement->IsBoughtForUsing() || !improvement->IsActive() || !canUseMagnetOnPlanet[i])
      continue;
    timers[i] -= engine::Time::delta_time();
    if (index == current)
      if (FillImageBar* bar = magnetFillStatus.get()) {
        const float full = GetFullTime(*improvement);
        // The bar fills as time runs out: with 7.5 s left of 30 it stands at 1 - 7.5 / 30 = 0.75.
        // A full time of 0 cannot be divided by and shows as full.
        bar->SetFill(full > 0 ? 1 - timers[i] / full : 1);
      }
    // With nothing to merge the countdown stays run out and tries again on every update.
    if (timers[i] <= 0 && StartMerge(index)) SetTimersToNewValue();
  }
}

// True means that a merge has begun or, off screen, is already recorded; the caller refills the
// timer on that alone. Emptying the entry first keeps a failed attempt from holding on to an
// earlier pair.
bool MagnetController::StartMerge(int indexPlanet) {
  RefreshNumberOfTimers();
  if (indexPlanet < 0 || static_cast<std::size_t>(indexPlanet) >= mergeDatas.size()) return false;
  mergeDatas[indexPlanet] = {};
  return IsOnScreen(indexPlanet) ? StartMergeOnScreen(indexPlanet) : StartMergeOffScreen(indexPlanet);
}

bool MagnetController::StartMergeOnScreen(int indexPlanet) {
  CatController* cats = catController.get();
  if (!cats) return false;
  Cat* first = nullptr;
  Cat* second = nullptr;
  // Every test that can refuse the merge comes before the first change, so a false return leaves
  // both creatures and the planet's countdown flag untouched.
  cats->GetPairForMerge(first, second);
  if (!first || !second) return false;
  const int id = first->GetId();
  const auto next = CreaturesDB::FindCreatureInfo(id + 1);
  const auto mine = first->GetCreatureInfo();
  if (!next || !mine) return false;
  // Room matters only when the result belongs to another region: within one region two creatures
  // leave and one arrives.
  if (next->IdRegion != mine->IdRegion && GameHelper::IsRegionFull(next->IdRegion, -1)) return false;
  canUseMagnetOnPlanet[indexPlanet] = false;
  first->SetNewCatAI(TypeAI::PassiveBehaviour);
  second->SetNewCatAI(TypeAI::PassiveBehaviour);
  MagnetMergeData& data = mergeDatas[indexPlanet];
  data.creature1 = engine::Handle<Cat>(first);
  data.creature2 = engine::Handle<Cat>(second);
  data.saveCreatureItem1 = first->GetSavesCreatureItem();
  data.saveCreatureItem2 = second->GetSavesCreatureItem();
  // One mutant parent is enough. CreateNewCreature reads this when the pair has met and may still
  // withdraw it.
  data.nextCatWillBeMutant = data.saveCreatureItem1->IsMutant || data.saveCreatureItem2->IsMutant;
  newCatId = id + 1;
  first->SetCatAsMergining();
  second->SetCatAsMergining();
  const engine::Vector2 point = CatsLifeZone::GetRandomVector2();
  newPosition = {point.x, point.y, 0};
  if (engine::Transform* magnet = magnetObject.get()) magnet->set_local_position(newPosition);
  // newCatId, newPosition and the planet's merge data have to be complete here: the glide aims at
  // the position, and its completion uses all three.
  StartMergingProcess(indexPlanet);
  if (CatServices::IsSpaceMapClosed()) ShowMagnet(true);
  return true;
}

bool MagnetController::StartMergeOffScreen(int indexPlanet) {
  PlanetItemWrapper* planet = PlanetAt(indexPlanet);
  if (!planet) return false;
  // The saved creatures of region 0 in groups of one id; a group of two or more, picked at random.
  std::map<int, std::vector<std::shared_ptr<CreatureItem>>> groups;
  for (const auto& creature : planet->PlanetResourceData->GetCreaturesInRegion(0))
    if (creature) groups[creature->Id].push_back(creature);
  // The entries point into groups, which is not changed after this, so the pointers hold to the
  // end of the method.
  std::vector<std::pair<float, std::vector<std::shared_ptr<CreatureItem>>*>> order;
  // Each group draws one random key and the lowest wins, so the ids have equal chances whatever
  // their numbers: five creatures of one id are no likelier to be picked than two of another.
  for (auto& [id, members] : groups)
    if (members.size() > 1) order.emplace_back(engine::Random::instance().value(), &members);
  if (order.empty()) return false;
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Within the chosen group the first two saved creatures are taken.
  const std::vector<std::shared_ptr<CreatureItem>>& pair = *order.front().second;
  const int id = pair[0]->Id;
  const engine::Vector2 point = CatsLifeZone::GetRandomVector2();
  newPosition = {point.x, point.y, 0};
  const auto next = CreaturesDB::FindCreatureInfo(id + 1);
  const auto mine = CreaturesDB::FindCreatureInfo(id);
  if (!next || !mine) return false;
  if (next->IdRegion != mine->IdRegion && GameHelper::IsRegionFull(next->IdRegion, indexPlanet)) return false;
  MagnetMergeData& data = mergeDatas[indexPlanet];
  data.saveCreatureItem1 = pair[0];
  data.saveCreatureItem2 = pair[1];
  data.nextCatWillBeMutant = pair[0]->IsMutant || pair[1]->IsMutant;
  canUseMagnetOnPlanet[indexPlanet] = false;
  newCatId = id + 1;
  // The parents go before the child is added, so the planet never holds all three. The shared
  // pointers in data keep the two items alive after their removal.
  planet->PlanetResourceData->RemoveCreature(data.saveCreatureItem1);
  planet->PlanetResourceData->RemoveCreature(data.saveCreatureItem2);
  // Only creature 6 belongs to region 1: shown at once when region 1 is on screen.
  bool counted = false;
  if (indexPlanet == CurrentIndex() && planet->GetIdCurrentRegion() == 1 && newCatId >= 6 && !IsChangingRegion()) {
    // CatsMerged counts the merge itself, so counted keeps the delayed call from counting it a
    // second time.
    CatsMerged(indexPlanet);
    counted = true;
  } else {
    CreateNewCreature(*next, indexPlanet);
    if (CatController* cats = catController.get()) cats->CreatureWasCreated();
  }
  data.saveCreatureItem1.reset();
  data.saveCreatureItem2.reset();
  // Real time: merges come back after the glide's length, as if one had been seen.
  std::weak_ptr<int> alive = life;
  engine::tweens::delayed_call(
      animationTime,
      [this, alive, indexPlanet, counted] {
        // The callback holds a bare this, so life has to be checked before any member is touched.
        if (alive.expired()) return;
        canUseMagnetOnPlanet[indexPlanet] = true;
        if (!counted) CountMerge();
      },
      true)
      .alive_while([alive] { return !alive.expired(); });
  return true;
}

void MagnetController::StartMergingProcess(int indexPlanet) {
  MagnetMergeData& data = mergeDatas[indexPlanet];
  Cat* first = data.creature1.get();
  Cat* second = data.creature2.get();
  if (!first || !second) return;
  if (CatServices::IsSpaceMapClosed()) BoardCover::Play2D(mergeMagnetSound);
  // Tells RegionOrPlanetChangeHandler whose pair is in motion; -1 stands for none.
  glidingPlanet = indexPlanet;
  engine::Transform& a = *first->transform();
  engine::Transform& b = *second->transform();
  engine::Handle<MagnetController> self(this);
  // The four moves are linear, start together and take the same time, so each creature follows a
  // straight line and both arrive at once however far away they began. Their z stays as it was.
  mergingSequences = engine::tweens::sequence();
  mergingSequences.join(engine::tweens::move_local_x(a, newPosition.x, animationTime).with_ease(engine::Ease::Linear))
      .join(engine::tweens::move_local_y(a, newPosition.y, animationTime).with_ease(engine::Ease::Linear))
      .join(engine::tweens::move_local_x(b, newPosition.x, animationTime).with_ease(engine::Ease::Linear))
      .join(engine::tweens::move_local_y(b, newPosition.y, animationTime).with_ease(engine::Ease::Linear))
      .on_complete([self, indexPlanet] {
        if (!self) return;
        MagnetMergeData& done = self->mergeDatas[indexPlanet];
        if (Cat* c = done.creature1.get()) c->KillCreature();
        if (Cat* c = done.creature2.get()) c->KillCreature();
        // The view is asked about again on arrival. Off screen the new creature goes into the
        // records without cloud or entrance.
        if (self->IsOnScreen(indexPlanet)) {
          self->CatsMerged(indexPlanet);
        } else {
          if (const auto record = CreaturesDB::FindCreatureInfo(self->newCatId))
            self->CreateNewCreature(*record, indexPlanet);
          if (CatController* cats = self->catController.get()) cats->CreatureWasCreated();
        }
        // Emptied only now, because CreateNewCreature reads nextCatWillBeMutant from this entry.
        done = {};
        self->mergingSequences = {};
        self->glidingPlanet = -1;
        self->canUseMagnetOnPlanet[indexPlanet] = true;
      });
}

// Finishes a merge that can be seen: it records the creature, shows it with a cloud, hides the
// magnet and counts the merge. With no record for newCatId it does none of this.
void MagnetController::CatsMerged(int indexPlanet) {
  const auto record = CreaturesDB::FindCreatureInfo(newCatId);
  if (!record) return;
  const std::shared_ptr<CreatureItem> item = CreateNewCreature(*record, indexPlanet);
  // The item's own position comes first, since the last creature is put at the zone's centre and
  // not where the magnet stood.
  const engine::Vector3 at = item->Position ? item->Position->ToVector3() : newPosition;
  // Behind the open map there is no cloud, and a pool that hands out none does not hold up the
  // merge. The cloud grows with the creature: a ScaleFactor of 1.5 gives {1.5, 1.5, 1.5}.
  if (CatServices::IsSpaceMapClosed())
    if (MergeCloudObjectScript* cloud = MergeCloudObjectsPool::GetMergeCloud())
      cloud->Show(at, engine::Vector3{1, 1, 1} * record->ScaleFactor);
  if (CatController* cats = catController.get()) cats->ShowCreature(item, true, false);
  ShowMagnet(false);
  CountMerge();
}

// Builds the child from newCatId, newPosition and the planet's mutant flag, which must be set
// beforehand, and stores it with the planet. The item is returned even when it was not stored, so
// callers can use it without a null check.
std::shared_ptr<CreatureItem> MagnetController::CreateNewCreature(const CreatureDBItem& record, int indexPlanet) {
  PlanetItemWrapper* planet = PlanetAt(indexPlanet);
  const TypeRace race = planet ? planet->PlanetProgressData->ActualRace() : TypeRace::Simple;
  // Which id is the last one depends on the planet's race, with Simple assumed when there is no
  // planet.
  const bool last = CreaturesDB::IsLastCreature(newCatId, race);
  engine::Vector3 position = newPosition;
  if (last) {
    const engine::Vector2 centre = CatsLifeZone::GetCenterOfZone();
    position = {centre.x, centre.y, 0};
  }
  auto item = std::make_shared<CreatureItem>(newCatId, record.IdRegion, std::make_shared<MyVector3>(position), true);
  // The cast turns a negative index into a very large number, so this one comparison rejects it as
  // well.
  item->IsMutant =
      static_cast<std::size_t>(indexPlanet) < mergeDatas.size() && mergeDatas[indexPlanet].nextCatWillBeMutant;
  // The glide took a while: a mutant whose time ran out meanwhile passes nothing on.
  if (item->IsMutant) item->IsMutant = MutagenController::SetNewCreature(item);
  if (!planet) return item;
  // When the planet already holds the last creature, a further one gets no record among the saved
  // creatures; only the progress data is told. The first is saved like any other.
  if (last && planet->PlanetResourceData->GetCountCreaturesById(newCatId) > 0)
    planet->PlanetProgressData->AddNewCreatureInRegion(record.IdRegion, newCatId);
  else
    planet->PlanetResourceData->AddNewCreature(item);
  return item;
}

void MagnetController::CountMerge() {
  if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->GetData().ValueOfMagnetMerges;
}

void MagnetController::ShowMagnet(bool value) {
  if (engine::Transform* magnet = magnetObject.get()) magnet->game_object()->set_active(value);
}

// Leaves glidingPlanet, the merge data and canUseMagnetOnPlanet as they are. A caller that goes on
// running has to settle them, as RegionOrPlanetChangeHandler does.
void MagnetController::StopMergingProcess() {
  if (mergingSequences.is_active()) mergingSequences.kill();
  mergingSequences = {};
}

// Settles a running glide at once as if the pair had met, doing by hand the work of the glide's
// completion. Without a glide it does nothing, so it may be called on every region or planet
// change.
void MagnetController::RegionOrPlanetChangeHandler(bool spaceMapOpens) {
  if (!mergingSequences.is_active() || glidingPlanet < 0) return;
  const int index = glidingPlanet;
  StopMergingProcess();
  glidingPlanet = -1;
  MagnetMergeData& data = mergeDatas[index];
  PlanetItemWrapper* planet = PlanetAt(index);
  // If the gliding planet is no longer current, nothing is recorded or counted: the saved pair
  // stays and the planet is merely freed for its next merge.
  if (planet && index == CurrentIndex()) {
    // Records go first, before the child is added. A creature is then hidden only if it still
    // carries the very item noted when the glide began, so one that has taken on another item
    // stays.
    for (const auto& saved : {data.saveCreatureItem1, data.saveCreatureItem2})
      if (saved) planet->PlanetResourceData->RemoveCreature(saved);
    // The pair leaves the board with its records; the region change would only have faded it.
    for (const auto& [cat, saved] :
         {std::pair{data.creature1, data.saveCreatureItem1}, std::pair{data.creature2, data.saveCreatureItem2}})
      if (Cat* creature = cat.get(); creature && saved && creature->GetSavesCreatureItem() == saved)
        creature->HideCat(0, false);
    if (const auto record = CreaturesDB::FindCreatureInfo(newCatId)) {
      const std::shared_ptr<CreatureItem> item = CreateNewCreature(*record, index);
      // Behind the map the board stays as it is: the new creature stands where the magnet was.
      CatController* cats = catController.get();
      // The glide began in region 0, so a child of region 1, such as creature 6, fails the region
      // test and is recorded without being shown.
      if (spaceMapOpens && cats && planet->GetIdCurrentRegion() == record->IdRegion && !IsChangingRegion())
        cats->ShowCreature(item, false, false);
      else if (cats)
        cats->CreatureWasCreated();
    }
    CountMerge();
  }
  ShowMagnet(false);
  // Without this the planet's countdown would stand still for good, as the stopped glide no longer
  // frees it.
  canUseMagnetOnPlanet[index] = true;
  data = {};
}
