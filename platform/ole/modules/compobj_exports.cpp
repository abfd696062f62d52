// COMPOBJ's exports: each hands its call to the platform.
#include "win16/ole.h"

extern "C" {

DWORD COMPOBJ_COBUILDVERSION() { return CoBuildVersion(); }

HRESULT COMPOBJ_COINITIALIZE(IMalloc* malloc) { return CoInitialize(malloc); }

void COMPOBJ_COUNINITIALIZE() { CoUninitialize(); }

HRESULT COMPOBJ_COGETMALLOC(DWORD context, IMalloc** malloc) { return CoGetMalloc(context, malloc); }

}
