// The toolbars of a fresh installation: two shown under the menu bar and a
// few more that View > Toolbars... shows on demand.
#include "model/toolbars.h"

namespace winword {

namespace {

// One group of built-in commands; groups are kept apart by spaces.
using Group = std::initializer_list<const char*>;

Toolbar toolbar(std::string name, bool visible, std::initializer_list<Group> groups) {
    Toolbar result{std::move(name), {}, visible};
    for (const Group& group : groups) {
        if (!result.items.empty()) result.items.push_back(ToolbarItem::space());
        for (const char* command : group) result.items.push_back(ToolbarItem::of(ButtonCategory::BuiltIn, command));
    }
    return result;
}

}  // namespace

ToolbarSet ToolbarSet::defaults() {
    ToolbarSet set;
    set.toolbars_ = {
        toolbar("Standard", true,
                {{"FileNew", "FileOpen", "FileSave"},
                 {"FilePrint", "ToolsSpelling"},
                 {"EditCut", "EditCopy", "EditPaste"},
                 {"EditUndo", "EditRedo"},
                 {"TableInsertTable", "ViewToolbars"},
                 {"HelpAbout"}}),
        toolbar("Formatting", true,
                {{"Style", "Font", "FontSize"},
                 {"Bold", "Italic", "Underline"},
                 {"LeftPara", "CenterPara", "RightPara", "JustifyPara"},
                 {"UnIndent", "Indent"}}),
        toolbar("Editing", false, {{"EditSelectAll", "EditClear"}, {"EditFind", "EditReplace"}}),
        toolbar("Inserting", false, {{"InsertBreak", "InsertDateTime", "InsertSymbol"}, {"InsertFile"}}),
        toolbar("Proofing", false,
                {{"ToolsSpelling", "ToolsThesaurus", "ToolsAutoCorrect"}, {"ToolsMacro", "FileTemplates"}}),
    };
    return set;
}

}  // namespace winword
