#pragma once
// A latest contact of a customer-service agent: the customer, when the
// conversation began and ended, and its last message. The agent database
// worker carries it (alone or in vectors) to the latest-contact table.

#include <QMetaType>
#include <QString>

struct DBAgentLatestFriendData
{
    QString uid;
    QString name;
    QString employeeNumber;
    QString icon;
    QString endTime;
    QString startTime;
    QString msgTime;
    QString content;
};

Q_DECLARE_METATYPE(DBAgentLatestFriendData)
