// SPDX-License-Identifier: MIT
// Every sound effect and the two music loops, synthesized from oscillators, noise and
// envelopes. Effects peak near -3 dBFS; music sits lower so effects read over it.
#include <cmath>
#include <string>
#include <vector>

#include "Output.h"
#include "Raster.h"

namespace art {
namespace {

constexpr int kRate = 44100;
constexpr float kTau = 6.2831853f;

using Buf = std::vector<float>;

// The length is cut down to whole samples: half a second gives 22050. The zeros matter to callers
// that build a sound by adding into the buffer.
Buf make(float secs) {
  return Buf(size_t(secs * kRate), 0.f);
}
// Falls to about 37% after tau seconds and again by that factor for each further tau. A negative t
// gives more than 1, so callers with delayed parts test the time first.
float expDecay(float t, float tau) {
  return std::exp(-t / tau);
}
// A straight ramp from 0 to 1 over a seconds, then flat. The test for a <= 0 avoids a division by
// zero and means no ramp.
float attack(float t, float a) {
  return a <= 0 ? 1 : std::min(1.f, t / a);
}
// Equal temperament: note 69 is 440 Hz and 12 steps double it, so 81 gives 880.
float noteHz(float midi) {
  return 440.f * std::pow(2.f, (midi - 69) / 12.f);
}

struct OnePole {
  // The filter's memory is its last output. An instance serves one signal, fed sample by sample in
  // order.
  float z = 0;
  float lp(float x, float cutoff) {
    // The step lies between 0 and 1 for any positive cutoff, so the output can't overshoot its
    // input. 900 Hz gives about 0.12, that is, 12% of the remaining distance per sample. It is
    // worked out on every call, which lets callers sweep the cutoff.
    float a = 1 - std::exp(-kTau * cutoff / kRate);
    z += a * (x - z);
    return z;
  }
};

// State-variable filter: low-pass / band-pass with resonance.
struct Svf {
  float lo = 0, band = 0;
  // Feed one sample, then read the result from the fields; the sounds here take `band`. q is
  // damping, so a smaller value rings more.
  void step(float x, float cutoff, float q) {
    // The cap at a fifth of the sample rate, 8820 Hz, holds f to about 1.18. This kind of filter
    // blows up when f gets too large.
    float f = 2 * std::sin(3.14159f * std::min(cutoff, kRate * 0.2f) / kRate);
    // The order is part of the filter: the high-pass value needs the low-pass already updated, and
    // the band then takes in that new value.
    lo += f * band;
    float hi = x - lo - q * band;
    band += f * hi;
  }
};

void normalizePeak(Buf& b, float dbfs) {
  // The small starting value keeps a silent buffer from dividing by zero.
  float peak = 1e-6f;
  for (float v : b) peak = std::max(peak, std::fabs(v));
  // Decibels to a linear factor: -3 gives about 0.708, which becomes the height of the loudest
  // sample.
  float g = std::pow(10.f, dbfs / 20) / peak;
  for (float& v : b) v *= g;
}

void fadeEdges(Buf& b, float inSecs, float outSecs) {
  // The very first and last samples become exactly 0, which prevents clicks. A fade longer than
  // the buffer stops at its end, and a fade of zero length skips its loop, so nothing is divided
  // by zero.
  size_t ni = size_t(inSecs * kRate), no = size_t(outSecs * kRate);
  for (size_t i = 0; i < ni && i < b.size(); ++i) b[i] *= float(i) / ni;
  for (size_t i = 0; i < no && i < b.size(); ++i) b[b.size() - 1 - i] *= float(i) / no;
}

// Phase-accumulating oscillator so pitch sweeps stay smooth.
struct Osc {
  // Position within the cycle, from 0 up to 1. All waveforms advance this one value, so an
  // oscillator must be called once per sample; a second call in the same sample would raise its
  // pitch.
  float ph = 0;
  float sine(float hz) {
    ph += hz / kRate;
    ph -= std::floor(ph);
    return std::sin(kTau * ph);
  }
  float tri(float hz) {
    ph += hz / kRate;
    ph -= std::floor(ph);
    // Starts at its peak: phase 0 gives 1, 0.5 gives -1.
    return 4 * std::fabs(ph - 0.5f) - 1;
  }
  float saw(float hz) {
    ph += hz / kRate;
    ph -= std::floor(ph);
    return 2 * ph - 1;
  }
  float square(float hz, float duty = 0.5f) {
    ph += hz / kRate;
    ph -= std::floor(ph);
    return ph < duty ? 1.f : -1.f;
  }
};

// ---- effects ----------------------------------------------------------------

Buf btnClick() {
  Buf b = make(0.09f);
  Osc o;
  Rng r(1);
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate;
    // The tone slides from 1800 to 1260 Hz over the clip, while the noise dies four times faster
    // and is heard just as the tick at the front.
    b[i] = o.sine(1800 - 6000 * t) * expDecay(t, 0.012f) * 0.8f + r.range(-1, 1) * expDecay(t, 0.003f) * 0.3f;
  }
  return b;
}

Buf refuse() {  // "not enough": two short low buzzes, falling
  Buf b = make(0.34f);
  Osc o, sub;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate;
    // The second buzz gets its own clock, starting at 0.17 s, so both share one envelope. Between
    // 0.15 and 0.17 s the gate is 0, and the negative local time is not used.
    float local = t < 0.15f ? t : t - 0.17f;
    float gate = (t < 0.15f || t > 0.17f) ? expDecay(local, 0.07f) * attack(local, 0.004f) : 0.f;
    float hz = t < 0.15f ? 220 : 175;
    float sq = o.sine(hz) > 0 ? 1.f : -1.f;
    b[i] = std::tanh(sq * 0.6f + sub.sine(hz * 0.5f) * 0.3f) * gate * 0.55f;
  }
  return b;
}

