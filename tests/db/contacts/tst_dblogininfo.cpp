// The saved login accounts: insert and update with the columns each changes,
// the cleared password state, single-column updates, the reads and their
// defaults; saved passwords and the cookie stored only encrypted, read back
// in clear, unreadable values read as empty, old clear texts encrypted in
// place, and no secret in the log.

#include <QFile>
#include <QSqlQuery>
#include <QtTest>

#include "common/LocalSecretCipher.h"
#include "db/contacts/DBLoginInfo.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Builds a filled record whose texts mostly embed the id, so a value read from the wrong row or
// column shows up in a comparison: "u1" gives s3cret-u1, second-u1, photo-u1.png and
// SSO=cookie-u1. The time, the device and the numbers are the same for every id. PasswordLength is
// a fixed 9, the length of s3cret-u1, and does not follow longer ids.
DBLoginData account(const QString &id)
{
    DBLoginData data;
    data.trueAccount = id;
    data.password = QStringLiteral("s3cret-") + id;
    data.password2 = QStringLiteral("second-") + id;
    data.showType = 2;
    data.isSavePassword = 1;
    data.isAutoLogin = 1;
    data.photoUrl = QStringLiteral("photo-") + id + QStringLiteral(".png");
    data.loginTime = QStringLiteral("2026-03-01 10:00:00");
    data.RemCookie = QStringLiteral("SSO=cookie-") + id;
    data.PasswordLength = 9;
    data.DeviceNo = QStringLiteral("DEV-1");
    return data;
}

// Reads the stored text by plain SQL, past DBLoginInfo, so a test sees what is in the table and
// not the decrypted value. The column name is joined into the statement because a placeholder can
// bind a value but not an identifier.
QString rawColumn(TestBasicInfoDatabase &db, const QString &column, const QString &id)
{
    QSqlQuery query(db.side().db());
    query.prepare(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM loginInfo WHERE trueAccount = ?"));
    query.addBindValue(id);
    // A failed statement and an absent row both give a marker text, which cannot be mistaken for
    // an empty column.
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    // toString() on NULL would give an empty string, so NULL needs its own marker to be told apart
    // from a stored ''.
    return query.isNull(0) ? QStringLiteral("<null>") : query.value(0).toString();
}

// Writes a column past DBLoginInfo, for values its save methods would encrypt or could not take.
bool setRawColumn(TestBasicInfoDatabase &db, const QString &column, const QString &id, const QString &value)
{
    QSqlQuery query(db.side().db());
    query.prepare(QStringLiteral("UPDATE loginInfo SET ") + column + QStringLiteral(" = ? WHERE trueAccount = ?"));
    query.addBindValue(value);
    query.addBindValue(id);
    // Exactly one changed row is required. An UPDATE that matches no account also executes without
    // error, and the test would then go on with undamaged data.
    return query.exec() && query.numRowsAffected() == 1;
}

} // namespace

// QtTest runs each private slot as a test of its own, and a slot ending in _data only supplies the
// rows for its namesake. Each test creates its own TestBasicInfoDatabase. DBLoginInfo is called
// statically and gets no database argument, so that object must stay in scope while its methods
// are called, even where the test body does not mention it again.
class TestDBLoginInfo : public QObject
{
    Q_OBJECT

private slots:
    void firstSave_insertsEveryColumnItWrites();
    void defaultRecord_storesEmptyTextsAndLengthZero();
    void secondSave_updatesAllButThePhoto();
    void deleteLoginPassWord_clearsCookieAndChoices_keepsPasswords();
    void updateLoginPassWord_changesOnlyThatAccount();
    void upDateAutoLogin_storesAnyInt_data();
    void upDateAutoLogin_storesAnyInt();
    void missingAccount_givesTheDefaults();
    void passwordLengthNotANumber_readsZero();
    void getAllLoginData_latestFirst_withListColumnsOnly();
    void quotedTexts_areStoredFoundUpdatedAndDeleted_data();
    void quotedTexts_areStoredFoundUpdatedAndDeleted();
    void secrets_areNeverStoredInClear();
    void unreadableSecrets_readAsEmpty_data();
    void unreadableSecrets_readAsEmpty();
    void otherUsersKey_cannotReadTheSecrets();
    void oldClearText_readsOnce_andIsEncryptedInPlace();
    void noUserFolder_refusesSecrets_butSavesAnAccountWithout();
    void missingTable_failsLogged_withoutSecretsInTheLog();
};

