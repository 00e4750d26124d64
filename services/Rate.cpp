#include "services/Rate.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

REGISTER_COMPONENT(Rate)

void Rate::Show() { gameObject()->SetActive(true); }
