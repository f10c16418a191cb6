#include "common/CommonFun.h"
#include "common/DelayedWindowSearch.h"
#include "platform/DesktopScreens.h"
#include "tests/support/FakeWindowSystem.h"
#include "tests/support/TestEnvironment.h"

#include <QPointer>
#include <QSignalSpy>
#include <QWidget>

namespace {

DesktopScreens::Screen screenWith(const QRect &available, int number = 0)
{
    DesktopScreens::Screen screen;
    screen.number = number;
    screen.geometry = QRect(available.topLeft(), available.size() + QSize(0, 40));
    screen.availableGeometry = available;
    return screen;
}

} // namespace

class TestCommonFunWindows : public QObject
{
    Q_OBJECT

private:
    FakeWindowSystem m_windows;

private slots:
    void init()
    {
        m_windows = FakeWindowSystem();
        WindowSystem::setForTest(&m_windows);
    }

    void cleanup()
    {
        WindowSystem::setForTest(nullptr);
        DesktopScreens::setScreenForTest(DesktopScreens::Screen());
    }

    void searchStep_data()
    {
        QTest::addColumn<WindowHandle>("window");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<WindowHandle>("stored");
        QTest::addColumn<bool>("ownerlessVisible");
        QTest::newRow("another process") << WindowHandle(1) << true << WindowHandle(0) << true;
        QTest::newRow("owned dialog of the process") << WindowHandle(2) << true << WindowHandle(0) << false;
        QTest::newRow("hidden window of the process") << WindowHandle(3) << true << WindowHandle(0) << false;
        QTest::newRow("visible ownerless window of the process") << WindowHandle(4) << false << WindowHandle(4) << true;
    }

    void searchStep()
    {
        QFETCH(WindowHandle, window);
        QFETCH(bool, goOn);
        QFETCH(WindowHandle, stored);
        QFETCH(bool, ownerlessVisible);
        m_windows.windows = {{1, 8, 0, true, {}, {}, 0}, {2, 7, 4, true, {}, {}, 0}, {3, 7, 0, false, {}, {}, 0}, {4, 7, 0, true, {}, {}, 0}};
        ProcessWindowSearch search;
        search.processId = 7;
        QCOMPARE(CommonFun::enumProcessWindowProc(window, &search), goOn);
        QCOMPARE(search.window, stored);
        QCOMPARE(CommonFun::isOwnerlessVisibleWindow(window), ownerlessVisible);
    }

