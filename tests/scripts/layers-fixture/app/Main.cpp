/*
 * An empty entry point that includes a window and a panel.
 */
#include "engine/sdl/Window.h"
#include "ui/Panel.h"

int main() {}