// Takes one record through saveLoginAccount() and getLoginDataByAccount(), which covers encryption
// and decryption together. That alone would not show what is stored, so two columns are also read
// raw.
void TestDBLoginInfo::firstSave_insertsEveryColumnItWrites()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    const DBLoginData saved = account(QStringLiteral("u1"));
    QVERIFY(DBLoginInfo::saveLoginAccount(saved));

    const DBLoginData read = DBLoginInfo::getLoginDataByAccount(QStringLiteral("u1"));
    QCOMPARE(read.trueAccount, saved.trueAccount);
    QCOMPARE(read.password, saved.password);
    QCOMPARE(read.password2, saved.password2);
    // 2 differs from the two flags below, which are 1, so a mix-up of showType with either of them
    // is noticed.
    QCOMPARE(read.showType, 2);
    QCOMPARE(read.isSavePassword, 1);
    QCOMPARE(read.isAutoLogin, 1);
    QCOMPARE(read.photoUrl, saved.photoUrl);
    QCOMPARE(read.loginTime, saved.loginTime);
    QCOMPARE(read.RemCookie, saved.RemCookie);
    QCOMPARE(read.PasswordLength, 9);
    QCOMPARE(read.DeviceNo, saved.DeviceNo);
    // Never written by this class: left NULL by the insert, read as empty.
    QCOMPARE(rawColumn(db, QStringLiteral("displayname"), QStringLiteral("u1")), QStringLiteral("<null>"));
    QVERIFY(read.displayname.isEmpty() && read.signature.isEmpty() && read.empphonenum.isEmpty());
    // The length is stored as a readable number, unlike the secrets it belongs to.
    QCOMPARE(rawColumn(db, QStringLiteral("PasswordLength"), QStringLiteral("u1")), QStringLiteral("9"));
}

// Saves a record with nothing but an account id, which fixes what the defaults of DBLoginData
// become in the table.
void TestDBLoginInfo::defaultRecord_storesEmptyTextsAndLengthZero()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    DBLoginData data;
    data.trueAccount = QStringLiteral("plain");
    QVERIFY(DBLoginInfo::saveLoginAccount(data));
    // Eight columns are joined by seven bars: three empty secrets, length 0, then empty device,
    // photo and time, and showType 0. The empty secrets are stored as they are, without the enc1:
    // prefix.
    QCOMPARE(db.value(QStringLiteral("SELECT password, password2, RemCookie, PasswordLength, DeviceNo, photoUrl, "
                                     "loginTime, showType FROM loginInfo WHERE trueAccount = 'plain'")),
             QStringLiteral("|||0||||0"));
}

// The second save for an existing account must take the update path. It rewrites the login columns
// but leaves the photo and the three columns that other code fills.
void TestDBLoginInfo::secondSave_updatesAllButThePhoto()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBLoginInfo::saveLoginAccount(account(QStringLiteral("u1"))));
    // Gives the photo a third value, different from the first save's photo-u1.png and the second
    // save's ignored.png, so the final read tells which write won.
    QVERIFY(DBLoginInfo::upDatePhotoUrl(QStringLiteral("u1"), QStringLiteral("own-photo.png")));
    // These columns are set by SQL because the save does not write them. Replacing the whole row
    // instead of updating it would lose them.
    QVERIFY(db.exec({QStringLiteral("UPDATE loginInfo SET displayname = 'Name', signature = 'Sig', "
                                    "empphonenum = '555' WHERE trueAccount = 'u1'")}));

    // Apart from the account id, each field set here differs from what account() gave, so a column
    // missing from the update would still show its old value.
    DBLoginData second;
    second.trueAccount = QStringLiteral("u1");
    second.password = QStringLiteral("new-pass");
    second.password2 = QStringLiteral("new-second");
    second.showType = 5;
    second.isSavePassword = 0;
    second.isAutoLogin = 0;
    second.photoUrl = QStringLiteral("ignored.png");
    second.loginTime = QStringLiteral("2026-04-02 11:00:00");
    second.RemCookie = QStringLiteral("SSO=new");
    second.PasswordLength = 8;
    second.DeviceNo = QStringLiteral("DEV-2");
    QVERIFY(DBLoginInfo::saveLoginAccount(second));

    // A count of 1 shows that the account id was found and no second row was added.
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM loginInfo")), QStringLiteral("1"));
    const DBLoginData read = DBLoginInfo::getLoginDataByAccount(QStringLiteral("u1"));
    QCOMPARE(read.password, second.password);
    QCOMPARE(read.password2, second.password2);
    QCOMPARE(read.showType, 5);
    QCOMPARE(read.isSavePassword, 0);
    QCOMPARE(read.isAutoLogin, 0);
    QCOMPARE(read.loginTime, second.loginTime);
    QCOMPARE(read.RemCookie, second.RemCookie);
    QCOMPARE(read.PasswordLength, 8);
    QCOMPARE(read.DeviceNo, second.DeviceNo);
    QCOMPARE(read.photoUrl, QStringLiteral("own-photo.png"));
    QCOMPARE(read.displayname, QStringLiteral("Name"));
    QCOMPARE(read.signature, QStringLiteral("Sig"));
    QCOMPARE(read.empphonenum, QStringLiteral("555"));
}

