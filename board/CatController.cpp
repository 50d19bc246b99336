/*
 * Builds creature objects once and reuses them, and carries a merge from the meeting of two
 * creatures to the one they become. A creature moves between two lists: GetCat takes it from the
 * pool into the active list, and KillCat returns it. ShowCreature dresses a pooled object with a
 * saved record. A merge runs in two steps: MergeStartHandler decides and saves the result, then
 * waits for the first creature's end event, on which MergeEnd shows the result, sends the spark
 * and counts the merge. Init fills the pool beforehand, but GetCat also makes a creature when the
 * pool is empty.
 */
#include "board/CatController.h"

#include <algorithm>
#include <map>

#include "board/BoardEvents.h"
#include "board/Cat.h"
#include "board/CatServices.h"
#include "board/CatsLifeZone.h"
#include "board/CatsRenderingLogic.h"
#include "board/Constants.h"
#include "board/ConversionButton.h"
#include "board/CreaturesDB.h"
#include "board/MergeCloudObjectScript.h"
#include "board/MergeCloudObjectsPool.h"
#include "board/MutagenController.h"
#include "board/PlanetArt.h"
#include "board/RotationAnimation.h"
#include "board/Spark.h"
#include "board/SparkObjectPool.h"
#include "board/TapDragLogic.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/data/CreatureItem.h"
#include "core/wrappers/QuestProgress.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/TextMesh.h"
#include "engine/services/Random.h"

namespace {
// The creature picture is 192 / 35 = 5.5 units across before the creature's scale; the creature itself stands in
// its lower half, so the touch circle sits there.
constexpr float kPictureUnits = CreaturesDB::PicturePixels / CreaturesDB::PicturePixelsPerUnit;
constexpr float kTouchRadius = 1.35f;
// With the radius above, the circle reaches from 2.35 below the creature's origin to 0.35 above
// it, and 1.35 to each side.
constexpr float kTouchOffsetY = -1.0f;
constexpr float kLevelTextY = 1.7f;
constexpr float kLevelTextSize = 0.45f;
// Scales the 64-pixel glow to the width of the creature picture, about 5.5 units.
constexpr float kGlowPixelsPerUnit = 64 / kPictureUnits;
// Alpha 0 in both tints: these layers are enabled from the start but stay unseen until their alpha
// is raised.
const engine::Color kMutantColour{0.45f, 1, 0.35f, 0};
const engine::Color kGlowColour{1, 0.85f, 0.3f, 0};
// A merged creature's spark starts half a unit above it and first flies up to 1.8 units higher.
constexpr float kSparkStartAbove = 0.5f;
constexpr float kSparkFirstRise = 1.8f;
// A merged creature may be offered its upgrade at once, at this chance.
constexpr float kUpgradeChanceFromMerge = 0.05f;

engine::SpriteRenderer* Layer(engine::GameObject& cat, const char* name) {
  engine::GameObject* child = engine::GameObject::create(name, &cat.transform());
  return child->add_component<engine::SpriteRenderer>();
}

engine::Sprite Glow() { return PlanetArt::BoardPicture("effects/glow", {64, 64}, kGlowPixelsPerUnit); }
}  // namespace

void CatController::Init() {
  // A second call would otherwise add another full set of creatures to the pool and reset the
  // merge count.
  if (inited) return;
  inited = true;
  countMergedCats = 0;
  for (int i = 0; i < numberOfCats; ++i) CreateCat();
}