Buf ballHit() {  // heavy thud: low sine drop, body noise, a metal knock
  Buf b = make(0.5f);
  Osc o, m;
  Rng r(2);
  OnePole lp;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate;
    // The pitch falls from 137 Hz towards 42, fast at first. That drop makes the thud sound heavy.
    float body = o.sine(95 * std::exp(-t * 9) + 42) * expDecay(t, 0.13f);
    float thump = lp.lp(r.range(-1, 1), 900) * expDecay(t, 0.04f) * 1.6f;
    float knock = m.sine(620) * expDecay(t, 0.03f) * 0.25f;
    // tanh keeps the sum within -1..1 however the three parts add up, and the 1.6 in front pushes
    // loud moments into soft distortion.
    b[i] = std::tanh((body + thump + knock) * 1.6f);
  }
  return b;
}

Buf enemyHit() {  // "Fire": punchy smack with a crackle
  Buf b = make(0.32f);
  Osc o;
  Rng r(3);
  Svf f;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate;
    f.step(r.range(-1, 1), 2600 - 4000 * t, 0.7f);
    // The chance of a click is 2% per sample at first and fades over tenths of a second, which
    // comes to about 85 clicks in the clip. A click takes a second random number, so changing the
    // odds also changes the noise after it.
    float crackle = (r.uni() < 0.02f * expDecay(t, 0.1f) ? r.range(-1, 1) : 0.f);
    b[i] = f.band * expDecay(t, 0.05f) * 1.4f + o.sine(210 * std::exp(-t * 12) + 80) * expDecay(t, 0.07f) +
           crackle * 0.6f;
  }
  return b;
}