// Despite its name, the method leaves both passwords in place. It empties the cookie and sets the
// length and the two login choices to 0; u2 is there to show that other rows keep theirs.
void TestDBLoginInfo::deleteLoginPassWord_clearsCookieAndChoices_keepsPasswords()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBLoginInfo::saveLoginAccount(account(QStringLiteral("u1"))));
    QVERIFY(DBLoginInfo::saveLoginAccount(account(QStringLiteral("u2"))));
    QVERIFY(DBLoginInfo::deleteLoginPassWord(QStringLiteral("u1")));

    // Read raw: an empty cookie, then 0 for the length, for isSavePassword and for isAutoLogin.
    QCOMPARE(db.value(QStringLiteral("SELECT RemCookie, PasswordLength, isSavePassword, isAutoLogin FROM loginInfo "
                                     "WHERE trueAccount = 'u1'")),
             QStringLiteral("|0|0|0"));
    const DBLoginData read = DBLoginInfo::getLoginDataByAccount(QStringLiteral("u1"));
    // Both passwords still decrypt after the call, so they were neither emptied nor damaged.
    QCOMPARE(read.password, QStringLiteral("s3cret-u1"));
    QCOMPARE(read.password2, QStringLiteral("second-u1"));
    QVERIFY(read.RemCookie.isEmpty());
    QCOMPARE(DBLoginInfo::getLoginDataByAccount(QStringLiteral("u2")).RemCookie, QStringLiteral("SSO=cookie-u2"));
    // An account without a row: the statement runs and nothing changes.
    QVERIFY(DBLoginInfo::deleteLoginPassWord(QStringLiteral("nobody")));
}

void TestDBLoginInfo::updateLoginPassWord_changesOnlyThatAccount()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBLoginInfo::saveLoginAccount(account(QStringLiteral("u1"))));
    QVERIFY(DBLoginInfo::saveLoginAccount(account(QStringLiteral("u2"))));
    // Keeps u2's stored text. Comparing it later shows that the row was not written at all, which
    // equal clear passwords alone would not prove.
    const QString before = rawColumn(db, QStringLiteral("password"), QStringLiteral("u2"));

    QVERIFY(DBLoginInfo::updateLoginPassWord(QStringLiteral("u1"), QStringLiteral("changed!")));
    QCOMPARE(DBLoginInfo::getLoginDataByAccount(QStringLiteral("u1")).password, QStringLiteral("changed!"));
    // The update must encrypt just as the full save does, so the new password may not appear in
    // the column.
    QVERIFY(!rawColumn(db, QStringLiteral("password"), QStringLiteral("u1")).contains(QStringLiteral("changed!")));
    QCOMPARE(rawColumn(db, QStringLiteral("password"), QStringLiteral("u2")), before);
    QCOMPARE(DBLoginInfo::getLoginDataByAccount(QStringLiteral("u2")).password, QStringLiteral("s3cret-u2"));

    // An empty password is stored as '' and not as NULL, for which rawColumn() would return its
    // marker. It is not encrypted either.
    QVERIFY(DBLoginInfo::updateLoginPassWord(QStringLiteral("u1"), QString()));
    QCOMPARE(rawColumn(db, QStringLiteral("password"), QStringLiteral("u1")), QString(""));
    // Without a matching row the update still returns true and inserts nothing, so the count stays
    // 2. The result tells that the statement ran, not that an account changed.
    QVERIFY(DBLoginInfo::updateLoginPassWord(QStringLiteral("nobody"), QStringLiteral("x")));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM loginInfo")), QStringLiteral("2"));
}

