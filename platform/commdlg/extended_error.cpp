// One extended error for the whole system: the calls run on tasks, and only
// one task runs at a time, as on the system these calls come from.
#include "extended_error.h"

#include <atomic>

#include "win16/commdlg.h"

namespace {

std::atomic<DWORD> last_error{0};

}  // namespace

namespace plat::commdlg {

void set_extended_error(DWORD error) { last_error = error; }

}  // namespace plat::commdlg

DWORD CommDlgExtendedError() { return last_error; }
