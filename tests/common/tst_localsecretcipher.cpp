// The local secret cipher: round trips, fresh nonces, refusal of damaged,
// foreign or differently bound values, and the per-user key file: made on
// first use beside the settings file, owner-only, kept, never replaced, and
// one key when several threads ask first at once.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

#include "common/LocalSecretCipher.h"
#include "env/UserConfig.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// Owner read and write, which is mode 0600 on Unix. It is both the expected result and the mode
// given to key files that a test plants itself.
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
// On Unix Qt also reports the current user's own rights in the User bits, so a 0600 file reads
// back as owner plus user bits. The tests mask these out before comparing with kOwnerOnly.
constexpr QFile::Permissions kUserBits = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

// A host whose signed-on user keeps the settings file in a folder of its own.
struct UserFolder
{
    // The paths are set before the host gets the config's address. Later calls to point() change
    // the same object in place, with no second setUserFolders().
    UserFolder()
    {
        point(QStringLiteral("a"));
        host.context().setUserFolders(&config);
    }
    // Runs before the members are destroyed, so the context gives up the pointer while config
    // still exists.
    ~UserFolder() { host.context().setUserFolders(nullptr); }

    // Only rewrites the two paths and creates no folder. For user "b" they become <dir>/b and
    // <dir>/b/newConfig.ini.
    void point(const QString &user)
    {
        config.userFolder = dir.path() + QLatin1Char('/') + user;
        config.newConfigIniPath = config.userFolder + QStringLiteral("/newConfig.ini");
    }
    // Builds the expected path without asking LocalSecretCipher, so keyFilePath() is compared with
    // an independent answer. The user is a parameter because one test reads the key files of two
    // users.
    QString keyPath(const QString &user) const
    {
        return dir.path() + QLatin1Char('/') + user + QStringLiteral("/localSecret.key");
    }

    // Declared first and so destroyed last: host and config are gone before the temporary folder
    // and the key files in it are removed.
    QTemporaryDir dir;
    UserConfig config;
    TestHostContext host;
};

// A file that can't be opened gives a 12-byte marker, which matches neither a 32-byte key nor the
// planted 'k' bytes, so the comparison fails visibly.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &data, QFile::Permissions permissions)
{
    // The user's folder may not exist yet, as point() doesn't make it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return false;
    // Closing flushes Qt's buffer, since write() may report the full size while the data is still
    // in memory. The permissions are then set explicitly, so the umask has no say in them.
    file.close();
    return file.setPermissions(permissions);
}

} // namespace

class TestLocalSecretCipher : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void sameTextTwice_givesTwoStoredForms();
    void unreadableValues_giveEmpty_data();
    void unreadableValues_giveEmpty();
    void keyFile_madeOnFirstUse_ownerOnly_andKept();
    void otherUser_hasAnotherKey();
    void looseKeyFile_isLimitedToItsOwner();
    void damagedKeyFile_isRefused_andNotReplaced();
    void symlinkedKeyFile_isRefused();
    void noUserFolder_refusesToEncrypt();
    void firstUseOnSeveralThreads_makesOneKey();
};

void TestLocalSecretCipher::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QStringLiteral("p@ssw0rd");
    QTest::newRow("chinese") << QStringLiteral("密码123");
    QTest::newRow("cookie") << QStringLiteral("SSO=abc; Path=/; HttpOnly");
    QTest::newRow("long") << QString(5000, QLatin1Char('x'));
    // The explicit length 4 keeps the NUL: 'a', NUL, 'b', line feed. Without it the text would end
    // after 'a'.
    QTest::newRow("control characters") << QString::fromUtf8("a\0b\n", 4);
}

void TestLocalSecretCipher::roundTrip()
{
    QFETCH(QString, text);
    UserFolder user;
    // Starts as false, and is reset before decrypt() below, so both calls have to report success
    // themselves.
    bool ok = false;
    const QString stored = LocalSecretCipher::encrypt(text, QStringLiteral("ctx"), &ok);
    QVERIFY(ok);
    QVERIFY(LocalSecretCipher::isEncrypted(stored));
    QVERIFY(stored.startsWith(QStringLiteral("enc1:")));
    QVERIFY(!stored.contains(text));
    ok = false;
    QCOMPARE(LocalSecretCipher::decrypt(stored, QStringLiteral("ctx"), &ok), text);
    QVERIFY(ok);
}

// Text, context and key are equal in both calls, so the difference must come from the encryption
// itself. Both forms still have to decrypt, which means that whatever differs travels inside the
// stored value.
void TestLocalSecretCipher::sameTextTwice_givesTwoStoredForms()
{
    UserFolder user;
    const QString one = LocalSecretCipher::encrypt(QStringLiteral("same"), QStringLiteral("ctx"));
    const QString two = LocalSecretCipher::encrypt(QStringLiteral("same"), QStringLiteral("ctx"));
    QVERIFY(one != two);
    QCOMPARE(LocalSecretCipher::decrypt(one, QStringLiteral("ctx")), QStringLiteral("same"));
    QCOMPARE(LocalSecretCipher::decrypt(two, QStringLiteral("ctx")), QStringLiteral("same"));
}

