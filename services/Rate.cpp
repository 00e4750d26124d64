/*
 * Shows the prompt by activating the object that holds it.
 */
#include "services/Rate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(Rate)

void Rate::Show() { gameObject()->SetActive(true); }
