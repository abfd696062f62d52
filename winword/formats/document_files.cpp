/*
 * Moves documents between DOS files and DocumentContent, choosing the parser by what the file
 * holds and the builder by the format asked for. Reading tries the compound file first, then the
 * Word 2.0 identifier, then RTF, and falls back to plain text. Writing builds a complete save file
 * in the target's own directory and then renames it over the target, so a failure before the
 * rename leaves the old file as it was. Failures travel as ReadResult or WriteResult values with a
 * message for the user.
 */
#include "document_files.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface_ptr.h"
#include "autotext_stream.h"
#include "macro_stream.h"
#include "plain_text.h"
#include "rtf_reader.h"
#include "rtf_writer.h"
#include "win16/kernel.h"
#include "win16/ole.h"
#include "word_binary.h"

namespace winword::formats {

namespace {

constexpr const char* kWordStream = "WordDocument";
// Documents larger than this are refused rather than read into memory.
constexpr std::uint64_t kMaxDocumentBytes = 32u * 1024 * 1024;
// The name is the same for each save, and a file of that name left in the directory is replaced.
constexpr const char* kSaveName = "~WWSAVE.TMP";
constexpr int kSeekEnd = 2;
constexpr int kSeekStart = 0;

using ByteVector = std::vector<std::uint8_t>;

// The whole of a stream; empty when it is missing or cannot be read.
std::optional<ByteVector> read_stream(IStorage* storage, const char* name) {
    InterfacePtr<IStream> stream;
    if (FAILED(storage->OpenStream(name, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.out()))) return std::nullopt;
    STATSTG stat{};
    // The size is checked before the buffer is allocated, so a stream that claims a huge length
    // costs no memory.
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)) || to_uint64(stat.cbSize) > kMaxDocumentBytes) return std::nullopt;
    ByteVector bytes(static_cast<std::size_t>(to_uint64(stat.cbSize)));
    ULONG got = 0;
    // A read can succeed and still deliver fewer bytes; that counts as a failure, so no
    // half-filled buffer reaches a parser.
    if (FAILED(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &got)) || got != bytes.size())
        return std::nullopt;
    return bytes;
}

// The document stream has to be present; the other two may be absent, and read_word6_document
// looks at them only for templates.
struct Word6Streams {
    ByteVector document;
    std::optional<ByteVector> autotext;
    std::optional<ByteVector> macros;
};

std::optional<Word6Streams> read_word_streams(const char* dos_path, ReadResult& failure) {
    InterfacePtr<IStorage> storage;
    HRESULT opened = StgOpenStorage(dos_path, nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, storage.out());
    // StgOpenStorage gives this code for an existing file that is not a compound file. It and the
    // damaged header are tested before the general FAILED, which would otherwise swallow both.
    if (opened == STG_E_FILEALREADYEXISTS) {
        failure = read_failure(Failure::NotThisFormat, Format::Word6, "The file is not a Word 6.0 document.");
        return std::nullopt;
    }
    if (opened == STG_E_INVALIDHEADER) {
        failure = read_failure(Failure::Damaged, Format::Word6, "The document's compound file is damaged.");
        return std::nullopt;
    }
    if (FAILED(opened)) {
        failure = read_failure(Failure::CannotOpen, Format::Word6, "The file cannot be opened.");
        return std::nullopt;
    }
    // The probe tells a missing document stream from an unreadable one, since read_stream returns
    // empty for both.
    InterfacePtr<IStream> probe;
    if (FAILED(storage->OpenStream(kWordStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, probe.out()))) {
        failure = read_failure(Failure::NotThisFormat, Format::Word6, "The compound file holds no Word document.");
        return std::nullopt;
    }
    // Released before read_stream opens the same stream again: with STGM_SHARE_EXCLUSIVE a second
    // open fails while the first is held.
    probe.reset();
    std::optional<ByteVector> document = read_stream(storage.get(), kWordStream);
    if (!document) {
        failure = read_failure(Failure::CannotOpen, Format::Word6, "The document is too large or cannot be read.");
        return std::nullopt;
    }
    return Word6Streams{std::move(*document), read_stream(storage.get(), kAutoTextStream),
                        read_stream(storage.get(), kMacroStream)};
}

