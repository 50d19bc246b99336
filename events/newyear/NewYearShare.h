#pragma once

#include <string>

// What both new-year popups share: the message with the two store links and the game's short link.
namespace NewYearShare {

// The short link ending the message (setting "NewYearShareShortLink").
constexpr const char* DefaultShortLink = "https://go.glimmora.game/newyear";

std::string Message();

}  // namespace NewYearShare
