/*
 * Answers the update button by writing a log line.
 */
#include "ui/popups/MustUpdatePopup.h"

#include "engine/core/Log.h"

void MustUpdatePopup::UpdateApp() { engine::Log::info("MustUpdatePopup: open the store page"); }
