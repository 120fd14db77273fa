#!/usr/bin/python3
"""Synthesises every sound of the game with sox and writes the "Sound" table.

Writes assets/sounds/<file>.wav (44.1 kHz mono 16-bit), the looping music
assets/sounds/music_bg.ogg and assets/cfg/Sound.txt (ID, Name, URL). Each recipe below builds
its clip from tones, sweeps and noise bursts; the finished clip is normalised to a peak level
below full scale, and any sox clipping warning stops the build.
"""
import os
import shutil
import subprocess
import sys
import tempfile

import assetlib

RATE = "44100"


class Synth:
    """Builds clips as files in a scratch folder; every operation returns a file path."""

    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    def _new(self):
        self.count += 1
        return os.path.join(self.folder, "p%04d.wav" % self.count)

    def run(self, args):
        # -R: fixed seeds for noise and dither, so a rebuild gives the same files.
        res = subprocess.run(["sox", "-R"] + [str(a) for a in args], capture_output=True, text=True)
        if res.returncode != 0 or "clip" in res.stderr:
            sys.exit("make_sounds: sox %s\n%s" % (" ".join(map(str, args)), res.stderr))

    def tone(self, dur, freq, wave="sine", vol=0.3, attack=0.005, release=None, fx=()):
        """One voice: `freq` may be a sweep ("400:1200"); `release` defaults to the whole tail."""
        out = self._new()
        release = dur - attack if release is None else release
        self.run(["-n", "-r", RATE, "-c", "1", "-b", "16", out, "synth", dur, wave, freq,
                  "fade", "q", attack, dur, release, "vol", vol] + list(fx))
        return out

    def pluck(self, dur, freq, vol=0.3, fx=()):
        out = self._new()
        self.run(["-n", "-r", RATE, "-c", "1", "-b", "16", out, "synth", dur, "pluck", freq,
                  "fade", "q", 0.002, dur, min(0.05, dur / 4), "vol", vol] + list(fx))
        return out

    def noise(self, dur, kind="whitenoise", vol=0.3, attack=0.002, release=None, fx=()):
        out = self._new()
        release = dur - attack if release is None else release
        self.run(["-n", "-r", RATE, "-c", "1", "-b", "16", out, "synth", dur, kind,
                  "fade", "l", attack, dur, release, "vol", vol] + list(fx))
        return out

    def silence(self, dur):
        out = self._new()
        self.run(["-n", "-r", RATE, "-c", "1", "-b", "16", out, "trim", 0, dur])
        return out

    def seq(self, *parts):
        out = self._new()
        self.run(list(parts) + [out])
        return out

    def mix(self, *parts):
        """Mixes (path, start seconds) pairs, or bare paths starting at 0, at full level each."""
        args = []
        for p in parts:
            path, start = (p, 0) if isinstance(p, str) else p
            if start > 0:
                shifted = self._new()
                self.run([path, shifted, "pad", start])
                path = shifted
            args += ["-v", 1, path]
        if len(parts) == 1:
            return args[-1]
        out = self._new()
        self.run(["-m"] + args + [out])
        return out

    def fx(self, path, *effects):
        out = self._new()
        self.run([path, out] + list(effects))
        return out

    def finish(self, path, dest, peak_db):
        self.run([path, "-r", RATE, "-c", "1", "-b", "16", dest, "gain", "-n", peak_db])


# Note frequencies used by the recipes.
NOTE = {n: 440.0 * 2 ** ((i - 9) / 12 + o - 4)
        for o in range(2, 8)
        for i, n in enumerate(["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"])
        for n in [n + str(o)]}


def n(name):
    return round(NOTE[name], 2)


def arpeggio(s, notes, step, length, wave="triangle", vol=0.25, fx=()):
    return s.mix(*[(s.tone(length, n(x), wave, vol, 0.004, length - 0.005, fx), k * step)
                   for k, x in enumerate(notes)])


def chime(s, freq, dur=0.6, vol=0.25):
    """A bell-like ping: a fundamental and a bright partial, both decaying fast."""
    return s.mix(s.tone(dur, freq, "sine", vol, 0.002, dur - 0.002, ("fade", "l", 0, dur, dur - 0.01)),
                 s.tone(dur * 0.6, freq * 2.76, "sine", vol * 0.35, 0.002, dur * 0.6 - 0.002))


def reverb(s, path, tail=0.4, amount=40):
    return s.fx(path, "pad", 0, tail, "reverb", amount)