Buf whoosh(bool reverse) {
  float len = reverse ? 0.45f : 0.38f;
  Buf b = make(len);
  Rng r(reverse ? 5 : 4);
  Svf f;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate, u = t / len;
    // The power bends time so the swell peaks early: where u to the 0.45 is one half, at u = 0.21
    // or about 0.08 s. The reversed form peaks later, at about 0.14 s. Squaring it below narrows
    // the swell.
    float shape = reverse ? std::sin(3.14159f * std::pow(u, 0.6f)) : std::sin(3.14159f * std::pow(u, 0.45f));
    float cut = reverse ? 2600 - 1800 * u : 500 + 2600 * std::sin(3.14159f * u);
    f.step(r.range(-1, 1), cut, 0.5f);
    b[i] = f.band * shape * shape;
  }
  if (reverse) {
    // the chain links rattling in at the end
    Osc o;
    for (int k = 0; k < 5; ++k) {
      // Five ticks 45 ms apart, the first at 0.2 s. Each lasts about 50 ms and so runs slightly
      // into the next, but by then it has decayed to almost nothing.
      size_t s0 = size_t((0.2f + k * 0.045f) * kRate);
      for (size_t i = 0; i < 2200 && s0 + i < b.size(); ++i) {
        float t = float(i) / kRate;
        b[s0 + i] += o.sine(2400 + 300 * k) * expDecay(t, 0.008f) * 0.35f;
      }
    }
  }
  return b;
}

Buf coin() {  // two bright bell notes (B5 then E6)
  Buf b = make(0.7f);
  Osc a1, a2, b1, b2;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate;
    // The upper partial at 2.76 times the note is not a whole multiple, which is what makes it
    // sound like metal and not like a string.
    float n1 = (a1.sine(noteHz(83)) + 0.4f * a2.sine(noteHz(83) * 2.76f)) * expDecay(t, 0.09f);
    // The second note's oscillators are not called until t2 is positive, so it starts from phase 0
    // whatever the delay.
    float t2 = t - 0.08f;
    float n2 =
        t2 > 0 ? (b1.sine(noteHz(88)) + 0.35f * b2.sine(noteHz(88) * 2.76f)) * expDecay(t2, 0.28f) : 0.f;
    b[i] = n1 * 0.6f + n2 * 0.7f;
  }
  return b;
}

Buf warning() {  // boss siren: two rising-falling wails
  Buf b = make(2.2f);
  Osc o, l;
  OnePole lp;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate;
    // Two cycles of 1.1 s fill the 2.2 s buffer exactly. The pitch goes from 520 to 900 Hz and
    // back, so it meets itself where the cycles join.
    float cyc = std::fmod(t, 1.1f) / 1.1f;
    float hz = 520 + 380 * std::sin(3.14159f * cyc);
    float s = 0.6f * o.square(hz, 0.5f) + 0.5f * l.tri(hz * 0.5f);
    b[i] = lp.lp(s, 2500) * (0.85f + 0.15f * std::sin(kTau * 7 * t));
  }
  fadeEdges(b, 0.02f, 0.15f);
  return b;
}

// Each entry is a note number and a length in seconds. Notes start `step` apart whatever their
// lengths, so long ones overlap the next. A tone of 1 gives a pulse wave, 0 a triangle.
Buf melodyClip(const std::vector<std::pair<float, float>>& notes, float step, float tail, float tone,
               uint64_t seed) {
  // Sized by the steps, not by the lengths, so a last note longer than its step is cut off by the
  // bounds check below.
  Buf b = make(notes.size() * step + tail);
  (void)seed;
  for (size_t n = 0; n < notes.size(); ++n) {
    float midi = notes[n].first, dur = notes[n].second;
    // A rest adds nothing but still takes up its step, because start times come from the index.
    if (midi <= 0) continue;
    Osc o1, o2, o3;
    size_t s0 = size_t(n * step * kRate);
    size_t ln = size_t((dur + tail) * kRate);
    for (size_t i = 0; i < ln && s0 + i < b.size(); ++i) {
      float t = float(i) / kRate;
      float hz = noteHz(midi);
      // The release begins at the level the held part ended on, about 0.51 for any length, so
      // there is no jump at t = dur.
      float env = attack(t, 0.005f) *
                  (t < dur ? expDecay(t, dur * 1.5f) : expDecay(dur, dur * 1.5f) * expDecay(t - dur, 0.12f));
      float v = o1.square(hz, 0.3f) * tone + o2.tri(hz) * (1 - tone) + 0.3f * o3.sine(hz * 2);
      b[s0 + i] += v * env * 0.4f;
    }
  }
  return b;
}

