/*
 * Checks the engine's sound code from gain arithmetic up to whole objects: mixer groups in
 * decibels, clips read from files or replaced by tones, sources with loops and one-shots, and a
 * component built from JSON. Sound files are put together byte by byte, so the expected lengths
 * follow from the numbers passed in. The fixture tests step frames until clips end, then read the
 * mixer's playing voices and history. The mixer is shared state behind static calls. The last test
 * starts the engine itself and waits in real time.
 */
#include <gtest/gtest.h>
#include <optional>

#include <SDL2/SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Appends the low byte first, the order RIFF and Ogg files use, whatever the host's own order:
// 0x01020304 becomes 04 03 02 01.
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}

// Builds a silent 16-bit PCM file whose length is frames / rate. Wav(8000, 1, 4000) has 8000 data
// bytes, a RIFF size of 8036 and 8044 bytes in all, and lasts 0.5 seconds.
std::string Wav(int rate, int channels, int frames) {
    std::string s = "RIFF";
    uint32_t data = static_cast<uint32_t>(frames * channels * 2);
    Put32(s, 36 + data);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, static_cast<uint16_t>(channels));
    Put32(s, static_cast<uint32_t>(rate));
    Put32(s, static_cast<uint32_t>(rate * channels * 2));
    Put16(s, static_cast<uint16_t>(channels * 2));
    Put16(s, 16);
    s += "data";
    Put32(s, data);
    s.append(data, '\0');
    return s;
}

// An Ogg page with one packet (checksums are not looked at by the length reader).
std::string OggPage(uint64_t granule, const std::string& packet, uint8_t type) {
    std::string s = "OggS";
    s.push_back(0);
    s.push_back(static_cast<char>(type));
    for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>((granule >> (8 * i)) & 0xff));
    s.append(12, '\0');  // serial, sequence, checksum
    s.push_back(1);
    // The segment table has a single entry, so a packet must stay under 255 bytes; the ones made
    // here have 28 and 40.
    s.push_back(static_cast<char>(packet.size()));
    return s + packet;
}

// Makes a stream with just enough in it to give a length: the rate from the identification packet
// and the sample position of the last page. Ogg(44100, 88200) lasts 2 seconds. The other packets
// are filler that no decoder could play.
std::string Ogg(uint32_t rate, uint64_t samples) {
    std::string id = "\x01vorbis";
    Put32(id, 0);
    id.push_back(2);
    Put32(id, rate);
    id.append(12, '\0');
    // The middle page ends at half the samples, so a reader that stopped there would find half the
    // length.
    return OggPage(0, id, 2) + OggPage(samples / 2, std::string(40, 'x'), 0) +
           OggPage(samples, std::string(40, 'y'), 4);
}

class AudioTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldRoot_ = Resources::Root();
    }
    void TearDown() override {
        // The root goes back first, so nothing is looked up in the test's folder while the base
        // class tears down; the folder itself is deleted last.
        Resources::SetRoot(oldRoot_);
        EngineFixture::TearDown();
        folder_.reset();
    }
    // A resources folder of the test's own.
    void Write(const std::string& path, const std::string& bytes) {
        // Made on the first write only, so tests without files keep the root they started with.
        // Later writes add to the same folder.
        if (!folder_) {
            folder_.emplace("audio-test");
            ASSERT_FALSE(folder_->path().empty());
            root_ = folder_->path();
            Resources::SetRoot(root_);
        }
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path, std::ios::binary) << bytes;
    }
    // Gives the first voice playing the named clip, or null. The pointer leads into the vector
    // passed in: with a temporary, as in Voice(AudioMixer::Playing(), ...)->gain, it is good only
    // until the end of that full expression.
    static const AudioVoiceInfo* Voice(const std::vector<AudioVoiceInfo>& v, const std::string& clip) {
        for (const auto& i : v)
            if (i.clipName == clip) return &i;
        return nullptr;
    }
    // Frames enough to outlast the clip at 60 a second, rounded up with 2 to spare: 0.5 seconds
    // gives 30 + 2 = 32.
    static int FramesFor(const AudioClipPtr& clip) { return static_cast<int>(std::ceil(clip->length() * 60)) + 2; }
    std::optional<TempFolder> folder_;
    fs::path oldRoot_, root_;
};

}  // namespace

