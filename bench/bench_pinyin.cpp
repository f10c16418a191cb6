// Pinyin of 100,000 contact names: full pinyin, initials and first letters,
// on one thread, then the full pinyin on eight threads at once.
#include "common/CChCharacterToPP.h"
#include "common/CommonFun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <thread>
#include <vector>

namespace {
constexpr int kNames = 100000;

// Names of two to four GB2312 hanzi, a tenth with ASCII mixed in; a fixed
// linear congruential sequence so every run converts the same names.
QStringList makeNames()
{
    quint32 seed = 12345;
    // The unsigned product wraps modulo 2^32, which is the generator's modulus. The low eight bits
    // are dropped because in such a sequence they repeat after short periods.
    auto next = [&seed](quint32 bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % bound;
    };
    QStringList names;
    names.reserve(kNames);
    for (int i = 0; i < kNames; ++i) {
        std::string bytes;
        // next(3) gives 0 to 2, hence two to four characters.
        const int length = 2 + int(next(3));
        for (int k = 0; k < length; ++k) {
            // The first character takes zones 16 to 55, later ones 16 to 87.
            const int zone = 16 + int(next(k == 0 ? 40 : 72)); // surnames from level 1
            // Zone 55 ends at position 89, the others are drawn up to 94. The order of the next()
            // calls is part of the sequence: adding or moving one changes every later name.
            const int position = 1 + int(next(zone == 55 ? 89 : 94));
            // Zone and position become a byte pair by adding 0xA0 to each: zone 16, position 1
            // gives B0 A1.
            bytes.push_back(char(0xA0 + zone));
            bytes.push_back(char(0xA0 + position));
        }
        QString name = QString::fromStdWString(CommonFun::toWideString(bytes));
        if (i % 10 == 0)
            name += QStringLiteral(" Li") + QString::number(i % 100);
        names << name;
    }
    return names;
}

// Times one converter over all names and returns the mean per name. The summed output lengths are
// handed back and printed, so the results are used and the conversions cannot be dropped as dead
// work.
template <typename Convert>
double nanosPerName(const QStringList &names, Convert convert, qint64 *checksum)
{
    QElapsedTimer timer;
    timer.start();
    qint64 sum = 0;
    for (const QString &name : names)
        sum += convert(name).size();
    *checksum = sum;
    return double(timer.nsecsElapsed()) / names.size();
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList names = makeNames();
    CChCharacterToPP *converter = CChCharacterToPP::instance();

    qint64 pinyinChars = 0, initialChars = 0, letterChars = 0;
    const double pinyin = nanosPerName(names, [converter](const QString &n) { return converter->getPinyin(n); }, &pinyinChars);
    const double initials = nanosPerName(names, [converter](const QString &n) { return converter->getPinyinInitials(n); }, &initialChars);
    const double letters = nanosPerName(names, [](const QString &n) { return CommonFun::getFirstLetters(n); }, &letterChars);

    constexpr int kThreads = 8;
    QElapsedTimer timer;
    timer.start();
    std::vector<std::thread> threads;
    // Every thread converts the whole list, 800,000 conversions in all, so with perfect scaling
    // the time would equal that of the single-threaded getPinyin run.
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&names, converter] {
            for (const QString &name : names)
                converter->getPinyin(name);
        });
    }
    // The threads hold a reference to names and must be joined before it goes away. Joining before
    // the clock is read also makes the figure cover the slowest thread.
    for (std::thread &thread : threads)
        thread.join();
    const double parallelMs = timer.nsecsElapsed() / 1e6;

    std::printf("bench_pinyin: %d names (e.g. %s -> %s / %s)\n", kNames, qPrintable(names.first()),
                qPrintable(converter->getPinyin(names.first())), qPrintable(converter->getPinyinInitials(names.first())));
    // Nanoseconds per name times the number of names, over 1e6, gives milliseconds: 500 ns over
    // 100,000 names is 50 ms.
    std::printf("  getPinyin           %8.0f ns/name  %7.1f ms total  (%lld output chars)\n", pinyin, pinyin * kNames / 1e6, pinyinChars);
    std::printf("  getPinyinInitials   %8.0f ns/name  %7.1f ms total  (%lld output chars)\n", initials, initials * kNames / 1e6, initialChars);
    std::printf("  getFirstLetters     %8.0f ns/name  %7.1f ms total  (%lld output chars)\n", letters, letters * kNames / 1e6, letterChars);
    std::printf("  getPinyin, %d threads x %d names: %.1f ms\n", kThreads, kNames, parallelMs);
    return 0;
}
