/*
 * Hands the command line to the application's runner and returns its result as the process exit
 * code.
 */
#include "app/RunApp.h"

int main(int argc, char** argv) { return app::run_app(argc, argv); }
