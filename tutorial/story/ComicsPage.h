#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// A full-screen story page shown panel by panel. Each panel runs its script first; a tap goes on only once the
// script's last delay has passed. A tap on the last panel fades it out and ends the page.
class ComicsPage : public engine::Component {
 public:
  static constexpr int PanelCount = 3;
  static constexpr float FadeTime = 1;
  static constexpr float HintAlpha = 0.4f;

  // Raised with false when the page ends.
  engine::Event<bool> ComicsFinished;

  std::vector<engine::Handle<engine::GameObject>> panelList;
  std::vector<engine::Handle<engine::RectTransform>> animatedItems;

  void ShowPage();
  void OnClick();

  int CurrentStep() const { return currentStep; }
  bool IsAnimating() const { return isAnimating; }

  // The page's panels; `pictures` names the art behind each panel, none for a panel drawn by its items alone (a
  // missing picture is logged and the panel plays without it). `captions` are the text keys of each panel's
  // caption, none for a panel without one.
  void BuildPanels(engine::RectTransform& root, const std::vector<std::string>& pictures,
                   const std::vector<std::string>& captions = {});
  // The next animated item on a panel: a picture of the art list tinted by `colour`, or a plain shape.
  engine::RectTransform* AddItem(int panel, engine::Vector2 at, engine::Vector2 size, engine::Color colour,
                                 const char* art = nullptr);
  // One hint item per panel, hidden until its script lets a tap go on: the items after the panels' own.
  void AddHints();

  void on_destroy() override { KillTracked(); }

 protected:
  // The panel `currentStep`'s script.
  virtual void AnimatePanel() = 0;
  // Every script ends with this: after `delay` (real time) taps count again and the hint item fades in.
  void FinishAfter(float delay, int hintItem, float hintFade);
  void Track(engine::Tween tween) { animationList.push_back(std::move(tween)); }
  // A tracked endless there-and-back scale pulse.
  void Pulse(int item, float scale, float time, float delay = 0);
  engine::RectTransform* Item(int index) const;

  int currentStep = 0;
  int previousStep = 0;
  bool isAnimating = false;

 private:
  void ShowPanel();
  void NextPanel();
  void KillTracked();
  std::vector<engine::Tween> animationList;
};
