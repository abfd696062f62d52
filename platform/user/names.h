// Names of classes, properties and registered messages: compared without
// regard to case; an atom given as MAKEINTRESOURCE becomes "#<number>".
#pragma once

#include <string>

#include "win16/types.h"

namespace plat::user {

// Null for a null pointer.
std::string name_key(LPCSTR name);
// Is the key an atom ("#<number>")? Then `atom` is the number.
bool atom_of_key(const std::string& key, WORD* atom);
bool same_name(const std::string& a, const std::string& b);
// Copies `text` into a caller's buffer of `size` bytes, always
// terminated; the number of characters copied.
int copy_out(const std::string& text, LPSTR buffer, int size);

}  // namespace plat::user
