// Where the host file system takes no extended attributes, the hidden,
// system and archive bits are kept here instead, by device and inode, for
// as long as the platform runs. They are not written anywhere, so they do
// not outlive the process; a file deleted through the platform drops its
// entry, so that a reused inode does not inherit them.
#pragma once

#include <sys/types.h>

#include <map>
#include <utility>

#include "win16/types.h"

namespace plat::dos {

class AttributeSideTable {
public:
    WORD get(dev_t device, ino_t inode) const;
    void set(dev_t device, ino_t inode, WORD attributes);
    void erase(dev_t device, ino_t inode);

private:
    std::map<std::pair<dev_t, ino_t>, WORD> attributes_;
};

AttributeSideTable& attribute_side_table();

}  // namespace plat::dos
