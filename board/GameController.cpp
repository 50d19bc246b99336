/*
 * Runs the board from scene set-up to offline earnings. Init builds the two logic objects over the
 * controllers the scene has assigned, start() subscribes to spending and clock events, and
 * StartGame, reached through the cloud refund step, connects the rest and attaches the update
 * tick. From then on each unpaused update pays income, advances the capsule timer and checks the
 * region bubbles. GameContinue is a separate path: it turns the time since the last synchronised
 * save into money box contents, then pays or offers them. The pause flag in the shared board state
 * gates both paths.
 */
#include "board/GameController.h"

#include <algorithm>

#include "board/BoardEvents.h"
#include "board/BoardScreenEvents.h"
#include "board/BoardServices.h"
#include "board/CapsuleController.h"
#include "board/CapsuleSpawnController.h"
#include "board/CatController.h"
#include "board/ChangeRegionLogic.h"
#include "board/CreateGameItemsLogic.h"
#include "board/CreaturePackBoxController.h"
#include "board/GoldBubbleIndicator.h"
#include "board/IndicatorProgress.h"
#include "board/MoneyBoxServices.h"
#include "board/StoreBoxesController.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/cloud/CloudRestoreRefund.h"
#include "core/planets/PlanetsDB.h"
#include "core/settings/CurrencyChangeController.h"
#include "core/settings/MusicAndSoundSettings.h"
#include "core/sound/SoundController.h"
#include "core/time/SynchronizedTime.h"
#include "core/time/TimeController.h"
#include "core/wrappers/CoinsPerSecond.h"
#include "core/wrappers/QuestProgress.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/StartCollectFailedPopup.h"

// Constructor and destructor are defined here because the header only forward-declares the types
// held by unique_ptr, and destroying those members needs the complete types.
GameController::GameController() = default;
GameController::~GameController() { LeaveBoardState(); }

void GameController::LeaveBoardState() {
  // Only this board's own state is withdrawn, so a board that has already put its state in place
  // keeps it. The check also makes a second call harmless, which matters because both on_destroy
  // and the destructor come here.
  if (BoardState::current == &state) BoardState::current = nullptr;
}

// The scene's handles have to be set before this runs: their raw pointers are read once and passed
// on, so a controller assigned later would not reach the logic objects.
void GameController::Init() {
  SoundController::SetVolume(MusicAndSoundSettings::SoundVolume());
  // Built first because the region logic below takes a pointer to it.
  createGameItemsLogic = std::make_unique<CreateGameItemsLogic>(
      catController.get(), capsuleController.get(), storeBoxController.get(), creaturePackBoxController.get());
  // The callback holds a handle instead of a bare this, so a region change that finishes after the
  // component is gone does nothing.
  engine::Handle<GameController> self(this);
  changeRegionLogic = std::make_unique<ChangeRegionLogic>(catController.get(), capsuleController.get(),
                                                          createGameItemsLogic.get(), [self] {
                                                            if (self) self->CallChangeRegionFinishedEvent();
                                                          });
  changeRegionLogic->SetBoxControllers(storeBoxController.get(), creaturePackBoxController.get());
  changeRegionLogic->SetIndicators(capsuleIndicator.get(), bubbleIndicator.get(), capsuleSpawnController.get());
  if (CapsuleSpawnController* spawn = capsuleSpawnController.get()) {
    spawn->SetCreateGameItemsLogic(createGameItemsLogic.get());
    spawn->SetBubbleIndicator(bubbleIndicator.get());
  }
  // The state reads the flag straight out of the region logic through this pointer. If
  // changeRegionLogic were ever replaced, the pointer would have to be set again.
  state.changingRegion = &changeRegionLogic->IsChangingRegion;
  // Listeners of this event run before the instance and the current board state are set, so they
  // cannot reach this board through Instance() yet.
  BoardEvents::BoardInitEvent.invoke();
  instance = engine::Handle<GameController>(this);
  BoardState::current = &state;
}

