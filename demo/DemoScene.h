#pragma once
// A small scene that shows the rendering and UI facilities at work: a
// scrolling background, sprites (one real picture, one missing picture as its
// placeholder), a line, particles, a world text, and a screen with a button,
// texts in English and Persian, a rich-text line, a radial fill, a toggle, a
// slider, a recycling list and the virtual joystick. Registered as "Demo".
namespace engine {

void RegisterDemoScene();
// Builds the scene's objects in the active scene (the scene's builder).
void BuildDemoScene();

}  // namespace engine