// The numbers select the cases of the switch in unreadableValues_giveEmpty(). "empty body" lands
// in its default branch, and so would a new row without a case of its own.
void TestLocalSecretCipher::unreadableValues_giveEmpty_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("other context") << 0;
    QTest::newRow("flipped bit") << 1;
    QTest::newRow("cut short") << 2;
    QTest::newRow("no prefix") << 3;
    QTest::newRow("bad base64") << 4;
    QTest::newRow("empty body") << 5;
}

void TestLocalSecretCipher::unreadableValues_giveEmpty()
{
    QFETCH(int, kind);
    UserFolder user;
    const QString stored = LocalSecretCipher::encrypt(QStringLiteral("secret"), QStringLiteral("ctx"));
    // mid(5) drops the five characters of "enc1:", leaving the base64 text of the sealed bytes.
    QByteArray sealed = QByteArray::fromBase64(stored.mid(5).toLatin1());
    QString value = stored;
    QString context = QStringLiteral("ctx");
    switch (kind) {
    case 0:
        // "ctx2" begins with "ctx", so a context compared by prefix alone would be caught here.
        // The stored value stays untouched.
        context = QStringLiteral("ctx2");
        break;
    case 1:
        // XOR with 0x40 flips one bit of the last byte, so the byte is certain to change. The
        // result is encoded again as valid base64, so the refusal must come from checking the
        // content and not from decoding.
        sealed[sealed.size() - 1] = static_cast<char>(sealed.at(sealed.size() - 1) ^ 0x40);
        value = QStringLiteral("enc1:") + QString::fromLatin1(sealed.toBase64());
        break;
    case 2:
        value = QStringLiteral("enc1:") + QString::fromLatin1(sealed.left(sealed.size() - 1).toBase64());
        break;
    case 3:
        value = stored.mid(5);
        break;
    case 4:
        // '@' is not in the base64 alphabet. Qt's default decoding skips such characters, so a
        // lenient decoder would see an empty body here.
        value = QStringLiteral("enc1:@@@@");
        break;
    default:
        value = QStringLiteral("enc1:");
        break;
    }
    // Starts as true, so a refusal has to write false and can't pass by leaving the flag alone.
    bool ok = true;
    const QString clear = LocalSecretCipher::decrypt(value, context, &ok);
    QVERIFY(!ok);
    QVERIFY(clear.isEmpty());
}

void TestLocalSecretCipher::keyFile_madeOnFirstUse_ownerOnly_andKept()
{
    UserFolder user;
    const QString keyPath = user.keyPath(QStringLiteral("a"));
    QCOMPARE(LocalSecretCipher::keyFilePath(), keyPath);
    // keyFilePath() has already been called, so asking for the path must not create the file.
    QVERIFY(!QFile::exists(keyPath));

    const QString stored = LocalSecretCipher::encrypt(QStringLiteral("secret"), QStringLiteral("ctx"));
    QVERIFY(QFile::exists(keyPath));
    QCOMPARE(QFile::permissions(keyPath) & ~kUserBits, kOwnerOnly);
    const QByteArray key = readFile(keyPath);
    QCOMPARE(key.size(), 32);
    // No temporary file is left beside it.
    QCOMPARE(QDir(QFileInfo(keyPath).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("localSecret.key")});

    // The result is ignored: this call is only there to show that a second use leaves the key
    // bytes alone and that the earlier value still opens.
    LocalSecretCipher::encrypt(QStringLiteral("more"), QStringLiteral("ctx"));
    QCOMPARE(readFile(keyPath), key);
    QCOMPARE(LocalSecretCipher::decrypt(stored, QStringLiteral("ctx")), QStringLiteral("secret"));
}

void TestLocalSecretCipher::otherUser_hasAnotherKey()
{
    UserFolder user;
    const QString ofA = LocalSecretCipher::encrypt(QStringLiteral("secret"), QStringLiteral("ctx"));
    // Changes the folder under the running cipher, which must follow it on the next call and not
    // go on with the key of "a".
    user.point(QStringLiteral("b"));
    QVERIFY(LocalSecretCipher::decrypt(ofA, QStringLiteral("ctx")).isEmpty());
    // Encrypting guarantees that "b" has a key file before the two files are compared.
    const QString ofB = LocalSecretCipher::encrypt(QStringLiteral("secret"), QStringLiteral("ctx"));
    QVERIFY(readFile(user.keyPath(QStringLiteral("a"))) != readFile(user.keyPath(QStringLiteral("b"))));
    // Back to the first user: the key is read again from its file.
    user.point(QStringLiteral("a"));
    QCOMPARE(LocalSecretCipher::decrypt(ofA, QStringLiteral("ctx")), QStringLiteral("secret"));
    QVERIFY(LocalSecretCipher::decrypt(ofB, QStringLiteral("ctx")).isEmpty());
}

