// TAMSEL's settings in TAMSEL.INI in the Windows directory.
#include <gtest/gtest.h>

#include "break_settings.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

// Checks how the break settings travel between a CBreakSettings object and an INI file through
// LoadSettings and SaveSettings. Both take the program's full path, from which the INI file's name
// is derived; loading also takes the default wave's directory from it. The fixture's tests run on
// a test drive, where a file is put into the WINDOWS directory before loading or examined after
// saving. Defaults fill in for what the file leaves out, and only saving writes to the disk.
constexpr const char* kProgram = "C:\\TAMSEL\\TAMSEL.EXE";

class BreakSettings : public velm::testing::SystemTest {
protected:
    std::string ini() { return read_file(drive_c("WINDOWS/TAMSEL.INI")); }
    void write_ini(const std::string& text) { write_file(drive_c("WINDOWS/TAMSEL.INI"), text); }
};

TEST(SettingsFileName, IsTheProgramsNameWithTheExtensionIni) {
    EXPECT_EQ(SettingsFileName("C:\\TAMSEL\\TAMSEL.EXE"), "TAMSEL.INI");
    EXPECT_EQ(SettingsFileName("D:\\TOOLS\\BREAK.EXE"), "BREAK.INI");
    EXPECT_EQ(SettingsFileName("TAMSEL.EXE"), "TAMSEL.INI");
}

TEST_F(BreakSettings, WithoutAFileTheDefaultsHoldAndTheWaveIsBesideTheProgram) {
    CBreakSettings settings;
    // The odd value 99 shows that loading replaces what the object held: it must come back as 3
    // although no file exists.
    settings.m_nBreakLength = 99;
    LoadSettings(settings, kProgram);
    EXPECT_EQ(settings.m_nMinutes, 15);
    EXPECT_EQ(settings.m_nBreakLength, 3);
    EXPECT_EQ(settings.m_nBreakInterval, 20);
    EXPECT_EQ(settings.m_nSoundType, 0);
    EXPECT_EQ(settings.m_strWaveFile, "C:\\TAMSEL\\DEFAULT.WAV");
    EXPECT_FALSE(std::filesystem::exists(drive_c("WINDOWS/TAMSEL.INI")));  // loading writes nothing
}

TEST_F(BreakSettings, ValuesComeFromTheFileWithoutRangeTests) {
    write_ini("[Tamsel]\r\nMinutes=7\r\nBreakLength=0\r\nBreakInterval=700\r\nPlaySoundType=1\r\n"
              "WaveFile=C:\\WINDOWS\\CHIMES.WAV\r\n");
    CBreakSettings settings;
    LoadSettings(settings, kProgram);
    // The options dialog refuses a break of 0 and an interval of 700, its limits being 1 to 600
    // and 2 to 600, but the loader passes both on unchanged.
    EXPECT_EQ(settings.m_nMinutes, 7);
    EXPECT_EQ(settings.m_nBreakLength, 0);
    EXPECT_EQ(settings.m_nBreakInterval, 700);
    EXPECT_EQ(settings.m_nSoundType, 1);
    EXPECT_EQ(settings.m_strWaveFile, "C:\\WINDOWS\\CHIMES.WAV");
}

TEST_F(BreakSettings, AnEmptyWaveFileBecomesTheDefaultAndIsWrittenOnlyBySaving) {
    write_ini("[Tamsel]\r\nWaveFile=\r\nBreakLength=4\r\n");
    CBreakSettings settings;
    LoadSettings(settings, kProgram);
    EXPECT_EQ(settings.m_strWaveFile, "C:\\TAMSEL\\DEFAULT.WAV");
    EXPECT_EQ(ini().find("DEFAULT.WAV"), std::string::npos);
    SaveSettings(settings, kProgram);
    char wave[256] = {};
    // Read back through the profile API with a bare file name, which Windows looks up in its own
    // directory, the place where ini() reads too.
    GetPrivateProfileString("Tamsel", "WaveFile", "", wave, sizeof wave, "TAMSEL.INI");
    EXPECT_STREQ(wave, "C:\\TAMSEL\\DEFAULT.WAV");
}

TEST_F(BreakSettings, SavingWritesEveryKeyInOrderAsDecimalText) {
    CBreakSettings settings;
    settings.m_nMinutes = 15;
    settings.m_nBreakLength = 10;
    settings.m_nBreakInterval = 11;
    settings.m_nSoundType = 1;
    settings.m_strWaveFile = "C:\\WINDOWS\\TADA.WAV";
    SaveSettings(settings, kProgram);
    const std::string text = ini();
    const char* keys[] = {"Minutes=15", "WaveFile=C:\\WINDOWS\\TADA.WAV", "BreakLength=10", "BreakInterval=11",
                          "PlaySoundType=1"};
    // Starting from 0 with a strict comparison also demands that something, the section line,
    // stands before the first key.
    std::size_t previous = 0;
    for (const char* key : keys) {
        const std::size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key << " in " << text;
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    CBreakSettings again;
    LoadSettings(again, kProgram);
    EXPECT_EQ(again.m_nBreakLength, 10);
    EXPECT_EQ(again.m_nBreakInterval, 11);
    EXPECT_EQ(again.m_nSoundType, 1);
    EXPECT_EQ(again.m_strWaveFile, "C:\\WINDOWS\\TADA.WAV");
}

}  // namespace
