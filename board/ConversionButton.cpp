/*
 * Derives a scale from the sine and cosine of real time on each update and writes it to the
 * transform, or rests at the original scale while paused. awake must run first, since it records
 * both that resting scale and the centre of the swing.
 */
#include "board/ConversionButton.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ConversionButton::awake() {
  baseLocalScale = transform()->local_scale();
  scaleDefault = SizeDefault == -1 ? baseLocalScale : engine::Vector3{SizeDefault, SizeDefault, SizeDefault};
}

engine::Vector3 ConversionButton::ScaleAt(double t) const {
  const float s = static_cast<float>(std::sin(t * Speed));
  const float c = static_cast<float>(std::cos(t * Speed));
  switch (typeButton) {
    case TypeConversionButton::JellySin:
      return {scaleDefault.x + s * RangeForceX, scaleDefault.y + c * RangeForceY, 1};
    case TypeConversionButton::JellyCos:
      return {scaleDefault.x + c * RangeForceX, scaleDefault.y + s * RangeForceY, 1};
    case TypeConversionButton::BallSin:
      return {scaleDefault.x + s * RangeForceX, scaleDefault.y + s * RangeForceY, 1};
    case TypeConversionButton::BallCos:
      return {scaleDefault.x + c * RangeForceX, scaleDefault.y + c * RangeForceY, 1};
  }
  // A kind outside the four wobbles not at all.
  return transform()->local_scale();
}

void ConversionButton::update() {
  if (Pause) {
    transform()->set_local_scale(baseLocalScale);
    return;
  }
  const engine::Vector3 scale = ScaleAt(engine::Time::realtime_since_startup());
  newScaleX = scale.x;
  newScaley = scale.y;
  transform()->set_local_scale(scale);
}
