/*
 * Turns the bytes of a compound file into a tree of elements and a tree back into bytes, with
 * libgsf doing the work on the format. Loading walks only the directory: each stream gets a
 * `StoredStream` with its size, its path of child indices and a share of the `CompoundSource`,
 * which keeps the file's bytes alive. `read_stored_stream` follows that path later, when the
 * content is wanted. Saving walks the tree recursively and fetches from the source file the
 * streams whose content is not in memory, so the source must still be readable then.
 */
#include "compound_codec.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "gsf_handles.h"

namespace plat::ole {

namespace {

constexpr std::array<BYTE, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::size_t kClassIdBytes = 16;
constexpr std::size_t kReadChunk = 4096;
// Storages nested deeper than this are taken for a damaged directory.
constexpr int kMaxDepth = 64;

// The first three fields are stored little-endian and the last eight bytes as they stand. Bytes 00
// 03 02 00 at the start give words 0x0300 and 0x0002, hence Data1 0x00020300.
CLSID class_id_from_bytes(const guint8* bytes) {
    auto word = [&](int at) { return static_cast<WORD>(bytes[at] | (bytes[at + 1] << 8)); };
    CLSID id{};
    id.Data1 = static_cast<DWORD>(word(0)) | (static_cast<DWORD>(word(2)) << 16);
    id.Data2 = word(4);
    id.Data3 = word(6);
    std::copy(bytes + 8, bytes + 16, id.Data4);
    return id;
}

// The inverse of `class_id_from_bytes`, written byte by byte so that the result does not depend on
// the layout of CLSID in memory.
std::array<guint8, kClassIdBytes> bytes_of_class_id(const CLSID& id) {
    std::array<guint8, kClassIdBytes> bytes{};
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<guint8>(id.Data1 >> (8 * i));
    bytes[4] = static_cast<guint8>(id.Data2);
    bytes[5] = static_cast<guint8>(id.Data2 >> 8);
    bytes[6] = static_cast<guint8>(id.Data3);
    bytes[7] = static_cast<guint8>(id.Data3 >> 8);
    std::copy(id.Data4, id.Data4 + 8, bytes.begin() + 8);
    return bytes;
}

void read_class_id(GsfInput* input, Element& element) {
    // Inputs of another kind keep the class id the element already has.
    if (!GSF_IS_INFILE_MSOLE(input)) return;
    guint8 bytes[kClassIdBytes] = {};
    if (gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(input), bytes)) element.clsid = class_id_from_bytes(bytes);
}

// Goes from the highest byte down, so bytes 09 00 give 9. The caller makes sure that `at + width`
// lies within the bytes, and `width` is at most 4.
std::uint32_t read_le(const std::vector<BYTE>& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// libgsf reads the sibling links of the root entry, which an undamaged file
// never has, into entries that it attaches nowhere and so never frees. It
// ignores those siblings all the same, so they are cleared in the copy it
// reads: nothing it would show changes, and nothing leaks.
void clear_root_entry_siblings(std::vector<BYTE>& bytes) {
    constexpr std::size_t kHeaderBytes = 512;
    constexpr std::size_t kSectorShiftAt = 30;
    constexpr std::size_t kFirstDirectorySectorAt = 48;
    constexpr std::size_t kLeftSiblingAt = 68;
    constexpr std::size_t kRightSiblingAt = 72;
    constexpr unsigned kSmallestShift = 6;
    constexpr unsigned kLargestShift = 30;
    // A file too short or with an odd sector size is left unchanged, for libgsf to judge.
    if (bytes.size() < kHeaderBytes) return;
    const unsigned shift = read_le(bytes, kSectorShiftAt, 2);
    if (shift < kSmallestShift || shift > kLargestShift) return;
    const std::uint64_t first_sector = read_le(bytes, kFirstDirectorySectorAt, 4);
    // Sector 0 follows the header, which takes up one sector but at least 512 bytes. With shift 9,
    // sector 1 starts at 512 + 512 = 1024; with shift 12 it starts at 4096 + 4096 = 8192. The root
    // entry is the first in its sector. A 32-bit sector number shifted by at most 30 still fits in
    // 64 bits.
    const std::uint64_t entry = std::max<std::uint64_t>(kHeaderBytes, std::uint64_t{1} << shift) + (first_sector << shift);
    if (entry + kRightSiblingAt + 4 > bytes.size()) return;
    // Eight bytes cover both links, at 68 and at 72; all bits set is the format's mark for no
    // sibling.
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(entry + kLeftSiblingAt), 8, BYTE{0xFF});
}

}  // namespace

