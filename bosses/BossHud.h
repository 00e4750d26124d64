#pragma once
// The battle's boss HUD, or none (tests, a scene without the HUD): the
// bosses and their arena fill the boss bar through it.
class HudBoss;

class BossHud {
public:
    static HudBoss* Find();
    // The boss bar shows `percent` with the portrait of `bossId`.
    static void Show(int bossId, float percent);
    // Adds the portrait "Sprites/Boss Icon/<bossId>" to the bar's pictures
    // when the HUD's own list lacks it (a placeholder named by the id when
    // there is no such picture), so every boss shows a portrait.
    static void EnsureIcon(HudBoss* hud, int bossId);
};
