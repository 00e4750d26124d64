/*
 * Keeps one built-in local platform and a pointer to an installed one, which is used but not
 * owned.
 */
#include "services/GameServicesPlatform.h"

#include "services/LocalGameServices.h"

namespace {
LocalGameServices local;
GameServicesPlatform* installed = nullptr;
}  // namespace

GameServicesPlatform& GameServicesPlatform::Current() { return installed ? *installed : local; }
void GameServicesPlatform::Install(GameServicesPlatform* platform) { installed = platform; }
