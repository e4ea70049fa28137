/*
 * Synthesises the game's sound effects in code instead of loading recordings. Small helpers fill
 * in SoundLayer values, each effect function stacks layers into a SoundRecipe, and
 * RegisterGameSounds renders the recipes and registers them under their game::ses names.
 * Frequencies are in hertz and times in seconds. A new effect needs its recipe function and a row
 * in the bank.
 */
#include "content/sound/GameSounds.hpp"

#include <utility>

#include "core/Ses.hpp"
#include "core/SesAdlari.hpp"
#include "platform/audio/SoundRecipe.hpp"

namespace content {
namespace {

using eng::SoundLayer;
using eng::SoundRecipe;
using Wave = SoundLayer::Wave;

// Sets the fields that every layer here needs. Filters, vibrato, tremolo, delay and attack keep
// the SoundLayer defaults until a caller changes them.
SoundLayer Layer(Wave wave, float startHz, float endHz, float gain, float length, float decay) {
    SoundLayer l;
    l.wave = wave;
    l.startHz = startHz;
    l.endHz = endHz;
    l.gain = gain;
    l.length = length;
    l.decay = decay;
    return l;
}

// Noise has no pitch, so both frequencies are 0 and the low-pass sweep from lowStart to lowEnd
// gives it its character: rising sounds like an approach, falling like an impact dying away.
SoundLayer Noise(float gain, float length, float decay, float lowStart, float lowEnd,
                 float high = 0.0f) {
    SoundLayer l = Layer(Wave::Noise, 0.0f, 0.0f, gain, length, decay);
    l.lowpassStart = lowStart;
    l.lowpassEnd = lowEnd;
    l.highpass = high;
    return l;
}

// Takes the layer by value and returns the changed copy, as Attack does, so the helpers can be
// nested and a named layer stays as it was.
SoundLayer Delayed(SoundLayer l, float delay) {
    l.delay = delay;
    return l;
}

// Sets both fields, so leaving out hold resets it to 0 even if the layer had one.
SoundLayer Attack(SoundLayer l, float attack, float hold = 0.0f) {
    l.attack = attack;
    l.hold = hold;
    return l;
}

// A rising, then falling band of air: the blade through space.
SoundRecipe Whoosh() {
    SoundRecipe r;
    r.layers.push_back(Attack(Noise(1.0f, 0.42f, 0.12f, 700.0f, 4200.0f, 350.0f), 0.1f, 0.05f));
    r.layers.push_back(Attack(Layer(Wave::Sine, 260.0f, 520.0f, 0.15f, 0.35f, 0.1f), 0.1f));
    r.peak = 0.55f;
    // Each recipe has a fixed seed of its own, from 11 here to 25 in Cheer; give a new one the
    // next free number.
    r.seed = 11;
    return r;
}

// A wet slice: a sharp noise edge, a low body thump and a short squelch.
SoundRecipe FleshCut() {
    SoundRecipe r;
    r.layers.push_back(Noise(1.0f, 0.09f, 0.025f, 6000.0f, 1500.0f, 900.0f));
    r.layers.push_back(Layer(Wave::Sine, 170.0f, 60.0f, 0.9f, 0.22f, 0.07f));
    SoundLayer squelch = Noise(0.6f, 0.2f, 0.06f, 900.0f, 400.0f);
    squelch.tremoloHz = 38.0f;
    squelch.tremoloDepth = 0.8f;
    // Starts 0.03 s late, so the sharp edge is heard before the squelch.
    r.layers.push_back(Delayed(squelch, 0.03f));
    r.peak = 0.75f;
    r.seed = 12;
    return r;
}

// Wood or cardboard: a hollow knock with a dry click.
SoundRecipe BoxCut() {
    SoundRecipe r;
    r.layers.push_back(Layer(Wave::Triangle, 420.0f, 310.0f, 1.0f, 0.18f, 0.05f));
    r.layers.push_back(Layer(Wave::Sine, 180.0f, 140.0f, 0.6f, 0.2f, 0.07f));
    r.layers.push_back(Noise(0.7f, 0.05f, 0.012f, 8000.0f, 3000.0f, 1500.0f));
    r.peak = 0.7f;
    r.seed = 13;
    return r;
}

SoundRecipe Splash() {
    SoundRecipe r;
    SoundLayer drops = Attack(Noise(1.0f, 0.45f, 0.14f, 1400.0f, 500.0f, 150.0f), 0.015f);
    drops.tremoloHz = 23.0f;
    drops.tremoloDepth = 0.7f;
    r.layers.push_back(drops);
    r.layers.push_back(Delayed(Noise(0.5f, 0.2f, 0.05f, 2500.0f, 800.0f, 300.0f), 0.12f));
    r.peak = 0.5f;
    r.seed = 14;
    return r;
}

// Metal plates breaking: inharmonic ringing partials over a bright crash.
SoundRecipe Shatter() {
    SoundRecipe r;
    for (float hz : {1230.0f, 1870.0f, 2640.0f, 3390.0f, 4510.0f}) {
        // The gain falls as the pitch rises, so the high partials do not drown the low ones: 1200
        // / 1230 is about 0.98, while 1200 / 4510 is about 0.27. Each partial also sags by 1.5
        // percent, from 1230 to about 1212 Hz for the first.
        r.layers.push_back(Layer(Wave::Sine, hz, hz * 0.985f, 1200.0f / hz, 0.7f, 0.18f));
    }
    r.layers.push_back(Noise(1.2f, 0.3f, 0.06f, 12000.0f, 5000.0f, 2500.0f));
    r.layers.push_back(Delayed(Noise(0.5f, 0.25f, 0.05f, 9000.0f, 4000.0f, 3000.0f), 0.07f));
    r.peak = 0.7f;
    r.seed = 15;
    return r;
}

// A deep boom with a long rumbling tail.
SoundRecipe Blast() {
    SoundRecipe r;
    r.layers.push_back(Layer(Wave::Sine, 75.0f, 28.0f, 1.0f, 1.1f, 0.35f));
    r.layers.push_back(Noise(1.3f, 1.6f, 0.45f, 2200.0f, 180.0f));
    r.layers.push_back(Noise(0.8f, 0.12f, 0.03f, 9000.0f, 3000.0f, 1000.0f));
    SoundLayer rumble = Noise(0.6f, 1.5f, 0.6f, 260.0f, 120.0f);
    rumble.tremoloHz = 7.0f;
    rumble.tremoloDepth = 0.5f;
    // With its delay of 0.1 s the 1.5 s rumble ends at 1.6 s, together with the long noise layer.
    r.layers.push_back(Delayed(rumble, 0.1f));
    r.peak = 0.9f;
    r.seed = 16;
    return r;
}

SoundRecipe Thud() {
    SoundRecipe r;
    r.layers.push_back(Layer(Wave::Sine, 110.0f, 48.0f, 1.0f, 0.3f, 0.08f));
    r.layers.push_back(Noise(0.6f, 0.16f, 0.04f, 600.0f, 250.0f));
    r.peak = 0.65f;
    r.seed = 17;
    return r;
}

// The enemy is on you: a harsh hit with a falling alarm.
SoundRecipe Reached() {
    SoundRecipe r;
    SoundLayer hit = Layer(Wave::Square, 240.0f, 95.0f, 0.6f, 0.55f, 0.2f);
    // The low-pass closes from 2500 to 600 Hz and takes the buzz out of the square wave as its
    // pitch falls.
    hit.lowpassStart = 2500.0f;
    hit.lowpassEnd = 600.0f;
    r.layers.push_back(hit);
    r.layers.push_back(Layer(Wave::Sine, 90.0f, 40.0f, 1.0f, 0.4f, 0.12f));
    r.layers.push_back(Noise(0.7f, 0.15f, 0.04f, 5000.0f, 1200.0f, 200.0f));
    r.peak = 0.75f;
    r.seed = 18;
    return r;
}

SoundRecipe ShieldThrow() {
    SoundRecipe r;
    r.layers.push_back(Attack(Noise(0.8f, 0.35f, 0.1f, 1200.0f, 5000.0f, 400.0f), 0.05f));
    SoundLayer ring = Layer(Wave::Sine, 880.0f, 1320.0f, 0.6f, 0.6f, 0.2f);
    ring.vibratoHz = 9.0f;
    ring.vibratoDepth = 0.01f;
    r.layers.push_back(ring);
    // Exactly an octave above the ring at both ends of the glide (1760 and 2640 against 880 and
    // 1320), so the two rise in parallel.
    r.layers.push_back(Layer(Wave::Sine, 1760.0f, 2640.0f, 0.25f, 0.5f, 0.15f));
    r.peak = 0.6f;
    r.seed = 19;
    return r;
}

SoundRecipe CoinTick() {
    SoundRecipe r;
    r.layers.push_back(Layer(Wave::Sine, 1976.0f, 1976.0f, 1.0f, 0.12f, 0.03f));
    r.layers.push_back(Layer(Wave::Sine, 2960.0f, 2960.0f, 0.5f, 0.1f, 0.025f));
    // The late third tone, 0.035 s after the first two, turns a single beep into a clink.
    r.layers.push_back(Delayed(Layer(Wave::Sine, 2637.0f, 2637.0f, 0.6f, 0.12f, 0.03f), 0.035f));
    r.peak = 0.35f;
    r.seed = 20;
    return r;
}

SoundRecipe Tap() {
    SoundRecipe r;
    r.layers.push_back(Layer(Wave::Sine, 700.0f, 1050.0f, 1.0f, 0.07f, 0.02f));
    r.layers.push_back(Noise(0.3f, 0.02f, 0.006f, 9000.0f, 6000.0f, 2000.0f));
    r.peak = 0.4f;
    r.seed = 21;
    return r;
}

// Rising major arpeggio with a shimmering top.
SoundRecipe WinSting() {
    SoundRecipe r;
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) {
        const float hz = notes[i];
        // The notes start at 0, 0.11, 0.22 and 0.33 s but last 0.7 s each, so they pile up into a
        // chord. The bright layer below uses the same delay to stay in step with its note.
        r.layers.push_back(Delayed(Layer(Wave::Triangle, hz, hz, 1.0f, 0.7f, 0.25f), 0.11f * i));
        SoundLayer bright = Layer(Wave::Square, hz * 2.0f, hz * 2.0f, 0.12f, 0.5f, 0.15f);
        bright.lowpassStart = 4000.0f;
        bright.lowpassEnd = 2000.0f;
        r.layers.push_back(Delayed(bright, 0.11f * i));
    }
    SoundLayer shimmer = Layer(Wave::Sine, 2093.0f, 2093.0f, 0.35f, 0.9f, 0.35f);
    shimmer.tremoloHz = 12.0f;
    shimmer.tremoloDepth = 0.6f;
    // Enters with the fourth note, at 3 * 0.11 = 0.33 s, and an octave above it (2 * 1046.5 = 2093
    // Hz). A change of the note spacing has to be repeated here.
    r.layers.push_back(Delayed(shimmer, 0.33f));
    r.peak = 0.6f;
    r.seed = 22;
    return r;
}

// Three falling minor notes, dull and slow.
SoundRecipe LoseSting() {
    SoundRecipe r;
    const float notes[] = {392.0f, 311.13f, 261.63f};
    for (int i = 0; i < 3; ++i) {
        // Notes start 0.28 s apart and the first two last 0.45 s, so each runs into the next. The
        // last one, i == 2, is longer, decays more slowly and alone gets vibrato, which makes it
        // the close of the phrase; it ends at 0.56 + 1.0 = 1.56 s.
        SoundLayer n = Layer(Wave::Saw, notes[i], notes[i] * 0.97f, 1.0f, i == 2 ? 1.0f : 0.45f,
                             i == 2 ? 0.4f : 0.2f);
        n.lowpassStart = 1400.0f;
        n.lowpassEnd = 500.0f;
        n.vibratoHz = 5.0f;
        n.vibratoDepth = i == 2 ? 0.012f : 0.0f;
        r.layers.push_back(Delayed(n, 0.28f * i));
    }
    r.peak = 0.55f;
    r.seed = 23;
    return r;
}

// A wooden lid creaking open, then a burst of sparkles.
SoundRecipe ChestOpen() {
    SoundRecipe r;
    SoundLayer creak = Attack(Layer(Wave::Saw, 150.0f, 240.0f, 0.6f, 0.5f, 0.3f), 0.05f, 0.2f);
    creak.lowpassStart = 900.0f;
    creak.lowpassEnd = 1500.0f;
    creak.vibratoHz = 31.0f;
    creak.vibratoDepth = 0.04f;
    r.layers.push_back(creak);
    // A low thump at 0.45 s marks the lid's stop, just before the creak ends at 0.5 s.
    r.layers.push_back(Delayed(Layer(Wave::Sine, 120.0f, 70.0f, 0.7f, 0.2f, 0.06f), 0.45f));
    const float sparkle[] = {2349.0f, 3136.0f, 2794.0f, 3951.0f, 3520.0f, 4699.0f};
    for (int i = 0; i < 6; ++i) {
        // The sparkles begin as the creak ends, then follow every 0.06 s: the first at 0.5 s, the
        // sixth at 0.8 s.
        r.layers.push_back(Delayed(Layer(Wave::Sine, sparkle[i], sparkle[i], 0.35f, 0.3f, 0.08f),
                                   0.5f + 0.06f * i));
    }
    r.peak = 0.6f;
    r.seed = 24;
    return r;
}

// A small crowd's "yay": voiced tones gliding up through vowel-like bands, with breath.
SoundRecipe Cheer() {
    SoundRecipe r;
    const float voices[] = {220.0f, 262.0f, 330.0f, 294.0f};
    for (int i = 0; i < 4; ++i) {
        SoundLayer v =
            Attack(Layer(Wave::Saw, voices[i], voices[i] * 1.5f, 0.5f, 0.75f, 0.25f), 0.06f, 0.25f);
        v.lowpassStart = 900.0f;
        v.lowpassEnd = 2200.0f;
        // Vibrato rates of 6, 7, 8 and 9 Hz and staggered starts keep the voices from moving in
        // lockstep, which would sound like one instrument and not a crowd.
        v.vibratoHz = 6.0f + i;
        v.vibratoDepth = 0.02f;
        r.layers.push_back(Delayed(v, 0.04f * i));
    }
    r.layers.push_back(Attack(Noise(0.4f, 0.7f, 0.25f, 3000.0f, 2000.0f, 700.0f), 0.08f, 0.2f));
    r.peak = 0.55f;
    r.seed = 25;
    return r;
}

}  // namespace