void GameController::start() {
  // Falls back to building the logic here when the scene's set-up has not called Init; the lines
  // below use changeRegionLogic without a check.
  if (!createGameItemsLogic) Init();
  if (PlayerData::DataAchievement) PlayerData::DataAchievement->CreatureCollectionRefresh();
  if (PlayerData::DataResources)
    subscribe(PlayerData::DataResources->RemoveMoneyEvent,
              [this](double value, TypeMoney type) { SpentMoneyHandler(value, type); });
  changeRegionLogic->SetActiveRegion(0, true);
  addCoinsPerSecondTime = 1;
  subscribe(BoardScreenEvents::CloseSpaceScreenEvent, [this] { GameContinue(); });
  // Each accepted answer of the synchronised clock measures the absence again.
  subscribe(SynchronizedTime::GameContinueEvent, [this] { GameContinue(); });
  // A new save never gets the notice of what this version brought to older ones.
  if (PlayerStatisticDataWrapper* statistics = PlayerData::DataStatistic.get()) {
    if (PlayerData::GetCountSaves() == 0) statistics->GetData().IsUpdatePopupShowedVersion1p2 = true;
    if (!statistics->GetData().IsUpdatePopupShowedVersion1p2) BoardEvents::UpdateNoticeDueEvent.invoke();
  }
  // A refund after a cloud restore comes first; with nothing due the game starts at once.
  engine::Handle<GameController> self(this);
  // StartGame may run later than this call, so the handle guards against a board destroyed in the
  // meantime.
  CloudRestoreRefund::StartGame([self] {
    if (self) self->StartGame();
  });
}

void GameController::SpentMoneyHandler(double value, TypeMoney typeMoney) {
  PlayerStatisticDataWrapper* statistics = PlayerData::DataStatistic.get();
  if (!statistics) return;
  // Each spending raises two counters of its currency by the same value. Whatever is not Coin is
  // booked as diamonds, so a further money type would land there too.
  if (typeMoney == TypeMoney::Coin) {
    statistics->SetSpendedCoins(statistics->SpendedCoins() + value);
    statistics->SetSpentCoinsForAllGame(statistics->SpentCoinsForAllGame() + value);
  } else {
    statistics->SetSpendedDiamond(statistics->SpendedDiamond() + value);
    statistics->SetSpentDiamondForAllGame(statistics->SpentDiamondForAllGame() + value);
  }
}

void GameController::StartGame() {
  // The flag keeps a second call from subscribing everything twice. When the resources are missing
  // it stays unset, so a later call can still start the game.
  if (!PlayerData::DataResources || started) return;
  started = true;
  if (CatController* cats = catController.get()) {
    cats->Init();
    // PayIncome pays from the calculated rates, so they are worked out again whenever a creature
    // appears.
    subscribe(cats->CreatedNewCatEvent, [] {
      if (PlayerData::DataResources) PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
    });
  }
  if (CapsuleController* capsules = capsuleController.get()) {
    capsules->Init();
    // The logic object is used unchecked in these handlers because start() has made sure it exists
    // before it asks for StartGame.
    subscribe(capsules->CapsuleOpenedEvent, [this](PlanetItemWrapper* planet, int index, engine::Vector3 position) {
      createGameItemsLogic->CreateCatFromCapsule(planet, index, position);
    });
  }
  if (StoreBoxesController* boxes = storeBoxController.get()) {
    boxes->Init();
    subscribe(boxes->StoreBoxOpenedEvent, [this](int index) { createGameItemsLogic->CreateCatFromStoreBox(index); });
  }
  if (CreaturePackBoxController* packs = creaturePackBoxController.get())
    subscribe(packs->BoxOpenedEvent, [this](int index) { createGameItemsLogic->CreateCatFromCreaturePackBox(index); });
  // Calculated once by hand after the controllers' Init, so that the first payout does not depend
  // on a new creature appearing.
  PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
  BoardEvents::WaitingForPurchasesEvent.invoke();
  subscribe(BoardScreenEvents::StartChangeRegionEvent,
            [this](int region) { changeRegionLogic->StartChangeRegionHandler(region); });
  subscribe(BoardScreenEvents::EndChangeRegionEvent, [this] { changeRegionLogic->CompliteProcessOfChangingRegion(); });
  if (PlayerData::DataPlanets)
    subscribe(PlayerData::DataPlanets->OnPlanetChanged, &CurrencyChangeController::HandleOpenedPlanet);
  subscribe(BoardScreenEvents::OpenSpaceScreenEvent, &CurrencyChangeController::HandleClosedPlanet);
  // The subscription above reports only later planet changes, so the planet that is open now is
  // handled directly.
  CurrencyChangeController::HandleOpenedPlanet();
  subscribe(CatController::CatsMergedEvent, [](int32_t) { BoardEvents::FirstRegionMayBeFullEvent.invoke(); });
  subscribe(BoardScreenEvents::EndChangeRegionEvent, [] { BoardEvents::FirstRegionMayBeFullEvent.invoke(); });
  // The capsule timer lives in the planet's progress now; an old save's saved timer has no use.
  ITimeController& time = TimeController::Instance();
  if (auto timer = time.GetTimer(TypeTimer::CreateCapsuleTimer)) time.DestroyTimer(timer);
  // Attached only at this point: a region change that finished earlier in the start gives no
  // first-visit reward.
  ChangeRegionFinishedEvent.add(this, [this] { CheckShowedRegion(); });
  BoardEvents::ComicsStateDueEvent.invoke();
  if (PlayerData::DataStatistic) {
    PlayerData::DataStatistic->CompliteLastSession();
    PlayerData::DataStatistic->SubscribeNewSession();
  }
  if (BoardServices::CanStartNormalGame()) GameContinue();
  // The tick is attached after the controllers are initialised, the income rates calculated and
  // the absence handled, so no update runs on a half-started board.
  subscribe(time.OnUpdateEvent, [this] { OnUpdateTimeController(); });
  BoardEvents::FirstRegionMayBeFullEvent.invoke();
  PlayerData::Save(true);
  BoardEvents::ComicsPageDueEvent.invoke(0);
}

