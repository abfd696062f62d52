/*
 * Remembers attribute words by device and inode, so they follow a file through a rename, in one
 * table shared by the process.
 */
#include "attribute_side_table.h"

namespace plat::dos {

WORD AttributeSideTable::get(dev_t device, ino_t inode) const {
    auto it = attributes_.find({device, inode});
    return it == attributes_.end() ? 0 : it->second;
}

void AttributeSideTable::set(dev_t device, ino_t inode, WORD attributes) {
    // Zero is stored as no entry, which get also reads as 0.
    if (attributes == 0)
        erase(device, inode);
    else
        attributes_[{device, inode}] = attributes;
}

void AttributeSideTable::erase(dev_t device, ino_t inode) { attributes_.erase({device, inode}); }

AttributeSideTable& attribute_side_table() {
    static AttributeSideTable table;
    return table;
}

}  // namespace plat::dos
