#pragma once

#include "engine/core/Component.h"

// Base of every popup; showing, closing and the animations come with the popup framework.
class BasePopup : public engine::Component {
 public:
  virtual void Initialize() {}
};
