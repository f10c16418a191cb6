#include "platform/OsEdition.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

bool OsEdition::isServer()
{
#ifdef Q_OS_WIN
    OSVERSIONINFOEXW info = {};
    info.dwOSVersionInfoSize = sizeof(info);
    info.wProductType = VER_NT_WORKSTATION;
    const DWORDLONG mask = VerSetConditionMask(0, VER_PRODUCT_TYPE, VER_EQUAL);
    return !VerifyVersionInfoW(&info, VER_PRODUCT_TYPE, mask);
#else
    return false;
#endif
}
