/*
 * Checks a popup's life from opening to destruction, with its animations and the back key. Opening
 * creates the popup from a template, lists it and raises the count event; it is shown at the end
 * of the following frame and fades in, and only then does it take buttons and back presses. Yes,
 * No or Close starts the closing animation, after which the popup leaves the list, the event is
 * raised again and the object is destroyed. Apart from the opening call itself, these steps need
 * frames to be run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/popups/AnimationPopupController.h"
#include "kit/popups/MustUpdatePopup.h"
#include "kit/popups/QuitPopup.h"
#include "kit/popups/StandartAnimationBehaviourPopup.h"
#include "tutorial/TutorialController.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace popuptest {
namespace {

using PopupFlow = PopupTest;

TEST_F(PopupFlow, ShowsAfterTheSecondFrameEndWithTheCountEventBeforeItIsVisible) {
  std::vector<std::pair<int, bool>> raises;  // count, visible at the raise
  CountingPopup* popup = nullptr;
  // The variable stays null until OpenPopup returns, and Visible gives false for null, so this
  // callback can also run from inside that call.
  popups().OnAmountActivePopupsChangingEvent().add(
      [&] { raises.emplace_back(popups().GetAmountActivePopups(), Visible(popup)); });
  bool filledBeforeInitializing = false;
  InFrame([&] {
    popup = popups().OpenPopup<CountingPopup>();
    // Read straight after the call and in the same frame: Initializing has already run once when
    // OpenPopup returns.
    filledBeforeInitializing = CountingPopup::initializings == 1;
  });
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(filledBeforeInitializing);
  EXPECT_THAT(raises, ElementsAre(std::pair{1, false}));
  EXPECT_TRUE(BlockShown());
  EXPECT_FALSE(Visible(popup)) << "the frame it was opened in has ended once";
  app.step();
  EXPECT_TRUE(Visible(popup)) << "shown at the end of the next frame";
  // Being visible is not enough: the fade-in is still running, and back presses are refused until
  // it ends.
  EXPECT_FALSE(popup->IsAvailableForBackPressing());
  EXPECT_EQ(popups().GetActivePopup<CountingPopup>(), popup);
}

TEST_F(PopupFlow, TwoPopupsOpenedInOneFrameCountTwoAtOnceAndShowTogether) {
  CountingPopup* first = nullptr;
  OtherPopup* second = nullptr;
  int countAfterBoth = 0;
  InFrame([&] {
    first = popups().OpenPopup<CountingPopup>();
    second = popups().OpenPopup<OtherPopup>();
    // Read before the frame ends, because the count rises with each call and not when the popups
    // are shown.
    countAfterBoth = popups().GetAmountActivePopups();
  });
  EXPECT_EQ(countAfterBoth, 2);
  EXPECT_FALSE(Visible(first) || Visible(second));
  app.step();
  EXPECT_TRUE(Visible(first) && Visible(second));
  EXPECT_THAT(controller->ActivePopups(), ElementsAre(first, second));
}

TEST_F(PopupFlow, YesRunsItsHooksThenClosesThroughTheAnimationAndTheControllerDestroysIt) {
  auto* popup = popups().OpenPopup<CountingPopup>();
  int opened = 0, yes = 0, closed = 0;
  popup->OpenedEvent.add([&] { ++opened; });
  popup->YesEvent.add([&] { ++yes; });
  popup->ClosedEvent.add([&](BasePopup* p) {
    ++closed;
    EXPECT_EQ(p, popup);
  });
  std::vector<int> countsAtRaise;
  // Added after the popup was opened, so the list records only the raise caused by the close.
  popups().OnAmountActivePopupsChangingEvent().add([&] { countsAtRaise.push_back(popups().GetAmountActivePopups()); });
  app.run_seconds(0.5);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(popup->IsAvailableForBackPressing());
  EXPECT_FLOAT_EQ(popup->game_object()->get_component<engine::CanvasGroup>()->alpha, 1);
  int lateOpened = 0;
  popup->OpenedEvent.add([&] { ++lateOpened; });  // too late: it never fires

  // The handle turns empty when the object is destroyed, whereas the raw pointer would dangle.
  // After the run that follows the press, popup must no longer be used.
  engine::Handle<BasePopup> handle(popup);
  popup->PressYes();
  EXPECT_EQ(CountingPopup::yes, 1);
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(popup->IsAvailableForBackPressing());
  EXPECT_EQ(popups().GetAmountActivePopups(), 1) << "stays listed while its close animation runs";
  app.run_seconds(0.5);
  EXPECT_EQ(closed, 1);
  EXPECT_THAT(countsAtRaise, ElementsAre(0)) << "raised after it left the list";
  EXPECT_EQ(lateOpened, 0);
  EXPECT_FALSE(BlockShown());
  EXPECT_FALSE(handle) << "destroyed";
  EXPECT_EQ(CountingPopup::disposings, 2) << "once by the controller, once by the destruction";
  EXPECT_EQ(popups().GetActivePopup<CountingPopup>(), nullptr);
}

TEST_F(PopupFlow, CloseBeforeTheFirstShowDoesNothingAndThePopupStillOpens) {
  auto* popup = popups().OpenPopup<CountingPopup>();
  int opened = 0;
  popup->OpenedEvent.add([&] { ++opened; });
  // The early call is not kept for later: the popup goes through its whole opening as if Close had
  // not been called.
  popup->Close();
  app.run_seconds(1);
  EXPECT_TRUE(Visible(popup));
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(popup->IsAvailableForBackPressing());
  EXPECT_EQ(popups().GetAmountActivePopups(), 1);
}

TEST_F(PopupFlow, CloseDuringTheFadeInFadesOutFromWhereItStoodAndNeverReportsOpened) {
  auto* popup = popups().OpenPopup<CountingPopup>();
  auto* group = popup->game_object()->get_component<engine::CanvasGroup>();
  int opened = 0, closed = 0;
  popup->OpenedEvent.add([&] { ++opened; });
  popup->ClosedEvent.add([&](BasePopup*) { ++closed; });
  app.run_frames(2);  // shown
  app.run_seconds(0.15);
  const float halfway = group->alpha;
  // The fade must be caught part way, or the comparison after Close would prove little: from an
  // alpha of 1, a fade that restarted at the top would also fall below it.
  ASSERT_GT(halfway, 0.2f);
  ASSERT_LT(halfway, 0.8f);
  popup->Close();
  app.step();
  EXPECT_LT(group->alpha, halfway) << "fades out from where it stood";
  EXPECT_FALSE(group->interactable);
  app.run_seconds(0.5);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(popups().GetAmountActivePopups(), 0);
}

TEST_F(PopupFlow, EveryCloseHidesTheBlockPanelEvenWithAnOlderPopupStillOpen) {
  auto* older = popups().OpenPopup<CountingPopup>();
  auto* newer = popups().OpenPopup<OtherPopup>();
  app.run_seconds(0.5);
  newer->PressNo();
  app.run_seconds(0.5);
  EXPECT_THAT(controller->ActivePopups(), ElementsAre(older));
  EXPECT_FALSE(BlockShown());
}

TEST_F(PopupFlow, ActivePopupLookupsMatchTheExactTypeOnly) {
  auto* derived = popups().OpenPopup<DerivedPopup>();
  // DerivedPopup is a subclass, so a lookup by dynamic_cast would find it here. The lonely queue's
  // check for repeated requests differs: there a subclass does count.
  EXPECT_EQ(popups().GetActivePopup<CountingPopup>(), nullptr);
  EXPECT_FALSE(controller->IsPopupOpened<CountingPopup>());
  EXPECT_EQ(popups().GetActivePopup<DerivedPopup>(), derived);
  EXPECT_TRUE(controller->IsPopupOpened<DerivedPopup>());
}

TEST_F(PopupFlow, TemplatesAreLoadedOnceAndCachedInOrderOfFirstUse) {
  popups().OpenPopup<OtherPopup>();
  popups().OpenPopup<CountingPopup>();
  // The second use of this type takes the cached template, so the size stays 2 and the order does
  // not change.
  popups().OpenPopup<OtherPopup>();
  auto* prefabs = static_cast<PrefabsOfPopupsManager*>(controller->GetPrefabsManager());
  ASSERT_EQ(prefabs->Prefabs().size(), 2u);
  // Type names are C strings, so they are compared by their text and not by address.
  EXPECT_STREQ(prefabs->Prefabs()[0]->type_name(), OtherPopup::type_name_static());
  EXPECT_STREQ(prefabs->Prefabs()[1]->type_name(), CountingPopup::type_name_static());
  EXPECT_FALSE(prefabs->Prefabs()[0]->game_object()->active_in_hierarchy()) << "templates stay dormant";
}

TEST_F(PopupFlow, OpenFailuresThrowAndChangeNothing) {
  struct Case {
    const char* what;
    std::function<void()> open;
    const char* message;
  };
  // An open can fail because the type has no path, because the template is null, or because the
  // path leads to another type: the fixture registers an OtherPopup under the path listed for
  // MislabelledPopup. The null row calls the controller directly to skip the lookup.
  const Case cases[] = {
      {"no catalogue row", [&] { popups().OpenPopup<UnknownPopup>(); }, "Can't find Tests.Popups.UnknownPopup!"},
      {"null template", [&] { controller->OpenPopup<CountingPopup>(nullptr, {}); }, "A prefab is null!"},
      {"row leads to another type", [&] { popups().OpenPopup<MislabelledPopup>(); },
       "The template of Tests.Popups.MislabelledPopup is a Tests.Popups.OtherPopup"},
  };
  for (const Case& c : cases) {
    int raises = 0;
    // The listener refers to raises, which ends with this pass of the loop, so it is removed at
    // the bottom before the next row adds its own.
    auto token = popups().OnAmountActivePopupsChangingEvent().add([&] { ++raises; });
    try {
      c.open();
      // Reached only when the open returns normally. An exception that is not a logic_error passes
      // the catch below and ends the test.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.what;
    }
    EXPECT_EQ(popups().GetAmountActivePopups(), 0) << c.what;
    EXPECT_EQ(raises, 0) << c.what;
    EXPECT_FALSE(BlockShown()) << c.what;
    popups().OnAmountActivePopupsChangingEvent().remove(token);
  }
}

TEST_F(PopupFlow, AFailingOpenInsideAFrameIsLoggedAndTheFrameGoesOn) {
  bool after = false;
  InFrame([&] {
    // The exception leaves the action here and is logged by the frame loop. Outside a frame it
    // reaches the caller, as the test above relies on.
    popups().OpenPopup<UnknownPopup>();
    after = true;
  });
  EXPECT_FALSE(after) << "the error ends the calling operation";
  EXPECT_THAT(log.with("Can't find"), ElementsAre(HasSubstr("Can't find Tests.Popups.UnknownPopup!")));
  auto* popup = popups().OpenPopup<CountingPopup>();
  app.run_frames(2);
  EXPECT_TRUE(Visible(popup)) << "the loop keeps running";
}

TEST_F(PopupFlow, TheGameCataloguesTheQuitAndForcedUpdatePopups) {
  // These two types come from the game's own catalogue rows; the fixture only appends rows for its
  // test popups.
  auto* quit = popups().OpenPopup<QuitPopup>();
  auto* update = popups().OpenPopup<MustUpdatePopup>();
  EXPECT_NE(quit, nullptr);
  EXPECT_NE(update, nullptr);
  EXPECT_TRUE(quit->windowRectTransform);
  EXPECT_EQ(quit->game_object()->transform().parent(), controller->popupsParent->transform());
  EXPECT_EQ(controller->game_object()->scene_name(), engine::World::kKeptScene);
}

TEST_F(PopupFlow, ButtonsBoundInTheTemplateAnswerOnlyOnceTheFadeInHasEnded) {
  auto* popup = popups().OpenPopup<CountingPopup>();
  auto* group = popup->game_object()->get_component<engine::CanvasGroup>();
  app.run_frames(3);
  EXPECT_TRUE(group->blocks_raycasts) << "swallows touches while it opens";
  EXPECT_FALSE(group->interactable);
  app.run_seconds(0.5);
  EXPECT_TRUE(group->interactable);
  engine::GameObject* no = nullptr;
  for (auto* button : popup->game_object()->get_components_in_children<engine::Button>())
    if (button->game_object()->name() == "No") no = button->game_object();
  // An ASSERT, because the next line goes through the pointer and must not run with null.
  ASSERT_NE(no, nullptr);
  // Pressing the button itself, and not calling PressNo, checks that the binding made in the
  // template also works in the opened copy.
  no->get_component<engine::Button>()->press();
  EXPECT_EQ(CountingPopup::no, 1);
  EXPECT_FALSE(group->interactable) << "no second press once closing began";
}

TEST_F(PopupFlow, CloseAllPressesNoOnEveryPopupAndTheyStillLeave) {
  auto* first = popups().OpenPopup<CountingPopup>();
  popups().OpenPopup<OtherPopup>();
  int noEvents = 0;
  first->NoEvent.add([&] { ++noEvents; });
  app.run_seconds(0.5);
  popups().CloseAll();
  EXPECT_EQ(noEvents, 0) << "disposed first: its listeners are gone";
  // Disposing drops the event listeners but does not stop the OnPressNo hook. The counter is a
  // static shared by both popup types, so two popups make 2.
  EXPECT_EQ(CountingPopup::no, 2);
  app.run_seconds(0.5);
  EXPECT_EQ(popups().GetAmountActivePopups(), 0);
}

// --- animations

TEST_F(PopupFlow, AFallingPopupStillFadesAndFallsFromAboveThenLeavesDownwards) {
  auto* popup = popups().OpenPopup<FallingPopup>();
  auto* animation = popup->GetAnimationController();
  ASSERT_NE(animation, nullptr);
  auto behaviours = animation->Behaviours();
  // The template adds falling and then scaling, and the fade comes third. The assert also guards
  // the indexes used below.
  ASSERT_EQ(behaviours.size(), 3u);
  EXPECT_NE(dynamic_cast<FallingAnimationBehaviourPopup*>(behaviours[0]), nullptr);
  EXPECT_NE(dynamic_cast<ScalingAnimationBehaviourPopup*>(behaviours[1]), nullptr);
  auto* fade = dynamic_cast<StandartAnimationBehaviourPopup*>(behaviours[2]);
  ASSERT_NE(fade, nullptr) << "a fade is added when the template has none";
  EXPECT_EQ(fade->EasyShow, engine::Ease::Linear);
  EXPECT_FLOAT_EQ(fade->AnimTimeAppear, 0.3f);

  engine::RectTransform* window = popup->windowRectTransform.get();
  app.run_frames(2);  // shown this frame: the fall starts from above
  EXPECT_FLOAT_EQ(window->anchored_position().y, 1350);
  EXPECT_NEAR(window->transform()->local_scale().x, 0.05f, 1e-4f);
  EXPECT_FLOAT_EQ(animation->CurrentSequence().duration(), 0.3f) << "joined: as long as the longest";
  app.run_seconds(0.5);
  EXPECT_NEAR(window->anchored_position().y, 0, 1e-3f);
  EXPECT_NEAR(window->transform()->local_scale().x, 1, 1e-4f);

  float yAtClose = 0;
  // The position is read inside the event because the window goes away with the popup; after the
  // closing run the window pointer is dead.
  popup->ClosedEvent.add([&](BasePopup*) { yAtClose = window->anchored_position().y; });
  popup->PressNo();
  app.run_seconds(0.5);
  // The root is 1000 high and centred, so its lower edge is at -500, and twice that is -1000.
  EXPECT_FLOAT_EQ(yAtClose, -1000) << "closes towards twice the root's lower edge";
}

// --- the back key

using BackKey = PopupTest;

TEST_F(BackKey, PressesNoOnTheNewestPopupOnlyOnceItIsReady) {
  auto* older = popups().OpenPopup<CountingPopup>();
  auto* newer = popups().OpenPopup<OtherPopup>();
  int olderNo = 0, newerNo = 0;
  older->NoEvent.add([&] { ++olderNo; });
  newer->NoEvent.add([&] { ++newerNo; });
  // Two frames show the popups and the third is part of the fade-in, so the newer popup is visible
  // but not yet ready for the key.
  app.run_frames(3);
  PressBack();  // still fading in
  EXPECT_EQ(newerNo, 0);
  app.run_seconds(0.5);
  PressBack();
  EXPECT_EQ(newerNo, 1);
  EXPECT_EQ(olderNo, 0);
  // A closing popup is still the newest in the list. The press stops at it and does not pass on to
  // the older one, which gets its turn only once the newer has left.
  PressBack();  // the newer one is closing
  EXPECT_EQ(newerNo, 1);
  EXPECT_EQ(olderNo, 0);
  app.run_seconds(0.5);
  PressBack();
  EXPECT_EQ(olderNo, 1);
}

TEST_F(BackKey, IsIgnoredWhileATutorialScenarioRuns) {
  auto* popup = popups().OpenPopup<CountingPopup>();
  app.run_seconds(0.5);
  int presses = 0;
  // Listening to the handler's own event shows that a running scenario stops the press before the
  // event is raised, not merely at the popup.
  auto token = BackPressHandler::BackPressEvent.add([&] { ++presses; });
  auto* tutorial = engine::GameObject::create("TutorialController")->add_component<TutorialController>();
  tutorial->SetActiveScenario(TypeTutorialScenario::Merge);
  PressBack();
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(CountingPopup::no, 0);
  // The popup was ready all along, so only the scenario can have held the press back.
  EXPECT_TRUE(popup->IsAvailableForBackPressing());
  tutorial->SetActiveScenario(TypeTutorialScenario::None);
  PressBack();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(CountingPopup::no, 1);
  // The event is static and outlives the test, while the listener refers to a local variable, so
  // it must be removed before the test returns.
  BackPressHandler::BackPressEvent.remove(token);
}

TEST_F(BackKey, WithNoPopupOpenTheControllerDoesNothing) {
  int presses = 0;
  auto token = BackPressHandler::BackPressEvent.add([&] { ++presses; });
  PressBack();
  // The handler raises its event whether or not a popup is open; with an empty list the controller
  // has nothing to press.
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(popups().GetAmountActivePopups(), 0);
  BackPressHandler::BackPressEvent.remove(token);
}

}  // namespace
}  // namespace popuptest