// Builds the whole object tree, hands its parts to the Cat component, and leaves the object
// inactive at the back of the pool. The returned pointer is therefore already pooled: a caller
// that wants a creature in play goes through GetCat, which moves it to the active list.
Cat* CatController::CreateCat() {
  engine::Transform* parent = catsParent ? catsParent.get() : transform();
  engine::GameObject* object = engine::GameObject::create("Cat", parent);
  // The event world's portal takes only what carries this tag.
  object->set_tag("cat");
  auto* collider = object->add_component<engine::CircleCollider2D>(kTouchRadius);
  collider->offset = {0, kTouchOffsetY};
  auto* drag = object->add_component<TapDragLogic>();
  auto* rendering = object->add_component<CatsRenderingLogic>();
  // The pictures carry their own ground shadow: the shadow layer is there for the last creature's rule only.
  rendering->shadowSprite = engine::Handle<engine::SpriteRenderer>(Layer(*object, "Shadow"));
  rendering->catSprite = engine::Handle<engine::SpriteRenderer>(Layer(*object, "Body"));
  engine::SpriteRenderer* mutant = Layer(*object, "Mutant");
  mutant->set_color(kMutantColour);
  rendering->catMutagenEffectSprite = engine::Handle<engine::SpriteRenderer>(mutant);
  engine::SpriteRenderer* overlay = Layer(*object, "Overlay");
  overlay->set_enabled(false);
  rendering->catOverlayImage = engine::Handle<engine::SpriteRenderer>(overlay);
  engine::SpriteRenderer* light = Layer(*object, "Light");
  light->set_sprite(Glow());
  light->set_enabled(false);
  rendering->lightSprite = engine::Handle<engine::SpriteRenderer>(light);
  engine::SpriteRenderer* glow = Layer(*object, "X10Glow");
  glow->set_sprite(Glow());
  glow->set_color(kGlowColour);
  glow->set_sorting_order(CatsRenderingLogic::GlowOrder);
  rendering->x10glowEffect = engine::Handle<engine::SpriteRenderer>(glow);
  // The wobble sits on this parent and the rotation on its child, so each animation has a
  // transform of its own and the two combine.
  engine::GameObject* glowWobble = engine::GameObject::create("UpgradeGlowWobble", &object->transform());
  auto* glowSize = glowWobble->add_component<ConversionButton>();
  glowSize->typeButton = TypeConversionButton::BallSin;
  // Both wobble only while an upgrade is offered.
  glowSize->set_enabled(false);
  engine::SpriteRenderer* upgradeGlow = Layer(*glowWobble, "UpgradeGlow");
  upgradeGlow->set_sprite(Glow());
  upgradeGlow->set_color({0.5f, 0.9f, 1, 0.8f});
  auto* glowTurn = upgradeGlow->game_object()->add_component<RotationAnimation>();
  glowTurn->timeRotation = Cat::GlowTurnSeconds;
  upgradeGlow->game_object()->set_active(false);
  engine::GameObject* markerWobble = engine::GameObject::create("UpgradeMarkerWobble", &object->transform());
  markerWobble->transform().set_local_position({0, kLevelTextY, 0});
  auto* markerSize = markerWobble->add_component<ConversionButton>();
  markerSize->set_enabled(false);
  engine::SpriteRenderer* marker = Layer(*markerWobble, "UpgradeMarker");
  marker->set_sprite(PlanetArt::BoardPicture("effects/star", {64, 64}, 64));
  rendering->upgradeSprite = engine::Handle<engine::SpriteRenderer>(marker);
  // A child of the marker, so the glare follows the marker's place and wobble.
  engine::GameObject* glareObject = engine::GameObject::create("Glare", marker->transform());
  auto* glare =
      glareObject->add_component<engine::SpriteRenderer>(PlanetArt::BoardPicture("effects/sparkle", {64, 64}, 128));
  rendering->blickUpgradeSprite = engine::Handle<engine::SpriteRenderer>(glare);
  marker->game_object()->set_active(false);
  engine::GameObject* textObject = engine::GameObject::create("LevelText", &object->transform());
  textObject->transform().set_local_position({0, kLevelTextY, 0});
  // Half scale on top of the font size gives letters of 0.225 rather than 0.45.
  textObject->transform().set_local_scale({0.5f, 0.5f, 1});
  auto* text = textObject->add_component<engine::TextMesh>();
  text->set_font_size(kLevelTextSize);
  text->set_enabled(false);
  rendering->textMesh = engine::Handle<engine::TextMesh>(text);

  auto* cat = object->add_component<Cat>();
  cat->catsRenderingLogic = engine::Handle<CatsRenderingLogic>(rendering);
  cat->tapDragLogic = engine::Handle<TapDragLogic>(drag);
  cat->collider = engine::Handle<engine::CircleCollider2D>(collider);
  cat->upgradeSprite = engine::Handle<engine::SpriteRenderer>(marker);
  cat->glowUpgradeSprite = engine::Handle<engine::SpriteRenderer>(upgradeGlow);
  cat->upgradeCatAnimation = engine::Handle<ConversionButton>(markerSize);
  cat->sizeGlowUpgradeCatAnimation = engine::Handle<ConversionButton>(glowSize);
  cat->rotationGlowUpgradeCatAnimation = engine::Handle<RotationAnimation>(glowTurn);
  cat->blickObject = engine::Handle<engine::Transform>(&glareObject->transform());
  // Comes after the wiring above, so the creature's parts are already in place when it runs.
  cat->Init();
  object->set_active(false);
  // The creature's callbacks hold a handle instead of this: once the controller is gone, a kill
  // request does nothing and a pair search finds no one.
  engine::Handle<CatController> self(this);
  cat->KillMeAction = [self](Cat* gone) {
    if (self) self->KillCat(gone);
  };
  cat->FindPairFunc = [self](Cat* whoAsks) { return self ? self->FindPairForCat(whoAsks) : nullptr; };
  subscribe(cat->MergeStartEvent,
            [this](Cat* first, Cat* second, engine::Vector3 position) { MergeStartHandler(first, second, position); });
  poolCats.emplace_back(cat);
  return cat;
}

