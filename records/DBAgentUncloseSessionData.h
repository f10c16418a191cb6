#pragma once
// A customer-service session of an agent that is not closed yet: the
// customer, when it was connected, its last message and its work group. The
// agent database worker carries it (alone or in lists) to the open-session table.

#include <QMetaType>
#include <QString>

struct DBAgentUncloseSessionData
{
    // Keeps the work group it holds when the text is empty.
    void setWorkgroupId(const QString &text);

    QString sessionId;
    QString uid;
    QString name;
    QString icon;
    QString startTime;
    QString msgTime;
    QString content;
    QString workgroupId;
};

Q_DECLARE_METATYPE(DBAgentUncloseSessionData)
