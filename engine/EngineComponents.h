#pragma once
// Registers every component type of the engine with the template registry.
// The engine is a plain static library: a type's own registration would be
// left out of a program that never names the type in code, so the engine
// registers them all from here when it starts.
namespace engine {
void RegisterEngineComponents();
}
