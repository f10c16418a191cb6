/*
 * Checks where CommonFun stores friend and contact records, that settings writes without a writer
 * leave no file behind, and that widget fonts follow the screen DPI. Records are observed through
 * the maps of a TestHostContext, which each test creates at the point where it needs one. The DPI
 * comes from a replaceable provider, and every replacement is followed by refreshDpiScale before
 * fonts are touched.
 */
#include "common/CommonFun.h"
#include "env/DpiScaling.h"
#include "platform/ScreenDpi.h"
#include "records/FriendData.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <QWidget>

class TestCommonFunSettings : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test, also a failed one, so a 144 DPI scale does not leak into the next.
    void cleanup()
    {
        ScreenDpi::setProviderForTest([] { return 96; });
        refreshDpiScale();
    }

    void setFriendData_beforeHostContext_doesNothing()
    {
        CommonFun::setFriendData(QStringLiteral("u1@im.example.test"), FriendData());
        CommonFun::setContactData(QStringLiteral("u1@im.example.test"), FriendData());
        // The host is created after the calls, so empty maps also show that the records were not
        // kept back and delivered late.
        TestHostContext host;
        QVERIFY(host.context().friendMap().isEmpty());
        QVERIFY(host.context().extraFriendMap().isEmpty());
    }

    void setFriendData_secondRecordWins()
    {
        TestHostContext host;
        const QString jid = QStringLiteral("u1@im.example.test");
        FriendData first;
        first.jid = jid;
        first.mysetname = QStringLiteral("first");
        // The copy differs only in mysetname, which therefore tells which write survived under the
        // shared key.
        FriendData second = first;
        second.mysetname = QStringLiteral("second");
        CommonFun::setFriendData(jid, first);
        CommonFun::setFriendData(jid, second);
        QCOMPARE(host.context().friendMap().size(), 1);
        QCOMPARE(host.context().friendMap().value(jid).mysetname, QStringLiteral("second"));
        QVERIFY(host.context().extraFriendMap().isEmpty());

        // The same key goes into the other map with the older name, so a mix-up of the two maps
        // would show.
        CommonFun::setContactData(jid, first);
        QCOMPARE(host.context().extraFriendMap().value(jid).mysetname, QStringLiteral("first"));
        QCOMPARE(host.context().friendMap().value(jid).mysetname, QStringLiteral("second"));
    }

    void settingsWrites_withoutWriter_doNothing()
    {
        CommonFun::changeConfigValue(QStringLiteral("/nonexistent/x.ini"), QStringLiteral("/a/b"), 1, 1);
        CommonFun::changeConfigValues(QStringLiteral("/nonexistent/x.ini"), {{QStringLiteral("/a/b"), 1}}, 1);
        CommonFun::changeConfigValuesNow(QStringLiteral("/nonexistent/x.ini"), {{QStringLiteral("/a/b"), 1}}, 1);
        QVERIFY(!QFile::exists(QStringLiteral("/nonexistent/x.ini")));
    }

    void applyDpiFontSize()
    {
        QWidget widget;
        QFont font = widget.font();
        font.setPointSize(10);
        widget.setFont(font);

        ScreenDpi::setProviderForTest([] { return 96; });
        refreshDpiScale();
        CommonFun::applyDpiFontSize(&widget);
        QCOMPARE(widget.font().pointSize(), 10);

        ScreenDpi::setProviderForTest([] { return 144; });
        refreshDpiScale();
        CommonFun::applyDpiFontSize(&widget);
        // 10 points at 144 / 96 = 1.5 give 15.
        QCOMPARE(widget.font().pointSize(), 15);

        QFont pixels = widget.font();
        // A font sized in pixels has no point size (pointSize() returns -1), so it must stay at 20
        // although the scale is still 1.5.
        pixels.setPixelSize(20);
        widget.setFont(pixels);
        CommonFun::applyDpiFontSize(&widget);
        QCOMPARE(widget.font().pixelSize(), 20);
        CommonFun::applyDpiFontSize(nullptr);
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunSettings)
#include "tst_commonfunsettings.moc"