Buf gameWin() {
  Buf b = melodyClip({{72, .14f}, {76, .14f}, {79, .14f}, {84, .5f}, {0, 0}, {83, .12f}, {84, .9f}}, 0.15f,
                     0.8f, 0.45f, 6);
  OnePole lp;
  for (float& v : b) v = lp.lp(v, 5000);
  return b;
}

Buf gameEnd() {
  Buf b = melodyClip({{67, .3f}, {66, .3f}, {65, .3f}, {64, 1.2f}}, 0.34f, 0.7f, 0.2f, 7);
  Osc wob;
  // The volume sways between 0.7 and 1.0 five times a second.
  for (size_t i = 0; i < b.size(); ++i) b[i] *= 0.85f + 0.15f * wob.sine(5);
  return b;
}

Buf cardPick() {
  Buf b = melodyClip({{79, .08f}, {83, .08f}, {86, .08f}, {91, .4f}}, 0.06f, 0.5f, 0.15f, 8);
  Rng r(8);
  Svf f;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate;
    f.step(r.range(-1, 1), 7000, 0.4f);
    b[i] += f.band * 0.15f * expDecay(t, 0.2f);
  }
  return b;
}

Buf unlock() {
  Buf b = make(0.9f);
  Rng r(9);
  // Two clicks, the second 3500 samples (79 ms) after the first. That gap must not drop below
  // 3000: the first click is assigned, not added, and would wipe out the overlap.
  for (size_t i = 0; i < 3000; ++i) {
    float t = float(i) / kRate;
    b[i] = r.range(-1, 1) * expDecay(t, 0.006f) * 0.8f;
    if (i + 3500 < b.size()) b[i + 3500] += r.range(-1, 1) * expDecay(t, 0.005f) * 0.6f;
  }
  Buf m = melodyClip({{76, .1f}, {81, .1f}, {88, .5f}}, 0.09f, 0.4f, 0.1f, 9);
  size_t off = size_t(0.12f * kRate);
  // The melody is added on top from 0.12 s and ends at about 0.79 s, inside the 0.9 s buffer.
  for (size_t i = 0; i < m.size() && off + i < b.size(); ++i) b[off + i] += m[i];
  return b;
}

Buf spawn() {  // rising shimmer
  Buf b = make(0.7f);
  Osc o1, o2, tr;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate, u = t / 0.7f;
    // Squaring u makes the glide from 300 to 1200 Hz start slowly and speed up. The second voice
    // follows a fifth above, at 1.5 times the pitch.
    float hz = 300 + 900 * u * u;
    float env = std::sin(3.14159f * u);
    b[i] = (o1.sine(hz) + 0.5f * o2.sine(hz * 1.5f)) * env * (0.7f + 0.3f * tr.sine(18));
  }
  return b;
}

Buf enemyDead() {  // a soft poof with a descending pop
  Buf b = make(0.45f);
  Osc o;
  Rng r(10);
  OnePole lp;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate;
    float pop = o.sine(700 * std::exp(-t * 14) + 120) * expDecay(t, 0.06f);
    // The puff rises and falls within 0.35 s. Without the clamp the sine would turn negative after
    // that and the noise would come back.
    float puff = lp.lp(r.range(-1, 1), 1800) * std::sin(3.14159f * std::min(1.f, t / 0.35f)) * 0.9f;
    b[i] = pop + puff;
  }
  return b;
}

Buf playerHurt() {  // a bonk that bends down
  Buf b = make(0.42f);
  Osc o, o2;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate;
    float hz = 520 * std::exp(-t * 3.2f);
    b[i] = (0.7f * o.square(hz, 0.4f) + 0.5f * o2.sine(hz * 0.5f)) * expDecay(t, 0.14f) * attack(t, 0.003f);
  }
  OnePole lp;
  for (float& v : b) v = lp.lp(v, 3000);
  return b;
}

