/*
 * Checks the CommonFun members that return digests, sizes and facts about the machine. Expected
 * digests are computed with QCryptographicHash over the same bytes that were written to a
 * temporary file, or are fixed texts for empty input. Tests that depend on the machine skip or
 * return early when it lacks what they need. No context is shared; the MAC address test builds its
 * own, and only after checking the call without one.
 */
#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTemporaryDir>
#include <QtTest>

#include "common/CommonFun.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// Upper case, because the comparisons are exact and CommonFun returns its digests that way.
QString hex(const QByteArray &bytes, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex().toUpper());
}

QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    // Byte 0 is 7, byte 1 is 38, byte 8 is 255 and byte 9 wraps to 30. Byte 231 is 0, so the
    // larger sizes also catch code that stops at a zero byte.
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + 7) & 0xFF);
    return bytes;
}

} // namespace

class TestCommonFunDigests : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Returns an empty string when opening or writing fails. The file is closed on return, so its
    // bytes are on disk before a digest is taken.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private slots:
    void emptyFile_givesTheDigestsOfNothing()
    {
        const QString path = writeFile(QStringLiteral("empty"), QByteArray());
        // Fixed texts instead of hex(), so the upper-case form is pinned independently of the
        // helper.
        QCOMPARE(CommonFun::getFileMd5(path), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
        QCOMPARE(CommonFun::getFileSha1(path), QStringLiteral("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"));
    }

    void boundarySizes_data()
    {
        QTest::addColumn<int>("size");
        // One below, at and one above 4096, then the edge at 8192, where reading in blocks could
        // drop or repeat bytes. 100000 is 24 blocks of 4096 and a rest of 1696.
        for (int size : {1, 4095, 4096, 4097, 8192, 8193, 100000})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void boundarySizes()
    {
        QFETCH(int, size);
        const QByteArray bytes = pattern(size);
        const QString path = writeFile(QStringLiteral("f%1").arg(size), bytes);
        QVERIFY(!path.isEmpty());
        QCOMPARE(CommonFun::getFileMd5(path), hex(bytes, QCryptographicHash::Md5));
        QCOMPARE(CommonFun::getFileSha1(path), hex(bytes, QCryptographicHash::Sha1));
        QCOMPARE(CommonFun::getFileSizeText(path), QString::number(size));
    }

    void missingFile_givesEmptyTexts()
    {
        const QString path = m_dir.filePath(QStringLiteral("missing"));
        QCOMPARE(CommonFun::getFileMd5(path), QString());
        QCOMPARE(CommonFun::getFileSha1(path), QString());
        // A missing file has the size text "0", whereas its digests are empty.
        QCOMPARE(CommonFun::getFileSizeText(path), QStringLiteral("0"));
        QCOMPARE(CommonFun::getFileMd5(m_dir.path()), QString());  // a folder is no file
    }

    void fileThatEndsBeforeItsSize_stopsWithWhatItHeld()
    {
        // Kernel attribute files report 4096 bytes and hold fewer.
        const QStringList candidates{QStringLiteral("/sys/devices/system/cpu/online"),
                                     QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"),
                                     QStringLiteral("/sys/class/net/lo/address"), QStringLiteral("/sys/power/state")};
        for (const QString &path : candidates) {
            QFile file(path);
            // QFile::size gives 0 for a missing file, so this passes over absent and unreadable
            // candidates.
            if (file.size() <= 0 || !file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray content = file.readAll();
            if (content.size() >= file.size())
                continue;
            // The digest covers the bytes actually read, with no padding up to the reported size.
            // One suitable file is enough, so the slot returns after it.
            QCOMPARE(CommonFun::getFileMd5(path), hex(content, QCryptographicHash::Md5));
            QCOMPARE(CommonFun::getFileSha1(path), hex(content, QCryptographicHash::Sha1));
            return;
        }
        QSKIP("no file here reports more bytes than it holds");
    }

    void sizeText_above2GiB()
    {
        const QString path = m_dir.filePath(QStringLiteral("sparse"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 3221225477 is above 2147483647 and would turn into -1073741819 in a signed 32-bit
        // integer. The cast comes first so that the product is computed in 64 bits.
        const qint64 size = qint64(3) * 1024 * 1024 * 1024 + 5;
        if (!file.resize(size))
            QSKIP("this file system cannot hold a sparse 3 GiB file");
        file.close();
        QCOMPARE(CommonFun::getFileSizeText(path), QStringLiteral("3221225477"));
        QFile::remove(path);
    }

    void textMd5_hashesUtf8()
    {
        const QString text = QStringLiteral("中文 text");
        QCOMPARE(CommonFun::getTextMd5(text), hex(text.toUtf8(), QCryptographicHash::Md5));
        QCOMPARE(CommonFun::getTextMd5(QString()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
        // Hashing the UTF-16 units, two bytes each, gives another digest, so this rules out
        // hashing the string's raw memory.
        QVERIFY(CommonFun::getTextMd5(text) != hex(QByteArray(reinterpret_cast<const char *>(text.utf16()),
                                                              text.size() * 2),
                                                   QCryptographicHash::Md5));
    }

    void windowsServer_isFalseHere()
    {
#ifndef Q_OS_WIN
        QVERIFY(!CommonFun::isWindowsServer());
#endif
    }

    void localIpv4_comesFromAnUsableInterface()
    {
        const QString address = CommonFun::getLocalIpv4Address();
        // A machine without a suitable address may return an empty text, which passes.
        if (address.isEmpty())
            return;
        QCOMPARE(QHostAddress(address).protocol(), QAbstractSocket::IPv4Protocol);
        bool found = false;
        // The address must belong to an interface that is not loopback.
        for (const QNetworkInterface &networkInterface : QNetworkInterface::allInterfaces()) {
            if (networkInterface.flags().testFlag(QNetworkInterface::IsLoopBack))
                continue;
            for (const QNetworkAddressEntry &entry : networkInterface.addressEntries())
                found = found || entry.ip().toString() == address;
        }
        QVERIFY(found);
    }

    void macAddress_isCachedInTheContext()
    {
        // Has to come before the host context is built, as it checks the answer without one.
        QCOMPARE(CommonFun::getMacAddress(), QString());  // no context
        TestHostContext host;
        const QString mac = CommonFun::readMacAddress();
        const QString first = CommonFun::getMacAddress();
        // The first call must leave its result in the context, even when that result is empty.
        QCOMPARE(first, host.context().macAddress());
        if (mac.isEmpty())
            QSKIP("no network interface with a hardware address");
        host.context().setMacAddress(mac);
        QCOMPARE(CommonFun::getMacAddress(), mac);
        QCOMPARE(host.context().macAddress(), mac);
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunDigests)
#include "tst_commonfundigests.moc"