void GameController::OnUpdateTimeController() {
  // A pause freezes the income countdown, since it is driven by frame time. The capsule timer
  // compares timestamps instead, so time spent paused counts as soon as updates resume.
  if (state.IsGamePaused()) return;
  PayIncome();
  RunCapsuleTimer();
  if (CapsuleSpawnController* spawn = capsuleSpawnController.get()) spawn->CheckBubblesInRegions();
}

// Counts down by frame time and pays when it reaches zero: with 0.02 s left, a frame of 0.016 s
// pays nothing and the next one does. Each planet receives the rate stored under its own index.
void GameController::PayIncome() {
  addCoinsPerSecondTime -= engine::Time::delta_time();
  if (addCoinsPerSecondTime > 0) return;
  PlayerResourcesDataWrapper* resources = PlayerData::DataResources.get();
  if (resources && PlayerData::DataPlanets) {
    const int planets = PlayerData::DataPlanets->GetNumberOfPlanets();
    for (int i = 0; i < planets; ++i) resources->AddCoinsToPlanet(resources->CoinsPerSecond()[i], i);
  }
  // The overshoot of a long frame is dropped: one payout a frame at most.
  addCoinsPerSecondTime = 1;
}

// Measures from the timestamp kept in the planet's progress. With an interval of 10 s, 8 s elapsed
// only moves the indicator, 12 s creates one capsule, and 25 s goes to the missed-capsule path.
void GameController::RunCapsuleTimer() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet || !createGameItemsLogic) return;
  IndicatorProgress* indicator = capsuleIndicator.get();
  const bool canCreate = createGameItemsLogic->CanCreateCapsule();
  if (indicator) indicator->SetFullImage(!canCreate);
  const float interval = CapsuleSpawnController::CapsuleInterval(*planet, true);
  PlanetProgressDataWrapper& progress = *planet->PlanetProgressData;
  ITimeController& time = TimeController::Instance();
  // Zero means that no timestamp has been stored for this planet. Starting from now keeps the
  // elapsed time near zero; otherwise the whole clock value would count as missed time.
  if (progress.LastIssuedBubbleFirstWorldTime() == 0)
    progress.SetLastIssuedBubbleFirstWorldTime(time.GetCurrentInterpolatedTime());
  const double elapsed = time.GetCurrentInterpolatedTime() - progress.LastIssuedBubbleFirstWorldTime();
  // This comes before the room check, so a long wait is handed over even when no capsule can be
  // created. The early return keeps the normal path from creating another one in the same update.
  if (elapsed > 2.0 * interval) {
    if (CapsuleSpawnController* spawn = capsuleSpawnController.get()) spawn->CreateMissedCapsules(elapsed);
    return;
  }
  // The timestamp is left alone while there is no room. If room appears after the interval has
  // passed but before twice the interval, the next update creates the capsule at once.
  if (!canCreate) {
    if (indicator) indicator->SetFillAmmount(interval, interval);
    return;
  }
  if (indicator) indicator->SetFillAmmount(static_cast<float>(elapsed) / interval, interval);
  BoardEvents::FirstRegionMayBeFullEvent.invoke();
  if (elapsed > interval) {
    createGameItemsLogic->CreateNewCapsule();
    // Restarts from now, not from the moment the capsule was due: at 12 s of a 10 s interval the
    // extra 2 s are dropped.
    progress.SetLastIssuedBubbleFirstWorldTime(time.GetCurrentInterpolatedTime());
  }
}

StoreBoxesController* GameController::GetStoreBoxesController() const { return storeBoxController.get(); }

bool GameController::IsChangingRegion() const { return state.IsChangingRegion(); }