Buf explosion() {
  Buf b = make(1.3f);
  Rng r(11);
  OnePole lp, lp2;
  Osc o;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate;
    // One noise sample feeds both filters, so rumble and crack come from the same burst. The
    // rumble's cutoff closes from 2900 Hz towards 400 as the blast fades.
    float n = r.range(-1, 1);
    float rumble = lp.lp(n, 400 + 2500 * expDecay(t, 0.08f)) * expDecay(t, 0.35f) * 2.2f;
    float crack = lp2.lp(n, 6000) * expDecay(t, 0.03f);
    float sub = o.sine(60 * std::exp(-t * 3) + 30) * expDecay(t, 0.3f);
    b[i] = std::tanh(rumble + crack + sub);
  }
  return b;
}

Buf bulletHit() {  // a short zap
  Buf b = make(0.2f);
  Osc o, o2;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate;
    float hz = 1600 * std::exp(-t * 18) + 300;
    b[i] = (0.6f * o.square(hz, 0.25f) + 0.4f * o2.sine(hz * 1.01f)) * expDecay(t, 0.05f);
  }
  OnePole lp;
  // Filtered in a second pass, after the envelope, to round off the square wave's hard edges.
  for (float& v : b) v = lp.lp(v, 6000);
  return b;
}

Buf enemyShot() {  // an enemy fires: a quick falling chirp over a puff of air
  Buf b = make(0.24f);
  Osc o;
  Rng r(9);
  OnePole lp;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate;
    float hz = 700 * std::exp(-t * 14) + 180;
    // The puff is faded here and again with the whole sum, so its real decay time is about 0.019 s
    // and it leaves the chirp alone almost at once.
    float puff = lp.lp(r.range(-1, 1), 1800) * expDecay(t, 0.025f);
    b[i] = (0.55f * o.square(hz, 0.35f) + 0.8f * puff) * expDecay(t, 0.08f);
  }
  return b;
}

Buf windUp() {  // an enemy gathers itself: a rising buzz that swells
  Buf b = make(0.55f);
  Osc o, o2;
  OnePole lp;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate, u = t / 0.55f;
    float hz = 160 + 420 * u * u;
    float s = 0.6f * o.saw(hz) + 0.4f * o2.square(hz * 1.5f, 0.3f);
    // The sound swells for the first 0.3 s while the filter opens with it, so it gets brighter as
    // well as louder. The last factor shakes the volume 18 times a second.
    b[i] = lp.lp(s, 900 + 2400 * u) * attack(t, 0.3f) * (0.7f + 0.3f * std::sin(kTau * 18 * t));
  }
  fadeEdges(b, 0.01f, 0.06f);
  return b;
}

Buf dash() {  // a sprint: a low rushing whoosh with a thump at the start
  Buf b = make(0.5f);
  Rng r(21);
  Svf f;
  Osc o;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / kRate, u = t / 0.5f;
    f.step(r.range(-1, 1), 300 + 1500 * std::sin(3.14159f * u), 0.6f);
    float thump = o.sine(90 * std::exp(-t * 8) + 40) * expDecay(t, 0.06f);
    b[i] = f.band * std::sin(3.14159f * std::pow(u, 0.4f)) * 1.4f + thump;
  }
  return b;
}

// ---- music --------------------------------------------------------------------

struct Song {
  float bpm;
  int beats;
  // Must be given its full length before a voice is added, because voices wrap around its size.
  Buf buf;
  float beatSecs() const { return 60.f / bpm; }
};

// Add a voice whose tail wraps to the start, so the loop has no seam.
template <class F>
void addWrapped(Song& s, float start, float len, F&& voice) {
  size_t n = s.buf.size();
  size_t s0 = size_t(start * kRate);
  size_t ln = size_t(len * kRate);
  // The voice is called once per sample in rising time order, which lets the instruments keep
  // oscillators and filters in their lambdas. The modulo needs a buffer that isn't empty.
  for (size_t i = 0; i < ln; ++i) s.buf[(s0 + i) % n] += voice(float(i) / kRate);
}

