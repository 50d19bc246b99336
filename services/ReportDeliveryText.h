#pragma once

#include <string>

#include "services/ReportController.h"

// What the player is told once a report was handed on: the mail is ready in the mail app, or where the report was
// saved and where to mail it, or whom to write to when neither worked; in the player's language.
class ReportDeliveryText {
 public:
  static std::string Of(const ReportController::Delivery& delivery);
};
