#pragma once

// Tells about a value just gained, in short-lived texts (the score under a world's score panel).
class IResourceValueChangedSiren {
 public:
  virtual ~IResourceValueChangedSiren() = default;
  // Once, by the score text it sits beside; again changes nothing.
  virtual void Init() = 0;
  virtual void SayAboutChangedValue(double changedValue) = 0;
  virtual void StopSaying() = 0;
};