# ---- recipes: name in the table -> (file, peak dB, builder) -------------------------------

def ui_click(s):
    return s.mix(s.tone(0.06, "1800:900", "sine", 0.3, 0.001, 0.055),
                 s.noise(0.02, "whitenoise", 0.08, 0.001, 0.018, ("highpass", 3000)))


def coin(s):
    return reverb(s, s.seq(s.tone(0.07, n("B5"), "square", 0.12, 0.002, 0.02, ("lowpass", 5000)),
                           s.tone(0.22, n("E6"), "square", 0.12, 0.002, 0.2, ("lowpass", 5000))), 0.15, 20)


def start(s):
    return reverb(s, arpeggio(s, ["C5", "E5", "G5", "C6"], 0.09, 0.3), 0.3)


def fail_continue(s):
    return s.seq(s.tone(0.22, n("G4"), "triangle", 0.3, 0.01, 0.08),
                 s.tone(0.42, "%s:%s" % (n("D4"), n("C4")), "triangle", 0.3, 0.01, 0.3))


def pre_good(s):
    return s.noise(0.45, "pinknoise", 0.3, 0.25, 0.2, ("bandpass", "900", "1q", "tremolo", 6, 30))


def good(s):
    chord = s.mix(*[s.tone(0.5, n(x), "triangle", 0.2, 0.005, 0.45) for x in ("C5", "E5", "G5")])
    return reverb(s, chord, 0.3)


def great(s):
    return reverb(s, s.mix(arpeggio(s, ["C5", "E5", "G5"], 0.07, 0.25),
                           (s.mix(*[s.tone(0.5, n(x), "triangle", 0.2, 0.005, 0.45)
                                    for x in ("E5", "G5", "C6")]), 0.21)), 0.35)


def perfect(s):
    return reverb(s, s.mix(arpeggio(s, ["C5", "E5", "G5", "C6", "E6"], 0.07, 0.25, "square", 0.12,
                                    ("lowpass", 4000)),
                           (s.mix(*[s.tone(0.8, n(x), "triangle", 0.2, 0.01, 0.7)
                                    for x in ("C5", "G5", "C6", "E6")]), 0.35)), 0.4)


def win(s):
    fanfare = s.seq(s.tone(0.15, n("G4"), "square", 0.12, 0.005, 0.05, ("lowpass", 3500)),
                    s.tone(0.15, n("C5"), "square", 0.12, 0.005, 0.05, ("lowpass", 3500)),
                    s.tone(0.15, n("E5"), "square", 0.12, 0.005, 0.05, ("lowpass", 3500)))
    final = s.mix(*[s.tone(1.1, n(x), "triangle", 0.18, 0.01, 0.9) for x in ("C5", "E5", "G5", "C6")])
    return reverb(s, s.seq(fanfare, final), 0.4)


def lose(s):
    notes = s.seq(*[s.tone(0.3, n(x), "triangle", 0.3, 0.01, 0.2) for x in ("G4", "D#4", "C4")])
    return reverb(s, s.seq(notes, s.tone(0.5, "%s:%s" % (n("C4"), n("A#3")), "triangle", 0.3, 0.01, 0.45)), 0.3)


def countdown_tick(s):
    return s.mix(s.tone(0.09, n("C6"), "sine", 0.3, 0.001, 0.085, ("fade", "l", 0, 0.09, 0.085)),
                 s.noise(0.015, "whitenoise", 0.06, 0.001, 0.014, ("bandpass", 2500, "1q")))


def piggy_break(s):
    crash = s.noise(0.5, "whitenoise", 0.3, 0.002, 0.48, ("lowpass", 3000))
    coins = [(s.tone(0.12, f, "square", 0.08, 0.002, 0.1, ("lowpass", 6000)), t)
             for f, t in ((n("E6"), 0.15), (n("B6"), 0.25), (n("G6"), 0.38), (n("E7"), 0.5))]
    return reverb(s, s.mix(crash, *coins), 0.3)


def gift(s):
    return reverb(s, arpeggio(s, ["G5", "C6", "E6", "G6", "C7"], 0.08, 0.35, "sine", 0.25), 0.5, 50)


def spin_loop(s):
    # Eight evenly spaced ratchet clicks in one second: the clip loops without a seam.
    tick = s.mix(s.noise(0.02, "whitenoise", 0.25, 0.001, 0.019, ("bandpass", 2200, "2q")),
                 s.tone(0.03, 1400, "square", 0.06, 0.001, 0.028))
    return s.seq(*[s.seq(tick, s.silence(0.095)) for _ in range(8)])


