// What the tests of VELMFILE's logic stand on: a booted platform (with the
// window system) whose shared state uses the add-in's own texts, VELMDOS
// loaded as the add-in loads it, and the compound files read through the
// platform's storage calls.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "addin/file_manager_state.h"
#include "addin/library_calls.h"
#include "testing/desktop_test.h"
#include "velmdos/velmdos.h"
#include "win16/win16.h"

namespace velmfile_test {

class VelmfileTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        install_module("VFILERC.DLL", "WINWORD/STARTUP", VELMFILE_RESOURCES_DIR);
        for (const char* file : {"DATIMO.DLL", "VELMDOS.DLL"}) install_module(file, "WINDOWS/SYSTEM");
        resources_ = LoadLibrary("C:\\WINWORD\\STARTUP\\VFILERC.DLL");
        ASSERT_GT(resources_, 32);
        velmdos_ = LoadLibrary("VELMDOS.DLL");
        ASSERT_GT(velmdos_, 32);
        velmfile::state() = velmfile::FileManagerState{};
        velmfile::state().instance = resources_;
        lstrcpy(velmfile::state().settings_path, kSettingsPath);
        take_real_calls();
    }
    void TearDown() override {
        velmfile::free_cubbyholes(velmfile::state().cubbyholes);
        velmfile::state() = velmfile::FileManagerState{};
        velmfile::library_calls() = velmfile::LibraryCalls{};
        if (velmdos_ > 32) FreeLibrary(velmdos_);
        if (resources_ > 32) FreeLibrary(resources_);
        DesktopTest::TearDown();
    }

    template <class Fn>
    Fn* velmdos_export(WORD ordinal) {
        return ProcPointerAs<Fn>(GetProcAddress(velmdos_, MAKEINTRESOURCE(ordinal)));
    }
    void take_real_calls() {
        velmfile::VelmdosCalls& dos = velmfile::library_calls().dos;
        dos.copy_file = velmdos_export<decltype(VELMDOS_COPYFILE)>(2);
        dos.get_file_attributes = velmdos_export<decltype(VELMDOS_GETFILEATTRIB)>(3);
        dos.set_file_attributes = velmdos_export<decltype(VELMDOS_SETFILEATTRIB)>(4);
        dos.get_file_date_time = velmdos_export<decltype(VELMDOS_GETFILEDATETIME)>(5);
        dos.describe_file = velmdos_export<decltype(VELMDOS_GETDEFFILESTUFF)>(6);
        dos.get_version = velmdos_export<decltype(VELMDOS_GETVERSION)>(7);
        dos.get_disk_free_space = velmdos_export<decltype(VELMDOS_GETDISKFREESPACE)>(8);
        velmfile::OleCalls& ole = velmfile::library_calls().ole;
        ole.build_version = CoBuildVersion;
        ole.initialize = CoInitialize;
        ole.uninitialize = CoUninitialize;
        ole.open_storage = StgOpenStorage;
    }

    // Beside the library of the add-in's resources, as the add-in's own is beside it.
    static constexpr const char* kSettingsPath = "C:\\WINWORD\\STARTUP\\VFILERC.INI";
    std::string settings_text() const { return read_file(settings_file()); }
    std::filesystem::path settings_file() const { return drive_c("WINWORD/STARTUP/VFILERC.INI"); }

    HINSTANCE resources_ = 0;
    HINSTANCE velmdos_ = 0;
};

}  // namespace velmfile_test
