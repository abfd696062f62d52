#include "sample_macros.h"

#include <string>

#if VELM_HAVE_DOCUMENT_WRITER
#include "formats/document_files.h"
#endif
#include "win16/kernel.h"

namespace velm::desktop {

#if VELM_HAVE_DOCUMENT_WRITER

namespace {

// Macro texts have CR LF line ends, as the macro windows write them.
std::string with_cr_lf(const char* text) {
    // Puts a CR before each LF, so "a\nb" grows from 3 to 4 characters. The input must have bare
    // LF ends; a text that already had CR LF would end up with two CRs.
    std::string lines;
    for (const char* c = text; *c; ++c) {
        if (*c == '\n') lines += '\r';
        lines += *c;
    }
    return lines;
}

// The text begins right after the opening parenthesis, so the macro has no empty first line.
// Chosen$ is set to "" before the call and shown after it, which means the library fills it in;
// only a result of 1 counts as a choice.
constexpr const char* kChooseDirectory = R"(' Asks for a directory with SELBOX's directory dialog and shows it.
Declare Function CHOOSEDIRBOX Lib "SELBOX" (Owner As Integer, Start$, Chosen$, Shown$, First$, Second$, Caption$) As Integer

Sub MAIN
Chosen$ = ""
Shown$ = ""
Result = CHOOSEDIRBOX(WordWindow(), "C:\", Chosen$, Shown$, "Choose a directory,", "then press Choose.", "Choose a Directory")
If Result = 1 Then
    MsgBox "You chose " + Chosen$, "Choose a Directory", 64
Else
    MsgBox "No directory was chosen.", "Choose a Directory", 48
End If
End Sub
)";

// Folder$ and FileName$ are joined with nothing between them, so the message relies on Folder$
// ending in a backslash.
constexpr const char* kChooseFile = R"(' Asks for a document with SELBOX's file dialog and shows its name.
Declare Function CHOOSEFILEBOX Lib "SELBOX" (Owner As Integer, Start$, Reserved As Integer, Button$, Group$, Folder$, FileName$, Extension$, Caption$) As Integer

Sub MAIN
Folder$ = ""
FileName$ = ""
Result = CHOOSEFILEBOX(WordWindow(), "C:\WINWORD\DOCS\", 1, "&Choose", "Documents", Folder$, FileName$, ".DOC", "Choose a File")
If Result = 1 Then
    MsgBox "You chose " + Folder$ + FileName$, "Choose a File", 64
Else
    MsgBox "No file was chosen.", "Choose a File", 48
End If
End Sub
)";

// On Error comes after the dialog, so Failed handles errors from the copying part only. The Goto
// Done ahead of the Failed label keeps a successful copy from running on into the failure message.
constexpr const char* kCopyFile = R"(' Copies a file that SELBOX's copy dialog chooses into the directory it chooses.
Declare Function COPYMOVEFILEBOX Lib "SELBOX" (Owner As Integer, Source$, Reserved As Integer, Button$, SourceFolder$, FileName$, TargetFolder$, Extension$, Caption$) As Integer

Sub MAIN
SourceFolder$ = ""
FileName$ = ""
TargetFolder$ = ""
Result = COPYMOVEFILEBOX(WordWindow(), "C:\WINWORD\DOCS\", 1, "&Copy", SourceFolder$, FileName$, TargetFolder$, ".*", "Copy a File")
If Result <> 1 Then Goto Done
On Error Goto Failed
CopyFile SourceFolder$ + FileName$, TargetFolder$ + FileName$
MsgBox "Copied " + SourceFolder$ + FileName$ + " to " + TargetFolder$ + ".", "Copy a File", 64
Goto Done
Failed:
MsgBox "The file could not be copied.", "Copy a File", 16
Done:
End Sub
)";

// Cancelling InputBox$ raises an error in WordBasic, and On Error turns that into a quiet end.
// TRIM is called for its effect on Path$ itself, as its result is not used. CHECKDRIVE gets the
// first two characters in lower case, so "C:\WINWORD" is tested as "c:".
constexpr const char* kPathTests = R"(' Trims a path typed in and tests it with SELBOX's utilities.
Declare Function TRIM Lib "SELBOX" (Text$) As Integer
Declare Function ISDIRECTORY Lib "SELBOX" (Path$) As Integer
Declare Function ISFILE Lib "SELBOX" (Path$) As Integer
Declare Function ISVALIDFILENAME Lib "SELBOX" (FileName$) As Integer
Declare Function CHECKDRIVE Lib "SELBOX" (Drive$) As Integer

Sub MAIN
On Error Goto Cancelled
Path$ = InputBox$("A path to test (spaces around it are trimmed):", "Path Tests", "   C:\WINWORD   ")
TRIM Path$
Report$ = "The path: [" + Path$ + "]" + Chr$(13)
If ISDIRECTORY(Path$) Then Report$ = Report$ + "It is a directory." + Chr$(13)
If ISFILE(Path$) Then Report$ = Report$ + "It is a file." + Chr$(13)
If ISVALIDFILENAME(Path$) = 1 Then Report$ = Report$ + "It can name a file." + Chr$(13)
Drive$ = LCase$(Left$(Path$, 2))
If CHECKDRIVE(Drive$) = 1 Then
    Report$ = Report$ + "Drive " + Drive$ + " can be used."
Else
    Report$ = Report$ + "Drive " + Drive$ + " cannot be used."
End If
MsgBox Report$, "Path Tests", 64
Cancelled:
End Sub
)";

// The offsets add up from the field sizes: a 2-byte integer at 0, a 4-byte long at 2, a 4-byte
// float at 6, an 8-byte double at 10 and the string's pointer at 18. The float is rounded to five
// decimals because widening it to a double brings out stray digits: 3.1415901 becomes 314159 after
// Int, then 3.14159.
constexpr const char* kVialibSample = R"(' Shows VIALIB's sample structure, then calls the function it points to.
Declare Function VL_GETSTRUCT Lib "VIALIB" () As Long
Declare Function VL_GETINT Lib "VIALIB" (Address As Long, Offset As Integer) As Integer
Declare Function VL_GETLONG Lib "VIALIB" (Address As Long, Offset As Integer) As Long
Declare Function VL_GETFLOAT Lib "VIALIB" (Address As Long, Offset As Integer) As Double
Declare Function VL_GETDOUBLE Lib "VIALIB" (Address As Long, Offset As Integer) As Double
Declare Function VL_GETSTRING$ Lib "VIALIB" (Address As Long, Offset As Integer)
Declare Function VL_GETFUNCPTR Lib "VIALIB" (Address As Long, Offset As Integer) As Long
Declare Sub VL_EXECVOIDFUNCPTR Lib "VIALIB" (Function As Long)

Sub MAIN
Sample = VL_GETSTRUCT()
Text$ = "Integer at 0:" + Str$(VL_GETINT(Sample, 0)) + Chr$(13)
Text$ = Text$ + "Long at 2:" + Str$(VL_GETLONG(Sample, 2)) + Chr$(13)
Text$ = Text$ + "Float at 6:" + Str$(Int(VL_GETFLOAT(Sample, 6) * 100000 + 0.5) / 100000) + Chr$(13)
Text$ = Text$ + "Double at 10:" + Str$(VL_GETDOUBLE(Sample, 10)) + Chr$(13)
Text$ = Text$ + "String at 18: " + RTrim$(VL_GETSTRING$(Sample, 18))
MsgBox Text$, "VIALIB Sample", 64
' The string's pointer takes 8 bytes on this system, so the function's is at 26.
VL_EXECVOIDFUNCPTR VL_GETFUNCPTR(Sample, 26)
End Sub
)";

}  // namespace

