/*
 * Checks the queue that opens popups one at a time, each when no other is open. A request joins a
 * waiting list; the queue takes the oldest item whose condition holds, waits out its delay and
 * opens it. It looks again when the number of open popups changes and, for conditions that turn
 * true by themselves, about once a second of game time. The tests make requests, run the app and
 * compare the types the controller lists as open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "engine/core/Time.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace popuptest {
namespace {

class LonelyQueue : public PopupTest {
 protected:
  LonelyQueue() {
    // A static_cast is not checked at run time: this relies on the popup system returning exactly
    // this manager type.
    queue = static_cast<LonelyPopupManager*>(popups().GetLonelyPopupsManager());
    app.step();  // the queue's retry routine starts with its first frame
  }

  // Opens and runs until the popup has opened, then presses No and runs until it has gone.
  void CloseNewest() {
    app.run_seconds(0.5);
    // Calling back() on an empty list is undefined, so use this helper only when a popup is open
    // or about to open within the half second above.
    controller->ActivePopups().back()->PressNo();
    app.run_seconds(0.5);
  }
  // Gives the names in the controller's list order, so an ElementsAre check also proves that no
  // further popup is open.
  std::vector<std::string> OpenTypes() const {
    std::vector<std::string> out;
    for (BasePopup* p : controller->ActivePopups()) out.emplace_back(p->type_name());
    return out;
  }

  LonelyPopupManager* queue = nullptr;
};

TEST_F(LonelyQueue, WithNothingOpenAndNoDelayItOpensBeforeTheRequestReturns) {
  int started = 0;
  queue->OpenLonelyPopup<CountingPopup>(
      [&](CountingPopup* p) {
        ++started;
        EXPECT_EQ(CountingPopup::initializings, 0) << "the start callback runs before Initializing";
        EXPECT_NE(p, nullptr);
      },
      0);
  EXPECT_EQ(started, 1);
  EXPECT_THAT(OpenTypes(), ElementsAre(CountingPopup::type_name_static()));
}

TEST_F(LonelyQueue, OpensOneAtATimeInRequestOrderAsEachCloses) {
  // While this one is open, both requests stay in the list in spite of their zero delay. Each
  // close then lets out just one.
  popups().OpenPopup<DerivedPopup>();  // the player's own popup
  queue->OpenLonelyPopup<CountingPopup>(0);
  queue->OpenLonelyPopup<OtherPopup>(0);
  EXPECT_EQ(queue->WaitingCount(), 2);
  CloseNewest();
  EXPECT_THAT(OpenTypes(), ElementsAre(CountingPopup::type_name_static()));
  CloseNewest();
  EXPECT_THAT(OpenTypes(), ElementsAre(OtherPopup::type_name_static()));
  CloseNewest();
  EXPECT_THAT(OpenTypes(), IsEmpty());
}

TEST_F(LonelyQueue, ADelayedItemGoesToTheBackWhenAPopupOpenedDuringItsDelay) {
  // Nothing is open, so the item is taken from the list at once and its three seconds begin.
  queue->OpenLonelyPopup<CountingPopup>(3);
  EXPECT_TRUE(queue->IsOpening());
  app.run_seconds(1);
  popups().OpenPopup<DerivedPopup>();  // the player opens a shop
  queue->OpenLonelyPopup<OtherPopup>(0);
  // 1 + 2.5 = 3.5 seconds have now passed since the first request, so its delay of 3 ran out with
  // a popup open and it went back behind the newer request.
  app.run_seconds(2.5);
  EXPECT_FALSE(queue->IsOpening());
  EXPECT_EQ(queue->WaitingCount(), 2);
  EXPECT_THAT(OpenTypes(), ElementsAre(DerivedPopup::type_name_static()));
  CloseNewest();
  // The oldest waiting item is now the one requested during the delay.
  EXPECT_THAT(OpenTypes(), ElementsAre(OtherPopup::type_name_static()));
  CloseNewest();
  EXPECT_TRUE(queue->IsOpening()) << "the sent-back item waits out its delay again";
  app.run_seconds(3.1);
  EXPECT_THAT(OpenTypes(), ElementsAre(CountingPopup::type_name_static()));
}

TEST_F(LonelyQueue, FalseConditionsAreSkippedAndATrueOneIsNoticedWithinASecond) {
  bool ready = false;
  int asked = 0;
  queue->OpenLonelyPopup<CountingPopup>(
      [&] {
        ++asked;
        return ready;
      },
      std::function<void(CountingPopup*)>{}, 0);
  queue->OpenLonelyPopup<OtherPopup>([] { return true; }, std::function<void(OtherPopup*)>{}, 0);
  EXPECT_THAT(OpenTypes(), ElementsAre(OtherPopup::type_name_static())) << "the later, ready item first";
  CloseNewest();
  EXPECT_THAT(OpenTypes(), IsEmpty());
  ready = true;
  // The condition may have been asked several times by now, so only the difference counts: one
  // more call, from the retry that finds it true.
  const int askedBefore = asked;
  // The next retry is due about a second from here: not yet after 0.9, past by 1.1. The retry
  // keeps its own rhythm, so other run times in CloseNewest would shift this.
  app.run_seconds(0.9);
  EXPECT_THAT(OpenTypes(), IsEmpty()) << "nothing changed the count: only the retry notices";
  app.run_seconds(0.2);
  EXPECT_THAT(OpenTypes(), ElementsAre(CountingPopup::type_name_static()));
  EXPECT_EQ(asked, askedBefore + 1);
}

TEST_F(LonelyQueue, TheRetryRunsOnGameTime) {
  bool ready = false;
  queue->OpenLonelyPopup<CountingPopup>([&] { return ready; }, std::function<void(CountingPopup*)>{}, 0);
  ready = true;
  // At half speed 1.2 seconds of running are 0.6 of game time, too short for a retry; the further
  // second makes it 1.1.
  engine::Time::state().time_scale = 0.5f;
  app.run_seconds(1.2);
  EXPECT_THAT(OpenTypes(), IsEmpty());
  app.run_seconds(1);
  EXPECT_THAT(OpenTypes(), ElementsAre(CountingPopup::type_name_static()));
  // The scale is global state and must be put back. A failed EXPECT does not leave the test, so
  // this line is still reached.
  engine::Time::state().time_scale = 1;
}

TEST_F(LonelyQueue, RepeatedRequestsForAWaitingOrOpenTypeAreIgnoredButNotDuringItsDelay) {
  popups().OpenPopup<OtherPopup>();
  queue->OpenLonelyPopup<DerivedPopup>(0);
  queue->OpenLonelyPopup<DerivedPopup>(0);
  // The waiting template is a CountingPopup too (a subclass counts).
  queue->OpenLonelyPopup<CountingPopup>(0);
  queue->OpenLonelyPopup<OtherPopup>(0);  // open already
  // Four requests leave one entry: the second DerivedPopup repeats the first, CountingPopup is
  // covered by the waiting subclass, and OtherPopup is open.
  EXPECT_EQ(queue->WaitingCount(), 1);
  CloseNewest();
  EXPECT_THAT(OpenTypes(), ElementsAre(DerivedPopup::type_name_static()));
  CloseNewest();
  EXPECT_THAT(OpenTypes(), IsEmpty());

  queue->OpenLonelyPopup<OtherPopup>(2);
  ASSERT_TRUE(queue->IsOpening());
  queue->OpenLonelyPopup<OtherPopup>(0);
  EXPECT_EQ(queue->WaitingCount(), 1) << "the taken item has left the list: queued again";
  // This ends the two second delay and opens the taken item; closing it then lets the queued one
  // out.
  app.run_seconds(2.1);
  CloseNewest();
  EXPECT_THAT(OpenTypes(), ElementsAre(OtherPopup::type_name_static())) << "so it opens twice in a row";
}

TEST_F(LonelyQueue, AnItemWithoutATemplateFailsOnceAndTheQueueGoesOn) {
  popups().OpenPopup<OtherPopup>();
  queue->OpenLonelyPopup<UnknownPopup>(0);
  queue->OpenLonelyPopup<CountingPopup>(0);
  CloseNewest();
  EXPECT_THAT(log.with("A prefab is null!"), ElementsAre(HasSubstr("A prefab is null!")));
  // After the failure the next item may have to wait for a retry, so the run covers more than one
  // full period.
  app.run_seconds(1.1);
  EXPECT_THAT(OpenTypes(), ElementsAre(CountingPopup::type_name_static()));
}

TEST_F(LonelyQueue, ResetEmptiesTheQueueAndStopsTheRetry) {
  bool ready = false;
  // One item is held by its condition and the other is in its delay, so Reset has both a waiting
  // list and a running delay to clear.
  queue->OpenLonelyPopup<CountingPopup>([&] { return ready; }, std::function<void(CountingPopup*)>{}, 0);
  queue->OpenLonelyPopup<OtherPopup>(5);
  popups().Reset();
  EXPECT_EQ(queue->WaitingCount(), 0);
  EXPECT_FALSE(queue->IsOpening());
  ready = true;
  // Six seconds outlast the delay of 5 and several retry periods, with the condition now true, so
  // a routine left running would open a popup.
  app.run_seconds(6);
  EXPECT_THAT(OpenTypes(), IsEmpty());
}

}  // namespace
}  // namespace popuptest
