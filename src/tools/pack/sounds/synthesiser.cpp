/*
 * Turns a <Sound> element into 16-bit samples. Each voice is a pattern of notes, and Mixer adds
 * these into one shared float buffer that grows as needed. Echoes come next, then the fold into a
 * loop, and last the conversion to integers. That order matters: echoes must exist before the fold
 * for their tails to wrap round as well.
 */
#include "tools/pack/sounds/synthesiser.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"

namespace halcyra {
namespace {

constexpr int kSampleRate = 22050;
constexpr float kTurn = 2 * kPi;
// Every note fades over at least this long, so that its end does not click.
constexpr float kReleaseSeconds = 0.03f;
constexpr int kEchoes = 4;

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

// The attributes of one voice. A field is bound through its line in Describe, so a new one needs a
// line there too.
struct Voice {
    static void Describe(Type<Voice>& type) {
        type.Field("wave", &Voice::wave);
        type.Field("volume", &Voice::volume);
        type.Field("start", &Voice::start);
        type.Field("step", &Voice::step);
        type.Field("notes", &Voice::notes);
        type.Field("repeat", &Voice::repeat);
        type.Field("attack", &Voice::attack);
        type.Field("decay", &Voice::decay);
        type.Field("ring", &Voice::ring);
        type.Field("glide", &Voice::glide);
        type.Field("vibrato", &Voice::vibrato);
        type.Field("cutoff", &Voice::cutoff);
    }

    Wave wave = Wave::Sine;
    float volume = 0.5f;
    // Times are in seconds.
    float start = 0;
    // The time from one entry of `notes` to the next.
    float step = 0.25f;
    // Entries are split at spaces: a note, a chord such as "C5+E5", "." for a rest or "-" to hold
    // the note before.
    std::string notes = "A4";
    int repeat = 1;
    float attack = 0.004f;
    // The time in which a note falls to about a third; 0 holds it.
    float decay = 0;
    // How long a note sounds on after its last step.
    float ring = kReleaseSeconds;
    // Semitones over the length of a note.
    float glide = 0;
    // How far the pitch swings up and down, in semitones.
    float vibrato = 0;
    // Of the low-pass filter at a note's start and end, in hertz.
    Vec2 cutoff{8000};
};

// "A4", "C#5" or "Bb3".
float Frequency(const XmlElement& element, std::string_view note) {
    // The position of a letter is its number of semitones above C; the spaces stand for the
    // sharps.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kSemitonesToA4 = 57;
    const size_t letter = note.size() >= 2 ? kScale.find(note[0]) : kScale.npos;
    const auto octave = ParseNumber<int>(note.substr(note.empty() ? 0 : note.size() - 1));
    if (letter == kScale.npos || !octave) throw element.Fault("'" + std::string(note) + "' is no note");
    // A4 gives 4 * 12 + 9 = 57 and so 440 Hz; Bb3 gives 36 + 11 - 1 = 46, 11 semitones lower,
    // about 233 Hz.
    const int semitones = *octave * 12 + int(letter) + (note[1] == '#') - (note[1] == 'b');
    return 440 * std::exp2(float(semitones - kSemitonesToA4) / 12);
}

float Oscillate(Wave wave, double turns, float age, RandomSource& random) {
    const auto phase = float(turns - std::floor(turns));
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;
        case Wave::Saw: return 1.4f * (phase - 0.5f);
        // A sine whose phase is shaken at three times its pitch. The shaking dies away with age,
        // so a bright strike mellows into a plain sine.
        case Wave::Bell: return std::sin(kTurn * phase + 1.5f * std::exp(-5 * age) * std::sin(3 * kTurn * phase));
        case Wave::Noise: return random.Float(-1, 1);
    }
    return 0;
}

// Times before the start count as 0. A quarter of a second is 5512.5 samples, which rounds to the
// even 5512.
size_t SampleAt(float seconds) {
    return size_t(std::max(0, RoundHalfEven(seconds * kSampleRate)));
}

class Mixer {
public:
    void AddVoice(const XmlElement& element) {
        const auto voice = BindXml<Voice>(element);
        // Bar lines are only for the reader.
        const std::vector<std::string> steps = SplitWords(ReplaceAll(voice.notes, "|", " "));
        const size_t count = steps.size() * size_t(std::max(voice.repeat, 0));
        for (size_t i = 0; i < count; ++i) {
            const std::string& step = steps[i % steps.size()];
            if (step == "." || step == "-") continue;
            // With steps of 0.25 s, "A4 - . C5" holds A4 for 0.5 s and starts C5 at 0.75 s. The
            // modulo lets a hold run on into the next repeat.
            size_t end = i + 1;
            while (end < count && steps[end % steps.size()] == "-") ++end;
            for (const std::string& note : Split(step, '+')) {
                AddNote(voice, Frequency(element, note), voice.start + float(i) * voice.step,
                        float(end - i) * voice.step);
            }
        }
    }

