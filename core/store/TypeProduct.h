#pragma once

#include <cstdint>

// How the purchasing service sells a catalogue row; Free rows are paid with a rewarded video and never reach it.
enum class TypeProduct : int32_t {
  Consumable = 0,
  NonConsumable = 1,
  Subscription = 2,
  Free = 3,
};
