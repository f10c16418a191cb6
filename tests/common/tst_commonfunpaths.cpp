/*
 * Checks how CommonFun handles names and paths that may carry folder parts, dot segments or
 * forbidden characters: cutting a name to its bare leaf, deciding whether a path lies under a
 * base, and joining the two. The first two checks are table-driven: Qt Test runs the _data slot,
 * then the slot of the same name once per row, which fetches its columns by name. No file or
 * folder is created here.
 */
#include "common/CommonFun.h"
#include "tests/support/TestEnvironment.h"

class TestCommonFunPaths : public QObject
{
    Q_OBJECT

private slots:
    void safeLeafName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("leaf");
        QTest::newRow("plain") << "photo.jpg" << "photo.jpg";
        QTest::newRow("unicode") << "头像.png" << "头像.png";
        QTest::newRow("parents") << "../../x.jpg" << "x.jpg";
        QTest::newRow("absolute") << "/etc/passwd" << "passwd";
        QTest::newRow("backslashes") << "..\\..\\Windows\\win.ini" << "win.ini";
        QTest::newRow("url-like") << "file:///C:/secret.pdf" << "secret.pdf";
        // Without a separator there is nothing to cut, so just the colon is dropped and the drive
        // letter stays in the name.
        QTest::newRow("drive") << "C:evil.txt" << "Cevil.txt";
        QTest::newRow("forbidden characters") << "a*b?c\"d<e>f|g.png" << "abcdefg.png";
        QTest::newRow("control characters") << QStringLiteral("a\nb\tc\x01.png") << "abc.png";
        QTest::newRow("dots inside") << "a..b.png" << "a..b.png";
        QTest::newRow("dot") << "." << "";
        QTest::newRow("dot dot") << ".." << "";
        QTest::newRow("trailing separator") << "folder/" << "";
        // Dot names must be rejected after control characters are removed; in the other order this
        // name would come out as "..".
        QTest::newRow("dot dot after cleaning") << ".\x01." << "";
        QTest::newRow("empty") << "" << "";
    }

    void safeLeafName()
    {
        QFETCH(QString, name);
        QFETCH(QString, leaf);
        QCOMPARE(CommonFun::safeLeafName(name), leaf);
    }

    void isPathUnder_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("under");
        QTest::newRow("child") << "/data/user" << "/data/user/a.jpg" << true;
        QTest::newRow("base with slash") << "/data/user/" << "/data/user/sub/a.jpg" << true;
        QTest::newRow("itself") << "/data/user" << "/data/user/" << true;
        QTest::newRow("escape") << "/data/user" << "/data/user/../other/a.jpg" << false;
        // A plain string prefix test would accept this path, because "/data/username" starts with
        // "/data/user".
        QTest::newRow("sibling prefix") << "/data/user" << "/data/username/a.jpg" << false;
        QTest::newRow("relative base") << "Resources/x" << "Resources/x/a.png" << true;
        // The two parent steps undo "x" and "Resources", leaving "a.png" outside the base.
        QTest::newRow("relative escape") << "Resources/x" << "Resources/x/../../a.png" << false;
        QTest::newRow("empty base") << "" << "/a" << false;
    }

    void isPathUnder()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(bool, under);
        QCOMPARE(CommonFun::isPathUnder(base, path), under);
    }

    void joinUnderFolder()
    {
        QCOMPARE(CommonFun::joinUnderFolder(QStringLiteral("/data/user/"), QStringLiteral("../../a.jpg")),
                 QStringLiteral("/data/user/a.jpg"));
        QCOMPARE(CommonFun::joinUnderFolder(QStringLiteral("/data/user"), QStringLiteral("a.jpg")),
                 QStringLiteral("/data/user/a.jpg"));
        // ".." has an empty leaf, and the join then gives an empty text, not the folder itself.
        QVERIFY(CommonFun::joinUnderFolder(QStringLiteral("/data/user"), QStringLiteral("..")).isEmpty());
        // An empty folder adds no leading slash, which would turn the name into an absolute path.
        QCOMPARE(CommonFun::joinUnderFolder(QString(), QStringLiteral("a.jpg")), QStringLiteral("a.jpg"));
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunPaths)
#include "tst_commonfunpaths.moc"