    void AddEchoes(float delay, float level) {
        // Echoes are made from this copy, so they do not echo one another. A level of 0.5 gives
        // gains of 0.5, 0.25, 0.125 and 0.0625.
        const std::vector<float> dry = samples_;
        const size_t gap = SampleAt(delay);
        samples_.resize(dry.size() + kEchoes * gap);
        for (int echo = 1; echo <= kEchoes; ++echo) {
            const float gain = std::pow(level, float(echo));
            for (size_t i = 0; i < dry.size(); ++i) samples_[i + echo * gap] += dry[i] * gain;
        }
    }

    // What rings past the end is heard at the start, which hides the seam.
    void FoldIntoLoop(float seconds) {
        // At least one sample, since the length is the divisor below.
        const size_t length = std::max<size_t>(SampleAt(seconds), 1);
        for (size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
        // Also pads a sound that is shorter than its loop with silence.
        samples_.resize(length);
    }

    SoundClip Finish() const {
        SoundClip clip{.sampleRate = kSampleRate};
        // tanh keeps the sum of many voices between -1 and 1, so loud passages are rounded off and
        // the result fits into 16 bits.
        for (float sample : samples_) clip.samples.push_back(Truncate<int16_t>(std::tanh(sample) * 30000));
        return clip;
    }

private:
    void AddNote(const Voice& voice, float frequency, float start, float held) {
        constexpr float kVibratoHertz = 5.5f;
        const float release = std::max(voice.ring, kReleaseSeconds);
        // The fade-out follows the held time: 0.25 s held with a ring of 0.5 s makes 0.75 s, of
        // which the last 0.5 s fade.
        const float length = held + release;
        const size_t first = SampleAt(start);
        const size_t count = SampleAt(length);
        samples_.resize(std::max(samples_.size(), first + count));

        double turns = 0;
        float filtered[2] = {};
        for (size_t i = 0; i < count; ++i) {
            const float age = float(i) / kSampleRate;
            const float progress = age / length;
            const float bend = voice.glide * progress + voice.vibrato * std::sin(kTurn * kVibratoHertz * age);
            // The phase is summed sample by sample, so a bend changes the pitch without a jump in
            // the wave.
            turns += frequency * std::exp2(bend / 12) / kSampleRate;

            // The share by which the filter follows its input at each sample: about 0.9 for a
            // cutoff of 8000 Hz. The second pass below makes the filter steeper.
            const float openness = 1 - std::exp(-kTurn * Lerp(voice.cutoff.x, voice.cutoff.y, progress) / kSampleRate);
            filtered[0] += openness * (Oscillate(voice.wave, turns, age, random_) - filtered[0]);
            filtered[1] += openness * (filtered[0] - filtered[1]);

            float level = voice.volume * Clamp01(age / voice.attack) * Clamp01((length - age) / release);
            if (voice.decay > 0) level *= std::exp(-age / voice.decay);
            samples_[first + i] += filtered[1] * level;
        }
    }

    std::vector<float> samples_;
    RandomSource random_;
};

}  // namespace

SoundClip Synthesise(const XmlElement& sound) {
    if (sound.children.empty()) throw sound.Fault("a sound needs a voice");
    Mixer mixer;
    for (const XmlElement& voice : sound.children) mixer.AddVoice(voice);
    if (sound.Has("echo")) {
        // The two numbers are the delay in seconds and the level of the first echo.
        const auto echo = sound.Require<Vec2>("echo");
        mixer.AddEchoes(echo.x, echo.y);
    }
    if (sound.Has("loop")) mixer.FoldIntoLoop(sound.Require<float>("loop"));
    return mixer.Finish();
}

}  // namespace halcyra
