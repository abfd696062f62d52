// The break clock's activity source: TAMHOOK2's record of the latest input.
#pragma once

#include "break_sources.h"

class CHookActivity : public CActivitySource {
public:
    DWORD GetLastKeystrokeTime() override;
    void ResetLastKeystrokeTime() override;
};