// The gain is 10^(dB / 20), with the decibels first held within -80..20. So -20 gives 0.1, while
// -200 gives the same 0.0001 as -80 and 35 the same 10 as 20.
TEST_F(AudioTest, DecibelsMapToGains) {
    struct Case {
        float db, gain;
    } cases[] = {{0, 1},        {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {-80, 1e-4f},
                 {-200, 1e-4f}, {10, 3.16228f},   {20, 10},    {35, 10}};
    for (const auto& c : cases) EXPECT_NEAR(AudioMixer::DecibelsToGain(c.db), c.gain, c.gain * 1e-4f) << c.db << " dB";

    LogCapture log;
    EXPECT_TRUE(AudioMixer::SetFloat("musicVolume", -15));
    EXPECT_TRUE(AudioMixer::SetFloat("sfxVolume", -100));
    float db = 1;
    EXPECT_TRUE(AudioMixer::GetFloat("musicVolume", db));
    EXPECT_EQ(db, -15);
    EXPECT_EQ(AudioMixer::GetFloat("sfxVolume"), -80) << "kept within -80..20 dB";
    EXPECT_NEAR(AudioMixer::Gain(AudioGroup::Music), 0.177828f, 1e-5f);
    // NaN is refused rather than clamped, and the earlier -80 stays.
    EXPECT_FALSE(AudioMixer::SetFloat("sfxVolume", NAN));
    EXPECT_EQ(AudioMixer::GetFloat("sfxVolume"), -80);
    EXPECT_FALSE(log.Contains("musicVolume"));

    // Both the set and the get use an unknown name, but it is logged once, so a caller that asks
    // every frame doesn't flood the log.
    EXPECT_FALSE(AudioMixer::SetFloat("masterVolumeForTest", 0));
    EXPECT_FALSE(AudioMixer::GetFloat("masterVolumeForTest", db));
    size_t lines = 0;
    for (const auto& e : log.Entries())
        lines += e.text == "[AudioMixer] No exposed parameter of that name=masterVolumeForTest";
    EXPECT_EQ(lines, 1u);
}

// A voice's gain is its own volume times its group's gain, and a change to either reaches voices
// that already play. Both groups are expected to start at 0 dB, a factor of 1.
TEST_F(AudioTest, GroupGainsReachTheVoicesPlaying) {
    AudioPlayer& music = AudioMixer::Music();
    music.SetClip(AudioClip::Placeholder("music_gain_test"));
    music.SetLoop(true);
    music.SetVolume(0.5f);
    music.Play();
    AudioMixer::Effects().PlayOneShot(AudioClip::Placeholder("sfx_gain_test"), 0.8f);

    auto v = AudioMixer::Playing();
    ASSERT_TRUE(Voice(v, "music_gain_test") && Voice(v, "sfx_gain_test"));
    EXPECT_FLOAT_EQ(Voice(v, "music_gain_test")->gain, 0.5f);
    EXPECT_FLOAT_EQ(Voice(v, "sfx_gain_test")->gain, 0.8f);

    // -20 dB is a factor of 0.1, so 0.5 becomes 0.05. The vector is a copy, so the voices have to
    // be asked for again to see it.
    AudioMixer::SetFloat(AudioMixer::kMusicVolume, -20);
    v = AudioMixer::Playing();
    EXPECT_NEAR(Voice(v, "music_gain_test")->gain, 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(Voice(v, "sfx_gain_test")->gain, 0.8f) << "the other group keeps its gain";

    music.SetVolume(1);
    EXPECT_NEAR(Voice(AudioMixer::Playing(), "music_gain_test")->gain, 0.1f, 1e-6f);
    music.SetMute(true);
    EXPECT_EQ(Voice(AudioMixer::Playing(), "music_gain_test")->gain, 0);
    EXPECT_TRUE(music.isPlaying()) << "muted music goes on, silently";
    // The lowest setting is very quiet but not zero, 0.8 * 0.0001, unlike mute, which gives an
    // exact 0.
    AudioMixer::SetFloat(AudioMixer::kSfxVolume, -80);
    EXPECT_NEAR(Voice(AudioMixer::Playing(), "sfx_gain_test")->gain, 0.8e-4f, 1e-8f);
}

// Loading the same missing name twice gives one shared clip object and one warning, while its two
// one-shots still play as separate voices.
TEST_F(AudioTest, MissingClipPlaysAPlaceholderAndIsLoggedOnce) {
    LogCapture log;
    AudioClipPtr a = AudioClip::Load("sfx_missing_for_test");
    AudioClipPtr again = AudioClip::Load("sfx_missing_for_test");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, again);
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(a->name(), "sfx_missing_for_test");
    EXPECT_EQ(a->resourcePath(), "Sounds/sfx_missing_for_test");
    EXPECT_GT(a->length(), 0.1f);
    AudioMixer::Effects().PlayOneShot(a);
    AudioMixer::Effects().PlayOneShot(again);
    EXPECT_EQ(AudioMixer::Effects().oneShotCount(), 2);
    size_t lines = 0;
    for (const auto& e : log.Entries()) lines += e.text.find("sfx_missing_for_test") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "[AudioClip] Clip not found, playing a placeholder tone=Sounds/sfx_missing_for_test"));

    // Audible, and each name sounds different.
    const auto& wav = a->wavBytes();
    ASSERT_GT(wav.size(), 44u);
    int peak = 0;
    // Joins two bytes, low one first, and casts to 16 bits to get the sign back: 0xEC78 reads as
    // -5000, a level of 5000.
    for (size_t i = 44; i + 1 < wav.size(); i += 2)
        peak = std::max(peak, std::abs(static_cast<int16_t>(wav[i] | (wav[i + 1] << 8))));
    EXPECT_GT(peak, 5000);
    EXPECT_NE(AudioClip::Load("sfx_other_missing_for_test")->wavBytes(), wav);

    EXPECT_EQ(AudioClip::Load(""), nullptr);
}