void TestLocalSecretCipher::looseKeyFile_isLimitedToItsOwner()
{
    UserFolder user;
    const QString keyPath = user.keyPath(QStringLiteral("a"));
    // The key has the right length and only its mode, 0644, is too open. Such a file is narrowed
    // to its owner and used, with the same bytes, not refused.
    QVERIFY(writeFile(keyPath, QByteArray(32, 'k'),
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    bool ok = false;
    const QString stored = LocalSecretCipher::encrypt(QStringLiteral("secret"), QStringLiteral("ctx"), &ok);
    QVERIFY(ok);
    QCOMPARE(QFile::permissions(keyPath) & ~kUserBits, kOwnerOnly);
    QCOMPARE(readFile(keyPath), QByteArray(32, 'k'));
    QCOMPARE(LocalSecretCipher::decrypt(stored, QStringLiteral("ctx")), QStringLiteral("secret"));
}

void TestLocalSecretCipher::damagedKeyFile_isRefused_andNotReplaced()
{
    UserFolder user;
    const QString keyPath = user.keyPath(QStringLiteral("a"));
    // 31 bytes here and 33 below stand on either side of the accepted 32, so neither padding nor
    // truncation of a wrong length is allowed.
    QVERIFY(writeFile(keyPath, QByteArray(31, 'k'), kOwnerOnly));
    bool ok = true;
    QVERIFY(LocalSecretCipher::encrypt(QStringLiteral("secret"), QStringLiteral("ctx"), &ok).isEmpty());
    QVERIFY(!ok);
    // The damaged bytes must survive: a fresh key in their place could not open values sealed with
    // the earlier one.
    QCOMPARE(readFile(keyPath), QByteArray(31, 'k'));
    QVERIFY(writeFile(keyPath, QByteArray(33, 'k'), kOwnerOnly));
    QVERIFY(LocalSecretCipher::encrypt(QStringLiteral("secret"), QStringLiteral("ctx"), &ok).isEmpty());
    QVERIFY(!ok);
}

void TestLocalSecretCipher::symlinkedKeyFile_isRefused()
{
    UserFolder user;
    const QString target = user.dir.path() + QStringLiteral("/elsewhere.key");
    // The target has a valid length and owner-only rights, so the link itself is the one reason
    // left to refuse it.
    QVERIFY(writeFile(target, QByteArray(32, 'k'), kOwnerOnly));
    // QFile::link() does not create missing folders, so the user's folder has to exist first.
    QDir().mkpath(user.config.userFolder);
    QVERIFY(QFile::link(target, user.keyPath(QStringLiteral("a"))));
    bool ok = true;
    QVERIFY(LocalSecretCipher::encrypt(QStringLiteral("secret"), QStringLiteral("ctx"), &ok).isEmpty());
    QVERIFY(!ok);
}

void TestLocalSecretCipher::noUserFolder_refusesToEncrypt()
{
    UserFolder user;
    user.host.context().setUserFolders(nullptr);
    QVERIFY(LocalSecretCipher::keyFilePath().isEmpty());
    bool ok = true;
    QVERIFY(LocalSecretCipher::encrypt(QStringLiteral("secret"), QStringLiteral("ctx"), &ok).isEmpty());
    QVERIFY(!ok);

    user.host.context().setUserFolders(&user.config);
    user.config.newConfigIniPath.clear();
    // Without a settings path the key goes into the user folder itself.
    QCOMPARE(LocalSecretCipher::keyFilePath(), user.keyPath(QStringLiteral("a")));
    // Now both paths are empty and there is no place for a key, so encryption must fail and not
    // fall back to some other location.
    user.config.userFolder.clear();
    QVERIFY(LocalSecretCipher::encrypt(QStringLiteral("secret"), QStringLiteral("ctx"), &ok).isEmpty());
    QVERIFY(!ok);
}

void TestLocalSecretCipher::firstUseOnSeveralThreads_makesOneKey()
{
    UserFolder user;
    user.point(QStringLiteral("threads"));
    constexpr int kThreads = 8;
    // Sized before the threads start, so the vector isn't reallocated and each thread writes its
    // own element without a lock.
    std::vector<QString> stored(kThreads);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < kThreads; ++i) {
        // stored is captured by reference but i by value, because the loop goes on changing i
        // while the threads run.
        threads.emplace_back(QThread::create([&stored, i] {
            stored[static_cast<size_t>(i)] = LocalSecretCipher::encrypt(QStringLiteral("secret %1").arg(i),
                                                                        QStringLiteral("ctx"));
        }));
        threads.back()->start();
    }
    // The results may be read only after the threads have ended. A thread stuck for more than ten
    // seconds fails the test.
    for (auto &thread : threads)
        QVERIFY(thread->wait(10000));
    // Decrypts with the key that is left at the end. Had two threads made different keys, the
    // values sealed with the lost one would fail here.
    for (int i = 0; i < kThreads; ++i)
        QCOMPARE(LocalSecretCipher::decrypt(stored[static_cast<size_t>(i)], QStringLiteral("ctx")),
                 QStringLiteral("secret %1").arg(i));
}

// The class with Q_OBJECT is declared in this .cpp file, so its moc output has to be included at
// the end, after the declaration.
FRIENDMGR_TEST_MAIN(TestLocalSecretCipher)
#include "tst_localsecretcipher.moc"
