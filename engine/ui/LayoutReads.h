#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {

class Component;
class ContentSizeFitter;
class LayoutElement;
class LayoutGroup;
class Text;

// The settings a canvas's last layout pass read from fields anyone may set in place (a text's words and size, a
// layout group's spacing, ...): while none of them differs and nothing else in its tree changed, the canvas keeps
// its layout. A component destroyed or moved away changes the tree, so the list is never read after it.
class LayoutReads {
 public:
  void read(const Text& text);
  void read(const LayoutGroup& group);
  void read(const ContentSizeFitter& fitter);
  void read(const LayoutElement& element);

  // Whether any setting read differs from what it was then.
  bool changed() const;
  std::size_t size() const { return reads_.size(); }

  // The list the running layout pass fills (null outside one).
  static LayoutReads* recording() { return recording_; }
  class Recording {
   public:
    explicit Recording(LayoutReads& reads) : saved_(recording_) {
      reads.reads_.clear();
      recording_ = &reads;
    }
    ~Recording() { recording_ = saved_; }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

   private:
    LayoutReads* saved_;
  };

 private:
  enum class Kind { Text, Group, Fitter, Element };
  struct Read {
    Kind kind;
    const Component* source;
    std::string text;
    std::array<float, 12> values;
  };
  static Read snapshot(Kind kind, const Component& source);
  static std::array<float, 12> values_of(Kind kind, const Component& source);
  void add(Kind kind, const Component& source);

  std::vector<Read> reads_;
  // ProcessState: set only for the length of a layout pass.
  static inline LayoutReads* recording_ = nullptr;
};

}  // namespace engine
