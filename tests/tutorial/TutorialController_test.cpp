/*
 * Drives the tutorial controller with scripted scenarios and checks which lesson it tries, which
 * it marks active, and when the save is written. Scenarios are added as children of the
 * controller's object before Init, which gathers them into the order. CanStartNormalGame then
 * tries the first lesson not yet passed, and its answer says whether the lesson took over. From
 * there a scenario's started and finished events carry control back to the controller, which
 * updates the passed list and saves. The tests compare the list in memory with the one read back
 * from the stored save.
 */
#include "tutorial/TutorialController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "core/data/SaveData.h"
#include "core/data/TypeMoney.h"
#include "core/save/SaveController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tutorial/ITutorialScenario.h"

namespace {

// A scenario of the test: it answers its try with `result`, after running `during`.
class TestScenario : public engine::Component, public ITutorialScenario {
  ENGINE_COMPONENT(TestScenario, "Tests.TestScenario")

 public:
  TypeTutorialScenario type = TypeTutorialScenario::None;
  bool result = false;
  // Runs inside the try, after it is counted and before the answer is returned, so a test can
  // finish the scenario while the controller is still waiting for that answer.
  std::function<void(TestScenario&)> during;
  int tries = 0;

  TypeTutorialScenario GetTypeTutorialScenario() const override { return type; }
  bool TryToActivateTutorialScenario() override {
    ++tries;
    if (during) during(*this);
    return result;
  }
  void Start() { RaiseStarted(); }
  void Finish() { RaiseFinished(); }
};

class TutorialControllerTest : public gametest::GameTest {
 protected:
  // The player data is loaded before the controller exists, since the controller works on its
  // passed list. The query looks the instance up on each call and accepts null, so it can also be
  // asked when there is no controller.
  TutorialControllerTest() {
    PlayerData::LoadSaves();
    PlayerData::Init();
    TutorialState::SetTutorialActiveQuery([] {
      const TutorialController* tutorial = TutorialController::Instance();
      return tutorial && tutorial->IsTutorialActive();
    });
    auto* object = engine::GameObject::create("TutorialController");
    controller = object->add_component<TutorialController>();
  }

  // Call it before controller->Init(): the order is built there from the children present at that
  // moment.
  TestScenario& Add(TypeTutorialScenario type, bool result) {
    auto* child = engine::GameObject::create("Scenario");
    child->transform().set_parent(&controller->game_object()->transform(), false);
    auto* scenario = child->add_component<TestScenario>();
    scenario->type = type;
    scenario->result = result;
    return *scenario;
  }

  // A reference to the live list, so a test can replace its contents as well as read them.
  static std::vector<TypeTutorialScenario>& Passed() {
    return PlayerData::DataProgress->GetData().PassedTutorialScenarios;
  }
  // Reads the stored save afresh, so it shows what was written and not what is in memory. No save
  // gives an empty list.
  static std::vector<TypeTutorialScenario> StoredPassed() {
    auto save = SaveController::LoadPrefData<SaveData>("Data");
    return save ? save->ProgressData.PassedTutorialScenarios : std::vector<TypeTutorialScenario>{};
  }

