#include "goals/SocialNetworkModel.h"

bool SocialNetworkModel::initialized = false;

void SocialNetworkModel::Initialize() { initialized = true; }
