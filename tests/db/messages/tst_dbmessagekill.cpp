// Crash safety of the message store: a writer process saves message batches
// (single messages and batches, into known and new chat tables) through
// DB::openDB and DBMessage::saveMessage, and reports each batch the save
// acknowledged before the next one starts. The test kills it with SIGKILL at
// random moments, again and again on the same user folder, and after every
// kill checks that every database file passes "PRAGMA integrity_check" and
// that every acknowledged message is stored.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include <csignal>
#include <unistd.h>

#include "common/CommonFun.h"
#include "db/core/DB.h"
#include "db/core/DBConnectPool.h"
#include "db/messages/DBMessage.h"
#include "env/UserConfig.h"
#include "records/DBMessageSave.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

const char kWriterFlag[] = "--writer";
const QString kUserFolder = QStringLiteral("u1");

// Chats every writer run may use; each run also makes new ones.
constexpr int kKnownChats = 6;

DBMessageSave message(const QString &chat, const QString &messageId, int serial)
{
    DBMessageSave save;
    save.id = messageId;
    save.unique_jid = chat;
    save.jid = chat;
    save.senderJid = chat;
    save.messageid = messageId;
    save.message_type = 1;
    save.content = QStringLiteral("<p>message %1</p>").arg(messageId);
    save.true_content = QStringLiteral("message ") + messageId;
    save.time = QStringLiteral("2024-05-06 07:08:09");
    save.ztime = save.time + QStringLiteral(".000");
    save.sequenceId = QString::number(serial);
    return save;
}

// The writer: saves batches until it is killed. Each acknowledged batch is
// one line "ack chat/id chat/id ...", written whole before the next save.
int runWriter(const QString &root, const QString &runName, quint32 seed)
{
    TestHostContext host;
    UserConfig config;
    host.context().setUserFolders(&config);
    host.context().setConnectPool(new DBConnectPool);
    if (!DB::openDB(kUserFolder, root, true)) {
        fprintf(stderr, "writer: DB::openDB failed\n");
        return 2;
    }
    const QByteArray ready("ready\n");
    if (::write(STDOUT_FILENO, ready.constData(), size_t(ready.size())) < 0)
        return 3;
    QRandomGenerator random(seed);
    for (int batch = 0;; ++batch) {
        // A third of the saves are single messages; a few go to new chats.
        const int size = random.bounded(3) == 0 ? 1 : 2 + random.bounded(40);
        QList<DBMessageSave> list;
        for (int i = 0; i < size; ++i) {
            const QString chat = random.bounded(8) == 0
                ? QStringLiteral("n%1x%2").arg(runName).arg(batch)
                : QStringLiteral("k%1").arg(random.bounded(kKnownChats));
            list << message(chat, QStringLiteral("%1b%2m%3").arg(runName).arg(batch).arg(i), batch * 100 + i);
        }
        if (!DBMessage::saveMessage(list)) {
            fprintf(stderr, "writer: a batch was not saved\n");
            continue;
        }
        QByteArray line("ack");
        for (const DBMessageSave &save : qAsConst(list))
            line += ' ' + save.unique_jid.toUtf8() + '/' + save.messageid.toUtf8();
        line += '\n';
        if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            return 3;
    }
}

} // namespace

class TestDBMessageKill : public QObject
{
    Q_OBJECT

private slots:
    void killedWriter_keepsFilesWholeAndAcknowledgedMessages();
};

void TestDBMessageKill::killedWriter_keepsFilesWholeAndAcknowledgedMessages()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);

    // Dozens of kills, within a bounded time (a slow sanitizer build does fewer).
    const int wantedKills = 40;
    const qint64 budgetMs = 45000;
    QElapsedTimer elapsed;
    elapsed.start();
    QHash<QString, QSet<QString>> acknowledged;
    int kills = 0;
    int checked = 0;
    int acknowledgedBatches = 0;
    while (kills < wantedKills && elapsed.elapsed() < budgetMs) {
        QProcess writer;
        writer.setProcessChannelMode(QProcess::SeparateChannels);
        writer.start(QCoreApplication::applicationFilePath(),
                     {QString::fromLatin1(kWriterFlag), root.path(), QString::number(kills),
                      QString::number(random.generate())});
        QVERIFY(writer.waitForStarted(10000));
        // A moment in the open, between saves or inside one.
        const int delayMs = random.bounded(20, 700);
        QTest::qWait(delayMs);
        QVERIFY2(writer.state() == QProcess::Running,
                 qPrintable(QStringLiteral("writer ended by itself: ") + QString::fromLocal8Bit(writer.readAllStandardError())));
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        ++kills;

        // Only whole lines count: the last one may have been cut by the kill.
        const QByteArray output = writer.readAllStandardOutput();
        const QList<QByteArray> lines = output.left(output.lastIndexOf('\n') + 1).split('\n');
        for (const QByteArray &line : lines) {
            if (!line.startsWith("ack "))
                continue;
            ++acknowledgedBatches;
            for (const QByteArray &entry : line.mid(4).split(' ')) {
                const int slash = entry.indexOf('/');
                acknowledged[QString::fromUtf8(entry.left(slash))].insert(QString::fromUtf8(entry.mid(slash + 1)));
            }
        }

        const QDir folder(root.path() + QLatin1Char('/') + kUserFolder);
        for (const QString &file : folder.entryList({QStringLiteral("*.db")}, QDir::Files)) {
            SideConnection side(folder.filePath(file));
            QCOMPARE(side.rows(QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
        }
        const QString messageFile = folder.filePath(QStringLiteral("localDataNew.db"));
        if (!QFileInfo::exists(messageFile)) {
            QVERIFY2(acknowledged.isEmpty(), "the message file is gone");
            continue;
        }
        SideConnection messages(messageFile);
        for (auto it = acknowledged.cbegin(); it != acknowledged.cend(); ++it) {
            const QStringList stored = messages.rows(QStringLiteral("SELECT messageid FROM ")
                                                     + CommonFun::quoteIdentifier(QStringLiteral("msgrecord_") + it.key()));
            const QSet<QString> storedSet(stored.cbegin(), stored.cend());
            for (const QString &id : it.value()) {
                QVERIFY2(storedSet.contains(id), qPrintable(QStringLiteral("acknowledged message %1 of chat %2 lost after kill %3")
                                                                .arg(id, it.key()).arg(kills)));
                ++checked;
            }
        }
    }
    int messagesAcknowledged = 0;
    for (const QSet<QString> &ids : qAsConst(acknowledged))
        messagesAcknowledged += ids.size();
    qInfo("%d kills, %d acknowledged batches, %d acknowledged messages, %d message checks", kills, acknowledgedBatches,
          messagesAcknowledged, checked);
    QVERIFY2(kills >= 10, "too few kills within the time budget");
    QVERIFY2(acknowledgedBatches > 0, "no batch was acknowledged before a kill");
}

int main(int argc, char *argv[])
{
    TestEnvironment::prepare();
    if (argc == 5 && qstrcmp(argv[1], kWriterFlag) == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3]),
                         quint32(QByteArray(argv[4]).toULong()));
    }
    QApplication app(argc, argv);
    TestDBMessageKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dbmessagekill.moc"
