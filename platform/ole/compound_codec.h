// Compound files to and from their element trees, through libgsf.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "element_tree.h"

namespace plat::ole {

// Whether `bytes` begin with the compound-file signature.
bool has_compound_signature(std::span<const BYTE> bytes);

// The root storage of the compound file in `bytes`, every stream loaded.
// Null with STG_E_FILEALREADYEXISTS when the bytes are no compound file,
// STG_E_INVALIDHEADER when they are a damaged one.
std::shared_ptr<Element> load_compound_file(std::span<const BYTE> bytes, HRESULT& error);

// The bytes of a compound file holding `root`'s elements; empty with the
// error when it cannot be made.
std::optional<std::vector<BYTE>> save_compound_file(const Element& root, HRESULT& error);

}  // namespace plat::ole
