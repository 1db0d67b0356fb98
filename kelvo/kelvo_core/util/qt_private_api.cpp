#include "util/qt_private_api.h"

#include <QtGlobal>

#include <cstring>

bool isBuiltAgainstRunningQt()
{
    static const bool isSame = std::strcmp(qVersion(), QT_VERSION_STR) == 0;
    return isSame;
}
