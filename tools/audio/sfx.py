"""A small synthesiser for Kelvarin's sound effects, standard library only.

A recipe file holds one sound a line:

    name: voice key=value ... + voice key=value at=0.05 ...

Layers joined by "+" are mixed; `at` delays a layer (seconds). A name ending in `_1..3` makes
three variants, and a value written `a,b,c` gives each variant its own value (the last one is
reused when the list is short). Lines may be continued with a trailing backslash; `#` starts a
comment. Sound-wide settings go in a layer of their own called `out`: `room` (reverb amount
0..100, 0 for dry), `peak` (dBFS, default -3), `lp` (final low-pass in Hz).

Voices write mono float samples at 44.1 kHz; `render` returns them, `write_wav` stores 16 bit.
"""

import math
import random
import re
import struct
import wave
import zlib

SR = 44100
TAU = 2.0 * math.pi


# ---------------------------------------------------------------- building blocks

def n_of(seconds):
    return max(1, int(round(seconds * SR)))


def env_ar(n, attack, release, curve=1.0):
    """Attack then an exponential-ish fall to zero at the end."""
    na = max(1, n_of(attack))
    out = [0.0] * n
    for i in range(n):
        if i < na:
            a = i / na
            out[i] = a * a * (3 - 2 * a)
        else:
            x = (i - na) / max(1, n - na)
            out[i] = (1.0 - x) ** curve * math.exp(-release * x)
    return out


def env_bell(n, attack, hold=0.3):
    """Smooth rise, hold, smooth fall; `hold` is the held share of the length."""
    na = max(1, min(n - 1, n_of(attack)))
    nh = int((n - na) * hold)
    out = [0.0] * n
    for i in range(n):
        if i < na:
            a = i / na
        elif i < na + nh:
            a = 1.0
        else:
            a = 1.0 - (i - na - nh) / max(1, n - na - nh)
        a = min(1.0, max(0.0, a))
        out[i] = a * a * (3 - 2 * a)
    return out


def contour(points, x):
    """Cosine-eased interpolation through evenly spaced points at x in 0..1."""
    if len(points) == 1:
        return points[0]
    x = min(1.0, max(0.0, x)) * (len(points) - 1)
    k = min(int(x), len(points) - 2)
    t = x - k
    t = (1 - math.cos(math.pi * t)) / 2
    return points[k] * (1 - t) + points[k + 1] * t


def lowpass(sig, cutoff):
    if cutoff <= 0 or cutoff >= SR / 2:
        return sig
    a = 1.0 - math.exp(-TAU * cutoff / SR)
    y = 0.0
    out = [0.0] * len(sig)
    for i, s in enumerate(sig):
        y += a * (s - y)
        out[i] = y
    return out


def highpass(sig, cutoff):
    lp = lowpass(sig, cutoff)
    return [s - l for s, l in zip(sig, lp)]


def svf_band(sig, centre, q):
    """State-variable band-pass; centre is a number or a per-sample list."""
    low = band = 0.0
    out = [0.0] * len(sig)
    damp = 1.0 / max(0.5, q)
    for i, s in enumerate(sig):
        fc = centre[i] if isinstance(centre, list) else centre
        f = 2.0 * math.sin(math.pi * min(fc, SR / 6) / SR)
        high = s - low - damp * band
        band += f * high
        low += f * band
        out[i] = band
    return out


def osc(n, freq_of, harmonics, vib=0.0, vib_rate=6.0, rng=None, jitter=0.0):
    """Additive oscillator. freq_of(x) gives Hz at x in 0..1; harmonics is [(ratio, amp), ...]."""
    out = [0.0] * n
    phase = 0.0
    wob = 0.0
    for i in range(n):
        x = i / n
        f = freq_of(x)
        if vib:
            f *= 1.0 + vib * math.sin(TAU * vib_rate * i / SR)
        if jitter and rng is not None and i % 64 == 0:
            wob = wob * 0.9 + rng.uniform(-jitter, jitter)
        f *= 1.0 + wob
        phase += TAU * f / SR
        s = 0.0
        for ratio, amp in harmonics:
            if f * ratio < SR * 0.45:
                s += amp * math.sin(phase * ratio)
        out[i] = s
    return out


