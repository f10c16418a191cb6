#pragma once
// What every fuzz target shares: a hermetic process (offscreen platform, a
// temporary HOME, test-mode standard paths) with an application object and a
// signed-on host context, made once before the first input; the input read
// as text; and the one way a target reports a broken property (abort, which
// libFuzzer and the replay both report as a crash).

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

class FuzzSupport
{
public:
    // Idempotent; every LLVMFuzzerTestOneInput calls it first.
    static void prepare();

    static QByteArray bytes(const uint8_t *data, size_t size);
    static QString utf8(const uint8_t *data, size_t size);

    // Ends the process with the property and the values that break it.
    [[noreturn]] static void fail(const char *property, const QString &detail = QString());
    static void check(bool holds, const char *property, const QString &detail = QString())
    {
        if (!holds)
            fail(property, detail);
    }

private:
    FuzzSupport() = delete;
};
