#pragma once

#include <functional>
#include <vector>

namespace art {

// Runs independent jobs on every core. Each job writes its own files, so the order they finish in
// changes nothing in the output.
void run_jobs(const std::vector<std::function<void()>>& jobs);

}  // namespace art