// 2 and -1 are in the table because the flag is stored as a plain int: it is not reduced to 0 or
// 1.
void TestDBLoginInfo::upDateAutoLogin_storesAnyInt_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("off") << 0;
    QTest::newRow("on") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("negative") << -1;
}

void TestDBLoginInfo::upDateAutoLogin_storesAnyInt()
{
    QFETCH(int, value);
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBLoginInfo::saveLoginAccount(account(QStringLiteral("u1"))));
    // account() starts with isAutoLogin 1, so the rows other than "on" need a real change of the
    // column.
    QVERIFY(DBLoginInfo::upDateAutoLogin(QStringLiteral("u1"), value));
    QCOMPARE(DBLoginInfo::getLoginDataByAccount(QStringLiteral("u1")).isAutoLogin, value);
}

// A read for an unknown account gives a default record and no error. Callers can recognise it by
// the empty trueAccount.
void TestDBLoginInfo::missingAccount_givesTheDefaults()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBLoginInfo::saveLoginAccount(account(QStringLiteral("u1"))));
    const DBLoginData read = DBLoginInfo::getLoginDataByAccount(QStringLiteral("u9"));
    QVERIFY(read.trueAccount.isEmpty());
    QVERIFY(read.password.isEmpty() && read.password2.isEmpty() && read.photoUrl.isEmpty());
    // isNull() is stricter than isEmpty(): QString("") is empty but not null, so it would fail
    // here.
    QVERIFY(read.loginText2.isNull());
    QVERIFY(read.RemCookie.isNull());
    QVERIFY(read.DeviceNo.isNull());
    QCOMPARE(read.showType + read.isSavePassword + read.isAutoLogin + read.PasswordLength, 0);
    // With no row the photo is a null string, both for an account that was not saved and, further
    // down, for one that was deleted.
    QVERIFY(DBLoginInfo::getPhotoUrl(QStringLiteral("u9")).isNull());
    QCOMPARE(DBLoginInfo::getPhotoUrl(QStringLiteral("u1")), QStringLiteral("photo-u1.png"));
    // Deleting an account without a row succeeds.
    QVERIFY(DBLoginInfo::delLoginAccount(QStringLiteral("u9")));
    // Here a row does exist, and the null photo that follows proves that it is gone.
    QVERIFY(DBLoginInfo::delLoginAccount(QStringLiteral("u1")));
    QVERIFY(DBLoginInfo::getPhotoUrl(QStringLiteral("u1")).isNull());
}

void TestDBLoginInfo::passwordLengthNotANumber_readsZero()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBLoginInfo::saveLoginAccount(account(QStringLiteral("u1"))));
    // The record holds PasswordLength as an int, so text can get into the column only by a raw
    // write. The read must turn it into 0.
    QVERIFY(setRawColumn(db, QStringLiteral("PasswordLength"), QStringLiteral("u1"), QStringLiteral("six")));
    QCOMPARE(DBLoginInfo::getLoginDataByAccount(QStringLiteral("u1")).PasswordLength, 0);
}

