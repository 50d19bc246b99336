#include "services/AdsBehaviour.h"

AdsBehaviour* AdsBehaviour::current = nullptr;

void AdsBehaviour::Init() {
  current = this;
  inited = true;
}

void AdsBehaviour::on_destroy() {
  if (current == this) current = nullptr;
}