    void clampToDesktop_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("too far left") << QPoint(-395, 20) << QPoint(-390, 20);
        QTest::newRow("too far right") << QPoint(1915, 20) << QPoint(1910, 20);
        QTest::newRow("too low") << QPoint(100, 1035) << QPoint(100, 1030);
        QTest::newRow("too high") << QPoint(100, -295) << QPoint(100, -290);
        QTest::newRow("inside") << QPoint(100, 100) << QPoint(100, 100);
        QTest::newRow("exactly at the limits") << QPoint(-390, -290) << QPoint(-390, -290);
        QTest::newRow("both corrected") << QPoint(5000, 5000) << QPoint(1910, 1030);
    }

    // Bounds from the area's size alone, as if it started at 0,0.
    void clampToDesktop()
    {
        QFETCH(QPoint, position);
        QFETCH(QPoint, expected);
        DesktopScreens::setScreenForTest(screenWith(QRect(0, 0, 1920, 1040)));
        QCOMPARE(CommonFun::clampToDesktop(position, QRect(77, 88, 400, 300)), expected);
        DesktopScreens::setScreenForTest(screenWith(QRect(500, 300, 1920, 1040)));
        QCOMPARE(CommonFun::clampToDesktop(position, QRect(0, 0, 400, 300)), expected);
    }

    void clampToDesktop_offscreenScreen()
    {
        const QRect area = DesktopScreens::primary().availableGeometry;
        QVERIFY(area.width() > 20);
        QCOMPARE(CommonFun::clampToDesktop(QPoint(area.width() + 50, 5), QRect(0, 0, 100, 100)), QPoint(area.width() - 10, 5));
    }

    void topLevelWidget()
    {
        QWidget top;
        auto *middle = new QWidget(&top);
        auto *leaf = new QWidget(middle);
        QCOMPARE(CommonFun::getTopLevelWidget(leaf), &top);
        QCOMPARE(CommonFun::getTopLevelWidget(&top), &top);
        QCOMPARE(CommonFun::getTopLevelWidget(nullptr), static_cast<QWidget *>(nullptr));
    }

    void centerWidget_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("smaller than the area") << QSize(200, 100) << QPoint(100 + 300, 50 + 250);
        QTest::newRow("odd difference") << QSize(201, 101) << QPoint(100 + 299, 50 + 249);
        QTest::newRow("larger than the area") << QSize(1000, 700) << QPoint(100, 50);
    }

    void centerWidget()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        DesktopScreens::setScreenForTest(screenWith(QRect(100, 50, 800, 600)));
        QWidget widget;
        widget.resize(size);
        CommonFun::centerWidgetOnCursorScreen(&widget);
        QCOMPARE(widget.pos(), expected);
        CommonFun::centerWidgetOnCursorScreen(nullptr);
    }

    // The call returns before the first search; the searches run on the
    // event loop until the window shows up (after about 3 seconds here),
    // and the window is then centred on the area under the pointer.
    void processWindow_centredWhenItShowsUp()
    {
        DesktopScreens::setScreenForTest(screenWith(QRect(100, 50, 800, 600)));
        m_windows.windows = {{0x51, 4242, 0, true, {}, QSize(400, 300), 300}, {0x52, 4242, 0x51, true, {}, QSize(10, 10), 0}};
        CommonFun::centerProcessWindowLater((qint64(1) << 32) + 4242);  // only the low 32 bits count
        QCOMPARE(m_windows.searches, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!m_windows.moves.isEmpty(), 15000);
        QCOMPARE(m_windows.searches, 300);
        QCOMPARE(m_windows.moves.size(), 1);
        QCOMPARE(m_windows.moves.first().window, WindowHandle(0x51));
        QCOMPARE(m_windows.moves.first().position, QPoint(100 + 400 - 200, 50 + 300 - 150));
    }

    // A window that never shows up is given up after 1000 searches.
    void processWindow_givenUp()
    {
        CommonFun::centerProcessWindowLater(999);
        QTRY_COMPARE_WITH_TIMEOUT(m_windows.searches, 1000, 30000);
        QTest::qWait(100);
        QCOMPARE(m_windows.searches, 1000);
        QVERIFY(m_windows.moves.isEmpty());
    }

    // A window found by its title is left to settle for 400 ms first.
    void titledWindow_centredAfterSettling()
    {
        DesktopScreens::setScreenForTest(screenWith(QRect(0, 0, 1000, 800)));
        m_windows.windows = {{0x77, 1, 0, true, QStringLiteral("Setup Wizard"), QSize(300, 200), 5}};
        CommonFun::centerTitledWindowLater(QStringLiteral("Setup Wizard"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_windows.moves.isEmpty(), 5000);
        QCOMPARE(m_windows.searches, 5);
        QCOMPARE(m_windows.moves.first().position, QPoint(500 - 150, 400 - 100));
        QVERIFY2(m_windows.moves.first().atMs - m_windows.foundAtMs >= 390,
                 qPrintable(QString::number(m_windows.moves.first().atMs - m_windows.foundAtMs)));
    }

    void titledWindow_otherTitlesAreNotFound()
    {
        m_windows.windows = {{0x77, 1, 0, true, QStringLiteral("Setup Wizard"), QSize(300, 200), 0}};
        QPointer<DelayedWindowSearch> search = new DelayedWindowSearch(
            [] { return WindowSystem::instance().findWindowByTitle(QStringLiteral("Setup")); }, 0, 1, 20);
        QSignalSpy finished(search.data(), &DelayedWindowSearch::finished);
        search->start();
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().value<WindowHandle>(), WindowHandle(0));
        QCOMPARE(m_windows.searches, 20);
        QTRY_VERIFY(search.isNull());
    }

    void delayedSearch_reportsTheWindowAndDeletesItself()
    {
        int calls = 0;
        QPointer<DelayedWindowSearch> search = new DelayedWindowSearch([&calls] { return ++calls == 4 ? WindowHandle(9) : WindowHandle(0); }, 0, 1, 50);
        QSignalSpy finished(search.data(), &DelayedWindowSearch::finished);
        search->start();
        QCOMPARE(calls, 0);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().value<WindowHandle>(), WindowHandle(9));
        QCOMPARE(calls, 4);
        QTRY_VERIFY(search.isNull());
    }

    // Without a window system that finds windows the search runs out quietly.
    void systemBackEndFindsNoWindow()
    {
        WindowSystem::setForTest(nullptr);
        QVERIFY(WindowSystem::instance().topLevelWindows().isEmpty());
        QCOMPARE(WindowSystem::instance().findWindowByTitle(QStringLiteral("anything")), WindowHandle(0));
        QCOMPARE(CommonFun::findProcessMainWindow(ProcessId(QCoreApplication::applicationPid())), WindowHandle(0));
        QVERIFY(!CommonFun::isOwnerlessVisibleWindow(0));
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunWindows)
#include "tst_commonfunwindows.moc"