// The file a tree was loaded from, kept for the streams still to be read.
class CompoundSource {
public:
    // The links are cleared here, before `open` lets libgsf see the bytes.
    explicit CompoundSource(std::vector<BYTE> bytes) : bytes_(std::move(bytes)) { clear_root_entry_siblings(bytes_); }

    bool open() {
        // FALSE leaves the buffer in our ownership: libgsf reads straight from `bytes_`, which
        // must not be resized or freed while the input exists.
        input_.reset(gsf_input_memory_new(bytes_.data(), static_cast<gsf_off_t>(bytes_.size()), FALSE));
        GError* raw_error = nullptr;
        file_.reset(input_ ? gsf_infile_msole_new(input_.get(), &raw_error) : nullptr);
        // Frees the error that a failed open may have set; callers learn only that it failed.
        std::unique_ptr<GError, GErrorFree> owned_error(raw_error);
        return file_ != nullptr;
    }

    GsfInfile* root() const { return file_.get(); }
    std::uint64_t size() const { return bytes_.size(); }

    std::optional<std::vector<BYTE>> read(const std::vector<int>& path, std::uint64_t size) const {
        // The storages on the way stay open while the stream is read.
        std::vector<GsfPtr<GsfInput>> way;
        // Each index picks a child of the storage reached so far: path {2, 0} is the first child
        // of the root's third child.
        GsfInfile* storage = file_.get();
        for (int index : path) {
            if (storage == nullptr) return std::nullopt;
            way.emplace_back(gsf_infile_child_by_index(storage, index));
            if (!way.back()) return std::nullopt;
            // Null for an input that is no container. That is fine at the end of the path, while a
            // further index makes the next round give up.
            storage = GSF_IS_INFILE(way.back().get()) ? GSF_INFILE(way.back().get()) : nullptr;
        }
        // An empty path names the root, which is no stream. The size must still be the one
        // recorded at loading, because the buffer is made from it.
        if (way.empty() || gsf_input_size(way.back().get()) != static_cast<gsf_off_t>(size)) return std::nullopt;
        std::vector<BYTE> content(static_cast<std::size_t>(size));
        for (std::size_t done = 0; done < content.size();) {
            const std::size_t chunk = std::min(kReadChunk, content.size() - done);
            // libgsf gives the whole chunk or null, so a stream that breaks off yields no content
            // rather than a part of it.
            if (!gsf_input_read(way.back().get(), chunk, content.data() + done)) return std::nullopt;
            done += chunk;
        }
        return content;
    }

private:
    // The order of these three matters: members are destroyed from the last to the first, so the
    // file and the input go before the bytes they read.
    std::vector<BYTE> bytes_;
    GsfPtr<GsfInput> input_;
    GsfPtr<GsfInfile> file_;
};

