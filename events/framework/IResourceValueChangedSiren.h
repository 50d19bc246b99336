#pragma once

// Tells about a value just gained, in short-lived texts (the score under a world's score panel).
class IResourceValueChangedSiren {
 public:
  virtual ~IResourceValueChangedSiren() = default;
  virtual void SayAboutChangedValue(double changedValue) = 0;
  virtual void StopSaying() = 0;
};
