/*
 * Drives the back key through the popup test scene and reads the outcome from the active popup,
 * the popup count and the platform's quit flag. The fixture adds a GuiController, so a press with
 * nothing open can raise the quit question. Tests let half a second pass between steps, because a
 * popup that is still opening ignores the key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/Platform.h"
#include "kit/popups/PopupTestSupport.h"
#include "kit/popups/QuitPopup.h"
#include "screens/GuiController.h"

namespace popuptest {
namespace {

class QuitOnBack : public PopupTest {
 protected:
  QuitOnBack() {
    // The quit request is static state, so it is cleared on both sides of a test and cannot leak
    // into the next one.
    engine::Platform::reset();
    engine::GameObject::create("GuiController")->add_component<GuiController>();
  }
  ~QuitOnBack() override { engine::Platform::reset(); }
};

TEST_F(QuitOnBack, WithNoPopupOpenTheBackKeyAsksAndYesQuits) {
  PressBack();
  auto* quit = popups().GetActivePopup<QuitPopup>();
  ASSERT_NE(quit, nullptr);
  PressBack();  // still opening: neither closes it nor asks again
  EXPECT_EQ(popups().GetAmountActivePopups(), 1);
  app.run_seconds(0.5);
  quit->PressYes();
  EXPECT_TRUE(engine::Platform::quit_requested());
}

TEST_F(QuitOnBack, TheBackKeyAnswersNoOnTheQuestionAndAnOpenPopupIsClosedNotAskedAbout) {
  PressBack();
  app.run_seconds(0.5);
  PressBack();  // No
  app.run_seconds(0.5);
  EXPECT_EQ(popups().GetAmountActivePopups(), 0);
  EXPECT_FALSE(engine::Platform::quit_requested());

  popups().OpenPopup<CountingPopup>();
  app.run_seconds(0.5);
  PressBack();
  EXPECT_EQ(CountingPopup::no, 1);
  EXPECT_EQ(popups().GetActivePopup<QuitPopup>(), nullptr) << "closing a popup does not also ask";
}

}  // namespace
}  // namespace popuptest
