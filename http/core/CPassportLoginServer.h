#pragma once
// Holds the client's three single-sign-on values: the authentication id (the
// "imAuthId" cookie), the TGC value and the ids_r value. The host creates the
// one instance and hands it over through HostContext::passportLoginServer; the
// HTTP session reads and refreshes the values, request preparation reads the id.
// The values are secrets of the signed-in user: never logged, never stored.

#include <QObject>
#include <QString>
#include <QTimer>

class CPassportLoginServer : public QObject
{
    Q_OBJECT

public:
    explicit CPassportLoginServer(QObject *parent = nullptr);
    ~CPassportLoginServer() override;

    QString getAuthId() const;
    QString getTGC() const;
    QString getIdsR() const;
    // Each setter stores a non-empty value; an empty one is ignored.
    void setAuthId(const QString &strAuthId);
    void setTGC(const QString &strTGC);
    void setIdsR(const QString &strIdsR);

    // Hooks of the request classes after HTTP 302 and 480; both only log.
    void ManualRefreshAuthID();
    void UserOverdue();

    void emitUserOverdue();
    bool getFlag() const;

signals:
    // Declared for the host; this module never emits it.
    void signal_RemCookieChanged(QString strNewCookie);
    // Emitted by the HTTP session when a reply marks the login as expired.
    void signal_UserOverdue();

private:
    // The host's instance has this layout; the fields after the three values
    // are the host's own.
    QString m_strTGC;
    QString m_strIdsR;
    QString m_strAuthId;
    bool m_bFirst = true;
    QTimer m_timerA;
    QTimer m_timerB;
    QTimer m_timerC;
    QString m_strTextA;
    QString m_strTextB;
    qint32 m_nValue = 0;
    qint64 m_llValue = 0;
    bool m_bFlagB = false;
    bool m_bFlagC = false;
    bool m_bFlagD = false;
};