// A bare name is looked for under Sounds, a name with a folder from the root, and the extension
// may be left out or given. The clip's own name is the file name without folder or extension.
TEST_F(AudioTest, FilesAreFoundByNameOrPathAndTheirLengthRead) {
    // Lengths are frames / rate: 4000 / 8000 = 0.5, 88200 / 44100 = 2 and 66150 / 22050 = 3
    // seconds. Stereo doubles the bytes but not the length.
    Write("Sounds/beep.wav", Wav(8000, 1, 4000));
    Write("Sounds/theme.ogg", Ogg(44100, 88200));
    Write("Music/track.wav", Wav(22050, 2, 22050 * 3));
    Write("Sounds/broken.wav", "RIFF....not a wave file");
    struct Case {
        const char* name;
        const char* clipName;
        float length;  // < 0: placeholder
    } cases[] = {{"beep", "beep", 0.5f},
                 {"theme", "theme", 2.0f},
                 {"Music/track", "track", 3.0f},
                 {"Sounds/beep.wav", "beep", 0.5f},
                 {"broken", "broken", -1}};
    LogCapture log;
    for (const auto& c : cases) {
        AudioClipPtr clip = AudioClip::Load(c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->name(), c.clipName) << c.name;
        EXPECT_EQ(clip->isPlaceholder(), c.length < 0) << c.name;
        if (c.length >= 0) {
            EXPECT_NEAR(clip->length(), c.length, 1e-4f) << c.name;
        }
    }
    EXPECT_TRUE(
        log.Contains("[AudioClip] Clip is not a readable WAV or OGG file, playing a placeholder tone=Sounds/broken"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(AudioTest, OneShotsOverlapAndEndWithTheirClip) {
    AudioPlayer& sfx = AudioMixer::Effects();
    AudioClipPtr a = AudioClip::Placeholder("sfx_a"), b = AudioClip::Placeholder("sfx_b");
    // The history belongs to the mixer, not to the test, so it is emptied before entries are
    // counted and indexed below.
    AudioMixer::ClearHistory();
    AudioMixer::SetFloat(AudioMixer::kSfxVolume, -15);
    sfx.PlayOneShot(a);
    sfx.PlayOneShot(a);
    sfx.PlayOneShot(b, 0.5f);
    EXPECT_EQ(sfx.oneShotCount(), 3);
    EXPECT_EQ(sfx.oneShotNames(), (std::vector<std::string>{"sfx_a", "sfx_a", "sfx_b"}));
    EXPECT_FALSE(sfx.isPlaying()) << "one-shots are not the source's clip";
    // Waits for a's length only, so this also needs b to be no longer than a beyond the 2 spare
    // frames.
    Frames(FramesFor(a));
    EXPECT_EQ(sfx.oneShotCount(), 0);
    EXPECT_TRUE(AudioMixer::Playing().empty());

    sfx.PlayOneShot(a);
    sfx.PlayOneShot(b);
    // Stop cuts one-shots short as well, but they stay in the history: three from before and two
    // here make 5.
    sfx.Stop();
    EXPECT_EQ(sfx.oneShotCount(), 0);
    auto history = AudioMixer::History();
    ASSERT_EQ(history.size(), 5u);
    EXPECT_EQ(history[2].clipName, "sfx_b");
    EXPECT_EQ(history[2].decibels, -15);
    EXPECT_EQ(history[2].volume, 0.5f);
    EXPECT_TRUE(history[2].oneShot);
}

TEST_F(AudioTest, MusicSourceLoopsRestartsAndStops) {
    AudioPlayer& music = AudioMixer::Music();
    AudioClipPtr menu = AudioClip::Placeholder("music_menu_t"), boss = AudioClip::Placeholder("music_boss_t");
    AudioMixer::ClearHistory();
    music.SetClip(menu);
    music.SetLoop(true);
    music.Play();
    Frames(FramesFor(menu) * 3);
    EXPECT_TRUE(music.isPlaying()) << "a looping clip goes on past its length";
    EXPECT_EQ(music.clipName(), "music_menu_t");

    music.Play();  // from the start again
    EXPECT_EQ(AudioMixer::History().size(), 2u);
    EXPECT_EQ(AudioMixer::Playing().size(), 1u) << "a restart doesn't leave the old voice behind";

    music.SetClip(boss);
    EXPECT_FALSE(music.isPlaying()) << "a new clip stops the old one";
    music.SetLoop(false);
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    Frames(FramesFor(boss));
    EXPECT_FALSE(music.isPlaying()) << "without loop it ends";
    EXPECT_EQ(music.clipName(), "music_boss_t") << "the clip stays on the source";

    music.Play();
    // Clear silences the source and also takes its clip away, whereas a clip that merely ends
    // stays set.
    music.Clear();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.clipName(), "");
    EXPECT_EQ(music.clip(), nullptr);
}

TEST_F(AudioTest, AudioSourceFromATemplatePlaysAndStopsWithItsObject) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(R"({
        "name": "Jet",
        "components": [{"type": "AudioSource", "clip": "sfx_plane_engine_t", "loop": true, "volume": 0.5,
                        "output": "sfx", "playOnAwake": true}]
    })");
    GameObject* jet = Template::InstantiateJson(j, "jet");
    ASSERT_TRUE(jet);
    auto* source = jet->GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clipName(), "sfx_plane_engine_t");
    EXPECT_EQ(source->output(), AudioGroup::Sfx);
    // A full clip length later it still plays, which shows that loop was read from the JSON.
    Frames(FramesFor(source->clip()));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(Voice(AudioMixer::Playing(), "sfx_plane_engine_t")->gain, 0.5f);

    jet->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "an inactive object plays nothing";
    EXPECT_TRUE(log.Contains("[AudioSource] Play on a disabled source or inactive object=Jet"));

    jet->SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "playOnAwake plays again when enabled";
    source->PlayOneShot(AudioClip::Placeholder("sfx_hit_t"));
    EXPECT_EQ(AudioMixer::Playing().size(), 2u);
    // The check comes after a frame and covers the one-shot too: both voices end with the object
    // that started them.
    GameObject::Destroy(jet);
    Frames(1);
    EXPECT_TRUE(AudioMixer::Playing().empty());
}

