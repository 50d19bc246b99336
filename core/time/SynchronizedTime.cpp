#include "core/time/SynchronizedTime.h"

#include <ctime>

double SynchronizedTime::Now() { return static_cast<double>(std::time(nullptr)); }
