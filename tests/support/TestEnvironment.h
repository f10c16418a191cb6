#pragma once
// Makes a test hermetic before its application object exists: a temporary
// HOME and XDG folders, the offscreen platform, Qt's test mode for standard
// paths. FRIENDMGR_TEST_MAIN(TestClass) is QTEST_MAIN with that preparation.

#include <QApplication>
#include <QString>
#include <QtTest>

class TestEnvironment
{
public:
    // Call first in main(); the folders live until the process ends.
    static void prepare();
    static QString homeFolder();
};

#define FRIENDMGR_TEST_MAIN(TestObject)                                                                               \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        TestEnvironment::prepare();                                                                                    \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
