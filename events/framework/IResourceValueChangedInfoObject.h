#pragma once

#include <string>

// One short-lived text of a siren: active exactly while its animation runs.
class IResourceValueChangedInfoObject {
 public:
  virtual ~IResourceValueChangedInfoObject() = default;
  virtual bool IsActive() const = 0;
  virtual void SetScoreValueText(const std::string& text) = 0;
  virtual void StartAnimation() = 0;
  virtual void StopAnimation() = 0;
};
