// The render settings and render metadata of a project: GetSetProjectInfo and GetSetProjectInfo_String
// by the host's keys, read from and written to the project file's lines, byte-exact through a save.
#include <cmath>

#include "support/saved_files.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class RenderSettingsHostTest : public SavedFilesTest {
protected:
    double number(const char* key) { return call<GetSetProjectInfo>(project(), key, 0.0, false); }
    double setNumber(const char* key, double value) {
        return call<GetSetProjectInfo>(project(), key, value, true);
    }
    // What the host writes into a buffer holding `in` first; "<false>" when the call fails.
    std::string text(const char* key, const std::string& in = "") {
        std::string buffer = in;
        buffer.resize(4096, '\0');
        if (!call<GetSetProjectInfo_String>(project(), key, buffer.data(), false)) return "<false>";
        return buffer.c_str();
    }
    bool setText(const char* key, std::string value) {
        return call<GetSetProjectInfo_String>(project(), key, value.data(), true);
    }
    ReaProject* project() { return nullptr; }
};

TEST_F(RenderSettingsHostTest, NumbersAreHeldByKeyWholeNumbersCutTowardZero) {
    scenario("new-project\n");
    EXPECT_EQ(number("RENDER_SETTINGS"), 0.0);
    EXPECT_EQ(number("RENDER_BOUNDSFLAG"), 1.0);
    EXPECT_EQ(number("RENDER_TAILFLAG"), 18.0);
    EXPECT_EQ(number("RENDER_TAILMS"), 1000.0);
    EXPECT_EQ(number("RENDER_CHANNELS"), 2.0);
    EXPECT_EQ(setNumber("RENDER_SETTINGS", 515.9), 515.0);
    EXPECT_EQ(setNumber("RENDER_CHANNELS", -3.7), -3.0);
    EXPECT_EQ(setNumber("RENDER_STARTPOS", 12.25), 12.25);  // positions are seconds, kept whole
    EXPECT_EQ(setNumber("RENDER_SETTINGS", NAN), 515.0);
    EXPECT_EQ(setNumber("NO_SUCH_KEY", 3.0), 0.0);
    const std::string before = column("project", "changes")[0];
    setNumber("RENDER_SETTINGS", 515.0);  // the same value: no change
    EXPECT_EQ(column("project", "changes")[0], before);
    setNumber("RENDER_DITHER", 1.0);
    EXPECT_NE(column("project", "changes")[0], before);
}

TEST_F(RenderSettingsHostTest, TextsAndMetadataAreReadAndWrittenAsTheHostDocumentsThem) {
    scenario("new-project\n");
    EXPECT_EQ(text("RECORD_PATH"), "Media");
    EXPECT_TRUE(setText("RENDER_PATTERN", "$project-$region"));
    EXPECT_EQ(text("RENDER_PATTERN"), "$project-$region");
    EXPECT_TRUE(setText("RENDER_FORMAT", "ZXZhdxgAAQ=="));
    EXPECT_FALSE(setText("RENDER_FORMAT", "not base64"));  // the format block holds base64 only
    EXPECT_EQ(text("RENDER_FORMAT"), "ZXZhdxgAAQ==");
    EXPECT_EQ(text("NO_SUCH_KEY", "kept"), "<false>");

    EXPECT_TRUE(setText("RENDER_METADATA", "BWF:Description|A long day | night"));
    EXPECT_TRUE(setText("RENDER_METADATA", "IXML:USER:Show|Owl"));
    // Read with the identifier in the buffer; the identifier as the key reads nothing.
    EXPECT_EQ(text("RENDER_METADATA", "BWF:Description"), "A long day | night");
    EXPECT_EQ(text("BWF:Description", "BWF:Description"), "<false>");
    EXPECT_EQ(text("RENDER_METADATA", "IXML:SCENE"), "<false>");
    EXPECT_EQ(text("RENDER_METADATA"), "BWF:Description;IXML:USER:Show");
    EXPECT_FALSE(setText("RENDER_METADATA", "no bar"));
    EXPECT_FALSE(setText("RENDER_METADATA", "|value"));
    EXPECT_TRUE(setText("RENDER_METADATA", "IXML:USER:Show|"));  // an empty value removes the entry
    EXPECT_EQ(column("metadata", "id"), Strings{"\"BWF:Description\""});
}

