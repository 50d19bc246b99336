#pragma once

#include <functional>

namespace engine {
class Text;
namespace ui {
class Image;
}
}  // namespace engine

// A network's native ("button") ads.
class INetworkNative {
 public:
  virtual ~INetworkNative() = default;
  virtual void OnInitNative() = 0;
  virtual void LoadNative() = 0;
  virtual bool IsSupported() = 0;
  virtual void OnUpdateNative() = 0;
  virtual bool IsNativeLoaded() = 0;
  // The action to run when the ad is tapped; empty when none was shown.
  virtual std::function<void()> ShowNative(engine::ui::Image* icon, engine::Text* label) = 0;
};
