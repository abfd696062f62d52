// _dos_getfileattr and _dos_setfileattr.
#include "attributes.h"
#include "dos_path.h"
#include "host_errors.h"
#include "win16/kernel/files.h"

using namespace plat::dos;

// Gives 0 on success; on failure `*attributes` is left untouched and the result comes from
// fail_with.
UINT _dos_getfileattr(LPCSTR path, UINT* attributes) {
    if (attributes == nullptr) return fail_with(ERROR_INVALID_PARAMETER);
    WORD error = 0;
    auto resolved = resolve(path, error);
    if (!resolved) return fail_with(error);
    if (resolved->dos.is_root()) return fail_with(ERROR_FILE_NOT_FOUND);  // the root has no entry
    // Reads by the host path that resolve produced, not by the DOS path the caller gave.
    auto found = read_attributes(resolved->host, error);
    if (!found) return fail_with(error);
    *attributes = *found;
    return 0;
}

UINT _dos_setfileattr(LPCSTR path, UINT attributes) {
    WORD error = 0;
    auto resolved = resolve(path, error);
    if (!resolved) return fail_with(error);
    // The root is refused before anything is written to the host directory behind it.
    if (resolved->dos.is_root()) return fail_with(ERROR_ACCESS_DENIED);
    if (WORD failed = write_attributes(resolved->host, attributes); failed != 0) return fail_with(failed);
    return 0;
}
