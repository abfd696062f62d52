// Compiles small scripts written into a fresh temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/module_image.h"
#include "resource_script.h"

namespace rc::testing {

// Base of the script test classes. gtest makes a new object for each test, so a test has its own
// folder, and the files that it writes there stay available for several compiles until TearDown.
class ScriptTest : public ::testing::Test {
protected:
    // The random number in the name keeps test runs at the same time from sharing a folder.
    void SetUp() override {
        std::random_device seed;
        dir_ = std::filesystem::temp_directory_path() / ("velm-rc-test-" + std::to_string(seed()));
        std::filesystem::create_directories(dir_);
    }
    // The error_code overload does not throw, so a folder that can't be removed does not fail the
    // test.
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The name may contain folders, which are created. Binary mode keeps line endings and zero
    // bytes as given. The unnamed stream closes at the end of its statement, so the file is
    // complete before the path is returned.
    std::filesystem::path write(const std::string& name, const std::string& text) {
        std::filesystem::path file = dir_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // Compiles `text` as x.rc; the test fails on an error.
    ScriptResult compile(const std::string& text, std::vector<std::filesystem::path> includes = {}) {
        ScriptResult result;
        std::string error;
        EXPECT_TRUE(compile_resource_script(write("x.rc", text), includes, result, error)) << error;
        return result;
    }

    // Compiles `text` as x.rc, expecting an error, and returns it.
    std::string error_of(const std::string& text) {
        ScriptResult result;
        std::string error;
        EXPECT_FALSE(compile_resource_script(write("x.rc", text), {}, result, error));
        // A failed compile must leave no resources behind, even when earlier statements in the
        // script were valid.
        EXPECT_TRUE(result.resources.empty());
        return error;
    }

    // The one resource of a type the script compiled to.
    static const plat::ResourceEntry* only(const ScriptResult& result, WORD type) {
        // The pointer returned refers into result, so the caller must keep result alive. It is
        // null if nothing matched.
        const plat::ResourceEntry* found = nullptr;
        for (const auto& r : result.resources) {
            // A type given by name is skipped, as its number says nothing about it.
            if (r.type.is_number() && r.type.number == type) {
                EXPECT_EQ(found, nullptr) << "more than one resource of type " << type;
                found = &r;
            }
        }
        EXPECT_NE(found, nullptr) << "no resource of type " << type;
        return found;
    }

    // Takes ints so that literals such as 0xFF and characters can be listed without casts; values
    // are cut to their low byte.
    static std::vector<BYTE> bytes(std::initializer_list<int> values) {
        std::vector<BYTE> out;
        for (int v : values) out.push_back(static_cast<BYTE>(v));
        return out;
    }
    static std::vector<BYTE> bytes_of(const std::string& s) { return std::vector<BYTE>(s.begin(), s.end()); }

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace rc::testing