Cat* CatController::GetCat() {
  // Pooled objects may have been destroyed with the scene; their handles are dropped here, so
  // back() below yields a living creature.
  std::erase_if(poolCats, [](const engine::Handle<Cat>& c) { return !c; });
  // CreateCat puts the new creature into the pool itself, so its result is not needed. The
  // starting number is thus no upper limit.
  if (poolCats.empty()) CreateCat();
  Cat* cat = poolCats.back().get();
  poolCats.pop_back();
  cat->game_object()->set_active(true);
  activeCats.emplace_back(cat);
  return cat;
}

Cat* CatController::ShowCreature(const std::shared_ptr<CreatureItem>& creatureItem, bool withPlaySound,
                                 bool spawnDiamond) {
  if (!creatureItem) return nullptr;
  // Checked before GetCat, so an unknown id neither takes a creature out of the pool nor raises
  // the event.
  if (!CreaturesDB::FindCreatureInfo(creatureItem->Id)) {
    // A damaged save: the record stays as it is, so nothing the player had is lost.
    engine::Log::errorf("CatController: a saved creature has id {}, which the creature database lacks; not shown",
                        creatureItem->Id);
    return nullptr;
  }
  if (!creatureItem->Position) {
    const engine::Vector2 centre = CatsLifeZone::GetCenterOfZone();
    // Written into the shared record itself, so its other holders see the centre as the creature's
    // position as well.
    creatureItem->Position = std::make_shared<MyVector3>(centre.x, centre.y, 0.f);
  }
  Cat* cat = GetCat();
  cat->BecomeNewCreature(creatureItem, withPlaySound, spawnDiamond);
  // Raised after the creature has received its record, so listeners find it already in its new
  // form.
  CreatedNewCatEvent.invoke();
  return cat;
}

// Returns a creature to the pool. It is taken out of both lists before being added, so a creature
// killed twice still has one pool entry; two entries would let GetCat hand the same object out for
// two records. The removed event is raised on each call, the repeated one included.
void CatController::KillCat(Cat* cat) {
  if (!cat) return;
  cat->game_object()->set_active(false);
  std::erase_if(activeCats, [cat](const engine::Handle<Cat>& c) { return c.get() == cat || !c; });
  std::erase_if(poolCats, [cat](const engine::Handle<Cat>& c) { return c.get() == cat; });
  poolCats.emplace_back(cat);
  CreatureIsRemovedEvent.invoke();
}

void CatController::HideOne(Cat* cat, float time, bool withAnim) {
  // A creature with an AI is left to hide itself, with or without the fade.
  if (cat->GetCatAI()) {
    cat->HideCat(time, withAnim);
    return;
  }
  // A creature of another region, inert or flying to its button, has no fade of its own: it leaves at once.
  cat->StopMoves();
  KillCat(cat);
}

void CatController::HideAllCat(float timeHiding) {
  // A time of 0 turns the animation off, so the creatures leave as they do in DeactivateAllCats.
  for (Cat* cat : GetAllActiveCats()) HideOne(cat, timeHiding, timeHiding > 0);
}

void CatController::DeactivateAllCats() {
  for (Cat* cat : GetAllActiveCats()) HideOne(cat, 0, false);
}

// Returns a copy in the order the creatures came into play, without destroyed ones. The hiding
// loops depend on the copy: KillCat erases from activeCats, which would upset a loop running over
// that list directly.
std::vector<Cat*> CatController::GetAllActiveCats() const {
  std::vector<Cat*> out;
  for (const auto& cat : activeCats)
    if (cat) out.push_back(cat.get());
  return out;
}

