#!/usr/bin/env python3
"""Writes the game's placeholder sounds into resources/Sounds/.

Until real recordings exist every clip name the game asks for resolves to a
short synthetic sound. Each name gets its own pitch, rhythm and timbre so the
sounds are told apart by ear; music names get a longer looping phrase.
Deterministic: the same names always give the same files.
"""
import hashlib
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "resources", "Sounds")

MUSIC = ["music_menu", "music_boss", "music_survival", "music_map_1", "music_map_2", "music_map_3"]
SFX = [
    "sfx_explosive", "sfx_purchase_success", "sfx_get_reward", "sfx_upgrade_success", "sfx_door_open",
    "sfx_door_close", "sfx_throw_grenade", "sfx_start_mission", "sfx_show_dialog", "sfx_voice_victory",
    "sfx_voice_game_over", "sfx_trigger_water", "sfx_warning", "sfx_text_typing", "sfx_show_daily_gift",
    "sfx_get_1_star", "sfx_get_2_star", "sfx_get_3_star", "sfx_equip_weapon", "sfx_critical_hit",
    "sfx_cartouche", "sfx_plane_move", "sfx_military_alarm", "music_win", "music_lose", "sfx_button_click",
    # the hero's own (his template and the HUD's combo counter name them)
    "sfx_get_item", "sfx_revive", "sfx_change_gun", "sfx_low_hp", "sfx_knife_kill", "sfx_grenade_kill",
    "sfx_player_die", "sfx_combo_kill_1", "sfx_combo_kill_2", "sfx_combo_kill_3", "sfx_combo_kill_4",
    "sfx_combo_kill_5", "sfx_combo_kill_max",
]


def seed_of(name):
    return int.from_bytes(hashlib.sha256(name.encode()).digest()[:8], "little")


def tone(name, seconds, notes):
    s = seed_of(name)
    base = 180 + (s % 500)            # Hz
    wave_kind = (s >> 10) % 3          # sine, square-ish, saw
    step = [0, 3, 5, 7, 10, 12, 15][(s >> 14) % 7]
    frames = []
    n = int(RATE * seconds)
    per_note = n // notes
    for i in range(n):
        k = min(i // per_note, notes - 1)
        f = base * (2 ** ((k * step) / 12.0))
        t = i / RATE
        ph = (f * t) % 1.0
        if wave_kind == 0:
            v = math.sin(2 * math.pi * ph)
        elif wave_kind == 1:
            v = 0.6 if ph < 0.5 else -0.6
        else:
            v = 2 * ph - 1
        # short attack and decay per note so each note is heard
        j = i - k * per_note
        env = min(1.0, j / (0.01 * RATE)) * max(0.0, 1.0 - j / per_note) ** 0.5
        frames.append(int(max(-1, min(1, v * env * 0.5)) * 32767))
    return frames


def write(name, frames):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(frames), *frames))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name in MUSIC:
        write(name, tone(name, 2.0, 8))
    for name in SFX:
        write(name, tone(name, 0.12 if name == "sfx_button_click" else 0.35, 1 if "click" in name else 3))


if __name__ == "__main__":
    main()
