#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Canvas;
class CanvasScaler;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class Cat;

// The pointing hand of the lessons and hints. It lives on its own canvas, drawn over the game, the popups and the
// main window, and takes no touches. Its place is a screen position in pixels; world points go through the main
// camera.
class TutorialHand : public engine::Component {
  ENGINE_COMPONENT(TutorialHand, "Tutorial.TutorialHand")

 public:
  using PositionFunc = std::function<engine::Vector2()>;

  // Makes the hand's canvas and pictures; the canvas starts switched off.
  static TutorialHand* Build();

  void Init();
  void SetEnableCanvas(bool value);
  bool IsCanvasEnabled() const;

  // A random point on the edge of a box a quarter of the screen beyond every edge of the camera's view at Init.
  engine::Vector2 GetFarPosition();
  void Move(engine::Vector3 position, float time, bool isWorldCoords, std::function<void()> onComplete = {});
  void StopMove();
  // `times` -1 loops without end; a loop lasts 0.8 / speed s (speed 0 or less counts as 1).
  void Clicking(int times, float speed, std::function<void()> onComplete = {});
  void StopClicking();
  void Sliding(PositionFunc getFirstPosition, PositionFunc getSecondPosition);
  void StopSliding();
  void CreateExampleCat(Cat& creature);
  void StartFollowing(engine::Transform* target);
  void StopFollowing();

  void Show(bool value);
  bool IsShown() const;
  engine::Vector2 GetPosition() const { return position; }
  void SetPosition(engine::Vector2 screen);
  // Turns the hand about the screen axis, added to its rotation; ResetRotation turns it back upright.
  void Rotate(float degrees);
  void ResetRotation();
  float Rotation() const;
  float PictureScale() const;
  bool IsMarkerShown() const;
  engine::GameObject* ExampleCat() const;

  // The screen point 0.3 world units above a world point.
  static engine::Vector2 PointAbove(engine::Vector3 world);

  void fixed_update() override;
  void on_destroy() override;

 private:
  void SetPictureScale(float scale);
  void ShowMarker(bool value);
  void ShowExampleCat(bool value);
  void SlidingPass();
  void ReAim();
  void KillSliding();

  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::CanvasScaler> canvasScaler;
  engine::Handle<engine::RectTransform> handTransform;
  engine::Handle<engine::RectTransform> simpleHandTransform;
  engine::Handle<engine::GameObject> pressMarker;
  engine::Handle<engine::GameObject> tempCat;
  engine::Handle<engine::Transform> targetForFollowing;
  // The picture's two poses: pointing, and pressing while the marker shows.
  std::optional<engine::Sprite> pointing;
  std::optional<engine::Sprite> pressing;
  engine::Tween moveTween;
  engine::Sequence clickingSequence;
  engine::Sequence slidingSequence;
  engine::Tween firstGlide;
  engine::Tween secondGlide;
  PositionFunc firstPosition;
  PositionFunc secondPosition;
  engine::Rect cameraBounds{};
  engine::Vector2 position{};
};
