#pragma once

#include <functional>
#include <utility>

// What the lessons and hints ask of the layer above them: the event worlds. app/ plugs the answers in
// (app::ConnectGameLayers); nothing plugged in: no event world is open.
struct TutorialServiceAnswers {
  std::function<bool()> AnyEventWorldOpen;
};

class TutorialServices {
 public:
  static void Set(TutorialServiceAnswers plugged) { answers = std::move(plugged); }
  static const TutorialServiceAnswers& Get() { return answers; }

  static bool AnyEventWorldOpen() { return answers.AnyEventWorldOpen && answers.AnyEventWorldOpen(); }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline TutorialServiceAnswers answers;
};
