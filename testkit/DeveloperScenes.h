#pragma once
// The developer scenes: drills and demos that the game never opens. A program
// that links testkit has them registered before main; RegisterAll() puts them
// back for a test that cleared the scene list.
//   ./build/app/game_dev --scene Firefight
class DeveloperScenes {
public:
    static void RegisterAll();
};