// The first field is the macro's name and the second its description. The texts get their CR LF
// ends here, so the constants above can stay plain.
std::vector<winword::formats::MacroEntry> sample_macros() {
    return {
        {"ChooseDirectory", "Asks for a directory with SELBOX's CHOOSEDIRBOX and shows it.", with_cr_lf(kChooseDirectory)},
        {"ChooseFile", "Asks for a document with SELBOX's CHOOSEFILEBOX and shows it.", with_cr_lf(kChooseFile)},
        {"CopyChosenFile", "Copies a file chosen with SELBOX's COPYMOVEFILEBOX.", with_cr_lf(kCopyFile)},
        {"PathTests", "Trims a path and tests it with SELBOX's utilities.", with_cr_lf(kPathTests)},
        {"VialibSample", "Shows VIALIB's sample structure and calls its function pointer.", with_cr_lf(kVialibSample)},
    };
}

std::string write_sample_macros() {
    UINT attributes = 0;
    // An existing template is left whole, so samples that the user has deleted from it do not come
    // back.
    if (_dos_getfileattr(kGlobalTemplate, &attributes) == 0) return {};
    winword::formats::DocumentContent content;
    content.is_template = true;
    // A Word document has at least one paragraph, so a template without text gets an empty one.
    content.paragraphs.emplace_back("");
    content.macros = sample_macros();
    // The result is ignored on purpose of the flow: the folder is usually there already, which
    // makes _mkdir fail without harm, and the write that follows has its own result checked.
    _mkdir("C:\\WINWORD\\TEMPLATE");
    const winword::formats::WriteResult result =
        winword::formats::write_document(kGlobalTemplate, winword::formats::Format::Word6, content);
    if (!result.ok()) return std::string("cannot write ") + kGlobalTemplate + ": " + result.message;
    return {};
}

#else

// The empty string means success, so write_missing_samples also succeeds in a build without the
// document writer.
std::string write_sample_macros() { return {}; }

#endif

}  // namespace velm::desktop
