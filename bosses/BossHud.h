#pragma once
// The battle's boss HUD, or none (tests, a scene without the HUD): the
// bosses and their arena fill the boss bar through it.
class HudBoss;

class BossHud {
public:
    static HudBoss* Find();
    // The boss bar shows `percent` with the portrait of `bossId`.
    static void Show(int bossId, float percent);
};
