#pragma once

// The game clock in whole seconds. Until the server clock is read this is the
// device clock.
class SynchronizedTime {
 public:
  static double Now();
};