void GameController::ForceSetRegion(int idRegion) {
  // Without this check a call that arrives before Init would go through a null pointer; the
  // forwarding methods below keep the same rule.
  if (changeRegionLogic) changeRegionLogic->ForceChange(idRegion);
}

void GameController::RefreshBubbleIndicator(int planetIndex, int regionIndex) {
  if (CapsuleSpawnController* spawn = capsuleSpawnController.get()) spawn->RefreshIndicator(planetIndex, regionIndex);
}

void GameController::CreateNewCapsule() {
  if (createGameItemsLogic) createGameItemsLogic->CreateNewCapsule();
}

void GameController::StartShowLightings() {
  if (CatController* cats = catController.get()) cats->StartLightingActiveCats();
}

void GameController::CatBoughtHandler(int idNewCat, bool premium) {
  // Every bought creature arrives in a store box.
  CreateStoreBox(idNewCat, premium);
  // The purchase counts for the quest and the achievement right away, whether or not the box has
  // been opened.
  QuestProgress::TrackProgress(QuestType::BuyCreatures, 1);
  if (PlayerData::DataAchievement) PlayerData::DataAchievement->ComplitePurchasingCreature();
}

void GameController::CreateStoreBox(int idCreatureInBox, bool premium) {
  if (createGameItemsLogic) createGameItemsLogic->CreateStoreBox(idCreatureInBox, premium);
}

void GameController::CreateCreaturePackBox(int idCreatureInBox) {
  if (createGameItemsLogic) createGameItemsLogic->CreateCreaturePackBox(idCreatureInBox);
}

// Returns null before Init, so callers have to check the result.
Cat* GameController::CreateCat(int idNewCat, engine::Vector3 position, bool willShowLight, int planetId) {
  return createGameItemsLogic ? createGameItemsLogic->CreateCat(idNewCat, position, willShowLight, true, planetId)
                              : nullptr;
}

// The chest's id is tested first, so it takes its own branch even when it is paid out in diamonds.
// Any other product that does not bring diamonds raises no event here.
void GameController::PurchaseCompliteHandler(int count, TypeMoney typeMoney, const std::string& id) {
  if (id == StrangeChestProductId)
    BoardEvents::GoodsBoughtEvent.invoke(count, typeMoney, id,
                                         [] { BoardEvents::StrangeChestGoodsClosedEvent.invoke(); });
  else if (typeMoney == TypeMoney::Diamond)
    BoardEvents::GoodsBoughtEvent.invoke(count, TypeMoney::Diamond, id, {});
}

// Runs after each finished region change and rewards only a region not yet marked as shown. The
// same 5 diamonds are added to the balance and, separately, to the safe.
void GameController::CheckShowedRegion() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet || !PlayerData::DataResources) return;
  const int region = planet->GetIdCurrentRegion();
  if (planet->PlanetProgressData->IsRegionShowed(region)) return;
  PlayerData::DataResources->AddMoney(FirstVisitDiamonds, TypeMoney::Diamond, true);
  PlayerData::DataResources->AddDiamondsInSafe(FirstVisitDiamonds);
  // The new-age popup marks the region as seen when it opens; the board marks it here so the reward stays one.
  planet->PlanetProgressData->SetRegionStatusAsShowed(region);
  // Raised last, so listeners already find the region marked and the reward given.
  NewAgeReachedEvent.invoke(region);
}

void GameController::CallChangeRegionFinishedEvent() { ChangeRegionFinishedEvent.invoke(); }

void GameController::on_destroy() { LeaveBoardState(); }

