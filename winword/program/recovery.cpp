// Unsaved documents across an end of the desktop that nobody could answer:
// kept as copies then, offered again at the next start.
#include "formats/document_files.h"
#include "model/document_content.h"
#include "program/recovery_files.h"
#include "program/word_app.h"

namespace winword {

void WordApp::keep_unsaved_for_recovery() {
    const std::string folder = recovery_folder(instance_);
    while (Document* document = session_.active_document()) {
        if (document->dirty()) keep_copy(folder, content_of(*document), document->path());
        session_.close_document();
    }
}

void WordApp::offer_recovered_documents() {
    const std::string folder = recovery_folder(instance_);
    for (const KeptCopy& copy : kept_copies(folder)) {
        const std::string name = copy.original.empty() ? "a new document" : copy.original;
        const std::string question = "The desktop was stopped before the changes to " + name +
                                     " were saved, and they were kept.\n\nOpen the recovered document? "
                                     "(No deletes it.)";
        const int answer = MessageBox(main_window_, question.c_str(), "Word", MB_YESNO | MB_ICONQUESTION);
        // A copy that cannot be read stays for another try.
        if (answer == IDYES && !open_recovered(copy.file, copy.original)) continue;
        forget_copy(folder, copy);
    }
}

bool WordApp::open_recovered(const std::string& file, const std::string& original) {
    const formats::ReadResult read = formats::read_document(file.c_str());
    if (!read.ok()) {
        MessageBox(main_window_, read.message.c_str(), "Open", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // An untouched new document makes room; anything else stays open.
    Document* document = session_.active_document();
    if (document == nullptr || document->dirty() || !document->path().empty()) {
        document = &session_.new_document();
        refresh_menu_bar();
    }
    load_content(*document, read.content);
    document->mark_unsaved();
    document->set_path(original);
    show_document_title();
    document_changed();
    return true;
}

}  // namespace winword