TEST_F(AudioTest, ShutdownSilencesAndResetsTheMixer) {
    AudioMixer::SetFloat(AudioMixer::kMusicVolume, -30);
    AudioMixer::Music().SetClip(AudioClip::Placeholder("music_t"));
    AudioMixer::Music().SetLoop(true);
    AudioMixer::Music().Play();
    EXPECT_STREQ(AudioMixer::BackendName(), "null");
    Engine::Shutdown();
    // A loop was playing at shutdown, so a voice or setting carried over into the new session
    // would show in the checks below.
    EngineOptions o;
    o.headless = true;
    ASSERT_TRUE(Engine::Init(o));
    EXPECT_EQ(AudioMixer::GetFloat(AudioMixer::kMusicVolume), 0);
    EXPECT_FALSE(AudioMixer::Music().isPlaying());
    EXPECT_EQ(AudioMixer::Music().clip(), nullptr);
    EXPECT_TRUE(AudioMixer::Playing().empty());
}

// The SDL2_mixer backend on SDL's dummy audio driver (no sound card needed);
// skipped without a display (run under xvfb-run).
TEST(AudioSdlTest, MixerBackendPlaysLoopsAndStops) {
    if (!DisplayAvailable()) GTEST_SKIP() << "no display";
    // The last 0 keeps a driver already set in the environment. This has to come before Init, when
    // SDL picks its driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineOptions o;
    o.headless = false;
    ASSERT_TRUE(Engine::Init(o));
    EXPECT_STREQ(AudioMixer::BackendName(), "sdl");
    AudioPlayer& music = AudioMixer::Music();
    music.SetClip(AudioClip::Load("music_sdl_test_missing"));
    music.SetLoop(true);
    music.Play();
    AudioClipPtr shot = AudioClip::Placeholder("sfx_sdl_test");
    AudioMixer::Effects().PlayOneShot(shot);
    AudioMixer::Effects().PlayOneShot(shot);
    AudioMixer::SetFloat(AudioMixer::kSfxVolume, -10);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(AudioMixer::Effects().oneShotCount(), 2);
    // Real time has to pass, since no frames are stepped: the clip's length in milliseconds plus
    // 300 to spare, so 0.5 seconds waits 800.
    SDL_Delay(static_cast<Uint32>(shot->length() * 1000) + 300);
    EXPECT_EQ(AudioMixer::Effects().oneShotCount(), 0) << "one-shots end on the device's clock";
    EXPECT_TRUE(music.isPlaying()) << "the loop goes on";
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    Engine::Shutdown();
}
