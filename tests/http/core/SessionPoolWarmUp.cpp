/*
 * Posts one request at a time, each through a new session, and collects the distinct managers
 * behind the replies, until there are five, forty posts are spent or one wait runs out.
 */
#include "tests/http/core/SessionPoolWarmUp.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include "http/core/CHttpSession.h"

namespace {

constexpr int kPoolManagers = 5;
constexpr int kMostPosts = 40;
constexpr int kAnswerWaitMs = 5000;

} // namespace

bool SessionPoolWarmUp::answerOnePerManager(const QString &baseUrl)
{
    const QNetworkRequest warm(QUrl(baseUrl + QStringLiteral("/warm.do")));
    QSet<QNetworkAccessManager *> answered;
    for (int i = 0; i < kMostPosts && answered.size() < kPoolManagers; ++i) {
        CHttpSession session;
        QNetworkAccessManager *manager = nullptr;
        QEventLoop loop;
        QObject::connect(&session, &CHttpSession::finished, &loop, [&manager, &loop](QNetworkReply *reply) {
            manager = reply->manager();
            reply->deleteLater();
            loop.quit();
        });
        QTimer::singleShot(kAnswerWaitMs, &loop, &QEventLoop::quit);
        session.post(warm, QString());
        loop.exec();
        // The timer quits the loop too, so a manager still null here means that no reply ended
        // within 5000 ms.
        if (!manager)
            return false;
        answered.insert(manager);
    }
    return answered.size() == kPoolManagers;
}
