// The save formats by number: the built-in ones and the converters the
// settings files list, and which of those the program can write.
#include <gtest/gtest.h>

#include "model/save_formats.h"
#include "testing/test_system.h"

namespace {

using namespace winword;

// Writes converter lists into WINWORD6.INI and WIN.INI, reads them back as one list, and checks
// how names and numbers map to formats the program can write. Converter numbers follow the
// built-in ones, so the order of the list decides what each number means.
class SaveFormats : public velm::testing::SystemTest {};

TEST_F(SaveFormats, ConvertersComeFromBothSettingsFilesAndOnlyTheProgramsOwnFormatsAreWritten) {
    write_file(drive_c("WINDOWS/WINWORD6.INI"),
               "[MSWord Text Converters]\r\n"
               "RTF=Rich Text Format (Interchange), C:\\WINWORD\\RTF.CNV, rtf\r\n"
               "W2=Word for Windows 2.0, C:\\WINWORD\\WORDWIN2.CNV, doc\r\n"
               "W6=Word 6.0 for Windows & Macintosh, C:\\WINWORD\\W6.CNV, doc\r\n");
    // The DOS entry has a space instead of a comma before its extension, and "txt" must still be
    // found.
    write_file(drive_c("WINDOWS/WIN.INI"), "[MS Text Converters]\r\nWP=WordPerfect 5.1, C:\\WINDOWS\\WPFT5.CNV, wpd\r\n"
                                           "DOS=Plain DOS Text, C:\\WINDOWS\\TXT.CNV txt\r\n");
    const std::vector<Converter> converters = installed_converters();
    // The loop below indexes cases by converter position, so the sizes must agree and cases must
    // keep the list's order: WINWORD6.INI first, then WIN.INI.
    ASSERT_EQ(converters.size(), 5u);
    struct Case {
        const char* name;
        const char* extension;
        std::optional<SaveFormat> writes;
    };
    const Case cases[] = {
        {"Rich Text Format (Interchange)", "rtf", SaveFormat::RichText},
        {"Word for Windows 2.0", "doc", std::nullopt},
        {"Word 6.0 for Windows & Macintosh", "doc", SaveFormat::WordDocument},
        {"WordPerfect 5.1", "wpd", std::nullopt},
        {"Plain DOS Text", "txt", SaveFormat::TextOnly},
    };
    for (std::size_t i = 0; i < converters.size(); ++i) {
        EXPECT_EQ(converters[i].name, cases[i].name);
        EXPECT_EQ(converters[i].extension, cases[i].extension) << cases[i].name;
        EXPECT_EQ(converters[i].writes, cases[i].writes) << cases[i].name;
    }
    // Numbers: the seven built-in formats, then the converters in order.
    EXPECT_EQ(format_number_of("text only", converters), 2);
    // This must find built-in format 6, not the converter whose longer name begins with the same
    // words.
    EXPECT_EQ(format_number_of("Rich Text Format", converters), 6);
    // WordPerfect is at index 3 in the list, so its number is 7 + 3 = 10.
    EXPECT_EQ(format_number_of("WordPerfect 5.1", converters), 10);
    EXPECT_EQ(format_number_of("Nothing", converters), std::nullopt);
    EXPECT_EQ(writable_format(5, converters), SaveFormat::DosTextWithLineBreaks);
    EXPECT_EQ(writable_format(7, converters), SaveFormat::RichText);
    EXPECT_EQ(writable_format(8, converters), std::nullopt) << "another Word's documents";
    // Five converters take numbers 7 to 11, which makes 12 the first number without a format.
    EXPECT_EQ(writable_format(12, converters), std::nullopt) << "past the list";
    EXPECT_EQ(writable_format(-1, converters), std::nullopt);
}

}  // namespace
