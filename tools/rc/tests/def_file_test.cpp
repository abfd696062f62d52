/*
 * Checks the module-definition parser and the module image bytes built from its result. Definition
 * texts go through rc::parse_def_text, which fills a plat::ModuleImage or an error string. One
 * test then serializes such an image and reads it back. The texts are inline and no test shares
 * state with another.
 */
#include <gtest/gtest.h>

#include "def_file.h"

namespace {

// Uses EXPECT_TRUE because a function that returns a value can't use ASSERT. After a failed parse
// the caller still gets the image as the parser left it, so callers check list sizes with ASSERT
// before indexing.
plat::ModuleImage parse_ok(const std::string& text) {
    plat::ModuleImage image;
    std::string error;
    EXPECT_TRUE(rc::parse_def_text(text, "t.def", image, error)) << error;
    return image;
}

// The text mixes \r\n and \n endings, a whole-line and a trailing comment, and statements such as
// HEAPSIZE whose values are not checked here but must not stop the parse.
TEST(DefFile, ReadsNameDescriptionExportsAndImports) {
    plat::ModuleImage image = parse_ok(
        "; comment line\n"
        "LIBRARY velmdos\r\n"
        "DESCRIPTION 'DOS file utilities'\n"
        "EXETYPE WINDOWS\n"
        "CODE PRELOAD MOVEABLE DISCARDABLE\n"
        "HEAPSIZE 1024\n"
        "EXPORTS\n"
        "    WEP @1 RESIDENTNAME\n"
        "    VELMDOS_COPYFILE @2\n"
        "    Shown=INTERNAL_NAME\n"
        "IMPORTS\n"
        "    TIMEFORMATDATE = DATIMO.7 ; by ordinal\n"
        "    datimo.TIMEFORMATTIME\n");
    // The script says velmdos; module names are stored in upper case, and so is the datimo of the
    // second import.
    EXPECT_EQ(image.name, "VELMDOS");
    EXPECT_EQ(image.kind, plat::ModuleKind::Library);
    EXPECT_EQ(image.description, "DOS file utilities");
    ASSERT_EQ(image.exports.size(), 3u);
    EXPECT_EQ(image.exports[1].name, "VELMDOS_COPYFILE");
    EXPECT_EQ(image.exports[1].ordinal, 2);
    EXPECT_EQ(image.exports[2].name, "Shown");
    EXPECT_EQ(image.exports[2].symbol, "INTERNAL_NAME");
    // Ordinal 0 means that none was given, which is why an explicit @0 is refused in the error
    // cases below.
    EXPECT_EQ(image.exports[2].ordinal, 0);
    ASSERT_EQ(image.imports.size(), 2u);
    EXPECT_EQ(image.imports[0].module, "DATIMO");
    EXPECT_EQ(image.imports[0].ordinal, 7);
    // The name left of '=' is the local symbol. Without one, as in the second import, the entry's
    // own name serves as the symbol.
    EXPECT_EQ(image.imports[0].symbol, "TIMEFORMATDATE");
    EXPECT_EQ(image.imports[1].module, "DATIMO");
    EXPECT_EQ(image.imports[1].name, "TIMEFORMATTIME");
    EXPECT_EQ(image.imports[1].symbol, "TIMEFORMATTIME");
}

TEST(DefFile, NameStatementMakesAProgram) {
    // The first export may stand on the same line as EXPORTS.
    plat::ModuleImage image = parse_ok("NAME Tamsel WINDOWAPI\nEXPORTS ABOUTPROC @3\n");
    EXPECT_EQ(image.name, "TAMSEL");
    EXPECT_EQ(image.kind, plat::ModuleKind::Program);
    ASSERT_EQ(image.exports.size(), 1u);
    EXPECT_EQ(image.exports[0].ordinal, 3);
}

TEST(DefFile, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"EXPORTS\n  A @1\n", "t.def:2: no LIBRARY or NAME statement"},
        {"LIBRARY A\nEXPORTS\n  X @1\n  Y @1\n", "t.def:4: ordinal 1 given twice"},
        {"LIBRARY A\nEXPORTS\n  X @0\n", "t.def:3: bad ordinal for export X"},
        {"LIBRARY A\nEXPORTS\n  X @70000\n", "t.def:3: bad ordinal for export X"},
        {"LIBRARY A\nIMPORTS\n  DATIMO.7\n", "t.def:3: an import by ordinal needs a local name"},
        {"LIBRARY A\nIMPORTS\n  NODOT\n", "t.def:3: an import names MODULE.entry, not 'NODOT'"},
        {"LIBRARY A\nDESCRIPTION 'open\n", "t.def:2: unterminated quoted text"},
        {"LIBRARY A\nFROBNICATE\n", "t.def:2: unknown statement 'FROBNICATE'"},
        {"LIBRARY A\nLIBRARY B\n", "t.def:2: the module is named twice"},
    };
    for (const Case& c : cases) {
        plat::ModuleImage image;
        std::string error;
        EXPECT_FALSE(rc::parse_def_text(c.text, "t.def", image, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(ModuleImage, RoundTripsAndRefusesTruncation) {
    plat::ModuleImage image = parse_ok("LIBRARY A\nEXPORTS\n X @1\nIMPORTS\n Y = B.2\n");
    image.resources.push_back({{6, ""}, {0, "NAMES"}, {1, 2, 3}});
    std::vector<BYTE> bytes = plat::serialize_module_image(image);
    auto back = plat::parse_module_image(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "A");
    EXPECT_EQ(back->imports[0].ordinal, 2);
    ASSERT_EQ(back->resources.size(), 1u);
    EXPECT_EQ(back->resources[0].name.name, "NAMES");
    EXPECT_EQ(back->resources[0].data, (std::vector<BYTE>{1, 2, 3}));
    // Tries each proper prefix, from no bytes up to one byte short. A prefix that parsed would
    // mean a length or count had been read without checking what remains.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        std::string error;
        EXPECT_FALSE(plat::parse_module_image(std::span(bytes.data(), cut), &error)) << cut;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