def spin_stop(s):
    return reverb(s, chime(s, n("G6"), 0.8), 0.3)


def star_collect(s):
    return s.tone(0.18, "%s:%s" % (n("C7"), n("E7")), "sine", 0.25, 0.002, 0.17)


def revive(s):
    sweep = s.tone(0.4, "300:1200", "sine", 0.2, 0.05, 0.3)
    return reverb(s, s.mix(sweep, (chime(s, n("C6"), 0.4), 0.3)), 0.3)


def tile_remove(s):
    return s.mix(s.tone(0.12, "500:1500", "sine", 0.35, 0.002, 0.11),
                 s.noise(0.03, "whitenoise", 0.05, 0.001, 0.028, ("highpass", 4000)))


def wrong_link(s):
    return s.tone(0.25, 160, "square", 0.18, 0.005, 0.1, ("lowpass", 1200, "tremolo", 30, 60))


def hint(s):
    return reverb(s, s.mix(chime(s, n("E6"), 0.3, 0.2), (chime(s, n("A6"), 0.35, 0.2), 0.12)), 0.2)


def alarm(s):
    # Played three times back to back: the trailing gap keeps the beeps apart.
    return s.seq(s.tone(0.2, n("A5"), "square", 0.12, 0.005, 0.04, ("lowpass", 4000)), s.silence(0.1))


def clock_appear(s):
    ring = s.seq(*[s.tone(0.04, f, "square", 0.1, 0.002, 0.01, ("lowpass", 5000))
                   for _ in range(7) for f in (1500, 1750)])
    return s.fx(ring, "fade", "q", 0.01, 0.56, 0.15)


def clock_fly(s):
    return s.mix(s.noise(0.4, "pinknoise", 0.25, 0.1, 0.25, ("bandpass", 1500, "1q")),
                 s.tone(0.4, "400:1600", "sine", 0.12, 0.05, 0.3))


def hammer(s):
    return s.mix(s.tone(0.3, "140:50", "sine", 0.4, 0.002, 0.28),
                 s.noise(0.08, "brownnoise", 0.4, 0.001, 0.078, ("lowpass", 1500)))


def ufo(s):
    return s.tone(1.0, "600:1100", "sine", 0.25, 0.05, 0.3, ("tremolo", 9, 70, "phaser", 0.8, 0.74, 3, 0.4, 0.5, "-t"))


def shuffle(s):
    bursts = [(s.noise(0.06, "whitenoise", 0.25, 0.003, 0.055, ("bandpass", 3000 + 400 * k, "1q")), 0.1 * k)
              for k in range(6)]
    return s.mix(*bursts)


def bomb(s):
    boom = s.noise(1.0, "brownnoise", 0.5, 0.002, 0.95, ("lowpass", 600))
    crack = s.noise(0.15, "whitenoise", 0.25, 0.001, 0.14, ("lowpass", 3000))
    return s.mix(boom, crack, s.tone(0.5, "90:40", "sine", 0.4, 0.002, 0.48))


def pass_level(s):
    sweep = s.tone(0.5, "400:2000", "sine", 0.18, 0.02, 0.2)
    chord = s.mix(*[s.tone(0.6, n(x), "triangle", 0.18, 0.01, 0.5) for x in ("C5", "G5", "E6")])
    return reverb(s, s.mix(sweep, (chord, 0.4)), 0.4)


def result_star(note):
    def build(s):
        return reverb(s, s.mix(s.tone(0.08, "200:900", "sine", 0.15, 0.002, 0.07), (chime(s, n(note), 0.35), 0.05)), 0.25)
    return build


def jigsaw_piece(s):
    snap = s.noise(0.03, "whitenoise", 0.3, 0.001, 0.028, ("bandpass", 1800, "2q"))
    return reverb(s, s.mix(snap, (chime(s, n("A6"), 0.4, 0.2), 0.06)), 0.3)


def block_start(s):
    return reverb(s, arpeggio(s, ["G4", "C5", "E5", "G5"], 0.1, 0.3, "square", 0.12, ("lowpass", 3000)), 0.3)


def block_pick(s):
    return s.tone(0.06, "900:1600", "sine", 0.3, 0.001, 0.055)


