#pragma once
// The name and word size of the operating system, for the device record of
// the monitoring code and for choosing features of newer systems.

#include <QString>

class OsVersion
{
public:
    // The system's product name, such as "Debian GNU/Linux 12 (bookworm)".
    static QString productName();
    // 64 on a 64-bit system (whatever this program was built for), else 32.
    static int systemBitness();
    // True on systems that have what Windows Vista brought (every Linux does).
    static bool isVistaOrLater();

private:
    OsVersion() = delete;
};