  TutorialController* controller = nullptr;
};

TEST_F(TutorialControllerTest, ALessonThatTakesOverKeepsTheSaveOffUntilItsFinish) {
  TestScenario& merge = Add(TypeTutorialScenario::Merge, true);
  controller->Init();
  ASSERT_EQ(controller->Order(), std::vector<TypeTutorialScenario>{TypeTutorialScenario::Merge});
  // Taken before the lesson is tried, so that the forced save below can be compared with it.
  const auto before = SaveController::LoadPrefText("Data");
  EXPECT_FALSE(controller->CanStartNormalGame()) << "no offline payout at this start";
  EXPECT_EQ(controller->GetActiveTypeTutorialScenario(), TypeTutorialScenario::Merge);
  // Changes the data, so a save that slipped through would give a different text.
  PlayerData::DataResources->AddMoney(123, TypeMoney::Coin, false);
  PlayerData::Save(true);
  EXPECT_EQ(SaveController::LoadPrefText("Data"), before) << "nothing is written while the lesson runs";
  merge.Finish();
  EXPECT_FALSE(controller->IsTutorialActive());
  EXPECT_EQ(StoredPassed(), std::vector<TypeTutorialScenario>{TypeTutorialScenario::Merge}) << "the finish saves";
  EXPECT_TRUE(controller->IsTutorialPass());
  EXPECT_TRUE(controller->CanStartNormalGame());
  // CanStartNormalGame was called twice, before and after the finish, and the second call added no
  // try.
  EXPECT_EQ(merge.tries, 1) << "a passed lesson is never tried again";
}

TEST_F(TutorialControllerTest, AFinishInsideATryTriesTheNextAndLeavesItsMark) {
  TestScenario& buyCat = Add(TypeTutorialScenario::BuyCat, false);
  TestScenario& next = Add(TypeTutorialScenario::BuyImprovement, true);
  // The calls nest: the try of BuyCat finishes it, the finish tries BuyImprovement, which answers
  // true and is marked active, and then BuyCat's own try returns false to the outer call. That
  // false must decide the return value without clearing the mark set inside.
  buyCat.during = [](TestScenario& s) { s.Finish(); };
  controller->Init();
  EXPECT_TRUE(controller->CanStartNormalGame()) << "the first try's own answer decides";
  EXPECT_EQ(next.tries, 1);
  EXPECT_EQ(controller->GetActiveTypeTutorialScenario(), TypeTutorialScenario::BuyImprovement)
      << "the first try's false leaves the nested mark alone";
  EXPECT_EQ(Passed(), std::vector<TypeTutorialScenario>{TypeTutorialScenario::BuyCat});
  EXPECT_EQ(StoredPassed(), std::vector<TypeTutorialScenario>{TypeTutorialScenario::BuyCat});
}

TEST_F(TutorialControllerTest, AWaitingScenarioSavesWhenItBeginsOnItsOwn) {
  TestScenario& waits = Add(TypeTutorialScenario::TapTeaching, false);
  controller->Init();
  EXPECT_TRUE(controller->CanStartNormalGame()) << "it waits: the game starts as usual";
  EXPECT_FALSE(controller->IsTutorialActive());
  // Without this change the save made at the start could equal the old text, and the comparison
  // below would prove nothing.
  PlayerData::DataResources->AddMoney(77, TypeMoney::Coin, false);
  const auto before = SaveController::LoadPrefText("Data");
  waits.Start();
  EXPECT_NE(SaveController::LoadPrefText("Data"), before) << "its start saves, before it is marked";
  EXPECT_EQ(controller->GetActiveTypeTutorialScenario(), TypeTutorialScenario::TapTeaching);
  waits.Finish();
  waits.Finish();  // a second finish is not heard: the subscribers were dropped
  EXPECT_EQ(Passed().size(), 1u);
}

TEST_F(TutorialControllerTest, ThePassedListIsCountedAndThenWalked) {
  using T = TypeTutorialScenario;
  // Two scenarios are in the order, so a passed list of exactly two entries counts as complete
  // whatever it holds. Any other length makes the controller walk the order for the first type not
  // in the list: {99} has one entry, so Merge is tried, while {Merge, BuyCat, BuyCat} has three
  // and the walk finds nothing to try.
  struct Case {
    const char* name;
    std::vector<T> passed;
    int triesOfFirst, triesOfSecond;
    bool normal;
  } cases[] = {
      {"all passed: none is asked", {T::Merge, T::BuyCat}, 0, 0, true},
      {"a duplicate hides the missing type", {T::Merge, T::Merge}, 0, 0, true},
      {"an unknown number with the right count", {T::Merge, static_cast<T>(99)}, 0, 0, true},
      {"an unknown number: the walk finds the missing one", {static_cast<T>(99)}, 1, 0, false},
      {"the missing list is empty", {}, 1, 0, false},
      {"first passed, the second is asked", {T::Merge}, 0, 1, false},
      {"three entries, both passed: the walk finds none", {T::Merge, T::BuyCat, T::BuyCat}, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New scenarios for each row start with zero tries.
    TestScenario& first = Add(T::Merge, true);
    TestScenario& second = Add(T::BuyCat, true);
    controller->Init();
    Passed() = c.passed;
    // A row whose lesson took over leaves its type marked active. The mark is cleared so that it
    // does not carry into the next row.
    controller->SetActiveScenario(T::None);
    EXPECT_EQ(controller->CanStartNormalGame(), c.normal);
    EXPECT_EQ(first.tries, c.triesOfFirst);
    EXPECT_EQ(second.tries, c.triesOfSecond);
    // Destroyed at once, because the next row's Init would otherwise find these children beside
    // its own two.
    engine::Object::destroy_immediate(first.game_object());
    engine::Object::destroy_immediate(second.game_object());
  }
}

TEST_F(TutorialControllerTest, ScenariosOnInactiveObjectsAreLeftOutOfTheOrder) {
  Add(TypeTutorialScenario::Merge, true);
  TestScenario& off = Add(TypeTutorialScenario::RateUs, true);
  Add(TypeTutorialScenario::BuyCat, true);
  // Switched off before Init, as the order is gathered there. The other two keep the sequence in
  // which they were added.
  off.game_object()->set_active(false);
  controller->Init();
  EXPECT_EQ(controller->Order(),
            (std::vector<TypeTutorialScenario>{TypeTutorialScenario::Merge, TypeTutorialScenario::BuyCat}));
}

}  // namespace
