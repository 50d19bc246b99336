/*
 * Tells which letter case a translated text is shown in; Normal is zero.
 */
#pragma once

enum class CaseType : int {
  Normal = 0,
  Uppercase = 1,
  Capitalize = 2,
  Lowercase = 3,
};
