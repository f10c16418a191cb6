/*
 * Keeps the application fixture in function-local statics built on the first call, and copies raw
 * input into Qt values that own their data.
 */
#include "tests/fuzz/FuzzSupport.h"

#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

void FuzzSupport::prepare()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    // Must precede the QApplication, which picks its platform plugin during construction.
    TestEnvironment::prepare();
    // Static because QApplication refers to argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    // Log lines go nowhere: the context has no log thread.
    static TestHostContext host;
}

QByteArray FuzzSupport::bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

QString FuzzSupport::utf8(const uint8_t *data, size_t size)
{
    // Malformed sequences decode to U+FFFD instead of failing.
    return QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
}

void FuzzSupport::fail(const char *property, const QString &detail)
{
    std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.toUtf8().constData());
    // Runs no static destructors.
    std::abort();
}