// The DOS path of the save file in the directory of `dos_path`.
std::string save_path_beside(const char* dos_path) {
    std::string path(dos_path);
    // The colon counts as a separator for paths such as "C:A.DOC", which gives "C:~WWSAVE.TMP".
    // "C:\DOCS\A.DOC" gives "C:\DOCS\~WWSAVE.TMP", and a bare name gives the bare save name.
    // Staying in the target's directory keeps the later rename on one drive.
    std::size_t slash = path.find_last_of("\\/:");
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + kSaveName;
}

bool write_plain_file(const std::string& dos_path, std::string_view bytes) {
    HFILE file = _lcreat(dos_path.c_str(), 0);
    if (file == HFILE_ERROR) return false;
    const auto size = static_cast<LONG>(bytes.size());
    bool written = size == 0 || _hwrite(file, bytes.data(), size) == size;
    // A failed close also makes the write fail, so the old document is not replaced by a file that
    // may be incomplete.
    if (_lclose(file) == HFILE_ERROR) written = false;
    return written;
}

bool write_stream(IStream* stream, const void* bytes, std::size_t size) {
    ULONG written = 0;
    return SUCCEEDED(stream->Write(bytes, static_cast<ULONG>(size), &written)) && written == size;
}

bool write_named_stream(IStorage* storage, const char* name, const ByteVector& bytes) {
    InterfacePtr<IStream> stream;
    return SUCCEEDED(storage->CreateStream(name, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                                           stream.out())) &&
           write_stream(stream.get(), bytes.data(), bytes.size());
}

// Builds the document's bytes before creating the file, then writes the streams one after another.
// On a false return a partial file may remain, which write_document deletes.
bool write_word6_file(const std::string& dos_path, const DocumentContent& content) {
    const ByteVector stream_bytes = build_word6_stream(content);
    InterfacePtr<IStorage> storage;
    if (FAILED(StgCreateDocfile(dos_path.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                storage.out())))
        return false;
    InterfacePtr<IStream> stream;
    if (FAILED(storage->CreateStream(kWordStream, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                                     stream.out())))
        return false;
    if (!write_stream(stream.get(), stream_bytes.data(), stream_bytes.size())) return false;
    stream.reset();
    // A template gets both streams even when its lists are empty; other documents get neither,
    // whatever their lists hold.
    if (content.is_template && (!write_named_stream(storage.get(), kAutoTextStream, build_autotext(content.autotext)) ||
                                !write_named_stream(storage.get(), kMacroStream, build_macro_stream(content.macros))))
        return false;
    // The commit's result decides the outcome, because data that could not be flushed may show up
    // only here.
    return SUCCEEDED(storage->Commit(STGC_DEFAULT));
}

// The finished save file takes the place of the old document in one step,
// so that the old document stays whole until the new one is.
WriteResult put_in_place(const std::string& save_path, const char* dos_path) {
    if (plat::dos::rename_over(save_path.c_str(), dos_path) == 0) return {};
    // The error is fetched before _unlink, whose own DOS call could replace it.
    const WORD error = plat::dos::last_error();
    _unlink(save_path.c_str());
    if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION)
        return {Failure::CannotWrite, "The document is read-only or in use."};
    return {Failure::CannotWrite, "The document cannot be written."};
}

}  // namespace

// Finds the size by seeking to the end, then returns to the start and reads everything in one
// call. The caller passes a `failure` that is still ok, because the general message at the end is
// set only then.
std::optional<ByteVector> read_file_bytes(const char* dos_path, ReadResult& failure) {
    HFILE file = _lopen(dos_path, READ | OF_SHARE_DENY_WRITE);
    if (file == HFILE_ERROR) {
        failure = read_failure(Failure::CannotOpen, Format::Text, "The file cannot be opened.");
        return std::nullopt;
    }
    LONG size = _llseek(file, 0, kSeekEnd);
    std::optional<ByteVector> bytes;
    // A failed seek and an oversized file share this branch. The cast is harmless to the limit, as
    // a negative size would become a huge one.
    if (size == HFILE_ERROR || static_cast<std::uint64_t>(size) > kMaxDocumentBytes) {
        failure = read_failure(Failure::Unsupported, Format::Text, "The file is too large to open.");
    } else if (_llseek(file, 0, kSeekStart) == 0) {
        bytes.emplace(static_cast<std::size_t>(size));
        // An empty file skips the read and yields an empty vector, which is a success and differs
        // from nullopt.
        if (size > 0 && _hread(file, bytes->data(), size) != size) bytes.reset();
    }
    _lclose(file);
    // Leaves the "too large" message in place and covers the seek back and the short read, which
    // set none.
    if (!bytes && failure.ok()) failure = read_failure(Failure::CannotOpen, Format::Text, "The file cannot be read.");
    return bytes;
}

