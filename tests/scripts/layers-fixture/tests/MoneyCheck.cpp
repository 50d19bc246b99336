// Tests compose like app/ does.
#include "app/Main.h"
#include "engine/sdl/Window.h"