void TestDBLoginInfo::getAllLoginData_latestFirst_withListColumnsOnly()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBLoginInfo::getAllLoginData().isEmpty());

    // The times are deliberately out of order: u0 in January 2026, u1 in March 2026, u2 in
    // December 2025. Latest first gives u1, u0, u2, which is neither the insert order nor its
    // reverse. With the year first and fixed widths, text order equals time order.
    const QStringList times = {QStringLiteral("2026-01-02 08:00:00"), QStringLiteral("2026-03-04 08:00:00"),
                               QStringLiteral("2025-12-31 23:59:59")};
    for (int i = 0; i < times.size(); ++i) {
        DBLoginData data = account(QStringLiteral("u%1").arg(i));
        data.loginTime = times.at(i);
        QVERIFY(DBLoginInfo::saveLoginAccount(data));
    }
    const QVector<DBLoginData> list = DBLoginInfo::getAllLoginData();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).trueAccount, QStringLiteral("u1"));
    QCOMPARE(list.at(1).trueAccount, QStringLiteral("u0"));
    QCOMPARE(list.at(2).trueAccount, QStringLiteral("u2"));
    // The list carries both passwords in clear but leaves the cookie and the device null and the
    // length 0, although each account was saved with them. Code that needs those must call
    // getLoginDataByAccount().
    for (const DBLoginData &data : list) {
        QCOMPARE(data.password, QStringLiteral("s3cret-") + data.trueAccount);
        QCOMPARE(data.password2, QStringLiteral("second-") + data.trueAccount);
        QCOMPARE(data.isAutoLogin, 1);
        QCOMPARE(data.photoUrl, QStringLiteral("photo-") + data.trueAccount + QStringLiteral(".png"));
        QVERIFY(data.RemCookie.isNull());
        QVERIFY(data.DeviceNo.isNull());
        QCOMPARE(data.PasswordLength, 0);
        QVERIFY(data.displayname.isEmpty());
    }
}

void TestDBLoginInfo::quotedTexts_areStoredFoundUpdatedAndDeleted_data()
{
    // Each id goes through save, photo update, flag update, read, second save and delete, so every
    // one of these statements has to treat it as data.
    QTest::addColumn<QString>("id");
    QTest::newRow("single quote") << QStringLiteral("o'brien");
    QTest::newRow("two quotes") << QStringLiteral("a''b'");
    QTest::newRow("double quote") << QStringLiteral("say \"hi\"");
    // Joined into a WHERE clause, this id would make the condition true for every row, so an
    // update or a delete would also reach the account "other".
    QTest::newRow("sql text") << QStringLiteral("x' OR '1'='1");
    QTest::newRow("chinese") << QStringLiteral("张三");
}

void TestDBLoginInfo::quotedTexts_areStoredFoundUpdatedAndDeleted()
{
    QFETCH(QString, id);
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    // A bystander row. Any statement that matches too much changes or removes it, which the last
    // two checks would show.
    QVERIFY(DBLoginInfo::saveLoginAccount(account(QStringLiteral("other"))));
    DBLoginData data = account(id);
    // The awkward text goes into value columns as well as the key, here the password and the login
    // time.
    data.password = id + QStringLiteral("'pw");
    data.loginTime = id;
    QVERIFY(DBLoginInfo::saveLoginAccount(data));
    QVERIFY(DBLoginInfo::upDatePhotoUrl(id, id + QStringLiteral(".png")));
    // 7 differs from the 1 that account() sets, so an update that also hit "other" would be
    // visible in its flag.
    QVERIFY(DBLoginInfo::upDateAutoLogin(id, 7));

    DBLoginData read = DBLoginInfo::getLoginDataByAccount(id);
    QCOMPARE(read.trueAccount, id);
    QCOMPARE(read.password, data.password);
    QCOMPARE(read.loginTime, id);
    QCOMPARE(read.isAutoLogin, 7);
    QCOMPARE(DBLoginInfo::getPhotoUrl(id), id + QStringLiteral(".png"));

    // The row exists now, so this save takes the update path with a quote in the password.
    data.password = QStringLiteral("again'");
    QVERIFY(DBLoginInfo::saveLoginAccount(data));
    QCOMPARE(DBLoginInfo::getLoginDataByAccount(id).password, QStringLiteral("again'"));
    QVERIFY(DBLoginInfo::deleteLoginPassWord(id));
    QVERIFY(DBLoginInfo::delLoginAccount(id));
    QVERIFY(DBLoginInfo::getLoginDataByAccount(id).trueAccount.isEmpty());
    QCOMPARE(DBLoginInfo::getLoginDataByAccount(QStringLiteral("other")).isAutoLogin, 1);
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM loginInfo")), QStringLiteral("1"));
}