void pluck(Song& s, float start, float midi, float dur, float vol, float bright) {
  float hz = noteHz(midi);
  Osc a, b2, c;
  addWrapped(s, start, dur + 0.6f, [&](float t) {
    float env = attack(t, 0.004f) * expDecay(t, 0.18f + dur * 0.4f);
    return (a.sine(hz) + bright * 0.5f * b2.sine(hz * 2) + bright * 0.2f * c.sine(hz * 4)) * env * vol;
  });
}

void pad(Song& s, float start, float midi, float dur, float vol) {
  float hz = noteHz(midi);
  Osc a, b2;
  addWrapped(s, start, dur + 0.4f, [&](float t) {
    float env = attack(t, 0.35f) * (t < dur ? 1 : expDecay(t - dur, 0.15f));
    // The second triangle is 0.4% sharp, so the two drift in and out of step: about once a second
    // at middle C, faster for higher notes.
    return (a.tri(hz) + 0.5f * b2.tri(hz * 1.004f)) * env * vol;
  });
}

void bassNote(Song& s, float start, float midi, float dur, float vol, bool saw) {
  float hz = noteHz(midi);
  Osc a, b2;
  OnePole lp;
  addWrapped(s, start, dur + 0.05f, [&](float t) {
    float env = attack(t, 0.005f) * (t < dur ? expDecay(t, 0.5f) : 0.f);
    // The saw version opens the filter to 1700 Hz at the start and closes it towards 300, giving
    // each note a bite; the sine underneath holds up the low end.
    float v = saw ? lp.lp(a.saw(hz), 300 + 1400 * expDecay(t, 0.08f)) * 1.6f + 0.6f * b2.sine(hz)
                  : a.sine(hz) + 0.2f * b2.sine(hz * 2);
    return v * env * vol;
  });
}

void kick(Song& s, float start, float vol) {
  // The pitch drops from 160 Hz to nearly 50 within about a tenth of a second, and that drop is
  // the punch.
  Osc o;
  addWrapped(s, start, 0.3f,
             [&](float t) { return o.sine(50 + 110 * std::exp(-t * 30)) * expDecay(t, 0.12f) * vol; });
}
void snare(Song& s, float start, float vol, uint64_t seed) {
  // Callers pass a different seed for each hit, so repeated snares don't sound like copies.
  Rng r(seed);
  Osc o;
  Svf f;
  addWrapped(s, start, 0.25f, [&](float t) {
    f.step(r.range(-1, 1), 3500, 0.8f);
    return (f.band * 1.4f * expDecay(t, 0.06f) + o.sine(190) * expDecay(t, 0.04f) * 0.6f) * vol;
  });
}
void hat(Song& s, float start, float vol, uint64_t seed) {
  Rng r(seed);
  float prev = 0;
  addWrapped(s, start, 0.06f, [&](float t) {
    // The difference between neighbouring noise samples cancels slow movement and keeps the hiss,
    // a very cheap high-pass.
    float n = r.range(-1, 1), h = n - prev;
    prev = n;
    return h * expDecay(t, 0.015f) * vol;
  });
}

void finishMusic(Buf& b, float rmsDb, float ceilingDb) {
  double sum = 0;
  for (float v : b) sum += double(v) * v;
  // The buffer must not be empty, as its size is the divisor. The tiny addition covers silence.
  float rms = float(std::sqrt(sum / b.size())) + 1e-9f;
  float g = std::pow(10.f, rmsDb / 20) / rms;
  float ceil = std::pow(10.f, ceilingDb / 20);
  // Quiet samples pass almost unchanged, while loud ones bend towards the ceiling and can't cross
  // it. It works on one sample at a time with no memory, so the loop still joins. The level ends
  // slightly under the target, since the peaks are pressed down.
  for (float& v : b) v = ceil * std::tanh(v * g / ceil);
}

