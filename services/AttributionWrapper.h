#pragma once

// The attribution service; no attribution SDK on the desktop yet.
class AttributionWrapper {
 public:
  static AttributionWrapper& Instance();
  void Init() { initialized = true; }
  bool IsInitialized() const { return initialized; }

 private:
  bool initialized = false;
};
