#include "core/cloud/SocialServicesInitializer.h"

#include "engine/core/Log.h"

bool SocialServicesInitializer::authenticated = false;

void SocialServicesInitializer::Init() { engine::Log::info("LOADING: SocialServicesInitializer"); }