Buf homeBgm() {
  Song s{92, 32, {}};
  // 32 beats at 92 per minute make a loop of about 20.9 s.
  s.buf = make(s.beats * s.beatSecs());
  float B = s.beatSecs();
  // C  Am  F  G, two bars each; calm marimba melody on top
  const int roots[4] = {48, 45, 41, 43};
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  for (int c = 0; c < 4; ++c) {
    float t0 = c * 8 * B;
    // With the pad's extra 0.4 s, a chord rings 0.2 s into the next one, which hides the change.
    for (int n : chords[c]) pad(s, t0, float(n), 8 * B - 0.2f, 0.05f);
    for (int beat = 0; beat < 8; ++beat)
      bassNote(s, t0 + beat * B, float(roots[c] - (beat % 4 == 2 ? 0 : 0)), B * 0.9f, beat % 2 ? 0.1f : 0.16f,
               false);
  }
  const float mel[32] = {76, 0, 79, 77, 76, 0, 72, 74, 72, 0, 76, 74, 72, 0, 69, 71,
                         69, 0, 72, 74, 77, 0, 76, 74, 74, 0, 71, 72, 74, 0, 79, 0};
  for (int i = 0; i < 32; ++i)
    if (mel[i] > 0) pluck(s, i * B, mel[i], B * 0.8f, 0.13f, 0.6f);
  // Just the odd half beats play, between the melody's notes. i = 17 falls on beat 8.5, takes
  // chord 17 / 16 = 1 and its note 8 % 3 = 2, and sounds 64 + 12 = 76.
  for (int i = 0; i < 64; ++i)
    if (i % 2 == 1)
      pluck(s, i * B * 0.5f, float(chords[(i / 16) % 4][(i / 2) % 3] + 12), B * 0.3f, 0.035f, 0.3f);
  for (int i = 0; i < 32; ++i) hat(s, i * B + B * 0.5f, 0.05f, 100 + i);
  finishMusic(s.buf, -15.5f, -6);
  return s.buf;
}

Buf battleBgm() {
  Song s{140, 48, {}};
  s.buf = make(s.beats * s.beatSecs());
  float B = s.beatSecs();
  // Am F G E, one bar each, three times with a busier last round
  const int roots[4] = {45, 41, 43, 40};
  const int arps[4][4] = {{69, 72, 76, 72}, {65, 69, 72, 69}, {67, 71, 74, 71}, {64, 68, 71, 68}};
  for (int bar = 0; bar < 12; ++bar) {
    int c = bar % 4, round = bar / 4;
    float t0 = bar * 4 * B;
    // The last eighth of the bar jumps up an octave to lead into the next bar.
    for (int e = 0; e < 8; ++e)
      bassNote(s, t0 + e * B * 0.5f, float(roots[c] + (e == 7 ? 12 : 0)), B * 0.42f, 0.2f, true);
    for (int beat = 0; beat < 4; ++beat) {
      kick(s, t0 + beat * B, 0.55f);
      if (beat % 2 == 1) snare(s, t0 + beat * B, 0.32f, 200 + bar * 4 + beat);
    }
    // The last round doubles the hats. 16 quarter beats or 8 half beats both fill the four-beat
    // bar, and 16 seeds are set aside per bar so no two hits share one.
    for (int h = 0; h < (round == 2 ? 16 : 8); ++h)
      hat(s, t0 + h * B * (round == 2 ? 0.25f : 0.5f), h % 2 ? 0.08f : 0.12f, 300 + bar * 16 + h);
    if (round >= 1)
      for (int a = 0; a < 16; ++a)
        pluck(s, t0 + a * B * 0.25f, float(arps[c][a % 4] + (round == 2 && a >= 8 ? 12 : 0)), B * 0.2f, 0.06f,
              1.0f);
    // lead hook
    const float hook[8] = {0, 81, 0, 79, 76, 0, 79, 0};
    // The hook rests in the middle round, where the arpeggio enters alone. Over the fourth chord
    // it drops a semitone, so 81 becomes 80, the G sharp of E major.
    for (int n = 0; n < 8; ++n)
      if (hook[n] > 0 && round != 1)
        pluck(s, t0 + n * B * 0.5f, hook[n] - (c == 3 ? 1 : 0), B * 0.4f, 0.09f, 1.0f);
  }
  finishMusic(s.buf, -14, -5);
  return s.buf;
}