void CatController::StartLightingActiveCats() {
  for (Cat* cat : GetAllActiveCats()) cat->StartLighting();
}

// Finds the partner for a merge: a creature of the same id, not already merging and within reach.
// Null when the asker has no record or no one qualifies.
Cat* CatController::FindPairForCat(Cat* whoAsks) {
  if (!whoAsks || !whoAsks->GetSavesCreatureItem()) return nullptr;
  const auto info = whoAsks->GetCreatureInfo();
  // This limit is compared with the squared distance, so no root is taken: a limit of 4 admits
  // partners up to 2 units away. Doubling the scale therefore widens the real distance by about
  // 1.4, not 2.
  const float reach = (info ? info->ScaleFactor : 1) * Constants::MergeReachPerScale;
  const engine::Vector2 at = whoAsks->GetPosition();
  const int id = whoAsks->GetId();
  std::vector<std::pair<Cat*, float>> candidates;
  for (Cat* cat : GetAllActiveCats()) {
    if (cat == whoAsks || cat->GetId() != id || cat->IsMergingCat()) continue;
    const engine::Vector2 p = cat->GetPosition();
    const float dx = p.x - at.x, dy = p.y - at.y;
    const float squared = dx * dx + dy * dy;
    if (squared <= reach) candidates.emplace_back(cat, squared);
  }
  if (candidates.empty()) return nullptr;
  float nearest = candidates.front().second;
  for (const auto& [cat, squared] : candidates) nearest = std::min(nearest, squared);
  // Takes the first candidate in play order that is about as near as the nearest. With squared
  // distances 1.005 and then 1.000 the first one wins, as 0.005 is under the tolerance; with 1.02
  // and 1.000 the second does.
  for (const auto& [cat, squared] : candidates)
    if (squared - nearest < TieTolerance) return cat;
  return nullptr;
}

// Picks two creatures of one id for a merge, leaving out those merging or ready for an upgrade.
// Both outputs stay null when no id has two such creatures, so callers must check them.
void CatController::GetPairForMerge(Cat*& cat1, Cat*& cat2) {
  cat1 = nullptr;
  cat2 = nullptr;
  std::map<int, std::vector<Cat*>> groups;
  for (Cat* cat : GetAllActiveCats())
    if (!cat->IsMergingCat() && !cat->IsReadyForUpgrade() && cat->GetSavesCreatureItem())
      groups[cat->GetId()].push_back(cat);
  // Each id gets one random key, so the draw is between kinds, not creatures: with five of id 2
  // and two of id 6, either pair is equally likely. The pointers refer into the map, which must
  // not change while this list is in use.
  std::vector<std::pair<float, std::vector<Cat*>*>> order;
  for (auto& [id, members] : groups) order.emplace_back(engine::Random::instance().value(), &members);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [key, members] : order) {
    if (members->size() > 1) {
      // Within the chosen kind the pair is not random: it is the two that have been in play
      // longest.
      cat1 = (*members)[0];
      cat2 = (*members)[1];
      return;
    }
  }
}

