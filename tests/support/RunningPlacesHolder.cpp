#include "tests/support/RunningPlacesHolder.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "http/core/CHttpSession.h"
#include "loopback/LoopbackHttpServer.h"

RunningPlacesHolder::RunningPlacesHolder(LoopbackHttpServer &server, int answerAfterMs)
{
    LoopbackReply slow;
    slow.body = "{}";
    slow.delayMs = answerAfterMs;
    server.enqueue(path(), slow);
    const QUrl url(server.baseUrl().toString() + path());
    for (int i = 0; i < CHttpSession::kRunningLimit; ++i) {
        m_sessions.emplace_back(new CHttpSession);
        CHttpSession *session = m_sessions.back().get();
        session->setUseQueue(true);
        session->setTimeout(answerAfterMs + 2000);
        QObject::connect(session, &CHttpSession::finished, [](QNetworkReply *reply) { reply->deleteLater(); });
        session->post(QNetworkRequest(url), QString());
    }
}

RunningPlacesHolder::~RunningPlacesHolder()
{
    for (auto &session : m_sessions)
        session->abort();
}
