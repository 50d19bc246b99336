#pragma once

namespace engine {

// Anything a routine can wait on: scene loads, resource loads, web requests,
// bundle opens. Polled by the routine scheduler once a frame.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool is_done() const = 0;
  virtual float progress() const { return is_done() ? 1.f : 0.f; }
};

}  // namespace engine
