// Hostile files refused at load with an error naming the file, never a
// crash, a hang or a decode of gigabytes: every case is a few bytes to a few
// hundred kilobytes that claims far more.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TemplatePrewarm.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/input/InputScript.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

using Json = nlohmann::ordered_json;

// Writes depth copies of open, then inner, then depth copies of close, so Nested(2, "[", "", "]")
// gives "[[]]". Building the text in loops keeps the helper itself free of recursion at any depth.
std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

// Points the resource root at a folder of its own, so a name such as "Deep/file" resolves to what
// the test has just written there and not to the game's content.
class HostileContentTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The old root has to be read before SetRoot replaces it, because TearDown puts it back
        // for the tests that follow.
        oldRoot_ = Resources::Root();
        Resources::SetRoot(folder_.path());
    }
    void TearDown() override {
        // Templates loaded from the temporary folder must not stay cached under their names once
        // the root points elsewhere.
        Template::ClearCache();
        Resources::SetRoot(oldRoot_);
        EngineFixture::TearDown();
    }
    // Creates the parent folders first, since names like "Skeletons/loop.json" contain one. Binary
    // mode keeps the bytes exact, which matters for the \r\n in the PNG signature. The stream is a
    // temporary, so the file is flushed and closed before the path is returned.
    std::string Write(const std::string& name, const std::string& bytes) {
        const auto file = folder_.path() / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

    TempFolder folder_{"hostile-content"};
    std::filesystem::path oldRoot_;
};

// Offers one float and one int field, so a template can push either kind of number out of its
// range.
class HostileHolder : public Component {
public:
    float speed = 0;
    int count = 0;
    static void DeclareFields(Fields<HostileHolder>& f) {
        f.Add("speed", &HostileHolder::speed).Add("count", &HostileHolder::count);
    }
    const char* TypeName() const override { return "HostileHolder"; }
};
REGISTER_COMPONENT(HostileHolder)

}  // namespace

TEST_F(HostileContentTest, JsonNestedBeyondTheBoundIsRefusedByEveryLoaderWithTheFileNamed) {
    // One bracket per level: 100,000 levels make a text of only 200,000 bytes.
    const std::string deep = Nested(100000, "[", "", "]");
    EXPECT_NE(JsonLimits::Check(deep).find("nested deeper"), std::string::npos);
    // The limit is inclusive: exactly kMaxDepth levels pass, and an empty message means the text
    // was accepted.
    EXPECT_EQ(JsonLimits::Check(Nested(JsonLimits::kMaxDepth, "[", "", "]")), "") << "the bound itself reads";
    // The first text holds an escaped quote followed by four braces. A scan that took \" for the
    // end of the text would count those braces as nesting.
    EXPECT_EQ(JsonLimits::Check(R"(["[[[[ \" {{{{", {"a": "]]]"}])"), "") << "brackets inside texts do not count";

    LogCapture log;
    Write("Deep/file.json", deep);
    EXPECT_FALSE(Resources::LoadJson("Deep/file"));
    EXPECT_TRUE(log.Contains("Deep/file")) << "the error names the file";

    // A replay nested 100,000 deep: its warning used to dump the entry
    // recursively and overflow the stack.
    log.Clear();
    // The extra brackets make the deep value an entry of the replay's list, not the list itself.
    EXPECT_FALSE(InputScript::Parse("[" + deep + "]", "deep.json"));
    EXPECT_TRUE(log.Contains("[InputScript] Refused deep.json"));

    // A template whose children nest 30,000 deep, walked by the prewarm.
    log.Clear();
    // Each repeat opens two containers, the object and its children list, so 30,000 repeats nest
    // 60,000 brackets deep before the innermost {}.
    Write("Deep/template.json", Nested(30000, R"({"name": "a", "children": [)", "{}", "]}"));
    EXPECT_EQ(Template::Load("Deep/template"), nullptr);
    EXPECT_EQ(TemplatePrewarm::Load("Deep/template"), 1);
    EXPECT_TRUE(log.Contains("template Deep/template"));

    // A skipped replay entry is shown cut short, not in full.
    log.Clear();
    // One bad entry does not refuse the replay: the result holds a value, but its list of events
    // is empty.
    const auto events = InputScript::Parse(R"([{"frame": 1, "oops": ")" + std::string(5000, 'x') + R"("}])", "long");
    ASSERT_TRUE(events);
    EXPECT_TRUE(events->empty());
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    // The limit covers the whole message, although the entry alone has more than 5,000 characters.
    EXPECT_LT(log.Entries().back().text.size(), 400u);
}

TEST_F(HostileContentTest, TemplateNumbersBeyondTheirFieldsRangeAreRefused) {
    struct Case {
        const char* field;
        const char* value;
    };
    // All four are valid JSON numbers, so the refusal falls to the field's own check. 1e39 is
    // above the largest float, about 3.4e38, and 3000000000 would fit 32 unsigned bits but is
    // above the largest int, 2147483647.
    for (const Case& c :
         {Case{"speed", "1e39"}, Case{"speed", "-1e300"}, Case{"count", "1e20"}, Case{"count", "3000000000"}}) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.value);
        // A new capture for each case, so a message from an earlier one cannot satisfy the check
        // below.
        LogCapture log;
        const Json j = Json::parse(std::string(R"({"name": "h", "components": [{"type": "HostileHolder", ")") +
                                   c.field + "\": " + c.value + "}]}");
        GameObject* go = Template::InstantiateJson(j, "hostile");
        // Only the field is refused; the object and its component are still made.
        ASSERT_NE(go, nullptr);
        auto* h = go->GetComponent<HostileHolder>();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->speed, 0) << "the field keeps its default";
        EXPECT_EQ(h->count, 0);
        EXPECT_TRUE(log.Contains("range")) << "and the load says why";
        GameObject::Destroy(go);
    }
    // A pose beyond float range is refused the same way.
    LogCapture log;
    GameObject* go = Template::InstantiateJson(Json::parse(R"({"name": "p", "position": [1e39, 0]})"), "pose");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->transform()->position().x, 0);
    EXPECT_TRUE(log.Contains("beyond float range"));
}