WriteResult write_file_in_place(const char* dos_path, std::string_view bytes) {
    if (!dos_path) return {Failure::CannotWrite, "No file was named."};
    const std::string save_path = save_path_beside(dos_path);
    if (!write_plain_file(save_path, bytes)) {
        _unlink(save_path.c_str());
        return {Failure::CannotWrite, "The file cannot be written."};
    }
    return put_in_place(save_path, dos_path);
}

ReadResult read_word6_document(const char* dos_path) {
    ReadResult failure;
    std::optional<Word6Streams> streams = read_word_streams(dos_path, failure);
    if (!streams) return failure;
    // The main stream is parsed first because only its flags tell whether the file is a template.
    // A template without the extra streams still opens, but one whose streams do not parse is
    // refused as a whole.
    ReadResult result = parse_word_binary(streams->document, FibKind::Word6);
    if (result.ok() && result.content.is_template && streams->autotext) {
        std::optional<std::vector<AutoTextEntry>> entries = parse_autotext(*streams->autotext);
        if (!entries) return read_failure(Failure::Damaged, Format::Word6, "The template's AutoText entries are damaged.");
        result.content.autotext = std::move(*entries);
    }
    if (result.ok() && result.content.is_template && streams->macros) {
        std::optional<std::vector<MacroEntry>> macros = parse_macro_stream(*streams->macros);
        if (!macros) return read_failure(Failure::Damaged, Format::Word6, "The template's macros are damaged.");
        result.content.macros = std::move(*macros);
    }
    return result;
}

ReadResult read_document(const char* dos_path) {
    if (!dos_path) return read_failure(Failure::CannotOpen, Format::Text, "No file was named.");
    HRESULT compound = StgIsStorageFile(dos_path);
    // StgIsStorageFile answers S_FALSE, which is a success code, for a file of another kind. Hence
    // the exact test for S_OK; S_FALSE passes both tests and goes on to the other formats.
    if (compound == S_OK) return read_word6_document(dos_path);
    if (FAILED(compound)) return read_failure(Failure::CannotOpen, Format::Text, "The file cannot be opened.");
    ReadResult failure;
    std::optional<ByteVector> bytes = read_file_bytes(dos_path, failure);
    if (!bytes) return failure;
    // For a file shorter than two bytes read_u16 is empty and equals no identifier, so the file
    // falls through to the text formats.
    if (read_u16(*bytes, 0) == kWord2Identifier) return parse_word_binary(*bytes, FibKind::Word2);
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (looks_like_rtf(text)) return parse_rtf(text);
    ReadResult result;
    result.format = Format::Text;
    result.content = parse_plain_text(text);
    return result;
}

WriteResult write_document(const char* dos_path, Format format, const DocumentContent& content,
                           const TextOptions& text_options) {
    if (!dos_path) return {Failure::CannotWrite, "No file was named."};
    const std::string save_path = save_path_beside(dos_path);
    bool written = false;
    switch (format) {
    case Format::Word6: written = write_word6_file(save_path, content); break;
    case Format::Rtf: written = write_plain_file(save_path, build_rtf(content)); break;
    case Format::Text: written = write_plain_file(save_path, build_plain_text(content, text_options)); break;
    // Returns before a save file has been created, so there is nothing to delete.
    case Format::Word2: return {Failure::Unsupported, "Word 2.0 documents are read, not written."};
    }
    if (!written) {
        _unlink(save_path.c_str());
        return {Failure::CannotWrite, "The document cannot be written."};
    }
    return put_in_place(save_path, dos_path);
}

}  // namespace winword::formats
