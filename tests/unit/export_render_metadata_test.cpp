// The render settings and metadata copy between two projects, on a host that records every
// project-information call in order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "export/render_metadata.h"

namespace {

ReaProject* const kSource = reinterpret_cast<ReaProject*>(0x10);
ReaProject* const kTarget = reinterpret_cast<ReaProject*>(0x20);

struct Recorder {
    std::map<std::string, double> numbers;  // the source's
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> metadata;
    ReaProject* active = nullptr;
    std::vector<std::string> calls;  // "get KEY" / "set KEY=VALUE" / "select source|target"
};
Recorder* g_rec = nullptr;

const char* Name(ReaProject* p) {
    return p == kSource ? "source" : p == kTarget ? "target" : "other";
}

void select(ReaProject* p) {
    g_rec->active = p;
    g_rec->calls.push_back(std::string("select ") + Name(p));
}

double info(ReaProject* p, const char* key, double value, bool set) {
    if (set) {
        char text[64];
        std::snprintf(text, sizeof text, "%g", value);
        g_rec->calls.push_back(std::string("set ") + Name(p) + " " + key + "=" + text);
        return value;
    }
    g_rec->calls.push_back(std::string("get ") + Name(p) + " " + key);
    auto found = g_rec->numbers.find(key);
    return found == g_rec->numbers.end() ? 0.0 : found->second;
}

bool infoString(ReaProject* p, const char* key, char* buffer, bool set) {
    const std::string k = key;
    if (set) {
        g_rec->calls.push_back(std::string("set ") + Name(p) + " " + k + "=" + buffer);
        return true;
    }
    g_rec->calls.push_back(std::string("get ") + Name(p) + " " + k +
                           (k == "RENDER_METADATA" ? std::string(" ") + buffer : ""));
    const std::string* value = nullptr;
    if (k == "RENDER_METADATA") {
        auto found = g_rec->metadata.find(buffer);
        if (found != g_rec->metadata.end()) value = &found->second;
    } else {
        auto found = g_rec->texts.find(k);
        if (found != g_rec->texts.end()) value = &found->second;
    }
    if (!value) return false;  // as the host answers for what it does not hold
    std::snprintf(buffer, 4096, "%s", value->c_str());
    return true;
}

class RenderMetadataCopy : public ::testing::Test {
protected:
    void SetUp() override {
        g_rec = &m_rec;
        ::SelectProjectInstance = &select;
        ::GetSetProjectInfo = &info;
        ::GetSetProjectInfo_String = &infoString;
    }
    void TearDown() override { g_rec = nullptr; }

    std::vector<std::string> writes(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : m_rec.calls)
            if (call.rfind(prefix, 0) == 0) found.push_back(call.substr(prefix.size()));
        return found;
    }

    Recorder m_rec;
};

TEST(RenderMetadata, EmbedMetadataIsOneBitOfTheSettings) {
    const struct {
        double settings;
        int expected;
    } cases[] = {{0, 512},  {3, 515}, {512, 512}, {600, 600}, {1024, 1536}, {2048 + 3, 2048 + 512 + 3},
                 {3.9, 515}};
    for (const auto& c : cases) EXPECT_EQ(RenderSettingsToWrite(c.settings), c.expected) << c.settings;
}

TEST(RenderMetadata, EighteenIdentifiersInGroupOrder) {
    const std::vector<std::string>& ids = RenderMetadataIds();
    ASSERT_EQ(ids.size(), 18u);
    EXPECT_EQ(ids.front(), "BWF:Description");
    EXPECT_EQ(ids[4], "BWF:OriginatorReference");
    EXPECT_EQ(ids[5], "IXML:PROJECT");
    EXPECT_EQ(ids[11], "IXML:FILE_UID");
    EXPECT_EQ(ids[12], "IXML:USER:Description");
    EXPECT_EQ(ids.back(), "IXML:USER:URL");
}

