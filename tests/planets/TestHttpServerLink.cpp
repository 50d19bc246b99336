// The loopback HTTP server of the engine's network tests, built into this program too.
#include "engine/net/TestHttpServer.cpp"