TEST_F(RenderSettingsHostTest, EverySettingAndTheMetadataComeBackByteExactAfterSaveAndLoad) {
    scenario("new-project\n");
    const std::pair<const char*, double> numbers[] = {
        {"RENDER_SETTINGS", 515}, {"RENDER_BOUNDSFLAG", 2}, {"RENDER_CHANNELS", 6},
        {"RENDER_SRATE", 48000},  {"RENDER_STARTPOS", 1.5}, {"RENDER_ENDPOS", 90.25},
        {"RENDER_TAILFLAG", 3},   {"RENDER_TAILMS", 250.5}, {"RENDER_ADDTOPROJ", 1},
        {"RENDER_DITHER", 3},     {"PROJECT_SRATE", 96000}, {"PROJECT_SRATE_USE", 1}};
    for (const auto& [key, value] : numbers) setNumber(key, value);
    const std::string format(300, 'A');  // more than one base64 line
    const std::pair<const char*, std::string> texts[] = {{"RECORD_PATH", "Audio Files"},
                                                         {"RENDER_FILE", "C:\\Renders\\day one"},
                                                         {"RENDER_PATTERN", "$project"},
                                                         {"RENDER_FORMAT", format},
                                                         {"RENDER_FORMAT2", "bDNwbQ=="}};
    for (const auto& [key, value] : texts) ASSERT_TRUE(setText(key, value)) << key;
    const std::pair<const char*, std::string> metadata[] = {{"BWF:Description", "Scene 4 \"take\" two"},
                                                            {"BWF:OriginationDate", "2026-12-24"},
                                                            {"IXML:NOTE", "it's 'quoted'"},
                                                            {"IXML:USER:Show", "Owl"},
                                                            {"IXML:TAPE", "#1"}};
    for (const auto& [id, value] : metadata)
        ASSERT_TRUE(setText("RENDER_METADATA", std::string(id) + "|" + value));

    scenario("save " + file("render.rpp") + "\nnew-project\nload " + file("render.rpp") + "\n");
    for (const auto& [key, value] : numbers) EXPECT_EQ(number(key), value) << key;
    for (const auto& [key, value] : texts) EXPECT_EQ(text(key), value) << key;
    for (const auto& [id, value] : metadata) EXPECT_EQ(text("RENDER_METADATA", id), value) << id;
    const std::string saved = contents("render.rpp");
    for (const char* line :
         {"  RECORD_PATH \"Audio Files\" \"\"\n", "  RENDER_FILE \"C:\\Renders\\day one\"\n",
          "  RENDER_PATTERN $project\n", "  RENDER_FMT 0 6 48000\n", "  RENDER_RANGE 2 1.5 90.25 3 250.5\n",
          "  RENDER_ADDTOPROJ 1\n", "  RENDER_STEMS 515\n", "  RENDER_DITHER 3\n",
          "  <RENDER_METADATA\n    TAG BWF:Description 'Scene 4 \"take\" two'\n    TAG BWF:OriginationDate "
          "2026-12-24\n"
          "    TAG IXML:NOTE \"it's 'quoted'\"\n    TAG IXML:TAPE \"#1\"\n    TAG IXML:USER:Show Owl\n  >\n",
          "  SAMPLERATE 96000 1 0\n  <RENDER_CFG\n", "  <RENDER_CFG2\n    bDNwbQ==\n  >\n"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line << "\n" << saved;
    }
    EXPECT_NE(saved.find("\n    " + std::string(128, 'A') + "\n    " + std::string(128, 'A') + "\n    " +
                         std::string(44, 'A') + "\n  >\n"),
              std::string::npos);
    // What was loaded is written back as it was.
    scenario("save " + file("again.rpp") + "\n");
    EXPECT_EQ(contents("again.rpp"), saved);
    // Emptied metadata takes its block away; an emptied second format too.
    for (const auto& [id, value] : metadata) setText("RENDER_METADATA", std::string(id) + "|");
    setText("RENDER_FORMAT2", "");
    scenario("save " + file("empty.rpp") + "\n");
    EXPECT_EQ(contents("empty.rpp").find("RENDER_METADATA"), std::string::npos);
    EXPECT_EQ(contents("empty.rpp").find("RENDER_CFG2"), std::string::npos);
}

TEST_F(RenderSettingsHostTest, AFileKeepsItsOwnFormOfTheLines) {
    // An older host's file: a three-field range, no pattern, metadata the host wrote, an empty format.
    const std::string project =
        "<REAPER_PROJECT 0.1 \"4.32/OSX64\" 1400000000\n"
        "  RECORD_PATH \"\" \"\"\n"
        "  RENDER_FILE \"\"\n"
        "  RENDER_FMT 0 2 0\n"
        "  RENDER_RANGE 1 0.000000 0.000000\n"
        "  RENDER_STEMS 0\n"
        "  <RENDER_METADATA\n"
        "    TAG ID3:TYER 2024\n"
        "  >\n"
        "  SAMPLERATE 44100 0 0\n"
        "  <RENDER_CFG\n"
        "  >\n"
        "  TEMPO 120 4 4\n"
        ">\n";
    write("old.rpp", project);
    scenario("load " + file("old.rpp") + "\nsave " + file("same.rpp") + "\n");
    EXPECT_EQ(contents("same.rpp"), project);
    EXPECT_EQ(text("RENDER_METADATA", "ID3:TYER"), "2024");
    EXPECT_EQ(number("RENDER_TAILFLAG"), 18.0);
    scenario(
        "render RENDER_PATTERN take2\nrender RENDER_FORMAT ZXZhdxgAAQ==\nrender RENDER_TAILMS 500\n"
        "metadata BWF:Originator Owl\nsave " +
        file("changed.rpp") + "\n");
    const std::string changed = contents("changed.rpp");
    EXPECT_NE(changed.find("  RENDER_FILE \"\"\n  RENDER_PATTERN take2\n"), std::string::npos) << changed;
    EXPECT_NE(changed.find("  RENDER_RANGE 1 0.000000 0.000000 18 500\n"), std::string::npos) << changed;
    EXPECT_NE(changed.find("  <RENDER_METADATA\n    TAG BWF:Originator Owl\n    TAG ID3:TYER 2024\n  >\n"),
              std::string::npos);
    EXPECT_NE(changed.find("  <RENDER_CFG\n    ZXZhdxgAAQ==\n  >\n"), std::string::npos);
}

// A format block whose text is no base64 (a damaged file), or a second one, is no format the model can
// hold: each stays as read, and the file saves as it was.
TEST_F(RenderSettingsHostTest, FormatBlocksTheModelCannotHoldStayAsRead) {
    const std::string project =
        "<REAPER_PROJECT 0.1 \"7.0\" 1700000000\n"
        "  SAMPLERATE 48000 0 0\n"
        "  <RENDER_CFG\n"
        "    not base64 3 0 1\n"
        "    " +
        std::string(130, 'Y') +
        " x\n"
        "  >\n"
        "  <RENDER_CFG\n"
        "    bDNwbQ==\n"
        "  >\n"
        "  TEMPO 120 4 4\n"
        ">\n";
    write("damaged.rpp", project);
    scenario("load " + file("damaged.rpp") + "\nsave " + file("same.rpp") + "\n");
    EXPECT_EQ(contents("same.rpp"), project);
    EXPECT_EQ(text("RENDER_FORMAT"), "");
    scenario("render RENDER_FORMAT ZXZhdxgAAQ==\nsave " + file("changed.rpp") + "\n");
    EXPECT_NE(contents("changed.rpp").find("  <RENDER_CFG\n    ZXZhdxgAAQ==\n  >\n"), std::string::npos);
}

TEST_F(RenderSettingsHostTest, ScenarioLinesSetAndPrintTheSettings) {
    const std::string out = scenario(
        "new-project\nrender RENDER_SRATE 48000\nrender RENDER_FILE \"/tmp/a b\"\n"
        "metadata IXML:SCENE 12\nmetadata BWF:Originator Owl\nprint render\nprint metadata\n");
    EXPECT_NE(out.find("key=\"RENDER_SRATE\" value=48000.000000\n"), std::string::npos) << out;
    EXPECT_NE(out.find("key=\"RENDER_FILE\" text=\"/tmp/a b\"\n"), std::string::npos);
    EXPECT_NE(out.find("id=\"BWF:Originator\" value=\"Owl\"\nid=\"IXML:SCENE\" value=\"12\"\n"),
              std::string::npos);
    EXPECT_NE(errorOfLines("render RENDER_SRATE fast\n"), "");
    EXPECT_NE(errorOfLines("render NO_SUCH_KEY 1\n"), "");
    EXPECT_NE(errorOfLines("render RENDER_FORMAT \"a b\"\n"), "");
    EXPECT_NE(errorOfLines("metadata \"\" x\n"), "");
}

}  // namespace
}  // namespace owltest