def harmonic_set(count, bright):
    """Harmonics 1..count with amplitude 1/k^bright, odd ones a little stronger (rubbery)."""
    hs = []
    for k in range(1, count + 1):
        amp = 1.0 / (k ** bright)
        if k % 2 == 0:
            amp *= 0.6
        hs.append((float(k), amp))
    return hs


# ---------------------------------------------------------------- voices

def v_pop(p, rng):
    """A bubble: a sine whose pitch rises as it shrinks, with a wet click at its start."""
    ln = p.get("len", 0.07)
    n = n_of(ln)
    f0 = p.get("f", 600.0)
    rise = p.get("rise", 2.0)
    tau = p.get("decay", ln / 4)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / SR
        f = f0 * rise ** (t / ln)
        phase += TAU * f / SR
        e = (1 - math.exp(-t / 0.0012)) * math.exp(-t / tau)
        out[i] = e * (math.sin(phase) + p.get("h2", 0.15) * math.sin(2 * phase))
    click = p.get("click", 0.25)
    if click:
        nc = n_of(0.004)
        noise = lowpass(lowpass([rng.uniform(-1, 1) for _ in range(nc)], p.get("clickf", 3500)),
                        p.get("clickf", 3500))
        for i in range(min(nc, n)):
            out[i] += 2 * click * noise[i] * (1 - i / nc)
    return out


def v_squeak(p, rng):
    """A rubbery squeak; the soaps' voices. `c` is the pitch contour as ratios of `f`."""
    ln = p.get("len", 0.15)
    n = n_of(ln)
    f0 = p.get("f", 500.0)
    pts = p.get("c", [1.0, 1.3])
    pts = pts if isinstance(pts, list) else [pts]
    hs = harmonic_set(int(p.get("harm", 6)), p.get("bright", 1.6))
    sig = osc(n, lambda x: f0 * contour(pts, x), hs, p.get("vib", 0.012), p.get("vibrate", 7.0),
              rng, p.get("jitter", 0.004))
    breath = p.get("breath", 0.03)
    if breath:
        br = svf_band([rng.uniform(-1, 1) for _ in range(n)], f0 * 3, 2.0)
        sig = [s + breath * 4 * b for s, b in zip(sig, br)]
    env = env_bell(n, p.get("attack", 0.012), p.get("hold", 0.35))
    sig = [s * e for s, e in zip(sig, env)]
    return lowpass(lowpass(sig, p.get("lp", f0 * 8)), p.get("lp", f0 * 8))


def v_plink(p, rng):
    """A small glassy bell: slightly inharmonic partials that fade fast, the high ones first."""
    ln = p.get("len", 0.35)
    n = n_of(ln)
    f0 = p.get("f", 1000.0)
    kind = int(p.get("kind", 0))
    partials = [(1.0, 1.0, 1.0), (2.0, 0.3, 1.8), (3.0, 0.12, 2.6)] if kind == 0 else \
               [(1.0, 1.0, 1.0), (2.76, 0.35, 2.0), (5.40, 0.12, 3.5), (8.93, 0.05, 5.0)]
    tau = p.get("decay", ln / 5)
    out = [0.0] * n
    for ratio, amp, speed in partials:
        w = TAU * f0 * ratio / SR
        if f0 * ratio > SR * 0.45:
            continue
        for i in range(n):
            t = i / SR
            out[i] += amp * math.sin(w * i) * math.exp(-t * speed / tau)
    na = n_of(p.get("attack", 0.002))
    for i in range(min(na, n)):
        out[i] *= i / na
    nf = n_of(0.01)
    for i in range(max(0, n - nf), n):
        out[i] *= (n - i) / nf
    return out


def v_swish(p, rng):
    """Band-passed noise whose centre glides from f to f2; wet with a fluttering level."""
    ln = p.get("len", 0.25)
    n = n_of(ln)
    f1, f2 = p.get("f", 800.0), p.get("f2", 2500.0)
    centre = [f1 * (f2 / f1) ** (i / n) for i in range(n)]
    sig = svf_band([rng.uniform(-1, 1) for _ in range(n)], centre, p.get("q", 2.5))
    peak_at = p.get("peak_at", 0.3)
    flutter = p.get("flutter", 0.0)
    frate = p.get("frate", 30.0)
    out = [0.0] * n
    ph = rng.uniform(0, TAU)
    for i in range(n):
        x = i / n
        e = (x / peak_at) ** 1.5 if x < peak_at else ((1 - x) / (1 - peak_at)) ** 2
        if flutter:
            ph += TAU * frate * (1 + 0.3 * math.sin(x * 7)) / SR
            e *= 1 - flutter * (0.5 + 0.5 * math.sin(ph))
        out[i] = sig[i] * e
    top = max(f1, f2) * 1.6
    return lowpass(lowpass(out, top), top)