// The house advert's loop: a bright, bouncy major jingle, livelier than the home theme.
Buf adJingle() {
  Song s{128, 16, {}};
  s.buf = make(s.beats * s.beatSecs());
  float B = s.beatSecs();
  const int roots[4] = {48, 53, 55, 48};  // C F G C, one bar each
  const int chords[4][3] = {{64, 67, 72}, {65, 69, 72}, {67, 71, 74}, {64, 67, 72}};
  for (int bar = 0; bar < 4; ++bar) {
    float t0 = bar * 4 * B;
    // Odd eighths play an octave higher, which gives the bass its bounce.
    for (int e = 0; e < 8; ++e)
      bassNote(s, t0 + e * B * 0.5f, float(roots[bar] + (e % 2 ? 12 : 0)), B * 0.4f, 0.14f, false);
    for (int beat = 0; beat < 4; ++beat) {
      kick(s, t0 + beat * B, 0.4f);
      hat(s, t0 + beat * B + B * 0.5f, 0.07f, 500 + bar * 4 + beat);
    }
    // Three chord notes over eight eighths give 0 1 2 0 1 2 0 1, so the accent shifts against the
    // beat and starts over in each bar.
    for (int a = 0; a < 8; ++a)
      pluck(s, t0 + a * B * 0.5f, float(chords[bar][a % 3] + 12), B * 0.3f, 0.05f, 0.9f);
  }
  const float hook[16] = {79, 0, 76, 79, 81, 0, 79, 0, 77, 76, 74, 0, 76, 0, 72, 0};
  for (int i = 0; i < 16; ++i)
    if (hook[i] > 0) pluck(s, i * B, hook[i], B * 0.6f, 0.11f, 0.8f);
  finishMusic(s.buf, -15, -6);
  return s.buf;
}

void sfx(Output& out, const std::string& name, Buf b) {
  // The fades come before the scaling, so the peak is measured on the sound as it is written. They
  // are 22 and 441 samples long, enough to avoid a click.
  fadeEdges(b, 0.0005f, 0.01f);
  normalizePeak(b, -3.f);
  out.sound("Music/" + name, b, kRate);
}

}  // namespace

void addSoundJobs(std::vector<Job>& jobs) {
  jobs.push_back([](Output& o) {
    sfx(o, "BtnClick", btnClick());
    // The name is the file that gets written and need not match the function: this hit sound is
    // stored as Fire.
    sfx(o, "Fire", enemyHit());
    sfx(o, "BallHit", ballHit());
    sfx(o, "Throw", whoosh(false));
    sfx(o, "Recall", whoosh(true));
    sfx(o, "Coin", coin());
    sfx(o, "Warning", warning());
    sfx(o, "BulletHit", bulletHit());
    sfx(o, "Refuse", refuse());
  });
  jobs.push_back([](Output& o) {
    sfx(o, "GameWin", gameWin());
    sfx(o, "GameEnd", gameEnd());
    sfx(o, "CardPick", cardPick());
    sfx(o, "Unlock", unlock());
    sfx(o, "Spawn", spawn());
    sfx(o, "EnemyDead", enemyDead());
    sfx(o, "PlayerHurt", playerHurt());
    sfx(o, "Explosion", explosion());
  });
  jobs.push_back([](Output& o) {
    sfx(o, "EnemyShot", enemyShot());
    sfx(o, "WindUp", windUp());
    sfx(o, "Dash", dash());
  });
  // The loops go straight out without `sfx`: its edge fades would leave a gap at the loop point,
  // and its scaling would undo the level set by `finishMusic`.
  jobs.push_back([](Output& o) { o.sound("Music/HomeBgm", homeBgm(), kRate); });
  jobs.push_back([](Output& o) { o.sound("Music/BattleBgm", battleBgm(), kRate); });
  jobs.push_back([](Output& o) { o.sound("Music/AdJingle", adJingle(), kRate); });
}

}  // namespace art
