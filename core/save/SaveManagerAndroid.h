#pragma once

#include "core/save/SaveManagerBase.h"

// The save manager in use; the cloud copy comes with the cloud save.
class SaveManagerAndroid : public SaveManagerBase {
 public:
  void Save(bool forceSaveToCloud) override;
};