void TestDBLoginInfo::secrets_areNeverStoredInClear()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    DBLoginData one = account(QStringLiteral("u1"));
    DBLoginData two = account(QStringLiteral("u2"));
    // Both accounts get the same password, so a difference between their stored texts cannot come
    // from the clear text.
    two.password = one.password;
    QVERIFY(DBLoginInfo::saveLoginAccount(one));
    QVERIFY(DBLoginInfo::saveLoginAccount(two));

    // The two lists run in parallel: the clear text at index i belongs to the column at index i,
    // both for u1.
    const QStringList columns = {QStringLiteral("password"), QStringLiteral("password2"), QStringLiteral("RemCookie")};
    const QStringList clear = {one.password, one.password2, one.RemCookie};
    for (int i = 0; i < columns.size(); ++i) {
        const QString stored = rawColumn(db, columns.at(i), QStringLiteral("u1"));
        // The enc1: prefix marks a stored value as encrypted. A plain text without it is what the
        // reads take for an old clear value.
        QVERIFY2(stored.startsWith(QStringLiteral("enc1:")), qPrintable(columns.at(i)));
        QVERIFY2(!stored.contains(clear.at(i)), qPrintable(columns.at(i)));
    }
    // One password under two accounts gives two different stored texts.
    QVERIFY(rawColumn(db, QStringLiteral("password"), QStringLiteral("u1"))
            != rawColumn(db, QStringLiteral("password"), QStringLiteral("u2")));

    // Nothing of the file holds a secret in clear.
    QFile file(db.path());
    // Searching the bytes of the database file also finds copies outside the current rows, which a
    // column read could not show.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (const QString &secret : clear)
        QVERIFY2(!bytes.contains(secret.toUtf8()), qPrintable(secret));

    // The key lives beside the user's settings file, readable by its owner only.
    const QString keyPath = LocalSecretCipher::keyFilePath();
    // The key's folder follows newConfigIniPath, so changing that setting changes which key is
    // used.
    QCOMPARE(QFileInfo(keyPath).absolutePath(), QFileInfo(db.folder().config().newConfigIniPath).absolutePath());
    // Qt may report the current user's rights in addition to the owner's, so the read and write
    // bits for the user are masked out. What remains must be exactly read and write for the owner;
    // a bit for group or others fails the comparison.
    QCOMPARE(QFile::permissions(keyPath) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
}

void TestDBLoginInfo::unreadableSecrets_readAsEmpty_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("damage");   // 0 flipped byte, 1 cut short, 2 not base64, 3 another account's value
    QTest::newRow("password flipped") << QStringLiteral("password") << 0;
    QTest::newRow("password2 cut short") << QStringLiteral("password2") << 1;
    QTest::newRow("cookie not base64") << QStringLiteral("RemCookie") << 2;
    // Damage 3 puts in u2's value, which is intact and was made with the same key. It must still
    // read as empty, so a stored secret is tied to its account and cannot be moved to another row.
    QTest::newRow("password of another account") << QStringLiteral("password") << 3;
    QTest::newRow("cookie of another account") << QStringLiteral("RemCookie") << 3;
}

// Damages one secret of u1 by a raw write and reads the account. An unreadable secret must become
// an empty field, without losing the rest of the record.
void TestDBLoginInfo::unreadableSecrets_readAsEmpty()
{
    QFETCH(QString, column);
    QFETCH(int, damage);
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBLoginInfo::saveLoginAccount(account(QStringLiteral("u1"))));
    QVERIFY(DBLoginInfo::saveLoginAccount(account(QStringLiteral("u2"))));

    QString stored = rawColumn(db, column, QStringLiteral("u1"));
    // mid(5) skips the five characters of "enc1:"; the rest is base64 of the sealed bytes.
    QByteArray sealed = QByteArray::fromBase64(stored.mid(5).toLatin1());
    switch (damage) {
    case 0:
        // Flips the lowest bit of the middle byte. Encoded again, the text is still well-formed,
        // so the value has to be refused for its content and not for its format.
        sealed[sealed.size() / 2] = static_cast<char>(sealed.at(sealed.size() / 2) ^ 0x01);
        stored = QStringLiteral("enc1:") + QString::fromLatin1(sealed.toBase64());
        break;
    case 1:
        // Keeps the first 20 bytes, again as proper base64, so that the length is what is wrong.
        stored = QStringLiteral("enc1:") + QString::fromLatin1(sealed.left(20).toBase64());
        break;
    case 2:
        // Keeps the prefix, so the text counts as encrypted and must not be taken for an old clear
        // password.
        stored = QStringLiteral("enc1:***not base64***");
        break;
    default:
        stored = rawColumn(db, column, QStringLiteral("u2"));
        break;
    }
    QVERIFY(setRawColumn(db, column, QStringLiteral("u1"), stored));

    // This read also encrypts clear texts in place. A damaged value mistaken for one would be
    // overwritten here, which is why the column is compared with the stored text at the end.
    const DBLoginData read = DBLoginInfo::getLoginDataByAccount(QStringLiteral("u1"));
    const QString value = column == QLatin1String("password") ? read.password
                        : column == QLatin1String("password2") ? read.password2 : read.RemCookie;
    QVERIFY2(value.isEmpty(), qPrintable(value));
    // The other columns still read.
    QCOMPARE(read.DeviceNo, QStringLiteral("DEV-1"));
    QCOMPARE(read.photoUrl, QStringLiteral("photo-u1.png"));
    // The damaged value is left as it was, not replaced.
    QCOMPARE(rawColumn(db, column, QStringLiteral("u1")), stored);
}