TEST_F(RenderMetadataCopy, EverythingIsReadFromTheSourceBeforeTheTargetIsWritten) {
    m_rec.numbers = {{"RENDER_SETTINGS", 3},
                     {"RENDER_SRATE", 48000.7},
                     {"RENDER_TAILMS", 12.5},
                     {"RENDER_STARTPOS", 1.25}};
    m_rec.texts = {{"RENDER_FILE", "/renders"}, {"RENDER_FORMAT", "ZXZhdw=="}};
    m_rec.metadata = {{"BWF:Originator", "Studio A"}, {"IXML:CIRCLED", "TRUE"}, {"IXML:USER:Show", "Pilot"}};
    Preferences prefs;
    CopyRenderMetadataFunc(kSource, kTarget, prefs);

    ASSERT_GE(m_rec.calls.size(), 2u);
    EXPECT_EQ(m_rec.calls.front(), "select source");
    EXPECT_EQ(m_rec.active, kTarget);
    std::size_t selectTarget = 0;
    for (std::size_t i = 0; i < m_rec.calls.size(); ++i) {
        if (m_rec.calls[i] == "select target") selectTarget = i;
    }
    for (std::size_t i = 0; i < m_rec.calls.size(); ++i) {
        const bool read = m_rec.calls[i].rfind("get source ", 0) == 0;
        EXPECT_EQ(read, i > 0 && i < selectTarget) << m_rec.calls[i];
    }
    EXPECT_EQ(writes("get source ").size(), 12u + 5u + 18u);
    const std::vector<std::string> metadataReads = writes("get source RENDER_METADATA ");
    ASSERT_EQ(metadataReads.size(), 18u);
    EXPECT_EQ(metadataReads.front(), "BWF:Description");

    const std::vector<std::string> set = writes("set target ");
    ASSERT_EQ(set.size(), 12u + 5u + 18u);
    EXPECT_EQ(set[0], "RENDER_SETTINGS=515");
    EXPECT_EQ(set[3], "RENDER_SRATE=48000");
    EXPECT_EQ(set[4], "RENDER_STARTPOS=1.25");
    EXPECT_EQ(set[7], "RENDER_TAILMS=12.5");
    EXPECT_EQ(set[11], "PROJECT_SRATE_USE=0");
    EXPECT_EQ(set[12], "RECORD_PATH=");
    EXPECT_EQ(set[13], "RENDER_FILE=/renders");
    EXPECT_EQ(set[15], "RENDER_FORMAT=ZXZhdw==");
    EXPECT_EQ(set[17], "RENDER_METADATA=BWF:Description|");
    EXPECT_EQ(set[20], "RENDER_METADATA=BWF:Originator|Studio A");
    EXPECT_EQ(set[26], "RENDER_METADATA=IXML:CIRCLED|TRUE");
    EXPECT_EQ(set[33], "RENDER_METADATA=IXML:USER:Show|Pilot");
    EXPECT_EQ(set.back(), "RENDER_METADATA=IXML:USER:URL|");
}

TEST_F(RenderMetadataCopy, TheWindowsDescriptionReplacesBothDescriptionFields) {
    m_rec.metadata = {{"BWF:Description", "from source"}, {"IXML:USER:Description", "user"}};
    Preferences prefs;
    CopyRenderMetadataFunc(kSource, kTarget, prefs);
    std::vector<std::string> set = writes("set target RENDER_METADATA=");
    ASSERT_EQ(set.size(), 18u);
    EXPECT_EQ(set[0], "BWF:Description|from source");
    EXPECT_EQ(set[12], "IXML:USER:Description|user");

    m_rec.calls.clear();
    std::snprintf(prefs.description, sizeof prefs.description, "%s", "Reel 2 | temp mix");
    CopyRenderMetadataFunc(kSource, kTarget, prefs);
    set = writes("set target RENDER_METADATA=");
    ASSERT_EQ(set.size(), 20u);
    EXPECT_EQ(set[18], "BWF:Description|Reel 2 | temp mix");
    EXPECT_EQ(set[19], "IXML:USER:Description|Reel 2 | temp mix");
}

}  // namespace