TEST_F(HostileContentTest, SkeletonTimesAndNumbersOutOfBoundsAreRefused) {
    struct Case {
        const char* animation;
        const char* reason;
    };
    // A single bad number refuses the whole skeleton here, unlike a template. The second case
    // states no duration, yet fails on it: the length then comes from its last key, at 1e-30.
    for (const Case& c : {
             // Every pass of a loop this short would have to run each frame.
             Case{R"({"duration": 1e-30})", "duration below"},
             Case{R"({"bones": {"root": {"rotate": [{"time": 1e-30, "angle": 5}]}}})", "duration below"},
             Case{R"({"duration": 1e9})", "beyond"},
             Case{R"({"events": [{"name": "e", "time": 0, "int": 1e20}]})", "beyond int range"},
             Case{R"({"events": [{"name": "e", "time": 0, "float": 1e39}]})", "beyond float range"},
         }) {
        SCOPED_TRACE(c.animation);
        const Json j =
            Json::parse(std::string(R"({"bones": [{"name": "root"}], "animations": {"a": )") + c.animation + "}}");
        std::string error;
        EXPECT_FALSE(SkeletonData::Parse(j, "case", &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // "still" has neither keys nor a duration and is accepted, so the lower limit on durations
    // does not refuse an empty animation.
    const Json ok = Json::parse(R"({"bones": [{"name": "root"}], "events": {"e": {"int": -5}},
                                    "animations": {"a": {"duration": 0.04}, "still": {}}})");
    EXPECT_TRUE(SkeletonData::Parse(ok, "ok", nullptr)) << "shipped shapes still read";
}

TEST_F(HostileContentTest, APictureIsSizedFromItsHeaderAndAHugeOneIsRefusedWithoutADecode) {
    // Makes the signature, the IHDR length and name, both sizes with the high byte first, and five
    // more header bytes, then pads with zeros to 200 bytes. 60000 is 0xEA60 and is written as 00
    // 00 EA 60. There is no pixel data at all.
    auto png = [](uint32_t w, uint32_t h) {
        std::string s = "\x89PNG\r\n\x1a\n";
        // The explicit length is needed because the literal starts with NUL bytes, where a plain
        // conversion would stop.
        s += std::string("\0\0\0\x0dIHDR", 8);
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
        s += std::string("\x08\x06\0\0\0", 5);
        return s + std::string(200 - s.size(), '\0');
    };
    LogCapture log;
    const std::string huge = Write("huge.png", png(60000, 60000));
    EXPECT_EQ(Texture::FromFile("huge", huge), nullptr);
    EXPECT_TRUE(log.Contains("huge.png"));
    EXPECT_TRUE(log.Contains("60000x60000"));

    // This file has no pixels either, so getting a texture with the right size shows that loading
    // needs only the header.
    const std::string fine = Write("fine.png", png(64, 32));
    auto t = Texture::FromFile("fine", fine);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, 64);
    EXPECT_EQ(t->height, 32);

    // A JPEG's frame header: a comment segment, then 40000 rows by 30 columns.
    std::string jpeg = "\xFF\xD8\xFF\xFE";
    // The segment's length of 4 counts its own two bytes plus "hi". A reader has to skip by that
    // length to reach the frame header.
    jpeg += std::string("\0\x04hi", 4);
    // After the marker come length 17, precision 8, then height 0x9C40 = 40000 and width 0x001E =
    // 30. JPEG stores the height first, so swapping the two would log 40000x30.
    jpeg += std::string("\xFF\xC0\0\x11\x08\x9C\x40\0\x1E", 9);
    jpeg += std::string(190, '\0');
    log.Clear();
    EXPECT_EQ(Texture::FromFile("tall", Write("tall.jpg", jpeg)), nullptr);
    EXPECT_TRUE(log.Contains("30x40000"));

    log.Clear();
    EXPECT_EQ(Texture::FromFile("junk", Write("junk.png", "BM not a picture")), nullptr);
    EXPECT_TRUE(log.Contains("junk.png"));
}

// A looping animation whose passes the frame cannot count one by one still
// ends the frame (a loop counter in doubles once stopped moving near 1e17).
TEST_F(HostileContentTest, AHugeStepOfALoopingAnimationEndsTheFrame) {
    Write("Skeletons/loop.json", R"({"bones": [{"name": "root"}], "animations": {"a": {"duration": 0.001}}})");
    auto* go = GameObject::Create("Rig");
    auto* anim = go->AddComponent<SkeletonAnimation>();
    // The path must be set before SetAnimation, whose entry is checked at once, with no frame in
    // between.
    anim->skeletonDataPath = "Skeletons/loop";
    int completes = 0;
    auto entry = anim->SetAnimation(0, "a", true);
    ASSERT_TRUE(entry);
    // A frame of 1/60 s becomes about 1.7e14 s of animation, or some 1.7e17 passes of 0.001 s.
    // Doubles that large are more than 1 apart, so adding 1 to such a count can leave it
    // unchanged.
    entry->timeScale = 1e16f;
    entry->onComplete = [&](TrackEntry*) { ++completes; };
    Frames(1);
    EXPECT_GE(completes, 1);
    EXPECT_LE(completes, 200) << "only the last passes of a huge step are walked";
}
