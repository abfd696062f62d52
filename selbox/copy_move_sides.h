// The two sides of the copy/move dialog, source and destination: each has
// its directory list, path display and drive list, its current drive, and
// a table of its current directory on every drive (all "\" at first).
#pragma once

#include <vector>

#include "exchange_buffer.h"
#include "win16/types.h"

namespace selbox {

class CopyMoveSide {
public:
    CopyMoveSide(int directory_list, int path_display, int drive_list)
        : directory_list_(directory_list), path_display_(path_display), drive_list_(drive_list) {}

    int directory_list() const { return directory_list_; }
    int path_display() const { return path_display_; }
    int drive_list() const { return drive_list_; }
    int drive() const { return drive_; }
    void set_drive(int drive) { drive_ = drive; }

    // One entry per drive from a to the last of `last_drive`, each "\".
    void make_table(int last_drive);
    // The side's drive and its table entry become current.
    void enter() const;
    // The current directory goes into the table entry of the side's drive.
    void store_current();
    // Sets the table entry of the side's drive.
    void set_entry(const char* directory);
    // "C:\DIR\": the side's drive and its table entry, mapped OEM-to-ANSI,
    // with a trailing backslash below the root; empty when it does not
    // fit 80 bytes.
    void take_directory(ExchangeBuffer& result) const;

private:
    const ExchangeBuffer* entry() const;

    int directory_list_;
    int path_display_;
    int drive_list_;
    int drive_ = 0;
    std::vector<ExchangeBuffer> table_;
};

}  // namespace selbox
