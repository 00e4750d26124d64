/*
 * Checks the conversion of records to JSON bytes and back, and the device id. A failed conversion
 * does not throw to the caller: it gives empty data or no object and leaves a line in the log. The
 * device id is checked against the machine's own id file, so the expected result depends on the
 * system running the test.
 */
#include "core/ByteConverter.h"
#include "core/Utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "core/JsonIO.h"
#include "engine/core/Log.h"

namespace {

struct Sample {
    int id = 0;
    std::string name;
    float rate = 0;
    std::vector<int> levels;
};
// The fields are written in the order listed here, which the byte-for-byte comparison in the round
// trip relies on.
JSON_RECORD(Sample, id, name, rate, levels)

TEST(ByteConverterTest, RecordRoundTrip) {
    // 0.1f must be written as 0.1; widened to a double it would read 0.10000000149. The name holds
    // letters outside ASCII, which are expected as raw UTF-8 rather than escapes.
    const Sample s{7, "M\u00F6rser \u0628", 0.1f, {1, 2, 3}};
    const auto bytes = ByteConverter::SerializeObject(s);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "{\"id\":7,\"name\":\"M\u00F6rser \u0628\",\"rate\":0.1,\"levels\":[1,2,3]}");
    auto back = ByteConverter::DeserializeObject<Sample>(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->id, 7);
    EXPECT_EQ(back->name, s.name);
    EXPECT_EQ(back->rate, 0.1f);
    EXPECT_EQ(back->levels, s.levels);
}

TEST(ByteConverterTest, NoObjectGivesEmptyDataAndALogLine) {
    engine::LogCapture log;
    const Sample* none = nullptr;
    EXPECT_TRUE(ByteConverter::SerializeObject(none).empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Serialize Object is NULL"));
    EXPECT_TRUE(ByteConverter::emptyData.empty());
}

TEST(ByteConverterTest, UnreadableBytesGiveNoObjectAndAnError) {
    // In order: no input, a cut-off object, no JSON at all, a field of the wrong type, and a list
    // where an object is needed.
    const std::vector<std::string> bad = {"", "{", "not json", R"({"id":"seven"})", "[1,2]"};
    for (const auto& text : bad) {
        engine::LogCapture log;
        const ByteConverter::Bytes bytes(text.begin(), text.end());
        EXPECT_FALSE(ByteConverter::DeserializeObject<Sample>(bytes).has_value()) << text;
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u) << text;
        EXPECT_TRUE(log.Entries().back().text.starts_with("Read data error: ")) << log.Entries().back().text;
    }
}

TEST(ByteConverterTest, ARecordThatCannotBeWrittenGivesEmptyData) {
    engine::LogCapture log;
    const Sample s{1, "\xFF\xFE", 0, {}};  // not UTF-8
    EXPECT_TRUE(ByteConverter::SerializeObject(s).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST(UtilityTest, DeviceIdIsStableAndDoesNotExposeTheMachineId) {
    const std::string id = Utility::GetDeviceId();
    EXPECT_EQ(id, Utility::GetDeviceId());
    std::ifstream in("/etc/machine-id");
    std::string machineId;
    if (!(in >> machineId) || machineId.size() != 32) {
        // Without a readable 32-character machine id there is nothing to derive an id from, and
        // the fixed text takes its place.
        EXPECT_EQ(id, "unknown");
        return;
    }
    ASSERT_EQ(id.size(), 64u);
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(c));
    }));
    EXPECT_EQ(id.find(machineId), std::string::npos);
}

}  // namespace