def block_drop(s):
    return s.mix(s.tone(0.11, "260:120", "sine", 0.4, 0.001, 0.1),
                 s.noise(0.03, "brownnoise", 0.2, 0.001, 0.028, ("lowpass", 2000)))


def block_slide(s):
    return s.mix(s.tone(0.2, "900:300", "sine", 0.2, 0.005, 0.18),
                 s.noise(0.2, "pinknoise", 0.08, 0.02, 0.17, ("bandpass", 1200, "1q")))


def block_clear(s):
    sparkle = [(s.tone(0.15, f, "sine", 0.15, 0.002, 0.14), 0.05 * k)
               for k, f in enumerate((n("C6"), n("E6"), n("G6"), n("C7"), n("E7")))]
    return reverb(s, s.mix(s.noise(0.35, "whitenoise", 0.12, 0.02, 0.3, ("highpass", 3000)), *sparkle), 0.3)


def block_gray(s):
    return s.tone(0.8, "%s:%s" % (n("E5"), n("E4")), "triangle", 0.25, 0.02, 0.6, ("lowpass", 1800))


def block_no_room(s):
    return s.seq(s.tone(0.2, 220, "square", 0.12, 0.005, 0.08, ("lowpass", 1500)),
                 s.silence(0.05),
                 s.tone(0.25, 185, "square", 0.12, 0.005, 0.12, ("lowpass", 1500)))


def block_appear(s):
    return s.mix(*[(s.tone(0.07, n(x), "sine", 0.25, 0.002, 0.065), 0.08 * k)
                   for k, x in enumerate(("E6", "G6", "C7"))])


def block_revive(s):
    return reverb(s, s.mix(arpeggio(s, ["C5", "G5", "C6"], 0.12, 0.35, "sine", 0.25),
                           (chime(s, n("E6"), 0.4), 0.3)), 0.3)


def block_trophy(s):
    fanfare = s.seq(*[s.tone(0.13, n(x), "square", 0.12, 0.005, 0.04, ("lowpass", 3500))
                      for x in ("C5", "C5", "C5", "G5")])
    final = s.mix(*[s.tone(0.9, n(x), "triangle", 0.18, 0.01, 0.7) for x in ("C5", "E5", "G5", "C6")])
    return reverb(s, s.seq(fanfare, final), 0.4)


def block_firework(s):
    whistle = s.tone(0.7, "500:2500", "sine", 0.12, 0.05, 0.1)
    burst = s.noise(0.9, "whitenoise", 0.35, 0.002, 0.88, ("lowpass", 4000))
    crackle = [(s.noise(0.02, "whitenoise", 0.2, 0.001, 0.019, ("highpass", 2000)), 0.85 + 0.07 * k)
               for k in range(9)]
    return reverb(s, s.mix(whistle, (burst, 0.7), *crackle), 0.3)


def block_score_tick(s):
    ticks = [(s.tone(0.025, 2000 + 60 * k, "sine", 0.25, 0.001, 0.023), 0.05 * k) for k in range(10)]
    return s.mix(*ticks)


MUSIC_BARS = [("C3", ("C4", "E4", "G4")), ("A2", ("A3", "C4", "E4")), ("F2", ("F3", "A3", "C4")),
              ("G2", ("G3", "B3", "D4")), ("C3", ("C4", "E4", "G4")), ("E2", ("E3", "G3", "B3")),
              ("F2", ("F3", "A3", "C4")), ("G2", ("G3", "B3", "D4"))]
BAR = 4.0


def music(s):
    bars = []
    for k, (root, chord) in enumerate(MUSIC_BARS):
        pad = s.mix(*[s.tone(BAR, n(x), "triangle", 0.07, 0.8, 1.2, ("lowpass", 1400)) for x in chord])
        bass = s.tone(BAR, n(root), "sine", 0.12, 0.05, 1.5)
        up = [x[:-1] + str(int(x[-1]) + 1) for x in chord]
        pattern = [up[0], up[1], up[2], up[1]] * 2 if k % 2 == 0 else [up[2], up[1], up[0], up[1]] * 2
        arp = s.seq(*[s.pluck(BAR / 8, n(x), 0.09) for x in pattern])
        bars.append(s.mix(pad, bass, arp))
    song = s.seq(*bars)
    length = BAR * len(MUSIC_BARS)
    wet = s.fx(song, "pad", 0, 3, "reverb", 50)
    # The reverb tail past the loop end is folded onto the start, so the loop joins seamlessly.
    body = s.fx(wet, "trim", 0, length)
    tail = s.fx(wet, "trim", length)
    return s.mix(body, tail)