namespace {

// Shared by the whole recursion of `load_children`, so that `claimed` adds up over all storages
// and not for each one alone.
struct Loading {
    std::shared_ptr<const CompoundSource> source;
    std::uint64_t claimed = 0;  // bytes the streams so far say they hold
};

// Reads a storage's directory; the streams stay in the file. The streams
// of an undamaged file lie in sectors of their own, so together they hold
// no more than the whole file.
bool load_children(GsfInfile* storage, Element& element, std::vector<int>& path, Loading& loading, int depth) {
    // The root has depth 0, so storages down to depth 64 are read. The limit also bounds the
    // recursion on the stack.
    if (depth > kMaxDepth) return false;
    int count = gsf_infile_num_children(storage);
    for (int i = 0; i < count; ++i) {
        GsfPtr<GsfInput> child(gsf_infile_child_by_index(storage, i));
        const char* name = gsf_infile_name_by_index(storage, i);
        if (!child || !name) return false;
        auto element_child = std::make_shared<Element>();
        element_child->name = ansi_from_utf8(name);
        read_class_id(child.get(), *element_child);
        // libgsf hands out streams of a compound file as GsfInfile objects too, but with a child
        // count of -1. An empty storage has 0 and so still counts as a storage.
        const bool is_storage = GSF_IS_INFILE(child.get()) && gsf_infile_num_children(GSF_INFILE(child.get())) >= 0;
        element_child->storage = is_storage;
        // The path holds the indices from the root to this child while the child is handled, and
        // is copied into its `StoredStream`. A failure leaves it unpopped, which does no harm as
        // the whole load is given up.
        path.push_back(i);
        if (is_storage) {
            if (!load_children(GSF_INFILE(child.get()), *element_child, path, loading, depth + 1)) return false;
        } else {
            const gsf_off_t size = gsf_input_size(child.get());
            if (size < 0) return false;
            loading.claimed += static_cast<std::uint64_t>(size);
            // In a file of 10000 bytes, two streams of 6000 each fail at the second. The check
            // also keeps the buffer allocated later for a stream from being larger than the file.
            if (loading.claimed > loading.source->size()) return false;
            element_child->stored = StoredStream{loading.source, path, static_cast<std::uint64_t>(size)};
        }
        path.pop_back();
        element.children.push_back(std::move(element_child));
    }
    return true;
}

bool write_stream(GsfOutput* output, const Element& stream) {
    // A size in memory that differs from the stored one is taken to mean that the content is still
    // in the source file. An empty stored stream has equal sizes and goes on to the last line,
    // which writes nothing.
    if (stream.stored && stream.bytes.size() != stream.stored->size) {
        std::optional<std::vector<BYTE>> content = read_stored_stream(*stream.stored);
        return content && (content->empty() || gsf_output_write(output, content->size(), content->data()));
    }
    return stream.bytes.empty() || gsf_output_write(output, stream.bytes.size(), stream.bytes.data());
}

bool save_children(GsfOutfile* storage, const Element& element) {
    for (const auto& child : element.children) {
        std::optional<std::string> name = utf8_from_ansi(child->name);
        if (!name) return false;
        GsfPtr<GsfOutput> output(gsf_outfile_new_child(storage, name->c_str(), child->storage));
        if (!output) return false;
        bool saved = true;
        if (child->storage) {
            // Only storages get a class id here, and a null one is not written.
            if (GSF_IS_OUTFILE_MSOLE(output.get()) && !(child->clsid == CLSID_NULL)) {
                auto id = bytes_of_class_id(child->clsid);
                gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(output.get()), id.data());
            }
            saved = save_children(GSF_OUTFILE(output.get()), *child);
        } else {
            saved = write_stream(output.get(), *child);
        }
        // Closed even after a failure, and before the next sibling is begun. A failed close counts
        // as a failed save.
        if (!gsf_output_close(output.get())) saved = false;
        if (!saved) return false;
    }
    return true;
}

}  // namespace

bool has_compound_signature(std::span<const BYTE> bytes) {
    return bytes.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

std::shared_ptr<Element> load_compound_file(std::vector<BYTE> bytes, HRESULT& error) {
    if (!has_compound_signature(bytes)) {
        error = STG_E_FILEALREADYEXISTS;
        return nullptr;
    }
    ensure_gsf();
    // Set ahead, so that each early return below reports a damaged file; S_OK replaces it only at
    // the end.
    error = STG_E_INVALIDHEADER;
    auto source = std::make_shared<CompoundSource>(std::move(bytes));
    if (!source->open()) return nullptr;
    auto root = std::make_shared<Element>();
    root->storage = true;
    // Each stream found takes its own share of `source`, so the file's bytes live as long as any
    // such stream does.
    Loading loading{source};
    std::vector<int> path;
    if (!load_children(source->root(), *root, path, loading, 0)) return nullptr;
    read_class_id(GSF_INPUT(source->root()), *root);
    error = S_OK;
    return root;
}

std::optional<std::vector<BYTE>> read_stored_stream(const StoredStream& stream) {
    if (!stream.file) return std::nullopt;
    return stream.file->read(stream.path, stream.size);
}

std::optional<std::vector<BYTE>> save_compound_file(const Element& root, HRESULT& error) {
    ensure_gsf();
    error = STG_E_WRITEFAULT;
    GsfPtr<GsfOutput> sink(gsf_output_memory_new());
    if (!sink) return std::nullopt;
    GsfPtr<GsfOutfile> file(gsf_outfile_msole_new(sink.get()));
    if (!file) return std::nullopt;
    if (!(root.clsid == CLSID_NULL)) {
        auto id = bytes_of_class_id(root.clsid);
        gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(file.get()), id.data());
    }
    bool saved = save_children(file.get(), root);
    // Closing the compound file completes its contents in the sink, so the bytes may be fetched
    // only after this.
    if (!gsf_output_close(GSF_OUTPUT(file.get()))) saved = false;
    file.reset();
    if (!saved) return std::nullopt;
    const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    gsf_off_t size = gsf_output_size(sink.get());
    if (!data || size <= 0) return std::nullopt;
    // Copied because the data belongs to the sink, which is released on return.
    std::vector<BYTE> bytes(data, data + size);
    if (!gsf_output_is_closed(sink.get())) gsf_output_close(sink.get());
    error = S_OK;
    return bytes;
}

}  // namespace plat::ole