def v_thud(p, rng):
    """A soft knock: a low sine falling in pitch, with a muffled click."""
    ln = p.get("len", 0.14)
    n = n_of(ln)
    f1, f2 = p.get("f", 160.0), p.get("f2", 70.0)
    tau = p.get("decay", ln / 6)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / SR
        f = f2 + (f1 - f2) * math.exp(-t / (ln / 5))
        phase += TAU * f / SR
        out[i] = math.sin(phase) * (1 - math.exp(-t / 0.001)) * math.exp(-t / tau)
    nc = n_of(0.012)
    noise = lowpass([rng.uniform(-1, 1) for _ in range(nc)], p.get("clickf", 1200))
    for i in range(min(nc, n)):
        out[i] += p.get("click", 0.5) * noise[i] * (1 - i / nc) ** 2
    return out


def v_boing(p, rng):
    """A rubber band: a tone with a pitch wobble that settles."""
    ln = p.get("len", 0.25)
    n = n_of(ln)
    f0 = p.get("f", 220.0)
    depth, rate = p.get("depth", 0.25), p.get("rate", 14.0)
    hs = harmonic_set(int(p.get("harm", 4)), p.get("bright", 2.0))
    tau = p.get("decay", ln / 3)
    sig = osc(n, lambda x: f0 * (1 + depth * math.exp(-x * ln / (ln / 2.5)) *
                                 math.sin(TAU * rate * x * ln)), hs)
    return [s * (1 - math.exp(-i / SR / 0.002)) * math.exp(-i / SR / tau) for i, s in enumerate(sig)]


def v_crackle(p, rng):
    """Crackling: a thinning shower of tiny resonant ticks."""
    ln = p.get("len", 0.3)
    n = n_of(ln)
    density = p.get("density", 600.0)
    imp = [0.0] * n
    for i in range(n):
        x = i / n
        if rng.random() < density * (1 - x) ** 2 / SR:
            imp[i] = rng.uniform(-1, 1)
    out = svf_band(imp, p.get("f", 2500.0), p.get("q", 6.0))
    return [s * 6 for s in out]


def v_gurgle(p, rng):
    """Several bubbles one after another, their pitch drifting by `drift` over the length."""
    ln = p.get("len", 0.4)
    n = n_of(ln)
    count = int(p.get("count", 5))
    f0 = p.get("f", 500.0)
    drift = p.get("drift", 0.6)
    out = [0.0] * n
    for k in range(count):
        x = (k + rng.uniform(-0.3, 0.3)) / count if count > 1 else 0
        x = min(0.95, max(0.0, x))
        q = {"f": f0 * drift ** x * rng.uniform(0.85, 1.15), "len": p.get("each", 0.05) * rng.uniform(0.8, 1.3),
             "rise": p.get("rise", 1.8), "click": 0.15}
        b = v_pop(q, rng)
        start = int(x * n)
        amp = (1 - 0.5 * x) * rng.uniform(0.6, 1.0)
        for i, s in enumerate(b):
            if start + i < n:
                out[start + i] += amp * s
    return out


def v_grumble(p, rng):
    """A fuzzy creature's mumble: a buzzing tone through a mouth-like filter, in syllables."""
    ln = p.get("len", 0.3)
    n = n_of(ln)
    f0 = p.get("f", 180.0)
    pts = p.get("c", [1.0, 1.1, 0.9])
    pts = pts if isinstance(pts, list) else [pts]
    hs = [(float(k), 1.0 / k) for k in range(1, 14)]
    sig = osc(n, lambda x: f0 * contour(pts, x), hs, 0.02, 9.0, rng, p.get("jitter", 0.01))
    sig = lowpass(lowpass(sig, p.get("mouth", 900.0)), p.get("mouth", 900.0) * 1.5)
    syll = int(p.get("syll", 2))
    env = env_bell(n, 0.02, 0.6)
    out = [0.0] * n
    for i in range(n):
        x = i / n
        s = 0.12 + 0.88 * math.sin(math.pi * (x * syll % 1.0)) ** 2
        out[i] = sig[i] * s * env[i]
    return out


