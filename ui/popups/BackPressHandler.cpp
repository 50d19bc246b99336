#include "ui/popups/BackPressHandler.h"

bool BackPressHandler::inited = false;

void BackPressHandler::Init() { inited = true; }
