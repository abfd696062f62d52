// Opening and saving documents through the common file dialogs and the
// document formats.
#include <cctype>

#include "formats/document_files.h"
#include "model/document_content.h"
#include "program/word_app.h"

namespace winword {

namespace {

constexpr int kPathRoom = 144;
constexpr const char* kFilter =
    "Word Document (*.doc)\0*.doc\0Rich Text Format (*.rtf)\0*.rtf\0Text Only (*.txt)\0*.txt\0"
    "All Files (*.*)\0*.*\0";

formats::Format format_of(const std::string& path) {
    std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : "";
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (extension == ".RTF") return formats::Format::Rtf;
    if (extension == ".TXT") return formats::Format::Text;
    return formats::Format::Word6;
}

// The file name after the last backslash, for the caption.
std::string file_title(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\:");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

OPENFILENAME file_choice(HWND owner, char* file, const char* title) {
    OPENFILENAME choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    choice.lpstrFilter = kFilter;
    choice.nFilterIndex = 1;
    choice.lpstrFile = file;
    choice.nMaxFile = kPathRoom;
    choice.lpstrTitle = title;
    choice.lpstrDefExt = "doc";
    return choice;
}

}  // namespace

void WordApp::show_document_title() {
    if (const std::string macro = macro_windows_.active_title(); !macro.empty()) {
        SetWindowText(main_window_, ("Word - " + macro).c_str());
        return;
    }
    if (session_.active_document() == nullptr) {
        SetWindowText(main_window_, "Word");
        return;
    }
    SetWindowText(main_window_, ("Word - " + document_title()).c_str());
}

std::string WordApp::document_title() const {
    return document_path_.empty() ? "Document1" : file_title(document_path_);
}

bool WordApp::open_document(const std::string& path) {
    const formats::ReadResult read = formats::read_document(path.c_str());
    if (!read.ok()) {
        MessageBox(main_window_, read.message.c_str(), "Open", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Unsaved changes are never dropped for the document being opened.
    if (Document* open = session_.active_document(); open && open->dirty() && !close_document()) return false;
    Document* document = session_.active_document();
    if (document == nullptr) {
        document = &session_.new_document();
        refresh_menu_bar();
    }
    load_content(*document, read.content);
    document_path_ = path;
    show_document_title();
    document_changed();
    if (macro_runner_.find(kAutoOpenMacro)) macro_runner_.run(kAutoOpenMacro);
    return true;
}

bool WordApp::save_document(const std::string& path, std::optional<formats::Format> format) {
    Document* document = session_.active_document();
    if (document == nullptr) return false;
    const formats::WriteResult written =
        formats::write_document(path.c_str(), format.value_or(format_of(path)), content_of(*document));
    if (!written.ok()) {
        MessageBox(main_window_, written.message.c_str(), "Save", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    document->mark_saved();
    document_path_ = path;
    show_document_title();
    return true;
}

void WordApp::new_document() {
    session_.new_document();
    document_path_.clear();
    show_document_title();
    refresh_menu_bar();
    document_changed();
}

bool WordApp::close_document() {
    Document* document = session_.active_document();
    if (document == nullptr) return true;
    if (document->dirty()) {
        const std::string name = document_title();
        const int answer = MessageBox(main_window_, ("Do you want to save changes to " + name + "?").c_str(), "Word",
                                      MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return false;
        if (answer == IDYES) {
            choose_and_save(false);
            if (document->dirty()) return false;
        }
    }
    session_.close_document();
    document_path_.clear();
    SetWindowText(main_window_, "Word");
    refresh_menu_bar();
    document_changed();
    return true;
}

bool WordApp::close_all_documents() {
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
    if (!ask && !document_path_.empty()) {
        save_document(document_path_);
        return;
    }
    // A document that has a file proposes its own name, in its own folder.
    char file[kPathRoom] = "";
    const std::size_t slash = document_path_.find_last_of("\\:");
    std::string folder = slash == std::string::npos ? "" : document_path_.substr(0, slash + 1);
    // "C:\DOCS\" goes to "C:\DOCS"; a drive's root keeps its backslash.
    if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    lstrcpyn(file, file_title(document_path_).c_str(), sizeof file);
    OPENFILENAME choice = file_choice(main_window_, file, "Save As");
    choice.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    if (!folder.empty()) choice.lpstrInitialDir = folder.c_str();
    if (GetSaveFileName(&choice)) save_document(file);
}

}  // namespace winword
