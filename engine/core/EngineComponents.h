#pragma once
// Registers every component type of the engine with the template registry;
// the registry calls it on its first lookup. The engine is a plain static
// library, so registrations spread over the types' own files would be left out
// of a program that never names those types in code: this is the one place.
namespace engine {
void RegisterEngineComponents();
}
