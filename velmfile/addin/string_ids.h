// Numbers of the texts in VELMFILE's string table.
#pragma once

#include "win16/types.h"

namespace velmfile {

// LoadText fetches a text by one of these numbers, so a name may change freely but a value has to
// stay in step with the string table. Some names stand for the first number of a consecutive run,
// and the rest of that run has no name of its own.
enum StringId : UINT {
    kTextUnableToComply = 10005,  // with 10006 and 10007
    kTextStatusLine = 10008,
    kTextMoveTo = 10009,
    kTextCopyTo = 10010,
    kTextCopyFailed = 10011,
    kTextMoveToItself = 10012,
    kTextCopyToItself = 10013,
    kTextConfirmDelete = 10014,
    kTextInvalidNewName = 10015,
    kTextCannotCreateDirectory = 10016,
    kTextTooManyFilters = 10017,
    kTextFilterInstalled = 10018,
    kTextCannotDeleteAllFiles = 10019,
    kTextCannotRenameAllFiles = 10020,
    kTextFilterNameTaken = 10021,
    kTextExtensionNameTaken = 10022,
    kTextTooManyExtensions = 10023,
    kTextExtensionInstalled = 10024,
    kTextRenameFilter = 10025,
    kTextRenameExtension = 10026,
    kTextCubbyholeExists = 10027,
    kTextGlobalAllocFailed = 10029,
    kTextGlobalLockFailed = 10030,
    kTextRegisterError = 10031,
    kTextFileManagerItem = 10032,
    kTextAddMenuItemError = 10033,
    kTextDocumentsCubbyhole = 10034,
    kTextTemplatesCubbyhole = 10035,
    kTextClipartCubbyhole = 10036,
    kTextAutosaveCubbyhole = 10037,
    kTextWord2Document = 10038,
    kTextWord2Summary = 10039,
    kTextMoveFailed = 10040,
    kTextWord6Document = 10041,
    kTextWord6Summary = 10042,
    kTextBuiltInTypeList = 10043,  // with 10044
    kTextPreparingToPrint = 10045,
    // The number of a later type is this one plus its offset from 0 to 6, so the last is 10046 + 6
    // = 10052.
    kTextFirstSaveAsType = 10046,  // the seven built-in save-as types: 10046 to 10052
    kTextWordDocument = 10053,
};

// Has to match the run that starts at kTextFirstSaveAsType: 10053 - 10046 = 7.
inline constexpr int kBuiltInSaveAsTypes = 7;

}  // namespace velmfile
