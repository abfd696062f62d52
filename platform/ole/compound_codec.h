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

// The root storage of the compound file in `bytes`, its directory read and
// its streams left in the file until they are opened. Null with
// STG_E_FILEALREADYEXISTS when the bytes are no compound file,
// STG_E_INVALIDHEADER when they are a damaged one: a directory that does
// not hold together, or streams that claim more than the whole file.
std::shared_ptr<Element> load_compound_file(std::vector<BYTE> bytes, HRESULT& error);

// The content of a stream of a loaded file; empty when the file cannot
// give it all.
std::optional<std::vector<BYTE>> read_stored_stream(const StoredStream& stream);

// The bytes of a compound file holding `root`'s elements; empty with the
// error when it cannot be made.
std::optional<std::vector<BYTE>> save_compound_file(const Element& root, HRESULT& error);

}  // namespace plat::ole