// Can be called again: sounds already present are kept, while the click sound and the mute state
// are set anew.
void RegisterGameSounds(eng::AudioSystem& audio) {
    namespace ses = game::ses;
    const std::pair<const char*, SoundRecipe> bank[] = {
        {ses::kKatanaFirlatma, Whoosh()},
        {ses::kEtKesme, FleshCut()},
        {ses::kKutuKesme, BoxCut()},
        {ses::kKan, Splash()},
        {ses::kZirhKirilma, Shatter()},
        {ses::kVarilPatlama, Blast()},
        {ses::kDusme, Thud()},
        {ses::kDusmanUlasti, Reached()},
        {ses::kKalkan, ShieldThrow()},
        {ses::kPara, CoinTick()},
        {ses::kButon, Tap()},
        {ses::kKazanma, WinSting()},
        {ses::kKaybetme, LoseSting()},
        {ses::kSandik, ChestOpen()},
        {ses::kRehineSevinc, Cheer()},
    };
    for (const auto& [name, recipe] : bank) {
        // A name that is already registered wins over the recipe here and skips the rendering. The
        // sample rate comes from the audio system, so the pitches come out right at whatever rate
        // it runs.
        if (!audio.Has(name)) audio.Register(name, eng::RenderSound(recipe, audio.sampleRate()));
    }
    audio.SetClickSound(ses::kButon);
    audio.SetMuted(game::Ses::Sessiz());
}

}  // namespace content
