#include "services/AttributionWrapper.h"

AttributionWrapper& AttributionWrapper::Instance() {
  static AttributionWrapper instance;
  return instance;
}
