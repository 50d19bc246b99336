#pragma once

#include <string>
#include <string_view>
#include <vector>

// A translation used as a format: "{0}", "{1}", ... take the values in order. A translation with a placeholder
// the caller has no value for keeps it as it stands, so a bad row never breaks a screen.
std::string FormatText(std::string_view format, const std::vector<std::string>& values);
std::string TranslatedFormat(std::string_view key, const std::vector<std::string>& values);