def v_tone(p, rng):
    """A plain soft tone with a pitch contour: slide whistles and hums."""
    ln = p.get("len", 0.3)
    n = n_of(ln)
    f0 = p.get("f", 600.0)
    pts = p.get("c", [1.0])
    pts = pts if isinstance(pts, list) else [pts]
    hs = harmonic_set(int(p.get("harm", 2)), p.get("bright", 3.0))
    sig = osc(n, lambda x: f0 * contour(pts, x), hs, p.get("vib", 0.0), p.get("vibrate", 6.0))
    env = env_bell(n, p.get("attack", 0.02), p.get("hold", 0.4))
    return [s * e for s, e in zip(sig, env)]


VOICES = {
    "pop": v_pop, "squeak": v_squeak, "plink": v_plink, "swish": v_swish, "thud": v_thud,
    "boing": v_boing, "crackle": v_crackle, "gurgle": v_gurgle, "grumble": v_grumble, "tone": v_tone,
}


# ---------------------------------------------------------------- recipes

def parse_value(text):
    """'1.5' -> 1.5, '1:1.3:0.9' -> [1, 1.3, 0.9] (a contour)."""
    if ":" in text:
        return [float(v) for v in text.split(":")]
    return float(text)


def read_recipes(path):
    """Returns [(name, [(voice, {key: value})...])] with variants expanded, in file order."""
    lines, buf = [], ""
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.split("#", 1)[0].rstrip()
            if line.endswith("\\"):
                buf += line[:-1] + " "
                continue
            line = (buf + line).strip()
            buf = ""
            if line:
                lines.append(line)
    sounds = []
    seen = set()
    for line in lines:
        m = re.match(r"^([a-z0-9_]+?)(?:_1\.\.(\d+))?\s*:\s*(.+)$", line)
        if not m:
            raise ValueError("unreadable recipe line: " + line)
        base, count, body = m.group(1), m.group(2), m.group(3)
        names = [base] if count is None else ["%s_%d" % (base, k) for k in range(1, int(count) + 1)]
        for idx, name in enumerate(names):
            layers = []
            for term in body.split("+"):
                words = term.split()
                if not words:
                    continue
                voice, params = words[0], {}
                if voice not in VOICES and voice != "out":
                    raise ValueError("%s: unknown voice %s" % (name, voice))
                for w in words[1:]:
                    key, _, val = w.partition("=")
                    choices = val.split(",")
                    params[key] = parse_value(choices[min(idx, len(choices) - 1)])
                layers.append((voice, params))
            if name in seen:
                raise ValueError("sound %s is made twice" % name)
            seen.add(name)
            sounds.append((name, layers))
    return sounds


def render(name, layers):
    """Mixes the layers of one sound; returns (samples, settings of the `out` layer)."""
    settings = {}
    mix = []
    for k, (voice, params) in enumerate(layers):
        if voice == "out":
            settings.update(params)
            continue
        rng = random.Random(zlib.crc32(("%s/%d" % (name, k)).encode()) + int(params.get("seed", 0)))
        sig = VOICES[voice](params, rng)
        if "hp" in params:
            sig = highpass(sig, params["hp"])
        if "lpf" in params:
            sig = lowpass(sig, params["lpf"])
        nf = min(n_of(0.012), len(sig) // 4)
        for i in range(nf):
            sig[len(sig) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / nf)
        gain = params.get("gain", 1.0)
        peak = max(1e-9, max(abs(s) for s in sig))
        start = n_of(params.get("at", 0.0)) if params.get("at", 0.0) > 0 else 0
        if len(mix) < start + len(sig):
            mix.extend([0.0] * (start + len(sig) - len(mix)))
        for i, s in enumerate(sig):
            mix[start + i] += gain * s / peak
    if "lp" in settings:
        mix = lowpass(mix, settings["lp"])
    return mix, settings


def write_wav(path, samples, tail=0.0):
    peak = max(1e-9, max(abs(s) for s in samples))
    data = samples + [0.0] * n_of(tail) if tail else samples
    frames = struct.pack("<%dh" % len(data), *(int(max(-1, min(1, s / peak * 0.9)) * 32767) for s in data))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(frames)
