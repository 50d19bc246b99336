#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "kit/popups/BackPressHandler.h"
#include "kit/popups/FallingAnimationBehaviourPopup.h"
#include "kit/popups/PopupController.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/popups/ScalingAnimationBehaviourPopup.h"

namespace popuptest {

// Counts its hooks; Disposing must bear being called twice.
class CountingPopup : public BasePopup {
  ENGINE_COMPONENT(CountingPopup, "Tests.Popups.CountingPopup")

 public:
  static inline int disposings = 0;
  static inline int yes = 0;
  static inline int no = 0;
  static inline int initializings = 0;

 protected:
  void Initializing() override { ++initializings; }
  void OnPressYes() override { ++yes; }
  void OnPressNo() override { ++no; }
  void Disposing() override { ++disposings; }
};

class OtherPopup : public CountingPopup {
  ENGINE_COMPONENT(OtherPopup, "Tests.Popups.OtherPopup")
};

// A subclass: it must not answer for CountingPopup.
class DerivedPopup : public CountingPopup {
  ENGINE_COMPONENT(DerivedPopup, "Tests.Popups.DerivedPopup")
};

// Falls in and grows; no fade of its own in the template.
class FallingPopup : public CountingPopup {
  ENGINE_COMPONENT(FallingPopup, "Tests.Popups.FallingPopup")
};

// In the catalogue, but its template holds another popup type.
class MislabelledPopup : public CountingPopup {
  ENGINE_COMPONENT(MislabelledPopup, "Tests.Popups.MislabelledPopup")
};

// Never in the catalogue.
class UnknownPopup : public CountingPopup {
  ENGINE_COMPONENT(UnknownPopup, "Tests.Popups.UnknownPopup")
};

// Runs a function in its next update (opening from inside a frame, as game code does).
class FrameAction : public engine::Component {
 public:
  std::function<void()> action;
  void update() override {
    if (auto a = std::move(action)) a();
    action = nullptr;
  }
};

// A clean engine with the popup system and the back key handler started.
class PopupTest : public gametest::GameTest {
 protected:
  PopupTest() {
    CountingPopup::disposings = CountingPopup::yes = CountingPopup::no = CountingPopup::initializings = 0;
    engine::EventSystem::instance().install(app.app());
    app.boot();
    BackPressHandler::Init();
    PopupSystem::Init();
    controller = PopupSystem::Controller();
    RegisterTestPopups();
  }

  void RegisterTestPopups() {
    using engine::RectTransform;
    PopupTemplates::Register<CountingPopup>("Tests/Counting", {400, 300}, [](CountingPopup& p, RectTransform& w) {
      PopupTemplates::AddYesNo(p, w, "yes", "no");
    });
    PopupTemplates::Register<OtherPopup>("Tests/Other", {400, 300}, {});
    PopupTemplates::Register<DerivedPopup>("Tests/Derived", {400, 300}, {});
    PopupTemplates::Register<OtherPopup>("Tests/Mislabelled", {400, 300}, {});
    PopupTemplates::Register<FallingPopup>("Tests/Falling", {400, 300}, [](FallingPopup& p, RectTransform&) {
      p.game_object()->add_component<FallingAnimationBehaviourPopup>();
      p.game_object()->add_component<ScalingAnimationBehaviourPopup>();
      // A root 1000 high, centred, whatever the screen.
      auto* root = p.game_object()->get_component<RectTransform>();
      root->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
      root->set_size({800, 1000});
    });
    auto& popups = controller->Catalogue()->popups;
    for (auto [type, path] : {std::pair{CountingPopup::type_name_static(), "Tests/Counting"},
                              {OtherPopup::type_name_static(), "Tests/Other"},
                              {DerivedPopup::type_name_static(), "Tests/Derived"},
                              {MislabelledPopup::type_name_static(), "Tests/Mislabelled"},
                              {FallingPopup::type_name_static(), "Tests/Falling"}})
      popups.push_back(PopupLocation{type, path});
  }

  // Runs `f` inside the next frame's update, then ends that frame.
  void InFrame(std::function<void()> f) {
    auto* runner = engine::GameObject::create("FrameAction")->add_component<FrameAction>();
    app.step();  // wakes and starts it
    runner->action = std::move(f);
    app.step();
    engine::Object::destroy(runner->game_object());
  }

  // Just over one fixed step (0.02 s), so a queued key press is read once.
  static constexpr float kOneFixedStep = 0.021f;
  void PressBack() {
    engine::InputEvent e;
    e.type = engine::InputEventType::KeyDown;
    e.key = engine::KeyCode::Escape;
    engine::EventSystem::instance().queue(e);
    app.step(kOneFixedStep);
    e.type = engine::InputEventType::KeyUp;
    engine::EventSystem::instance().queue(e);
    app.step(kOneFixedStep);
  }

  static bool Visible(BasePopup* p) { return p && p->game_object()->active_self(); }
  bool BlockShown() const { return controller->blockPanel->active_self(); }
  IPopupController& popups() { return *PopupSystem::Instance(); }

  PopupController* controller = nullptr;
};

}  // namespace popuptest