SOUNDS = [
    ("通用-背景音乐", "music_bg", -3, music),
    ("通用-点击（界面）", "ui_click", -6, ui_click),
    ("通用-金币", "coin", -5, coin),
    ("通用-开始", "start", -3, start),
    ("通用-失败继续游戏", "fail_continue", -3, fail_continue),
    ("通用-good前配音", "pre_good", -4, pre_good),
    ("通用-good", "good", -3, good),
    ("通用-great", "great", -3, great),
    ("通用-perfect", "perfect", -2, perfect),
    ("通用-胜利1", "win", -2, win),
    ("通用-失败", "lose", -3, lose),
    ("通用-倒计时", "countdown_tick", -5, countdown_tick),
    ("通用-小金猪合成", "piggy_break", -3, piggy_break),
    ("通用-礼包奖励", "gift", -3, gift),
    ("通用-大转盘", "spin_loop", -8, spin_loop),
    ("通用-转盘停止", "spin_stop", -3, spin_stop),
    ("KUV_星星收获", "star_collect", -6, star_collect),
    ("KUV_复活", "revive", -4, revive),
    ("KUV_消除方块", "tile_remove", -4, tile_remove),
    ("KUV_连错线", "wrong_link", -6, wrong_link),
    ("KUV_提示", "hint", -4, hint),
    ("倒计时报警", "alarm", -7, alarm),
    ("KUV_闹钟出现", "clock_appear", -6, clock_appear),
    ("KUV_闹钟飞上去", "clock_fly", -5, clock_fly),
    ("KUV_锤子", "hammer", -3, hammer),
    ("KUV_飞碟", "ufo", -5, ufo),
    ("KUV_刷新", "shuffle", -4, shuffle),
    ("KUV_炸弹", "bomb", -2, bomb),
    ("KUV_终结", "pass_level", -3, pass_level),
    ("KUV_结算跳星星1", "result_star1", -4, result_star("C6")),
    ("KUV_结算跳星星2", "result_star2", -4, result_star("E6")),
    ("KUV_结算跳星星3", "result_star3", -4, result_star("G6")),
    ("PT_获得拼图", "jigsaw_piece", -4, jigsaw_piece),
    ("1010-开始", "block_start", -3, block_start),
    ("1010-点击方块", "block_pick", -6, block_pick),
    ("1010-方块落下", "block_drop", -4, block_drop),
    ("1010-松手方块滑下", "block_slide", -6, block_slide),
    ("1010-方块消除", "block_clear", -3, block_clear),
    ("1010-方块变灰", "block_gray", -5, block_gray),
    ("1010-方块无处可放", "block_no_room", -5, block_no_room),
    ("1010-3个方块出现", "block_appear", -5, block_appear),
    ("1010-复活", "block_revive", -4, block_revive),
    ("1010-新奖杯", "block_trophy", -2, block_trophy),
    ("1010-烟花声音", "block_firework", -3, block_firework),
    ("1010-文字跳动", "block_score_tick", -6, block_score_tick),
]
MUSIC = "music_bg"


def main():
    if shutil.which("sox") is None:
        sys.exit("make_sounds: sox is not installed")
    os.makedirs(assetlib.SOUNDS, exist_ok=True)
    for old in os.listdir(assetlib.SOUNDS):
        if old.endswith((".wav", ".ogg")):
            os.remove(os.path.join(assetlib.SOUNDS, old))
    rows = []
    with tempfile.TemporaryDirectory(prefix="pairlink-sounds-") as scratch:
        synth = Synth(scratch)
        for k, (name, file, peak, build) in enumerate(SOUNDS, 1):
            ext = ".ogg" if file == MUSIC else ".wav"
            dest = os.path.join(assetlib.SOUNDS, file + ext)
            if file == MUSIC:
                wav = os.path.join(scratch, "music.wav")
                synth.finish(build(synth), wav, peak)
                synth.run([wav, "-C", 5, dest])
            else:
                synth.finish(build(synth), dest, peak)
            rows.append((k, name, "sounds/" + file))
    assetlib.write_table(os.path.join(assetlib.CFG, "Sound.txt"), ["编号", "名称", "资源路径"],
                         ["ID", "Name", "URL"], rows)
    print("make_sounds: %d sounds" % len(rows))


if __name__ == "__main__":
    main()
