#pragma once

#include <cstdint>
#include <functional>
#include <utility>

// The board's merge event as core hears it: the board sits above core, and app/ plugs its event in. A handler
// added here hears every merge made by hand, with the running merge count. Nothing plugged in: no merge is heard.
class BoardMergeEvents {
 public:
  using Handler = std::function<void(int32_t count)>;
  // Adds the handler; answers how to remove it (empty when nothing is plugged in).
  using Subscribe = std::function<std::function<void()>(Handler)>;

  static std::function<void()> AddMergedHandler(Handler handler) {
    return subscribe ? subscribe(std::move(handler)) : std::function<void()>{};
  }
  static void SetSource(Subscribe plugged) { subscribe = std::move(plugged); }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Subscribe subscribe;
};
