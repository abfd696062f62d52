// Opening and saving documents through the common file dialogs and the
// document formats.
#include <cctype>

#include "formats/document_files.h"
#include "model/document_content.h"
#include "print/pdf_printer.h"
#include "program/word_app.h"

namespace winword {

namespace {

// Size of the buffers the file dialogs write to, with the ending null counted, so a path can have
// at most 143 characters.
constexpr int kPathRoom = 144;
// Label and pattern alternate, each ended by a null. The literal's own null after the last written
// one makes the double null that ends the list.
constexpr const char* kFilter =
    "Word Document (*.doc)\0*.doc\0Document Template (*.dot)\0*.dot\0Rich Text Format (*.rtf)\0*.rtf\0"
    "Text Only (*.txt)\0*.txt\0"
    "All Files (*.*)\0*.*\0";

// The format a file name's extension asks for.
SaveFormat format_of(const std::string& path) {
    // Looks at the last four characters, so just three-letter extensions can match: "A.RTF" gives
    // ".RTF", but "A.HTML" gives "HTML" and falls through to the Word format, as does a path
    // shorter than four characters.
    std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : "";
    // toupper is undefined for negative values, hence the cast for characters from 128 up.
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (extension == ".RTF") return SaveFormat::RichText;
    if (extension == ".TXT") return SaveFormat::TextOnly;
    if (extension == ".DOT") return SaveFormat::DocumentTemplate;
    return SaveFormat::WordDocument;
}

// The Word, template and RTF cases return from inside the switch. The text cases set their options
// and break out to the shared write at the end, so a new case that breaks would be written as
// text.
formats::WriteResult write_in_format(const Document& document, const std::string& path, SaveFormat format) {
    formats::DocumentContent content = content_of(document);
    formats::TextOptions text;
    switch (format) {
    case SaveFormat::WordDocument: return formats::write_document(path.c_str(), formats::Format::Word6, content);
    case SaveFormat::DocumentTemplate:
        content.is_template = true;
        return formats::write_document(path.c_str(), formats::Format::Word6, content);
    case SaveFormat::RichText: return formats::write_document(path.c_str(), formats::Format::Rtf, content);
    case SaveFormat::TextOnly: break;
    case SaveFormat::TextOnlyWithLineBreaks: text.line_starts = printed_line_starts(document); break;
    case SaveFormat::DosText: text.dos_characters = true; break;
    case SaveFormat::DosTextWithLineBreaks:
        text.dos_characters = true;
        text.line_starts = printed_line_starts(document);
        break;
    }
    return formats::write_document(path.c_str(), formats::Format::Text, content, text);
}

// Holds what the Open and Save As dialogs share; the caller adds the flags. The structure keeps
// just a pointer to file, so that buffer must have room for kPathRoom characters, hold a proposed
// name or an empty string, and outlive the dialog.
OPENFILENAME file_choice(HWND owner, char* file, const char* title) {
    OPENFILENAME choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    choice.lpstrFilter = kFilter;
    choice.nFilterIndex = 1;
    choice.lpstrFile = file;
    choice.nMaxFile = kPathRoom;
    choice.lpstrTitle = title;
    // Written without its dot, which the dialog puts in itself when it adds the extension to a
    // name typed without one.
    choice.lpstrDefExt = "doc";
    return choice;
}

}  // namespace

void WordApp::show_document_title() {
    // An active macro window's title takes precedence over the document's.
    if (const std::string macro = macro_windows_.active_title(); !macro.empty()) {
        SetWindowText(main_window_, ("Word - " + macro).c_str());
        return;
    }
    const Document* document = session_.active_document();
    SetWindowText(main_window_, document ? ("Word - " + document_title()).c_str() : "Word");
}

std::string WordApp::document_title() {
    const Document* document = session_.active_document();
    return document ? file_name_of(document->name()) : std::string();
}

bool WordApp::open_document(const std::string& path) {
    // The file is read in full before the session is touched, so a failed read leaves the open
    // documents as they were.
    const formats::ReadResult read = formats::read_document(path.c_str());
    if (!read.ok()) {
        MessageBox(main_window_, read.message.c_str(), "Open", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // A file opens in a document of its own beside the others; only a new
    // document nobody has touched gives way to it.
    Document* document = session_.active_document();
    if (document == nullptr || !document->untouched()) {
        document = &session_.new_document();
        refresh_menu_bar();
    }
    load_content(*document, read.content);
    document->set_path(path);
    attach_template(*document);
    show_document_title();
    document_changed();
    // Comes last, when the document has its content, path and template and the window shows it.
    // The macro's outcome does not change the result: the file counts as opened.
    if (macro_runner_.find(kAutoOpenMacro)) macro_runner_.run(kAutoOpenMacro);
    return true;
}

// A template problem does not stop the document from opening, so nothing is returned: a missing
// file passes silently and an unreadable one is reported in the status bar.
void WordApp::attach_template(const Document& document) {
    if (document.template_path().empty()) return;
    std::string message;
    UINT attributes = 0;
    // A template that is gone leaves NORMAL.DOT in its place.
    if (_dos_getfileattr(document.template_path().c_str(), &attributes) != 0) return;
    if (!session_.templates().open(document.template_path(), message))
        set_status("The template " + document.template_path() + " could not be read: " + message);
}

bool WordApp::save_document(const std::string& path, std::optional<formats::Format> format) {
    // With no format given, the path's extension decides. A format that is given wins over the
    // extension, and any but RTF and text is saved as a Word document.
    if (!format) return save_document(path, format_of(path));
    switch (*format) {
    case formats::Format::Rtf: return save_document(path, SaveFormat::RichText);
    case formats::Format::Text: return save_document(path, SaveFormat::TextOnly);
    default: return save_document(path, SaveFormat::WordDocument);
    }
}

bool WordApp::save_document(const std::string& path, SaveFormat format) {
    Document* document = session_.active_document();
    if (document == nullptr) return false;
    // Asked while the document has no path, and before write_in_format gathers the content. A
    // successful save sets the path and so ends the asking; after a failed one the next try asks
    // again.
    if (document->path().empty() && session_.prompt_for_summary()) edit_summary();
    const formats::WriteResult written = write_in_format(*document, path, format);
    if (!written.ok()) {
        MessageBox(main_window_, written.message.c_str(), "Save", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Reached after a good write alone. A failure leaves the document dirty and under its old
    // path, which close_document relies on.
    document->mark_saved();
    document->set_path(path);
    show_document_title();
    return true;
}

WORD WordApp::open_file(const std::string& path) { return open_document(path) ? kDone : kCommandFailed; }

WORD WordApp::save_active_as(const std::string& path, int number) {
    const std::vector<Converter> converters = installed_converters();
    std::optional<SaveFormat> format = writable_format(number, converters);
    if (!format) {
        // Numbers from kFirstConverterFormat up index the converter list. The first test keeps the
        // difference from going negative before the cast; with two converters, the third number up
        // gets the "no save format" message.
        const std::string text = number >= kFirstConverterFormat &&
                                         static_cast<std::size_t>(number - kFirstConverterFormat) < converters.size()
                                     ? "The stand-in cannot save in the format " +
                                           converters[static_cast<std::size_t>(number - kFirstConverterFormat)].name + "."
                                     : "There is no save format number " + std::to_string(number) + ".";
        MessageBox(main_window_, text.c_str(), "Save As", MB_OK | MB_ICONEXCLAMATION);
        return kBadValue;
    }
    return save_document(path, *format) ? kDone : kCommandFailed;
}

// A given path is read into a local document and printed without joining the session's open ones;
// an empty path prints the active document.
WORD WordApp::print_file(const std::string& path) {
    Document printed;
    const Document* document = session_.active_document();
    if (!path.empty()) {
        const formats::ReadResult read = formats::read_document(path.c_str());
        if (!read.ok()) {
            MessageBox(main_window_, (path + ": " + read.message).c_str(), "Print", MB_OK | MB_ICONEXCLAMATION);
            return kCommandFailed;
        }
        load_content(printed, read.content);
        printed.set_path(path);
        // Points at the local above, which lives until the function returns.
        document = &printed;
    }
    if (document == nullptr) return kNoDocument;
    const std::string target = print_file_for(document->name());
    const PrintResult result = print_to_pdf(*document, target);
    if (!result.ok) {
        MessageBox(main_window_, result.message.c_str(), "Print", MB_OK | MB_ICONEXCLAMATION);
        return kCommandFailed;
    }
    set_status("Printed " + file_name_of(document->name()) + " to " + target + " (" + std::to_string(result.pages) +
               (result.pages == 1 ? " page)." : " pages)."));
    return kDone;
}

void WordApp::new_document() { new_document_from(session_.templates().normal()); }

void WordApp::new_document_from(Template& model) {
    session_.new_document_from(model);
    show_document_title();
    refresh_menu_bar();
    document_changed();
}

// True means the document is closed or there was none; false means it stays open, and
// close_all_documents stops there.
bool WordApp::close_document() {
    Document* document = session_.active_document();
    if (document == nullptr) return true;
    if (document->dirty()) {
        const std::string name = file_name_of(document->name());
        const int answer = MessageBox(main_window_, ("Do you want to save changes to " + name + "?").c_str(), "Word",
                                      MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return false;
        if (answer == IDYES) {
            choose_and_save(false);
            // choose_and_save returns nothing, so the dirty flag tells how it went: a cancelled
            // dialog or failed write leaves it set, and the document is kept.
            if (document->dirty()) return false;
        }
    }
    session_.close_document();
    show_document_title();
    refresh_menu_bar();
    document_changed();
    return true;
}

bool WordApp::close_all_documents() {
    // Documents closed before a refusal stay closed.
    while (session_.active_document())
        if (!close_document()) return false;
    return true;
}

void WordApp::choose_and_open() {
    char file[kPathRoom] = "";
    OPENFILENAME choice = file_choice(main_window_, file, "Open");
    choice.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    if (GetOpenFileName(&choice)) open_document(file);
}

void WordApp::choose_and_save(bool ask) {
    Document* document = session_.active_document();
    if (document == nullptr) return;
    // A plain save goes straight to the known path; a document without one falls through to the
    // dialog even when ask is false.
    if (!ask && !document->path().empty()) {
        save_document(document->path());
        return;
    }
    // A document that has a file proposes its own name, in its own folder.
    char file[kPathRoom] = "";
    const std::string& path = document->path();
    // "C:\DOCS\A.DOC" has its last separator at 7, giving "C:\DOCS\". The colon is searched for
    // too, so that "C:A.DOC" gives "C:".
    const std::size_t slash = path.find_last_of("\\:");
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    // "C:\DOCS\" goes to "C:\DOCS"; a drive's root keeps its backslash.
    if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    // Just the name goes in the buffer, since the folder is passed separately; lstrcpyn cuts it to
    // fit and ends it with a null.
    if (!path.empty()) lstrcpyn(file, file_name_of(path).c_str(), sizeof file);
    OPENFILENAME choice = file_choice(main_window_, file, "Save As");
    choice.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    // The dialog gets a pointer into folder, so the string must not change or go away before the
    // call returns.
    if (!folder.empty()) choice.lpstrInitialDir = folder.c_str();
    if (GetSaveFileName(&choice)) save_document(file);
}

}  // namespace winword
