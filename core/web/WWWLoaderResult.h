#pragma once

#include <string>

enum class WWWLoaderResultStatus { Success = 0, Fail = 1 };

// What a plain web GET brought: the body, or Fail with an empty text.
struct WWWLoaderResult {
  WWWLoaderResultStatus Status = WWWLoaderResultStatus::Fail;
  std::string Result;
};
