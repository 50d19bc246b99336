#include "engine/core/RealTimeBackend.h"

#include <thread>

namespace engine {

RealTimeBackend::RealTimeBackend(double frames_per_second)
    : start_(Clock::now()),
      next_frame_(start_),
      frame_length_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (frames_per_second > 0 ? frames_per_second : 60)))) {}

double RealTimeBackend::now() { return std::chrono::duration<double>(Clock::now() - start_).count(); }

void RealTimeBackend::poll(Application&) {}

void RealTimeBackend::wait_for_next_frame() {
  next_frame_ += frame_length_;
  auto now = Clock::now();
  // After a long stall, pace from now instead of rushing to catch up.
  if (next_frame_ < now - frame_length_) next_frame_ = now;
  std::this_thread::sleep_until(next_frame_);
}

}  // namespace engine
