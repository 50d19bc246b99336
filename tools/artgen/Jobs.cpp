/*
 * Runs the jobs on one thread per core, each taking the next index from a shared atomic counter,
 * and returns once all threads have finished.
 */
#include "tools/artgen/Jobs.h"

#include <atomic>
#include <thread>

namespace art {

void run_jobs(const std::vector<std::function<void()>>& jobs) {
  std::atomic<std::size_t> next{0};
  // hardware_concurrency() may return 0, hence the minimum of one.
  unsigned n = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> workers;
  for (unsigned i = 0; i < n; ++i)
    workers.emplace_back([&] {
      for (std::size_t j = next++; j < jobs.size(); j = next++) jobs[j]();
    });
  for (auto& w : workers) w.join();
}

}  // namespace art
