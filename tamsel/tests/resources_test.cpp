// TAMSEL's resources as the program reads them, and its DEFAULT.WAV.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/resource_formats.h"
#include "platform/sound.h"
#include "testing/test_system.h"
#include "win16/win16.h"

namespace {

// Loads TAMSELRC.DLL from the test drive and checks strings, bitmaps and an icon through the
// Windows resource calls; a separate test decodes DEFAULT.WAV straight from the module directory.
// The fixture copies the library into place before loading it, and module_ is the handle its tests
// share until TearDown frees it.
class TamselResources : public velm::testing::SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        std::filesystem::create_directories(drive_c("TAMSEL"));
        std::filesystem::copy_file(std::filesystem::path(TAMSEL_RESOURCES_DIR) / "TAMSELRC.DLL",
                                   drive_c("TAMSEL/TAMSELRC.DLL"));
        module_ = LoadLibrary("C:\\TAMSEL\\TAMSELRC.DLL");
        // In 16-bit Windows LoadLibrary returns an error code of 32 or less on failure. TearDown
        // runs even when this stops SetUp, hence the same test there.
        ASSERT_GT(module_, 32);
    }
    void TearDown() override {
        if (module_ > 32) FreeLibrary(module_);
        SystemTest::TearDown();
    }
    std::string string_of(UINT id) {
        char text[512] = {};
        LoadString(module_, id, text, sizeof text);
        return text;
    }
    HINSTANCE module_ = 0;
};

TEST_F(TamselResources, TheStringsAreTheProgramsOwn) {
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning of the string.
    EXPECT_EQ(string_of(1).rfind("You cannot set the break length equal to the interval between breaks.", 0), 0u);
    // The doubled "than" is part of the expected text; correcting it here would make the test
    // fail.
    EXPECT_NE(string_of(2).find("take break longer than than the time between breaks.  Please"), std::string::npos);
    EXPECT_EQ(string_of(57344), "Tamsel Lite");
}

TEST_F(TamselResources, ThePicturesLoad) {
    struct Picture {
        int id;
        LONG width;
        LONG height;
    };
    for (const Picture p : {Picture{105, 64, 40}, Picture{111, 48, 48}}) {
        HRSRC found = FindResource(module_, MAKEINTRESOURCE(p.id), RT_BITMAP);
        ASSERT_NE(found, 0) << p.id;
        HGLOBAL loaded = LoadResource(module_, found);
        const auto* header = static_cast<const BYTE*>(LockResource(loaded));
        ASSERT_NE(header, nullptr) << p.id;
        // Must come before the copies below, which read up to byte 12 of the resource.
        ASSERT_GE(SizeofResource(module_, found), plat::res::kBitmapInfoHeaderSize);
        LONG width = 0, height = 0;
        // Width and height stand at offsets 4 and 8 of the header. Copying them puts no demand on
        // the alignment of the locked bytes.
        std::memcpy(&width, header + 4, sizeof width);
        std::memcpy(&height, header + 8, sizeof height);
        EXPECT_EQ(width, p.width) << p.id;
        EXPECT_EQ(height, p.height) << p.id;
        FreeResource(loaded);
    }
    EXPECT_NE(LoadIcon(module_, MAKEINTRESOURCE(2)), 0);
}

TEST(TamselDefaultWave, IsAShortWaveThePlatformPlays) {
    const std::filesystem::path file = std::filesystem::path(VELM_MODULE_DIR) / "DEFAULT.WAV";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    // If the file cannot be opened, bytes is simply empty, and the test relies on the decoding
    // check below to notice.
    const std::string bytes = read.str();
    std::string problem;
    auto wave = plat::sound::decode_wave(std::as_bytes(std::span(bytes.data(), bytes.size())), &problem);
    ASSERT_TRUE(wave) << problem;
    EXPECT_EQ(wave->format.channels, 1);
    EXPECT_GT(wave->duration_ms(), 300u);
    EXPECT_LT(wave->duration_ms(), 2000u);
}

}  // namespace
