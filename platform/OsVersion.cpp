#include "platform/OsVersion.h"

#include <QSysInfo>

QString OsVersion::productName()
{
    return QSysInfo::prettyProductName();
}

int OsVersion::systemBitness()
{
    const QString architecture = QSysInfo::currentCpuArchitecture();
    return architecture.contains(QLatin1String("64")) ? 64 : 32;
}

bool OsVersion::isVistaOrLater()
{
    return true;
}
