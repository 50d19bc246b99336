#pragma once

#include <memory>
#include <string>

namespace engine {

// A loaded sound. Its samples live with the device that loaded it (`native`), kept out of
// this header so game code never sees the mixer's types.
class AudioClip {
 public:
  AudioClip(std::string name, double length_seconds, std::shared_ptr<void> native = nullptr)
      : name_(std::move(name)), length_(length_seconds < 0 ? 0 : length_seconds), native_(std::move(native)) {}

  const std::string& name() const { return name_; }
  double length() const { return length_; }
  void* native() const { return native_.get(); }

 private:
  std::string name_;
  double length_;
  std::shared_ptr<void> native_;
};

}  // namespace engine
