// A crafted compound file for the tests of damaged documents: many streams
// whose chains all run over the same sectors, so that the file claims far
// more than it holds.
#pragma once

#include <string>

namespace velm::testing {

// `streams` streams named "S0001", "S0002", ... in the root storage, each
// claiming the same `data_sectors` sectors of 512 bytes.
std::string shared_sector_file(int streams, int data_sectors);

}  // namespace velm::testing
