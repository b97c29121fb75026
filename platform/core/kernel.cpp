// kernel.cpp -- the KERNEL calls: string length and procedure instances.
#include "platform/zwin.h"

#include <cstring>

int lstrlen(LPCSTR lpString) {
    return lpString ? static_cast<int>(std::strlen(lpString)) : 0;
}

// One copy of the program's data per process: an instance is the procedure.
FARPROC MakeProcInstance(FARPROC lpProc, HINSTANCE /*hInstance*/) {
    return lpProc;
}

void FreeProcInstance(FARPROC /*lpProc*/) {}
