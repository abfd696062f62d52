// The add-in's exports: the entry points the word processor calls and the
// registered command; each hands over to the add-in's own pieces.
#include "addin_entry.h"
#include "addin_state.h"
#include "win16/win16.h"

extern "C" {

int LibMain(HINSTANCE instance, WORD, WORD, LPSTR) {
    pixbar6::state().instance = instance;
    return 1;
}

int WEP(int) { return 1; }

short WDAUTOOPEN(short addin_id) { return pixbar6::open_addin(static_cast<WORD>(addin_id)); }

void WDAUTOREMOVE() { pixbar6::remove_addin(); }

short PIXBAR6() {
    pixbar6::run_editor_command();
    return 0;
}

}
