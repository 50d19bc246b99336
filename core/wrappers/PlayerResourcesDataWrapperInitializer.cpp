#include "core/wrappers/PlayerResourcesDataWrapperInitializer.h"

// Absent Capsules, Cats and Friends lists already read as empty ones.
void PlayerResourcesDataWrapperInitializer::Initialize() {
  if (!(data.Money >= 0)) data.Money = 0;  // NaN too
  if (data.CatUniqIdCounter == 0) data.CatUniqIdCounter = 1;
}