// Runs on the game's start, on closing the space screen and on each accepted clock answer, so it
// has to stand being called repeatedly. Moving the saved time forward on every synchronised pass
// keeps the same absence from being counted twice.
void GameController::GameContinue() {
  if (state.IsGamePaused()) return;
  const double now = TimeController::Instance().GetCurrentTime();
  const double saved = PlayerData::GetSyncTimeOfLastSave();
  // Without a synchronised clock the absence is unknown. The saved time is not touched on this
  // path, so a later synchronised pass can still measure from it.
  if (!SynchronizedTime::IsTimeSynced) {
    moneyBox.ClearMoneyBox();
    if (!AutoCollectMoneyController::IsMoneyBoxAvailable()) {
      SetPauseGame(false);
      return;
    }
    // The box cannot be measured: the board waits behind the popup that says so.
    SetPauseGame(true);
    engine::Handle<GameController> self(this);
    StartCollectFailedPopup::Open([self] {
      if (self) self->SetPauseGame(false);
    });
    return;
  }
  // Counted once: a later pass measures from here.
  PlayerData::SetSyncTimeOfLastSave(now);
  // No earlier time is stored, so there is no span to measure; the line above has just set the
  // starting point for the next pass.
  if (saved <= 0) return;
  double absence = now - saved;
  engine::Log::warningf("timeOfAbsenceInSec: {}", absence);
  if (absence <= -1)
    engine::Log::warningf("GameController: the server clock is {} s behind the last save; nothing is counted",
                          -absence);
  // Also catches a clock that went backwards: -30 s logs the warning and then ends here. If the
  // box already holds working time, the pass goes on with an absence of 0, which adds no seconds
  // but can still offer the box.
  if (absence < 1) {
    // A box that already holds working time is offered again.
    MoneyBoxDataWrapper* box = PlayerData::DataResources ? PlayerData::DataResources->MoneyBox() : nullptr;
    if (!box || box->GetTimeOfWorkingMoneyBox() <= 0) return;
    absence = 0;
  }
  BoardEvents::AbsenceCountedEvent.invoke(absence);
  moneyBox.ClearMoneyBox();
  if (!AutoCollectMoneyController::IsMoneyBoxAvailable()) {
    PlayerData::IsRewardShowing = false;
    return;
  }
  FillMoneyBoxes(saved, absence);
  PayOrOfferMoneyBox();
}

// Gives each box the smaller of the absence and the time it has left. With a full time of 7200 s
// and 7000 s already worked, an absence of 600 s adds 200 s; with 7300 s worked it adds 0.
void GameController::FillMoneyBoxes(double savedSyncTime, double timeOfAbsenceInSec) {
  PlayerResourcesDataWrapper* resources = PlayerData::DataResources.get();
  if (!resources || !PlayerData::DataPlanets) return;
  for (int i = 0; i < PlayerData::DataPlanets->GetNumberOfPlanets(); ++i) {
    PlanetItemWrapper* planet = PlayerData::DataPlanets->GetPlanetByIndex(i);
    if (!planet) continue;
    const int id = planet->GetIdPlanet();
    const PlanetData* data = PlanetsDB::Current().GetPlanet(id);
    // Planet 0 stands for every planet of the default coins: its capacity bounds them all.
    if (id != 0 && (!data || data->PlanetCurrency == TypeCoins::Default)) continue;
    MoneyBoxDataWrapper* box = resources->GetMoneyBox(id);
    if (!box) continue;
    // Never below 0: a box past its capacity must not count seconds back out of itself.
    const double seconds = std::max(
        0.0,
        std::min(AutoCollectMoneyController::GetFullTime(i) - box->GetTimeOfWorkingMoneyBox(), timeOfAbsenceInSec));
    const double coins = moneyBox.CountMoneyInMoneyBox(id, savedSyncTime, seconds);
    // Nothing is added while a reward or a popup is showing. PayOrOfferMoneyBox makes the same
    // test and then leaves the box as it is.
    if (PlayerData::IsRewardShowing || PopupSystem::AmountActivePopups() != 0) continue;
    box->AddTimeOfWorking(seconds);
    box->AddCoins(coins);
  }
}

// Settles the box in one of four ways: kept for later, cleared as empty, paid directly, or
// offered. Each way resets IsRewardShowing, so a flag left set cannot block the next pass.
void GameController::PayOrOfferMoneyBox() {
  PlayerResourcesDataWrapper* resources = PlayerData::DataResources.get();
  MoneyBoxDataWrapper* box = resources ? resources->MoneyBox() : nullptr;
  if (!box || PlayerData::IsRewardShowing || PopupSystem::AmountActivePopups() != 0) {
    // The box keeps what it holds for a later pass.
    SetPauseGame(false);
    PlayerData::IsRewardShowing = false;
    return;
  }
  const double coins = box->GetCoinsInMoneyBox();
  if (coins <= 0) {
    PlayerData::IsRewardShowing = false;
    SetPauseGame(false);
    box->ClearMoneyBox();
    return;
  }
  // The comparison is strict: 45 s of work is paid straight to the balance, while exactly 60 s is
  // already offered.
  if (box->GetTimeOfWorkingMoneyBox() < SmallMoneyBoxSeconds) {
    SetPauseGame(false);
    resources->AddMoney(coins, TypeMoney::Coin, true);
    PlayerData::IsRewardShowing = false;
    box->ClearMoneyBox();
    return;
  }
  // The box is not cleared on this path, as its coins have not been paid out here.
  MoneyBoxServices::OfferMoneyBox();
  PlayerData::IsRewardShowing = false;
}
