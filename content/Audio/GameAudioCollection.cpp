/*
 * Builds the game's sounds from short recipes that layer SoundSynth tones and noise bursts, and
 * gathers them into one shared collection. Rows pairs each key with a function that renders
 * samples; GameAudioCollection wraps that function with a level step and hands it to a clip, so
 * building the collection renders nothing. Recipe volumes set only the balance between layers,
 * since the final peak is the same for each sound.
 */
#include "content/Audio/GameAudioCollection.h"

#include "content/Audio/SoundSynth.h"
#include "engine/audio/AudioClip.h"
#include "framework/Audio/AudioCollection.h"
#include "framework/Audio/SoundKeys.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Kestrane::Content {

namespace {

using Audio::SoundKeys;
using Samples = std::vector<float>;
using S = SoundSynth;

// Twelve semitones double the frequency, so 0 is 440 Hz, 12 is 880 Hz and -12 is 220 Hz.
float Note(int semitonesFromA4)
{
	return 440.0F * std::pow(2.0F, static_cast<float>(semitonesFromA4) / 12.0F);
}

// Notes start `step` apart whatever their `length`, so a length above the step makes them ring
// over each other. With step 0.12 and length 0.5, five notes start between 0 and 0.48 s and the
// last ends at 0.98 s.
Samples Arpeggio(const std::vector<int>& notes, float step, float length, float volume, int harmonics)
{
	Samples samples;
	for (std::size_t i = 0; i < notes.size(); ++i)
		S::Mix(samples, S::Tone(Note(notes[i]), Note(notes[i]), length, volume, harmonics, 4.0F), step * static_cast<float>(i));
	return samples;
}

Samples Animal(float startHz, float endHz, float seconds, int harmonics, float vibrato, float noise)
{
	Samples samples = S::Tone(startHz, endHz, seconds, 0.6F, harmonics, 1.5F, vibrato);
	S::Mix(samples, S::Noise(seconds, noise, 0.8F, 2.0F), 0.0F);
	return samples;
}

Samples Cluck()
{
	Samples samples;
	// The chirps start at 0, 0.11 and 0.22 s and last 0.07 s, which leaves 0.04 s of silence
	// between them.
	for (int i = 0; i < 3; ++i)
		S::Mix(samples, S::Tone(900.0F, 600.0F, 0.07F, 0.6F, 3, 5.0F), 0.11F * static_cast<float>(i));
	return samples;
}

Samples Horn()
{
	Samples samples = S::Tone(Note(-10), Note(-10), 0.5F, 0.4F, 4, 0.6F);
	S::Mix(samples, S::Tone(Note(-6), Note(-6), 0.5F, 0.3F, 4, 0.6F), 0.0F);
	return samples;
}

Samples Building()
{
	Samples samples;
	for (int i = 0; i < 3; ++i)
		S::Mix(samples, S::Noise(0.12F, 0.7F, 0.6F, 8.0F), 0.15F * static_cast<float>(i));
	// The last knock ends at 0.30 + 0.12 = 0.42 s, so the chime starts clear of it.
	S::Mix(samples, Arpeggio({3, 7, 10}, 0.08F, 0.25F, 0.4F, 1), 0.45F);
	return samples;
}

// A looping tune: a melody over a bass line, `bars` bars of four beats at `bpm`.
Samples Loop(const std::vector<int>& melody, const std::vector<int>& bass, float bpm, int harmonics)
{
	// Melody entries are half a beat apart and bass entries two beats, so a tune needs four melody
	// entries for each bass entry: 16 and 4 both cover 8 beats.
	const float beat = 60.0F / bpm;
	Samples samples;
	for (std::size_t i = 0; i < melody.size(); ++i)
		if (melody[i] > -100)
			S::Mix(samples, S::Tone(Note(melody[i]), Note(melody[i]), beat * 0.9F, 0.35F, harmonics, 3.0F),
				beat * 0.5F * static_cast<float>(i));
	// Bass numbers are dropped two octaves, so 0 plays at 110 Hz.
	for (std::size_t i = 0; i < bass.size(); ++i)
		S::Mix(samples, S::Tone(Note(bass[i] - 24), Note(bass[i] - 24), beat * 1.9F, 0.3F, 1, 2.0F),
			beat * 2.0F * static_cast<float>(i));
	// Cuts or pads to a whole number of melody steps, so that the repeat falls on the beat. At 100
	// bpm, 16 steps of 0.3 s give about 4.8 s, while the last bass note ends at 4.74 s.
	samples.resize(static_cast<std::size_t>(beat * 0.5F * static_cast<float>(melody.size()) * S::SampleRate), 0.0F);
	return samples;
}

struct Row {
	const char* key;
	float pitchRandomisation;
	std::function<Samples()> make;
};

std::vector<Row> Rows()
{
	// Lies below Loop's -100 cut-off, so the entry takes up its half beat without sounding.
	constexpr int Rest = -1000;
	return {
		{SoundKeys::ANIMAL_HIT, 0.1F, [] { Samples s = S::Noise(0.15F, 0.8F, 0.7F, 9.0F); S::Mix(s, S::Tone(180.0F, 90.0F, 0.15F, 0.6F, 0, 7.0F), 0.0F); return s; }},
		{SoundKeys::BUILDING, 0.0F, Building},
		{SoundKeys::BUTTON_PRESS, 0.05F, [] { return S::Tone(1200.0F, 900.0F, 0.06F, 0.6F, 0, 10.0F); }},
		{SoundKeys::CAR_HORN_1, 0.0F, Horn},
		{SoundKeys::CASUAL_ACOUSTIC_STROLL_60, 0.0F, [] {
			return Loop({0, 4, 7, 4, 5, 9, 12, 9, 7, 4, 0, 4, 2, Rest, 0, Rest}, {0, 5, 7, 0}, 100.0F, 2); }},
		{SoundKeys::CGM2_HAPPY_KTTIES_FULL_LOOP, 0.0F, [] {
			return Loop({12, 11, 9, 7, 9, 11, 12, 14, 16, 14, 12, 11, 9, 7, 9, Rest}, {0, 7, 5, 7}, 120.0F, 1); }},
		{SoundKeys::CHICKEN_1, 0.1F, Cluck},
		{SoundKeys::CLOSE_POPUP, 0.05F, [] { return S::Tone(700.0F, 350.0F, 0.12F, 0.5F, 1, 5.0F); }},
		{SoundKeys::COW_1, 0.1F, [] { return Animal(140.0F, 110.0F, 0.9F, 5, 0.0F, 0.05F); }},
		{SoundKeys::HORSE_1, 0.1F, [] { return Animal(700.0F, 380.0F, 0.8F, 3, 11.0F, 0.08F); }},
		{SoundKeys::LOSE, 0.0F, [] { return Arpeggio({0, -2, -5, -9}, 0.22F, 0.4F, 0.4F, 2); }},
		{SoundKeys::OPEN_POPUP, 0.05F, [] { return S::Tone(350.0F, 750.0F, 0.12F, 0.5F, 1, 4.0F); }},
		{SoundKeys::PIG_1, 0.1F, [] { Samples s = Animal(260.0F, 200.0F, 0.35F, 6, 25.0F, 0.25F); S::Mix(s, Animal(240.0F, 190.0F, 0.25F, 6, 25.0F, 0.25F), 0.4F); return s; }},
		{SoundKeys::SHEEP_1, 0.1F, [] { return Animal(420.0F, 380.0F, 0.7F, 4, 7.0F, 0.04F); }},
		{SoundKeys::STAR_GET, 0.05F, [] { return Arpeggio({12, 16, 19, 24}, 0.06F, 0.3F, 0.35F, 0); }},
		{SoundKeys::STAR_SPEND, 0.05F, [] { return Arpeggio({24, 19, 16}, 0.06F, 0.25F, 0.35F, 0); }},
		{SoundKeys::USE_BOOSTER_ADDITIONAL_CELLS, 0.05F, [] { return Arpeggio({0, 7, 12}, 0.07F, 0.2F, 0.4F, 1); }},
		{SoundKeys::USE_BOOSTER_BACK, 0.05F, [] { return S::Tone(900.0F, 300.0F, 0.3F, 0.5F, 1, 3.0F); }},
		{SoundKeys::USE_BOOSTER_UFO, 0.05F, [] { return S::Tone(300.0F, 1200.0F, 0.6F, 0.4F, 0, 1.0F, 9.0F); }},
		{SoundKeys::WIN, 0.0F, [] { return Arpeggio({0, 4, 7, 12, 16}, 0.12F, 0.5F, 0.35F, 1); }},
		{SoundKeys::COIN_GET, 0.1F, [] { Samples s = S::Tone(Note(23), Note(23), 0.08F, 0.4F, 0, 3.0F); S::Mix(s, S::Tone(Note(28), Note(28), 0.25F, 0.4F, 0, 4.0F), 0.07F); return s; }},
	};
}

}

std::shared_ptr<const Audio::AudioCollection> GameAudioCollection()
{
	static const std::shared_ptr<const Audio::AudioCollection> collection = [] {
		std::vector<Audio::SoundMapping> sounds;
		// The lambda copies the recipe because the rows are gone once the loop ends, while the
		// clip calls it later.
		for (const Row& row : Rows()) {
			// Each sound is synthesised when it first plays, not all of them before the first frame.
			std::function<Samples()> make = [make = row.make] {
				Samples samples = make();
				// Summed layers can pass 1.0 and recipes differ in loudness; one common peak
				// settles both.
				S::Normalise(samples, 0.8F);
				return samples;
			};
			auto clip = std::make_shared<const engine::AudioClip>(row.key, std::move(make), S::SampleRate, 1);
			sounds.push_back(Audio::SoundMapping{row.key, std::move(clip), row.pitchRandomisation});
		}
		return std::make_shared<const Audio::AudioCollection>(std::move(sounds));
	}();
	return collection;
}

}