// The same table is read with two different keys by switching the settings path. With the wrong
// key the secrets are empty while unencrypted columns still read.
void TestDBLoginInfo::otherUsersKey_cannotReadTheSecrets()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBLoginInfo::saveLoginAccount(account(QStringLiteral("u1"))));

    // Kept so that the path, and with it the original key, can be restored after the foreign read.
    const QString ownSettings = db.folder().config().newConfigIniPath;
    // config() gives access to the live settings, so the next DBLoginInfo call already looks for
    // its key in the other folder.
    db.folder().config().newConfigIniPath = db.folder().folder() + QStringLiteral("/someone-else/newConfig.ini");
    const DBLoginData foreign = DBLoginInfo::getLoginDataByAccount(QStringLiteral("u1"));
    QVERIFY(foreign.password.isEmpty());
    QVERIFY(foreign.password2.isEmpty());
    QVERIFY(foreign.RemCookie.isEmpty());
    // The login time is not encrypted, so it shows that the row was found and only the secrets
    // were withheld. The read after the path is restored shows that this one did not spoil the
    // stored values.
    QCOMPARE(foreign.loginTime, QStringLiteral("2026-03-01 10:00:00"));

    // The own key, read again from its file, opens them.
    db.folder().config().newConfigIniPath = ownSettings;
    QCOMPARE(DBLoginInfo::getLoginDataByAccount(QStringLiteral("u1")).password, QStringLiteral("s3cret-u1"));
}

void TestDBLoginInfo::oldClearText_readsOnce_andIsEncryptedInPlace()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    // Inserted by SQL because saveLoginAccount() would encrypt the values. The empty password2
    // covers a secret that has nothing to encrypt.
    QVERIFY(db.exec({QStringLiteral("INSERT INTO loginInfo (trueAccount, password, password2, RemCookie, loginTime) "
                                    "VALUES ('old', 'clear-pw', '', 'SSO=clear', '2020-01-01 00:00:00')")}));

    const DBLoginData read = DBLoginInfo::getLoginDataByAccount(QStringLiteral("old"));
    QCOMPARE(read.password, QStringLiteral("clear-pw"));
    QVERIFY(read.password2.isEmpty());
    QCOMPARE(read.RemCookie, QStringLiteral("SSO=clear"));

    // No save was called in between: the read itself replaced both clear texts. The empty
    // password2 stays '' and gets no prefix.
    QVERIFY(rawColumn(db, QStringLiteral("password"), QStringLiteral("old")).startsWith(QStringLiteral("enc1:")));
    QVERIFY(rawColumn(db, QStringLiteral("RemCookie"), QStringLiteral("old")).startsWith(QStringLiteral("enc1:")));
    QCOMPARE(rawColumn(db, QStringLiteral("password2"), QStringLiteral("old")), QString(""));
    // This time the values come from the encrypted texts, which shows that the replacement can be
    // read back.
    const DBLoginData again = DBLoginInfo::getLoginDataByAccount(QStringLiteral("old"));
    QCOMPARE(again.password, QStringLiteral("clear-pw"));
    QCOMPARE(again.RemCookie, QStringLiteral("SSO=clear"));

    // The list read encrypts what it finds in clear as well.
    QVERIFY(db.exec({QStringLiteral("INSERT INTO loginInfo (trueAccount, password, password2, loginTime) "
                                    "VALUES ('old2', 'pw-a', 'pw-b', '2021-01-01 00:00:00')")}));
    // old2 comes first because its login time of 2021 is later than 2020.
    const QVector<DBLoginData> list = DBLoginInfo::getAllLoginData();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).password, QStringLiteral("pw-a"));
    QCOMPARE(list.at(0).password2, QStringLiteral("pw-b"));
    QVERIFY(rawColumn(db, QStringLiteral("password2"), QStringLiteral("old2")).startsWith(QStringLiteral("enc1:")));
}

