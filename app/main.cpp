#include "engine/core/Log.h"

int main() {
  engine::Log::info("glimmora");
  return 0;
}