// First half of a merge: works out the result, saves it and waits for the pair to meet. It gives
// up without changing anything when a creature or the first one's record is absent, or when no
// higher creature exists.
void CatController::MergeStartHandler(Cat* catFirst, Cat* catSecond, engine::Vector3 position) {
  if (!catFirst || !catSecond || !catFirst->GetSavesCreatureItem()) return;
  // Two creatures of id n make one of id n + 1, so two of id 7 give id 8. The id must exist in the
  // database before its record is read below.
  const int id = catFirst->GetId() + 1;
  if (!CreaturesDB::FindCreatureInfo(id)) return;
  const auto record = CreaturesDB::GetCreatureInfo(id);
  const TypeRace race = CurrentRace();
  const bool last = CreaturesDB::IsLastCreature(id, race);
  if (last) {
    const engine::Vector2 centre = CatsLifeZone::GetCenterOfZone();
    // The last creature of a race appears in the middle of the zone, wherever the pair met.
    position = {centre.x, centre.y, 0};
  }
  auto merged = std::make_shared<CreatureItem>(id, record->IdRegion, std::make_shared<MyVector3>(position), true);
  const bool firstMutant = catFirst->GetSavesCreatureItem()->IsMutant;
  // The second creature may have no record and then counts as no mutant; the first one's was
  // checked on entry. One mutant parent is enough to make the result a mutant.
  const bool secondMutant = catSecond->GetSavesCreatureItem() && catSecond->GetSavesCreatureItem()->IsMutant;
  merged->IsMutant = firstMutant || secondMutant;
  // The rest of the mutant's time goes to the merged creature.
  if (merged->IsMutant) MutagenController::SetNewCreature(merged);
  // The merged creature is saved before anything moves.
  if (PlanetItemWrapper* planet = CurrentPlanet()) {
    // When the planet already has this last creature, no second record is added to its resources:
    // only the region's progress counts it. The collection achievement is refreshed once that
    // region has more than one opened creature. Otherwise the creature is stored, and a first
    // last-of-race creature is announced as an achievement.
    if (last && planet->PlanetResourceData->GetCountCreaturesById(id) > 0) {
      planet->PlanetProgressData->AddNewCreatureInRegion(record->IdRegion, id);
      if (planet->PlanetProgressData->GetNumberOpenedCreaturesInRegion(record->IdRegion) > 1 &&
          PlayerData::DataAchievement)
        PlayerData::DataAchievement->CreatureCollectionRefresh();
    } else {
      planet->PlanetResourceData->AddNewCreature(merged);
      if (last && PlayerData::DataAchievement) PlayerData::DataAchievement->SayAboutOpenedSuperCreature(race);
    }
  }
  // Handles, because either creature may be destroyed before the end event arrives; MergeEnd tests
  // both.
  engine::Handle<Cat> first(catFirst), second(catSecond);
  subscribe(catFirst->MergeEndEvent, [this, merged, first, second] { MergeEnd(merged, first, second); });
}

// Second half of a merge: shows the creature saved at the start and does the counting. Cloud,
// creature and spark are each optional, so when one can't be had the merge is still counted and
// announced.
void CatController::MergeEnd(const std::shared_ptr<CreatureItem>& merged, engine::Handle<Cat> first,
                             engine::Handle<Cat> second) {
  if (first) first->StopMutagenEffect();
  if (second) second->StopMutagenEffect();
  const engine::Vector3 at = merged->Position ? merged->Position->ToVector3() : engine::Vector3{};
  const auto record = CreaturesDB::GetCreatureInfo(merged->Id);
  const float scale = record->ScaleFactor;
  // The cloud grows with the new creature's scale factor and covers the spot where it appears.
  if (MergeCloudObjectScript* cloud = MergeCloudObjectsPool::GetMergeCloud()) cloud->Show(at, {scale, scale, scale});
  Cat* shown = ShowCreature(merged, true, false);
  // Null when the creature could not be shown; the upgrade offer and the event both need a
  // creature on the board.
  if (shown) {
    BoardEvents::CreatureMayBeUpgradedEvent.invoke(kUpgradeChanceFromMerge, *shown);
    MergedCreatureShownEvent.invoke(shown);
  }
  if (Spark* spark = SparkObjectPool::GetSpark()) {
    spark->transform()->set_position({at.x, at.y + kSparkStartAbove, at.z});
    engine::Random& random = engine::Random::instance();
    // For a creature at (2, 3) the spark starts at height 3.5, and this point lies between 1 and 3
    // across and between 3 and 4.8 up, so the first flight may also dip.
    const engine::Vector3 firstPoint{random.range(at.x - 1, at.x + 1), random.range(at.y, at.y + kSparkFirstRise), 0};
    // Without a merge bar position the spark's target is the first point itself.
    const engine::Vector3 target = CatServices::MergeBarPosition().value_or(firstPoint);
    spark->StartMoveFromCatAndJumpToProgress(firstPoint, SparkSeconds, target);
  }
  if (PlayerData::DataStatistic) {
    PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
    ++statistics.MergesCompletedDaily;
    ++statistics.ValueOfHandMerges;
  }
  QuestProgress::TrackProgress(QuestType::MergeCreatures, 1);
  // Raised before the event at the end, so listeners receive a number that includes this merge,
  // and find the statistics and quest progress already updated.
  ++countMergedCats;
  if (PlayerData::DataAchievement) PlayerData::DataAchievement->AddToValueOfMerges();
  CatsMergedEvent.invoke(countMergedCats);
}

// The event is static and would otherwise keep its listeners after this controller is gone.
void CatController::on_destroy() { CatsMergedEvent.clear(); }