void TestDBLoginInfo::noUserFolder_refusesSecrets_butSavesAnAccountWithout()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    // Both settings are emptied, so there is no place for a key file. The database stays open, so
    // the failures below come from the secrets and not from the table.
    db.folder().config().newConfigIniPath.clear();
    db.folder().config().userFolder.clear();

    // The save is refused as a whole: it does not store the account with its secrets dropped, so
    // the count stays 0.
    QVERIFY(!DBLoginInfo::saveLoginAccount(account(QStringLiteral("u1"))));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM loginInfo")), QStringLiteral("0"));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBLoginInfo::saveLoginAccount() ERROR:")));

    // With no password and no cookie there is nothing to encrypt, so the same save works without a
    // key.
    DBLoginData bare;
    bare.trueAccount = QStringLiteral("u1");
    bare.loginTime = QStringLiteral("2026-01-01 00:00:00");
    QVERIFY(DBLoginInfo::saveLoginAccount(bare));
    // The row exists now. An update of a missing account would return true, so false can only mean
    // that the password could not be encrypted.
    QVERIFY(!DBLoginInfo::updateLoginPassWord(QStringLiteral("u1"), QStringLiteral("pw")));
    QCOMPARE(rawColumn(db, QStringLiteral("password"), QStringLiteral("u1")), QString(""));
    // The refused record was logged as an error; its password, which starts with s3cret, must not
    // be part of that text.
    QVERIFY(!db.log().texts().join(QLatin1Char('\n')).contains(QStringLiteral("s3cret")));
}

// Every call must report failure in its own way when its statement cannot run: the writes return
// false, the reads give a default record, an empty list or a null string.
void TestDBLoginInfo::missingTable_failsLogged_withoutSecretsInTheLog()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    const DBLoginData data = account(QStringLiteral("u1"));
    QVERIFY(DBLoginInfo::saveLoginAccount(data));
    // Dropping the table makes each statement fail while the connection stays open. This differs
    // from a missing row, for which the updates and the delete return true.
    QVERIFY(db.exec({QStringLiteral("DROP TABLE loginInfo")}));

    QVERIFY(!DBLoginInfo::saveLoginAccount(data));
    QVERIFY(!DBLoginInfo::updateLoginPassWord(QStringLiteral("u1"), data.password));
    QVERIFY(!DBLoginInfo::deleteLoginPassWord(QStringLiteral("u1")));
    QVERIFY(!DBLoginInfo::upDateAutoLogin(QStringLiteral("u1"), 1));
    QVERIFY(!DBLoginInfo::upDatePhotoUrl(QStringLiteral("u1"), QStringLiteral("p")));
    QVERIFY(!DBLoginInfo::delLoginAccount(QStringLiteral("u1")));
    QVERIFY(DBLoginInfo::getLoginDataByAccount(QStringLiteral("u1")).trueAccount.isEmpty());
    QVERIFY(DBLoginInfo::getAllLoginData().isEmpty());
    QVERIFY(DBLoginInfo::getPhotoUrl(QStringLiteral("u1")).isNull());

    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBLoginInfo::saveLoginAccount() ERROR:")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBLoginInfo::updateLoginPassWord() ERROR:")));
    // The log does name the account, so a failure can be traced without the secrets.
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("trueAccount=u1")));
    const QString all = db.log().texts().join(QLatin1Char('\n'));
    // All three secrets were part of the failed save, and the password also of the failed update,
    // so each is searched for in the whole log.
    for (const QString &secret : {data.password, data.password2, data.RemCookie})
        QVERIFY2(!all.contains(secret), qPrintable(secret));
}

// The class is declared with Q_OBJECT in a .cpp, so the moc output has to be included below it;
// without that its meta-object code would be missing at link time.
FRIENDMGR_TEST_MAIN(TestDBLoginInfo)
#include "tst_dblogininfo.moc"
